/*
 * Drives the right-click menu of the order grids and the windows it opens: the alarm for a new
 * order, the rider picker and the rider restrictions. A test puts an order on the board, picks an
 * item by its caption, and compares the request sent, joined with "|", and the message boxes
 * shown. Answers to a box, and whatever is to happen while it stands open, must be set up before
 * the step that opens it. Several tests change the order, the riders or the clock under an open
 * question, because the action goes on only after the answer.
 */
#include "orderboard/actions/RowMenu.h"
#include "BoardTest.h"
#include "support/Figures.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

namespace {

const QString Asked = "상태를 변경하시겠습니까?";
const QString Succeeded = "성공했습니다.";
const QString NetFail = "인터넷 연결이 원활하지 정보 요청에 실패했습니다.";

class RowMenuTest : public BoardTest {
protected:
    void SetUp() override
    {
        open("branch");
        click(*board, "CBT_ORD_IN");
    }

    board::RowMenu& menu() const { return board->rowMenu(); }
    QWidget& window(const QString& name) const { return *child(*board, name); }
    QString sent(const QString& id) { return server.lastRequest(id).params.join(u'|'); }
    QString alarmText(const QString& name) const { return child<QLineEdit>(window("FRM_ALAM_ORDER"), name)->text(); }

    // The order is made on the server; the poll brings it to the board, where a right click can
    // find its row.
    QString addOrder(const QJsonObject& arguments)
    {
        const QString number = server.command("addOrder", arguments).toString();
        poll();
        return number;
    }

    /// False when no menu opens.
    bool rightClick(const QString& number)
    {
        // An order that is not in the live list is looked for on the second tab. The tab is
        // switched before the click, so that the grid clicked is the one in view.
        const bool isLive = liveNumbers().contains(number);
        child<QTabWidget>(*board, "cxPageControl1")->setCurrentIndex(isLive ? 0 : 1);
        GridDriver grid = isLive ? live() : completed();
        // The columns carry their grid's name, as in CTV_MAIN_ORD_NO, so one line serves both
        // grids.
        const QString column = grid.grid().objectName() + "_ORD_NO";
        grid.rightClick(grid.rowOf(column, number), column);
        const bool opened = menu().isVisible();
        menu().close();
        return opened;
    }

    // An ASSERT leaves only this helper, not the test that called it, which then runs on. The
    // check of the menu action makes an item in a hidden submenu fail here, because triggering it
    // would work all the same.
    void pick(const QString& number, const QString& item, const QString& subMenu = {})
    {
        ASSERT_TRUE(rightClick(number));
        QMenu* owner = subMenu.isEmpty() ? &menu() : child<QMenu>(menu(), subMenu);
        ASSERT_TRUE(owner->menuAction()->isVisible());
        trigger(*owner, item);
    }

