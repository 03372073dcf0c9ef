#include "callerid_messages_printing/messages/ARTICLEU.h"
#include "callerid_messages_printing/messages/NOTICE_VIEWU.h"
#include "callerid_messages_printing/messages/NoticeCenter.h"
#include "core/ugnl.h"
#include "support/GridDriver.h"
#include "support/Screenshot.h"
#include "support/SessionTest.h"
#include "widgets/AlertStack.h"

#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

using namespace notices;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class NoticesTest : public SessionTest {
protected:
    NoticesTest() { logIn(); }

    void post(const QString& kind, const QString& title, const QString& date, const QString& number,
              bool pinned = false, const QString& active = "1")
    {
        server.command("postNotice",
                       {{"fields", QJsonArray::fromStringList({kind, title, title + " 내용", "2", "B000001", "강남총판",
                                                               date, number, active})},
                        {"pinned", pinned}});
    }

    QStringList tickerTitles() const
    {
        QStringList titles;
        for (const TickerEntry& entry : center.ticker())
            titles << entry.title;
        return titles;
    }

    AlertStack alerts{std::chrono::seconds(20)};
    NoticeCenter center{alerts};
};

TEST_F(NoticesTest, ANewNoticePopsUpAlertsAndRemindsUntilConfirmed)
{
    USER_SET.NOTICE_ALAM = "1";
    post("플랫폼공지", "점검 안내", "20260302100000", "101");
    post("배송그룹공지", "첫 공지", "20260302100000", "201", true);
    post("배송그룹공지", "둘째 공지", "20260302110000", "202", true);
    center.proc_Notice_Info();

    ASSERT_EQ(center.popups().size(), 1);
    TFRM_NOTICE_VIEW& popup = *center.popups()[0];
    EXPECT_TRUE(popup.isVisible());
    EXPECT_EQ(child<QLineEdit>(popup, "CTE_TITLE")->text(), "점검 안내");
    EXPECT_LT(popup.windowOpacity(), 1.0);
    saveScreenshot(popup, "notice-popup");
    ASSERT_EQ(alerts.shownAlerts().size(), 1);
    EXPECT_EQ(alerts.shownAlerts()[0].caption, "플랫폼공지:점검 안내");
    EXPECT_THAT(takeSounds(), ElementsAre("WAVE0"));
    EXPECT_THAT(tickerTitles(), ElementsAre("둘째 공지"));

    center.remind();
    EXPECT_THAT(takeSounds(), ElementsAre("WAVE0"));
    click(popup, "cxButton1");
    EXPECT_FALSE(popup.isVisible());
    center.remind();
    EXPECT_THAT(takeSounds(), IsEmpty());
    EXPECT_TRUE(NOTICE_LIST[0].bRead && NOTICE_LIST[0].bDel);

    // The same notice again changes nothing; with a new date it is new again.
    center.proc_Notice_Info();
    EXPECT_THAT(takeSounds(), IsEmpty());
    server.command("clearNotices");
    post("플랫폼공지", "점검 안내", "20260302120000", "101");
    center.proc_Notice_Info();
    EXPECT_FALSE(NOTICE_LIST[0].bRead);
    EXPECT_EQ(center.awaitingConfirmation(), QStringList{"101"});
}

TEST_F(NoticesTest, WithoutRepetitionANoticeStillPopsUpAndAWithdrawnOneLeavesTheTicker)
{
    USER_SET.NOTICE_ALAM = "0";
    post("제휴사공지", "제휴 안내", "20260302100000", "301", true);
    post("플랫폼공지", "공지 일", "20260302100000", "A-1");
    center.proc_Notice_Info();
    EXPECT_EQ(center.popups().size(), 1);
    EXPECT_THAT(center.awaitingConfirmation(), IsEmpty());
    // A sequence number that is no integer stops none of the alerts.
    EXPECT_EQ(alerts.shownAlerts().size(), 1);
    EXPECT_THAT(tickerTitles(), ElementsAre("제휴 안내"));

    server.command("clearNotices");
    post("제휴사공지", "제휴 안내", "20260302100000", "301", true, "0");
    center.proc_Notice_Info_seq("2003", "301");
    EXPECT_THAT(tickerTitles(), IsEmpty());
}

