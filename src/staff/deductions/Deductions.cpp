/*
 * Builds the requests that load and save deduction groups and rules, and states why one of them
 * cannot be saved. A popup passes the same struct to objectionTo and to saveRequest, which itself
 * checks nothing. The only thing kept between calls is the row layout, built on first use.
 */
#include "staff/deductions/Deductions.h"

#include "core/Codes.h"
#include "core/records/User.h"
#include "core/text/Formats.h"

namespace staff {

CodeTable GroupKind::names()
{
    CodeTable kinds;
    // A kind's code is its index plus one, and an empty name leaves a gap instead of moving the
    // later codes. With names only at indexes 0 and 2, the codes are "1" and "3".
    for (qsizetype index = 0; index < DEDUCT_RULE_NAME.size(); ++index) {
        if (!DEDUCT_RULE_NAME[index].isEmpty())
            kinds.add(QString::number(index + 1), DEDUCT_RULE_NAME[index]);
    }
    return kinds;
}

const RowLayout& groupLayout()
{
    using enum GroupField;
    static const RowLayout layout = RowLayout(static_cast<int>(Count))
                                        .keyedBy(Number, "Group")
                                        .with(FieldForm::FreeText, {Name, ChangedBy})
                                        .with(FieldForm::Number, {Number, Riders})
                                        .with(FieldForm::DateTime, {ChangedAt})
                                        .with(FieldForm::Flag, {Status, Kind});
    return layout;
}

Request groupsRequest(const QString& storeCode, const QString& groupNumber)
{
    return {.id = "CS07_28_V01", .params = {storeCode, groupNumber}};
}

Request rulesRequest(const QString& groupNumber, const QString& ruleNumber)
{
    return {.id = "CS07_30_V01", .params = {groupNumber, ruleNumber}};
}

std::pair<RuleField, RuleField> bandFields(const QString& groupKind)
{
    using enum RuleField;
    // Any kind but ByFee uses the count fields. saveRequest makes the same choice, and the two
    // must agree.
    return groupKind == GroupKind::ByFee ? std::pair{FeeFrom, FeeTo} : std::pair{CountFrom, CountTo};
}

Request saveRequest(const DeductionGroup& group)
{
    return {.id = "CS07_29_V01",
            .params = {group.storeCode, USER_INFO.ID, group.number, group.status, group.name, group.kind}};
}

Request saveRequest(const DeductionRule& rule)
{
    // The request has places for both bands, counts before fees, and the unused one is sent as
    // zeros. A fee band from 3000 to 5000 goes out as 0, 0, 3000, 5000, and a count band from 1 to
    // 10 as 1, 10, 0, 0.
    const Params band{plainAmount(rule.from), plainAmount(rule.to)};
    const Params unused{"0", "0"};
    const bool byFee = rule.groupKind == GroupKind::ByFee;
    Params params{rule.number, USER_INFO.ID, rule.status, rule.groupNumber, rule.agencyKind};
    params.append(byFee ? unused : band).append(byFee ? band : unused);
    return {.id = "CS07_31_V01", .params = params.add(rule.chargeKind).add(plainAmount(rule.charge))};
}

Request assignmentRequest(const QStringList& riderCodes, const QString& groupNumber)
{
    std::vector<Params> records;
    for (const QString& code : riderCodes) {
        // Riders without a code are left out, so the batch can hold fewer records than codes were
        // given, or none.
        if (!code.isEmpty())
            records.push_back({code, USER_INFO.ID, groupNumber});
    }
    Request request = batchRequest("CS07_32_V01", records);
    request.batch->columns = 3; // also without a record
    return request;
}

QString objectionTo(const DeductionGroup& group)
{
    // Counts UTF-8 bytes, not characters. A Hangul syllable takes three, so 33 of them pass with
    // 99 bytes and 34 fail with 102.
    if (group.name.toUtf8().size() > 100)
        return "차감그룹명은 최대 100자리 입니다.";
    if (group.name.isEmpty())
        return "차감그룹명이 없습니다.";
    if (group.number.isEmpty() && group.status != DataStatus::Normal)
        return "차감그룹 등록의 상태는 정상만 가능합니다.";
    return {};
}

QString objectionTo(const DeductionRule& rule)
{
    // Equal ends pass. As this check comes first, a band from 5 to -1 is reported as reversed;
    // once the next check has passed too, the end cannot be negative either.
    if (rule.to < rule.from)
        return "시작구간 값이 종료구간 값보다 큽니다.";
    if (rule.from < 0)
        return "시작구간 값이 0보다 작습니다.";
    if (rule.charge < 0)
        return "수수료는 0보다 작을 수 없습니다.";
    // A fixed charge has no upper limit here; a rate may be exactly 100.
    if (rule.chargeKind == ChargeKind::Rate && rule.charge > 100)
        return "정률의 수수료 값은 100보다 클 수 없습니다.";
    return {};
}

} // namespace staff
