/*
 * Checks the rules behind the order window without opening one: which buttons a status gets, how
 * stored times map to choices, what the input check complains about first and how a path's flags
 * limit payment. The button and path rules also read global tables, USER_INFO and COM_CODE_LIST,
 * so those tests fill them before they ask.
 */
#include "core/ugnl.h"
#include "intake/actions/ActionButtons.h"
#include "intake/order/OrderDraft.h"
#include "intake/order/OrderPaths.h"
#include "intake/order/TimeChoices.h"
#include "support/Printers.h"

using namespace intake;

namespace {

QString describe(const ButtonGroup& group)
{
    QStringList words{group.name, group.stage};
    // A button reads as its caption followed directly by the status it leads to, in parentheses
    // when disabled: "대기1002" is enabled, "(정산취소)" is disabled and has no status.
    for (const ActionButton& button : group.buttons)
        words << QString(button.enabled ? "%1" : "(%1)").arg(button.caption + button.action.status);
    return words.join(' ');
}

TEST(OrderRulesTest, EachStatusHasItsButtons)
{
    USER_INFO.USER_TYPE_CD = "5001";
    USER_INFO.SAMEDAY_NORMAL_TYPE = 1;
    // Several statuses share a stage: 2002 is treated as 2001, 3005 as 3003 and the unknown "x" as
    // 1001. Same-day statuses are mapped too, 6101 to 2001 and 7203 to 3001.
    const std::pair<OrderState, QString> cases[] = {
        {{"x"}, "CGB_ST1001 1001 수정 배달요청2001 대기1002 취소 닫기"},
        {{"1007"}, "CGB_ST1002 1002 수정 대기해제1003 취소 닫기"},
        {{"1003"}, "CGB_ST5001 4002 수정 접수1001 준비2001 (정산취소) 닫기"},
        {{"2002"}, "CGB_ST2001 2001 수정 배차3001 출발3003 대기1002 취소 닫기"},
        {{.status = "2001", .takeout = true}, "CGB_ST3003 2001 수정 완료4001 취소 닫기"},
        {{"3001"}, "CGB_ST3001 3001 수정 출발3003 배차취소3002 취소 닫기"},
        {{"3005"}, "CGB_ST3003 3003 수정 완료4001 취소 닫기"},
        {{"4001"}, "CGB_ST4001 4001 수정 (수정정산) 취소 (취소+정산취소) 닫기"},
        {{.status = "4001", .settled = true, .derived = true},
         "CGB_ST4001 4001 수정 (수정정산) 취소 (취소+정산취소) 닫기"},
        {{.status = "4002", .takeout = true, .settled = true},
         "CGB_ST5001 4002 (수정) 취소건신규접수1006 (준비2001) 정산취소 닫기"},
        {{.status = "3001", .source = OrderSource::PastOrders, .sameDay = true},
         "pnlSameDayEdit 3001 출발3003 배차취소3002 (취소) 인쇄 닫기"},
        {{.status = "6101", .sameDay = true}, "pnlSameDayEdit 2001 수정 취소 인쇄 닫기"},
        {{.status = "7203", .sameDay = true}, "pnlSameDayEdit 3001 인쇄 닫기"},
    };
    for (const auto& [state, expected] : cases)
        EXPECT_EQ(describe(buttonsFor(state)), expected);

    USER_INFO.USER_TYPE_CD = "1001";
    USER_INFO.SAMEDAY_NORMAL_TYPE = 0;
    EXPECT_EQ(describe(buttonsFor({.status = "4001", .settled = true})),
              "CGB_ST4001 4001 수정 (수정정산) 취소 (취소+정산취소) 닫기");
    EXPECT_EQ(describe(buttonsFor({.status = "1001", .sameDay = true})), "pnlSameDayEdit 1001 인쇄 닫기");
}

TEST(OrderRulesTest, StoredTimesShowAsTheNextChoice)
{
    // A time between two choices moves up to the next one: 60 seconds is still one minute, 61
    // already two. Below zero or above 600 the lock has no limit.
    const std::pair<int, QString> locks[] = {{-5, "무제한"}, {0, "즉시"},  {5, "10초"},   {60, "1분"},    {61, "2분"},
                                             {180, "3분"},   {181, "5분"}, {600, "10분"}, {601, "무제한"}};
    for (const auto& [seconds, text] : locks)
        EXPECT_EQ(lockText(stepFor(LockSteps, seconds)), text);
    // Pickup times round up as well, but past the last choice they stay on it, so 500 minutes
    // shows as two hours.
    const std::pair<int, QString> pickups[] = {
        {25, "25분 후"}, {26, "30분 후"}, {61, "1시간 30분 후"}, {95, "2시간 후"}, {500, "2시간 후"}};
    for (const auto& [minutes, text] : pickups)
        EXPECT_EQ(takeoutText(stepFor(TakeoutSteps, minutes)), text);
}

TEST(OrderRulesTest, TheInputCheckNamesTheFirstProblem)
{
    // Sets a store on its own copy of the draft, since a missing store would be reported before
    // the problem under test. An empty message stands for no problem.
    const auto complaint = [](OrderDraft draft) {
        draft.storeCode = "S000004";
        return func_Check_Input(draft).value_or(InputProblem{}).message;
    };
    EXPECT_EQ(func_Check_Input({})->message, "가맹점을 선택해야 합니다.");
    // The limit counts UTF-8 bytes, three for each Hangul character: 100 make 300 and pass, 101
    // make 303. The space at the end is not counted.
    EXPECT_EQ(complaint({.address = {.detail = QString(100, u'가') + " "}}), "");
    EXPECT_EQ(complaint({.address = {.detail = QString(101, u'가')}}),
              "상세주소는 최대 300(한글 100글자) 입니다.\r\n입력하신 상세주소의 길이는 303 입니다.");
    EXPECT_EQ(complaint({.amounts = {.discount = -1, .toCollect = -1}}), "할인가는 0원 이상이어야 합니다.");
    EXPECT_EQ(complaint({.amounts = {.toCollect = -1}}), "받을금액은 0원 이상이어야 합니다.");
    EXPECT_EQ(complaint({.lines = {{GoodsRow{.name = " "}}}}), "상품명이 없는 상품이 있습니다.");
}

TEST(OrderRulesTest, APathsFlagsSayHowItsOrdersArePaid)
{
    COM_CODE_LIST = {{.SY_CODE = "O3", .DT_CODE = "1", .DT_VALUE2 = "0100"},
                     {.SY_CODE = "O3", .DT_CODE = "2", .DT_VALUE2 = "1000"}};
    // The second flag allows prepayment and the first payment on delivery. A path that is not in
    // the list, such as "3", allows both.
    EXPECT_TRUE(paymentsOfPath("1").prepaid && !paymentsOfPath("1").onDelivery);
    EXPECT_TRUE(!paymentsOfPath("2").prepaid && paymentsOfPath("2").onDelivery);
    EXPECT_TRUE(paymentsOfPath("3").prepaid && paymentsOfPath("3").onDelivery);
}

} // namespace