    /// Opens the alarm on a new order whose detail has that path and order time.
    QString openAlarm(const QString& path, const QString& orderedAt, const QStringList& goods = {},
                      const Fields& headerFields = {})
    {
        const QString number = addOrder({{"path", "1003"}});
        QStringList header(65);
        // The defaults are set first and headerFields after them, so a caller can replace any of
        // these fields by its index.
        for (const auto& [index, value] : Fields{{2, "1001"},
                                                 {3, path},
                                                 {11, "2026-03-02 " + orderedAt},
                                                 {28, "서울 강남구 역삼동 601-1"},
                                                 {34, "3"},
                                                 {35, "1002"},
                                                 {36, "17600"},
                                                 {44, "1234.9"},
                                                 {45, "1031"},
                                                 {64, "한빛빌딩"}})
            header[index] = value;
        for (const auto& [index, value] : headerFields)
            header[index] = value;
        const auto row = [](const QString& fields) { return fields.split(u','); };
        QList<QStringList> lines = {row(",7,콜라,,1,2000,2,,,,,2"), row(",0,,1,,,,,,,,0"),
                                    row(",5,치킨,2,8000,9000,1,대,500,양념,300,1")};
        // The given goods overwrite the default lines in place and the list is then cut to their
        // number. transform() does not grow a list, so goods may hold three lines at most.
        if (!goods.isEmpty())
            std::ranges::transform(goods, lines.begin(), row);
        lines.resize(goods.isEmpty() ? lines.size() : goods.size());
        server.script("CS01_13_V01",
                      {.rows1 = {header}, .rows2 = lines, .rows3 = {row("1,,치킨무,500,3"), row("9,,없는 줄,500,1")}});
        pick(number, "접수확인");
        // Drops the sounds made so far, so that a test hears only those that follow.
        takeSounds();
        return number;
    }
};

// Follows one order through its states, with a poll wherever the menu depends on what the server
// has changed: 1001 is confirmed to 2001, a rider is chosen, then the order is completed (4001),
// cancelled (4002) and registered anew.
TEST_F(RowMenuTest, AnOrderGoesFromItsAlarmToItsRegistrationAnew)
{
    const QString order = addOrder({{"path", "1003"}});
    pick(order, "접수확인");
    EXPECT_EQ(sent("CS01_13_V01"), order + "|branch|1");
    click(window("FRM_ALAM_ORDER"), "CBT_60");
    EXPECT_EQ(sent("CS01_12_V02"), order + "|branch|1001|2001|60");
    EXPECT_FALSE(window("FRM_ALAM_ORDER").isVisible());

    poll();
    pick(order, "배송원배차");
    saveScreenshot(window("FRM_ORD_WORK"), "rider-picker");
    GridDriver riders(window("FRM_ORD_WORK"), "CTV_DVRY_VIEW");
    riders.click(0, "CDV_BR_NAME");
    // A click on the branch name only selects the row. Dispatching takes the select column or, as
    // a later test shows, the rider's name.
    EXPECT_THAT(server.requests("CS01_18_V03"), IsEmpty());
    riders.click(0, "CDV_SELECT_BAECHA");
    // The last field is 1 for a first dispatch; it is 2 when the operator has agreed to replace a
    // rider.
    EXPECT_EQ(sent("CS01_18_V03"), order + "|branch|5|W00001||1");
    EXPECT_FALSE(window("FRM_ORD_WORK").isVisible());
    EXPECT_THAT(boxes.take(), ElementsAre(Succeeded, "배차되었습니다."));

    poll();
    boxes.answer("예");
    pick(order, "완료변경");
    boxes.answer("예");
    pick(order, "가맹점 취소", "NStatusCancelNAcc");
    // Cancelling a completed order takes two requests: the change from 4001 to 4002 with its
    // cause, 1002 for the store, and then the cancel of the settlement.
    EXPECT_EQ(sent("CS01_11_V02"), order + "|branch|5|4001|4002|1002||");
    EXPECT_EQ(sent("CS01_27_V01"), order + "|branch|5|4002");
    EXPECT_THAT(boxes.take(), ElementsAre(Asked, Succeeded, Asked, Succeeded));

    const int liveBefore = live().grid().recordCount();
    boxes.answer("예");
    pick(order, "취소건 신규접수");
    EXPECT_EQ(sent("CS01_30_V01"), order + "|branch|5|1");
    EXPECT_THAT(boxes.take(), ElementsAre(order + "주문을 새로 접수하시겠습니까?", Succeeded));
    EXPECT_EQ(live().grid().recordCount(), liveBefore + 1);
}

TEST_F(RowMenuTest, TheItemsFollowStatusAndGrade)
{
    // Items are the first words of the captions in menu order, so that a wrong order fails as
    // well; "none" means that no menu opened.
    struct Case {
        const char* user;
        int grade;
        Fields fields;
        const char* items;
    };
    const Case cases[] = {
        {"5000", 0, {{29, "1003"}}, "접수확인,배달요청변경,대기변경,완료변경,취소변경,배송원배차,발주가맹점에"},
        {"5004", 4, {{29, "1003"}, {89, "1300"}}, "배달요청변경,배송원배차"},
        {"5000", 0, {{5, "2002"}}, "출발변경,대기변경,완료변경,취소변경,배송원배차,발주가맹점에"},
        {"1001", 1, {{5, "3001"}, {32, "Y"}}, "완료변경,취소변경,발주가맹점에"},
        {"5000", 0, {{5, "3001"}}, "출발변경,배차취소,완료변경,취소변경,타배송원배차,발주가맹점에,배송원에"},
        {"1001",
         1,
         {{5, "3003"}, {71, "W00001"}},
         "출발취소,완료변경,타배송원배차,배송원배차제한,발주가맹점에,배송원에"},
        {"5000", 0, {{5, "4001"}}, "취소변경,취소+정산취소,발주가맹점에,배송원에"},
        {"5000", 0, {{5, "1007"}}, "대기해제,취소변경,발주가맹점에"},
        {"5000", 0, {{5, "4002"}}, "취소건,발주가맹점에"},
        {"5000", 0, {{5, "4002"}, {10, later(0)}}, "none"},
        {"5000", 0, {{5, "4003"}}, "none"},
    };
    for (int number = 1; const Case& one : cases) {
        USER_INFO.USER_TYPE_CD = one.user;
        USER_INFO.UserAuthGrade = one.grade;
        receive({orderRow(number, one.fields)});
        const bool opened = rightClick(QString::number(number++));
        QStringList firstWords;
        for (const QString& caption : itemTexts(&menu()))
            firstWords << caption.section(u' ', 0, 0);
        firstWords.removeAll("----");
        EXPECT_EQ(opened ? firstWords.join(u',') : "none", one.items);
    }
}

TEST_F(RowMenuTest, AFailedChangeIsToldAndKeepsToItsOrder)
{
    const QString order = addOrder({{"status", 2001}});
    boxes.answer("예");
    // While the question is open the order ends on the server, and addOrder() polls, so the board
    // learns of it and gets another row. The request must still name the order picked and the
    // status 2001 it was picked with; the server then refuses it.
    boxes.duringNext([&](QDialog&) {
        server.command("setStatus", {{"order", order}, {"status", 4001}});
        addOrder({{"status", 2001}});
    });
    pick(order, "대기변경");
    EXPECT_EQ(sent("CS01_11_V02"), order + "|branch|5|2001|1002|||");
    EXPECT_THAT(boxes.take(), ElementsAre(Asked, HasText("주문 상태가 이미 변경되었습니다.")));

    server.fault("CS01_11_V02", {.requestLost = true});
    boxes.answer("예");
    pick(order, "고객 취소", "NStatusCancelNAcc");
    EXPECT_THAT(boxes.take(), ElementsAre(Asked, NetFail));

    boxes.answer("예");
    pick(order, "고객 취소", "NStatusCancelNAcc");
    EXPECT_THAT(boxes.take(), Contains(HasText("수정창을 다시 열어 정산취소 하시기 바랍니다.")));

    const QString another = addOrder({{"status", 4001}});
    // Here the request arrives and only its reply is cut off, whereas requestLost keeps the
    // request itself from arriving.
    server.fault("CS01_27_V01", {.cutAfter = 0});
    boxes.answer("예");
    pick(another, "고객 취소", "NStatusCancelNAcc");
    EXPECT_THAT(boxes.take(), AllOf(Contains(NetFail), Not(Contains(HasText("정산취소 하시기 바랍니다.")))))
        << "A settlement cancel that had no reply may have been made; it is not told as refused.";

    server.fault("CS01_30_V01", {.requestLost = true});
    boxes.answer("예");
    pick(order, "취소건 신규접수");
    EXPECT_EQ(boxes.take().last(), NetFail);
}

TEST_F(RowMenuTest, ThePickerStaysOpenUntilTheDispatchIsConfirmed)
{
    const QString order = addOrder({{"status", 2001}});
    pick(order, "배송원배차");
    // There is no poll after this, so the board still takes the order for one without a rider. The
    // server refuses the first try and the operator is asked: a no leaves the picker open and logs
    // the failure, a yes sends the request again to replace the rider.
    server.command("dispatch", {{"order", order}, {"rider", "W00002"}});
    GridDriver riders(window("FRM_ORD_WORK"), "CTV_DVRY_VIEW");
    boxes.answer("아니오");
    riders.click(0, "CDV_WK_NAME");
    EXPECT_TRUE(window("FRM_ORD_WORK").isVisible());
    EXPECT_THAT(installation.log(), Contains(HasText("배차실패: " + order + "|2001|5│")));
    boxes.answer("예");
    riders.click(0, "CDV_SELECT_BAECHA");
    EXPECT_EQ(sent("CS01_18_V03"), order + "|branch|5|W00001||2");
    EXPECT_FALSE(window("FRM_ORD_WORK").isVisible());

    poll();
    for (TMyWorker& rider : MY_WORKER)
        rider.DataStatus = "9";
    pick(order, "타배송원배차");
    EXPECT_EQ(boxes.take().last(), "배송가능한 배차원이 없습니다.");
}

TEST_F(RowMenuTest, ThePickerDispatchesWhatWasChosenWhateverHappensUnderItsQuestion)
{
    const QString order = addOrder({{"status", 2001}});
    server.command("dispatch", {{"order", order}, {"rider", "W00002"}});
    poll();
    pick(order, "타배송원배차");
    QWidget& picker = window("FRM_ORD_WORK");
    boxes.answer("예");
    // Under the question the order ends, the riders drop out of the list and the picker closes.
    // The answer must still send W00001, so the choice has to be held apart from the grid's rows.
    boxes.duringNext([&](QDialog&) {
        server.command("setStatus", {{"order", order}, {"status", 4001}});
        poll();
        for (TMyWorker& rider : MY_WORKER)
            rider.DataStatus = "9";
        picker.close();
        poll();
    });
    GridDriver(picker, "CTV_DVRY_VIEW").click(0, "CDV_SELECT_BAECHA");
    EXPECT_EQ(sent("CS01_18_V03"), order + "|branch|5|W00001||2");
    EXPECT_THAT(boxes.take(), ElementsAre("배차되어 있는 상태입니다.\r\n배송원을 변경하시겠습니까?",
                                          HasText("이미 종료된 주문입니다.")));
    EXPECT_FALSE(picker.isVisible());
}

TEST_F(RowMenuTest, ABoardThatIsGoneWhenTheQuestionIsAnsweredSendsNothing)
{
    const QString order = addOrder({{"status", 2001}});
    boxes.answer("예");
    // The menu belongs to the board and goes with it. Once the box returns, the action must notice
    // this before it touches either of them.
    boxes.duringNext([&](QDialog&) { board.reset(); });
    pick(order, "대기변경");
    EXPECT_THAT(boxes.take(), ElementsAre(Asked));
    EXPECT_THAT(server.requests("CS01_11_V02"), IsEmpty());
}

TEST_F(RowMenuTest, ARiderIsRestrictedStepByStep)
{
    receive({orderRow(1, {{5, "3001"}, {71, "W00001"}})});
    pick("1", "배송원배차제한");
    QWidget& limits = window("FRM_ORD_WORK_LIMIT");
    // The limit counts bytes: 67 Hangul letters of three bytes each make 201, one over 200, while
    // 66 make 198. The second reason goes out with its leading space.
    type(limits, "mmRSTRReason", QString(67, u'가'));
    click(limits, "cxButton1");
    type(limits, "mmRSTRReason", " 픽업 지연");
    click(limits, "cxButton1");
    EXPECT_EQ(sent("CS07_35_V01"), "branch|W00001|S000004|1| 픽업 지연");
    EXPECT_FALSE(limits.isVisible());

    pick("1", "배송원배차제한");
    saveScreenshot(limits, "rider-limits");
    EXPECT_EQ(child<QComboBox>(limits, "cbRSTRAft")->currentText(), "제한상태");
    EXPECT_THAT(GridDriver(limits, "cxGridWkLimit").texts("GWL_RSTR_TYPE"), ElementsAre("경고"));
    choose(limits, "cbRSTRAft", "경고상태");
    click(limits, "cxButton1");
    EXPECT_THAT(boxes.take(), ElementsAre("변경사유는 최대 200(한글 66글자) 입니다.", "저장했습니다.",
                                          "같은상태로는 변경할 수 없습니다."));
}

TEST_F(RowMenuTest, ARestrictionSentAsTextsShowsOnlyWhatItsFieldsPlace)
{
    receive({orderRow(1, {{5, "3001"}, {71, "W00001"}})});
    // In a text row the separator alone marks the fields, so one inside a name (홍│길동) or a user
    // (br│anch) moves all that follow. Such a row is left out as a whole and logged, which leaves
    // the labels empty, while the intact second change is still shown.
    server.script("CS07_33_V01", asTextRows({"W00001│S000004│2│1│1│G1│홍│길동│김밥천국│강남총판│서울그룹│"},
                                            {"1│20260302120000│br│anch│W00001│S000004│1│픽업 지연│",
                                             "2│20260302130000│branch│W00001│S000004│2│고객 불만│"}));
    pick("1", "배송원배차제한");
    QWidget& limits = window("FRM_ORD_WORK_LIMIT");
    EXPECT_EQ(child<QLabel>(limits, "lbWkName")->text() + child<QLabel>(limits, "lbStName")->text(), "");
    EXPECT_EQ(child<QComboBox>(limits, "cbRSTRBef")->currentText(), "없음");
    EXPECT_THAT(GridDriver(limits, "cxGridWkLimit").texts("GWL_RSTR_MEMO"), ElementsAre("고객 불만"));
    EXPECT_THAT(installation.log(), Contains(HasText("CS07_33_V01 Rider is W00001 left out")));
    EXPECT_THAT(installation.log(), Contains(HasText("CS07_33_V01 Change is 1 left out")));
}

TEST_F(RowMenuTest, ARestrictionWithMembersItDoesNotKnowIsShownWhole)
{
    receive({orderRow(1, {{5, "3001"}, {71, "W00001"}})});
    // When each field is a member of its own, an additional one at the end moves nothing, so both
    // rows are used.
    server.script(
        "CS07_33_V01",
        {.rows1 = {{"W00001", "S000004", "1", "1", "0", "G1", "홍길동", "김밥천국", "강남총판", "서울그룹", "새 항목"}},
         .rows2 = {{"1", "20260302120000", "branch", "W00001", "S000004", "1", "픽업 지연", "새 항목"}}});
    pick("1", "배송원배차제한");
    QWidget& limits = window("FRM_ORD_WORK_LIMIT");
    EXPECT_EQ(child<QLabel>(limits, "lbWkName")->text() + "/" + child<QLabel>(limits, "lbStName")->text() + "/"
                  + child<QLabel>(limits, "lbWkGrpName")->text(),
              "홍길동/김밥천국/서울그룹");
    EXPECT_EQ(child<QComboBox>(limits, "cbRSTRBef")->currentText(), "경고상태");
    EXPECT_THAT(GridDriver(limits, "cxGridWkLimit").texts("GWL_RSTR_MEMO"), ElementsAre("픽업 지연"));
}

TEST_F(RowMenuTest, MessagesNameTheirReceiverAndOrder)
{
    USER_INFO.GRP_NAME = "강남";
    receive({orderRow(1, {{0, "260302000042"}, {5, "3001"}, {48, "S000004"}, {71, "W00001"}, {88, "0270000004"}}),
             orderRow(2, {{5, "3001"}, {71, "W00001"}, {88, "025551"}}),
             orderRow(3, {{5, "3001"}, {71, "W00001"}, {88, "02555"}}),
             orderRow(4, {{5, "3001"}, {71, "W00001"}, {88, "  1588 "}})});
    QStringList messages;
    const auto note = [&](const TMSG_LIST& message) {
        messages << QStringList{message.RCV_GRP_TYPE, message.RCV_GRP_CODE, message.MSG_TITLE, message.ADD_VALUE_1,
                                message.MSG_CONTENT}
                        .join(u'|');
    };
    QObject::connect(&menu(), &board::RowMenu::messagePrepared, note);
    // Both signals write to one list. The item 직접입력 only opens a draft, so it adds an entry with a
    // receiver but no content.
    QObject::connect(&menu(), &board::RowMenu::composeRequested, [&](const auto& draft) { note(draft.gMsg); });

    pick("260302000042", "발주가맹점으로 전화주세요.", "NEtcDvryMsg");
    pick("260302000042", "공지를 확인해주세요.", "NEtcWkStMsg");
    pick("260302000042", "직접입력", "NEtcWkStMsg");
    EXPECT_THAT(messages,
                ElementsAre("W|W00001|[가맹점으로 전화주세요.]|02-7000-0004|"
                            "발주가맹점으로 전화주세요.\n주문번호 : [ 42 ]\n관리자[강남]",
                            "3|S000004|공지를 확인해주세요.||공지를 확인해주세요.\n주문번호 : [ 42 ]\n관리자[강남]",
                            "2|S000004|||"));

    // The call-back item is offered by the length of the phone as the column shows it, formatted from the field as it
    // came.
    const auto offersCallBack = [&](const QString& number) {
        // The menu is closed again by now, but each action keeps the visibility it was given for
        // this row.
        rightClick(number);
        for (const QAction* item : child<QMenu>(menu(), "NEtcDvryMsg")->actions()) {
            if (item->text() == "발주가맹점으로 전화주세요.")
                return item->isVisible();
        }
        return false;
    };
    // Six digits are enough and five are not. The four of 1588 pass because the spaces around them
    // count towards the length.
    EXPECT_TRUE(offersCallBack("2"));
    EXPECT_FALSE(offersCallBack("3"));
    EXPECT_TRUE(offersCallBack("4"));
}

TEST_F(RowMenuTest, AnAlarmsGoodsLineWhosePriceOrAmountNoWholeNumberHoldsShowsNoneAndNeverAWrappedOne)
{
    openAlarm("1001", "12:26:05",
              {",1,큰값,1,9223372036854775807,0,1,대,1,,,4", ",2,곱,3,4611686018427387904,0,1,,,,,5",
               ",3,끝,1,9223372036854775807,0,1,소,1,중,-1,6"});
    const GridDriver goods(window("FRM_ALAM_ORDER"), "CTL_GOODS");
    EXPECT_THAT(goods.texts("CTL_GOODSColumn2"), ElementsAre("큰값", "곱", "끝"));
    EXPECT_THAT(goods.texts("CTL_GOODSColumn3"),
                ElementsAre("0", "4,611,686,018,427,387,904", "9,223,372,036,854,775,807"));
    EXPECT_THAT(goods.texts("CTL_GOODSColumn5"), ElementsAre("0", "0", "9,223,372,036,854,775,807"));
}

TEST_F(RowMenuTest, AnAlarmsReceiptNumberOrAmountThatNoWholeNumberHoldsShowsAsNoneAndNeverAWrappedOne)
{
    // The amount and the receipt number get the same text each round. 17600.4 shows as 17,600: the
    // fraction is dropped.
    for (const auto& [given, shown] : figuresAtTheEnds({{"17600.4", "17,600"}})) {
        SCOPED_TRACE(given.toStdString());
        openAlarm("1001", "12:26:05", {}, {{36, given}, {45, given}});
        EXPECT_EQ(alarmText("CTE_AMT"), shown);
        EXPECT_EQ(alarmText("CTE_ORDER_NUM"), shown);
        click(window("FRM_ALAM_ORDER"), "btnClose");
    }
}

TEST_F(RowMenuTest, TheAlarmCountsDownToTheCancel)
{
    const QString order = openAlarm("1001", "12:26:05");
    advance(1s);
    EXPECT_EQ(alarmText("CTE_WAIT_TIME"), "1분 1초");
    saveScreenshot(window("FRM_ALAM_ORDER"), "order-alarm");
    // The distance 1234.9 is cut to 1.234Km; rounding would give 1.235.
    EXPECT_EQ(alarmText("CTE_ORDER_NUM") + alarmText("CTE_DIS") + alarmText("CTE_PAY_GUBUN"),
              "1,0311.234Km출발지-카드");
    const GridDriver goods(window("FRM_ALAM_ORDER"), "CTL_GOODS");
    EXPECT_THAT(goods.texts("CTL_GOODSColumn2"), ElementsAre("치킨", "  └ 치킨무", "콜라"));
    // 치킨 is 2 x (8000 + 500 + 300) = 17,600 and its extra 3 x 500 = 1,500; 콜라 comes without a
    // count and shows its given 2,000. The line without a name and the extra that belongs to no
    // line do not appear.
    EXPECT_THAT(goods.texts("CTL_GOODSColumn5"), ElementsAre("17,600", "1,500", "2,000"));

    advance(2s);
    EXPECT_EQ(alarmText("CTE_WAIT_TIME"), "59초");
    EXPECT_THAT(takeSounds(), ElementsAre("WAVE3"));
    // The last 59 seconds run out, and the alarm itself cancels the order with the cause 9999.
    advance(59s);
    EXPECT_EQ(sent("CS01_11_V02"), order + "|branch|5|1001|4002|9999||");
    EXPECT_THAT(boxes.take(), ElementsAre("자동취소 되었습니다"));
    EXPECT_FALSE(window("FRM_ALAM_ORDER").isVisible());
}

TEST_F(RowMenuTest, TheCountdownNeverOvertakesAnAnswer)
{
    openAlarm("1014", "12:20:10");
    // The clock passes the end of the countdown while the box is open, and no cancel may follow
    // even after the box has gone.
    boxes.duringNext([&](QDialog&) { advance(20s); });
    click(window("FRM_ALAM_ORDER"), "cxButton1");
    advance(5s);
    EXPECT_THAT(server.requests("CS01_11_V02"), IsEmpty());

    const QString order = openAlarm("1001", "12:25:40");
    boxes.answer("아니오");
    // The countdown runs out under the question, and the cancel is held back until the operator
    // has answered. After a no it is still due and goes out within the next second.
    boxes.duringNext([&](QDialog&) { advance(20s); });
    trigger(*child(window("FRM_ALAM_ORDER"), "PPM_CANCEL"), "고객 취소");
    EXPECT_THAT(server.requests("CS01_11_V02"), IsEmpty());
    advance(1s);
    EXPECT_EQ(sent("CS01_11_V02"), order + "|branch|5|1001|4002|9999||");
}

// Without a reply nobody knows whether the server took the answer. An automatic cancel could then
// undo an order that was confirmed, so the countdown stops and the alarm stays open for the
// operator.
TEST_F(RowMenuTest, AnAnswerWithoutReplyStopsTheCountdownSoThatNothingIsCancelledByItself)
{
    struct Case {
        const char* name;
        QString requestId;
        std::function<void()> answer;
        // The cancel by hand uses the same request id as the automatic one, so its own request is
        // the 1 expected there.
        qsizetype cancelsSent;
    };
    const Case cases[] = {
        {"a confirmation", "CS01_12_V02", [&] { click(window("FRM_ALAM_ORDER"), "CBT_CONFIRM"); }, 0},
        {"a cancel by hand", "CS01_11_V02",
         [&] {
             boxes.answer("예");
             trigger(*child(window("FRM_ALAM_ORDER"), "PPM_CANCEL"), "고객 취소");
         },
         1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        openAlarm("1001", "12:25:40");
        // Opening the alarm has sent requests too; the counts below must begin with the answer.
        server.clearRequests();
        server.fault(each.requestId, {.cutAfter = 0});
        each.answer();
        EXPECT_THAT(boxes.take(), Contains("인터넷 연결이 원활하지 정보 요청에 실패했습니다."));
        // Two minutes are far more than the countdown had left, so a cancel still pending would
        // have been sent.
        advance(2min);
        EXPECT_THAT(server.requests(each.requestId), SizeIs(1));
        EXPECT_THAT(server.requests("CS01_11_V02"), SizeIs(each.cancelsSent));
        EXPECT_TRUE(window("FRM_ALAM_ORDER").isVisible());
        click(window("FRM_ALAM_ORDER"), "cxButton1");
    }
}

} // namespace
