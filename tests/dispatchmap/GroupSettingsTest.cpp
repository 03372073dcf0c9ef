/*
 * Opens the group settings dialog from the order board and checks the address that it is given.
 * The first test works inside the dialog's modal loop; the second calls groupPageUrl() directly.
 * Both need start() first, since the address is made from the session's records.
 */
#include "support/Browsers.h"
#include "support/ProgramTest.h"

#include "core/SessionState.h"
#include "core/records/Organisation.h"
#include "core/records/User.h"
#include "dispatchmap/WORK_DVRY_SETU.h"

#include <QTest>
#include <QTimer>

namespace {

using GroupSettingsTest = ProgramTest;

TEST_F(GroupSettingsTest, TheBoardOpensTheGroupPageOfTheFirstTickedBranchAndThePageClosesIt)
{
    start();
    click(window(), "cxButton5");
    QString shown;
    bool closed = false;
    // Queued before the click, because the click stays in the dialog's modal loop until the dialog
    // closes.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QWidget*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        auto* page = child<BrowserView>(*dialog, "Chromium1");
        awaitLoad(page);
        // The first load may be of a page ahead of the settings page, so a second one is awaited
        // then.
        if (!evaluate(page, "location.href").contains("group_settings"))
            awaitLoad(page);
        shown = evaluate(page, "document.querySelector('#group').textContent");
        settle(page);
        saveScreenshot(*dialog, "dispatchmap-group-settings");
        // The trailing 0 gives the script a plain value to return.
        evaluate(page, "document.querySelector('button').click(), 0");
        closed = QTest::qWaitFor([&] { return !dialog->isVisible(); }, 10'000);
        if (!closed)
            dialog->close();
    });
    click(*child(window(), "FRM_ORD"), "btnDvryGrpSet");
    EXPECT_TRUE(shown.startsWith("8001강남그룹B0001")) << shown.toStdString();
    EXPECT_TRUE(closed) << "The page's own close request closes the dialog.";
}

TEST_F(GroupSettingsTest, TheQueryCarriesTheUserAndTheGroupOfTheLastHeadOfficeThatListsTheBranch)
{
    start();
    USER_INFO.NM = "김&이";
    USER_INFO.GRP_NAME = "강남 본사?";
    // H0009 lists B0001 too, with type 8009. The query takes that type, yet sHdCode stays H0001.
    THD_LIST other;
    other.HD_CODE = "H0009";
    other.BR_LIST.add("B0001", {.BR_CODE = "B0001", .DVRY_TYPE_CD = "8009"});
    HD_LIST.add("H0009", other);

    const QString query = TFRM_DVRY_SET::groupPageUrl("B0001").query(QUrl::FullyEncoded);
    EXPECT_EQ(query, "iSeqNo=1&sUserName=%EA%B9%80%26%EC%9D%B4&sUserTypeCd=7000&sHdCode=H0001&sBrCode=&sStCode="
                     "&sUserId=head&sGrpName=%EA%B0%95%EB%82%A8%20%EB%B3%B8%EC%82%AC%3F&sPageCode=00"
                     "&sMngBrCode=B0001&sDvryTypeCd=8009");
    // A branch that no head office lists gives an empty address.
    EXPECT_TRUE(TFRM_DVRY_SET::groupPageUrl("B9999").isEmpty());
}

} // namespace
