#include "dispatchmap/WORK_DVRY_SETU.h"

#include "core/Guard.h"
#include "core/MessageBox.h"
#include "core/SessionState.h"
#include "core/records/Organisation.h"
#include "core/records/User.h"
#include "widgets/BrowserView.h"
#include "widgets/Controls.h"

#include <QToolButton>
#include <QUrlQuery>

namespace {

/// The delivery group of the branch; a later head office that lists the branch too has the last word.
QString groupOf(const QString& branchCode)
{
    QString group;
    for (const THD_LIST& office : HD_LIST) {
        if (const TBR_LIST* branch = office.BR_LIST.find(branchCode))
            group = branch->DVRY_TYPE_CD;
    }
    return group;
}

} // namespace

TFRM_DVRY_SET::TFRM_DVRY_SET(QWidget* parent)
    : Popup("배송그룹 설정관리", parent)
    , ccbBrDvrySelected(makeCodeCombo("ccbBrDvrySelected"))
    , cxButton2(makeButton("cxButton2", "조회", Look::Primary, "search"))
    , Chromium1(makeNamed<BrowserView>("Chromium1"))
{
    setObjectName("FRM_DVRY_SET");
    titleBar()->setObjectName("cxGroupBox37");
    closeButton()->setObjectName("CBT_PEOPLE_POINT_CLOSE");
    closeButton()->setToolTip("닫기");
    setContent(makeColumn({makeRow({"총판", grow(ccbBrDvrySelected), cxButton2}), grow(Chromium1)}), {}, Spacing);
    setFixedSize(951, 691);
    Chromium1->load(QUrl("about:blank"));
    onClick(cxButton2, this, [this] { loadGroupPage(); });
    connect(Chromium1, &BrowserView::closeRequested, this, &QWidget::close);
}

void TFRM_DVRY_SET::open(const std::vector<BranchChoice>& branches)
{
    ccbBrDvrySelected->clear();
    for (const BranchChoice& branch : branches)
        ccbBrDvrySelected->addCode(branch.code, branch.name);
    Chromium1->load(QUrl("about:blank"));
    QMetaObject::invokeMethod(
        this, [this] { guarded("FormShow", [this] { loadGroupPage(); }); }, Qt::QueuedConnection);
    exec();
}

QUrl TFRM_DVRY_SET::groupPageUrl(const QString& branchCode)
{
    const QString group = groupOf(branchCode);
    if (group.isEmpty())
        return {};
    const QList<std::pair<QString, QString>> fields{{"iSeqNo", USER_INFO.USER_SEQ_NO},
                                                    {"sUserName", USER_INFO.NM},
                                                    {"sUserTypeCd", USER_INFO.USER_TYPE_CD},
                                                    {"sHdCode", USER_INFO.HD},
                                                    {"sBrCode", USER_INFO.BR},
                                                    {"sStCode", USER_INFO.ST},
                                                    {"sUserId", USER_INFO.ID},
                                                    {"sGrpName", USER_INFO.GRP_NAME},
                                                    {"sPageCode", "00"},
                                                    {"sMngBrCode", branchCode},
                                                    {"sDvryTypeCd", group}};
    QStringList query;
    for (const auto& [name, value] : fields)
        query << name + '=' + QString::fromLatin1(QUrl::toPercentEncoding(value));
    return QUrl(GS_URL_WK_GRP_SET + '?' + query.join(u'&'), QUrl::StrictMode);
}

void TFRM_DVRY_SET::loadGroupPage()
{
    const QUrl url = groupPageUrl(ccbBrDvrySelected->value());
    if (url.isEmpty()) {
        ShowMsgBox("배송그룹을 조회할 수 없습니다.");
        return;
    }
    Chromium1->load(url);
}
