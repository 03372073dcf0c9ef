#include "intake/order/OrderDraft.h"

#include "core/text/Strings.h"

namespace intake {
namespace {

constexpr int StoreCodeLength = 7;
constexpr int MaxDetailBytes = 300;
constexpr int MaxSummaryBytes = 100;

} // namespace

std::optional<InputProblem> func_Check_Input(const OrderDraft& draft)
{
    using enum InputProblem::Field;
    const auto sameDayLacks = [&](const QString& text) { return draft.isSameDay() && text.trimmed().isEmpty(); };
    const qsizetype detailBytes = draft.address.detail.trimmed().toUtf8().size();
    const QString detailTooLong =
        QString("상세주소는 최대 300(한글 100글자) 입니다.\r\n입력하신 상세주소의 길이는 %1 입니다.").arg(detailBytes);
    const auto nameless =
        std::ranges::find_if(draft.lines, [](const auto& line) { return line.name.trimmed().isEmpty(); });

    const std::pair<bool, InputProblem> checks[] = {
        {draft.storeCode.size() != StoreCodeLength, {"가맹점을 선택해야 합니다.", Store}},
        {sameDayLacks(draft.phone), {"고객 전화번호가 없습니다", Phone}},
        {sameDayLacks(draft.address.shown), {"고객 주소가 없습니다"}},
        {sameDayLacks(draft.address.detail), {"고객 상세주소가 없습니다", Detail}},
        {!draft.isTakeout() && draft.terms.fee < 0, {"배달료는 0원 이상이어야 합니다.", Fee}},
        {draft.amounts.goods < 0, {"상품금액은 0원 이상이어야 합니다.", GoodsAmount}},
        {draft.amounts.discount < 0, {"할인가는 0원 이상이어야 합니다.", Discount}},
        {draft.amounts.service < 0, {"봉사료는 0원 이상이어야 합니다.", Service}},
        {draft.amounts.toCollect < 0, {"받을금액은 0원 이상이어야 합니다."}},
        {detailBytes > MaxDetailBytes, {detailTooLong}},
        {nameless != draft.lines.end(), {"상품명이 없는 상품이 있습니다.", Line, int(nameless - draft.lines.begin())}},
    };
    for (const auto& [fails, problem] : checks) {
        if (fails)
            return problem;
    }
    return std::nullopt;
}

QString func_CheckChangeDetailAddr(const QString& strOldAddr, const QString& strNewAddr)
{
    return !strOldAddr.isEmpty() && strOldAddr.trimmed() == strNewAddr.trimmed() ? QString() : strNewAddr;
}

QString goodsSummary(const GoodsLines& lines)
{
    if (lines.empty())
        return {};
    const QString others = lines.size() > 1 ? QString("외 %1건").arg(lines.size() - 1) : QString();
    return CutUtf8(lines.front().name + others, MaxSummaryBytes);
}

} // namespace intake