TEST_F(NoticesTest, TheViewerReadsAndDeletesOnlyNormalNotices)
{
    USER_SET.NOTICE_ALAM = "1";
    post("배송그룹공지", "고정 공지", "20260302100000", "201", true);
    post("플랫폼공지", "일반 공지", "20260302100000", "101");
    center.proc_Notice_Info();
    TFRM_ARTICLE viewer;
    QObject::connect(&viewer, &TFRM_ARTICLE::noticeRead, [](const QString&) {});
    viewer.popUp();
    GridDriver grid(viewer, "CGTV_NOTICE");
    ASSERT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.text(0, "ARTICLE_TYPE"), "[상단고정]배송그룹공지");
    auto* remove = child<QPushButton>(viewer, "cxButton1");
    EXPECT_FALSE(remove->isEnabled());
    saveScreenshot(viewer, "notice-viewer");

    QSignalSpy read(&viewer, &TFRM_ARTICLE::noticeRead);
    grid.click(1, "ARTICLE_TITLE");
    EXPECT_TRUE(remove->isEnabled());
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read[0][0].toString(), "101");
    click(remove);
    EXPECT_EQ(grid.rowCount(), 1);
    EXPECT_TRUE(NOTICE_LIST[0].bDel);
    EXPECT_FALSE(remove->isEnabled());
}

TEST_F(NoticesTest, TheTickerOpensThePinnedNoticeAlone)
{
    post("배송그룹공지", "고정 공지", "20260302100000", "201", true);
    post("플랫폼공지", "일반 공지", "20260302100000", "101");
    center.proc_Notice_Info();
    center.openFromTicker(0);
    ASSERT_TRUE(center.viewer());
    EXPECT_TRUE(center.viewer()->isVisible());
    EXPECT_EQ(GridDriver(*center.viewer(), "CGTV_NOTICE").rowCount(), 1);
    QSignalSpy closed(&center, &NoticeCenter::viewerClosed);
    click(*center.viewer(), "CBT_PEOPLE_POINT_CLOSE");
    EXPECT_EQ(closed.size(), 1);
    EXPECT_FALSE(center.viewer()->isVisible());
}

TEST_F(NoticesTest, ANoticeWhoseTextHoldsTheSeparatorIsReadWholeOrLeftOut)
{
    // The author's name stands between a code and a date; the kind, the title and the body stand side by side.
    server.command("postNotice",
                   {{"fields", QJsonArray::fromStringList({"플랫폼공지", "점검 안내", "내용", "2", "B000001",
                                                           "강남│총판", "20260302100000", "101", "1"})}});
    post("플랫폼공지", "점검│안내", "20260302100000", "102");
    post("배송그룹공지", "우천│운행", "20260302100000", "201", true);
    center.proc_Notice_Info();

    ASSERT_EQ(NOTICE_LIST.size(), 1);
    EXPECT_EQ(NOTICE_LIST[0].SEQ_NO, "101");
    EXPECT_EQ(NOTICE_LIST[0].PUT_GRP_NAME, "강남│총판");
    EXPECT_EQ(NOTICE_LIST[0].PUT_DATE, "20260302100000");
    EXPECT_TRUE(NOTICE_LIST2.empty());
    EXPECT_THAT(tickerTitles(), IsEmpty());
    EXPECT_THAT(installation.log(), testing::Contains(HasText("CS00_11_V01 Notice is 102 left out")));
    EXPECT_THAT(installation.log(), testing::Contains(HasText("CS00_11_V01 Notice is 201 left out")));
}

} // namespace
