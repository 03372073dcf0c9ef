#pragma once

#include "core/request/Request.h"
#include "core/request/RowLayout.h"
#include "widgets/grid/CodeTable.h"

// Deduction groups and their rules, which fix the fee that is taken from a rider for a delivery.

namespace staff {

/// What the bands of a group's rules measure.
namespace GroupKind {
inline const QString ByCount = "1";
inline const QString ByFee = "3";
CodeTable names();
} // namespace GroupKind

namespace ChargeKind {
inline const QString Fixed = "1";
inline const QString Rate = "2";
inline const CodeTable Names{{Fixed, "정액"}, {Rate, "정률"}};
} // namespace ChargeKind

inline const CodeTable AgencyKindNames{{"1", "내가게"}, {"2", "타가게"}, {"3", "세무처리"}, {"4", "할인가맹점"}};

/// In place of a number, asks for every group or rule.
inline const QString AllRecords = "0";

struct DeductionGroup {
    QString storeCode;
    QString number; ///< Empty for a new group.
    QString name;
    QString status = "1";
    QString kind = GroupKind::ByCount;
};

struct DeductionRule {
    QString groupNumber;
    QString groupKind;
    QString number; ///< Empty for a new rule.
    QString status = "1";
    QString agencyKind = "1";
    QString chargeKind = ChargeKind::Fixed;
    double from = 0;
    double to = 0;
    double charge = 0;
};

Request groupsRequest(const QString& storeCode, const QString& groupNumber = AllRecords);
enum class GroupField { Number, Name, ChangedAt, ChangedBy, Status, Kind, Riders, Count };
/// The name and who changed the group last, each before fields of fixed forms.
const RowLayout& groupLayout();

Request rulesRequest(const QString& groupNumber, const QString& ruleNumber = AllRecords);
enum class RuleField {
    Number,
    AgencyKind,
    CountFrom,
    CountTo,
    FeeFrom,
    FeeTo,
    ChargeKind,
    Charge,
    ChangedAt,
    ChangedBy
};

/// The fields that hold the band of a rule in a group of this kind.
std::pair<RuleField, RuleField> bandFields(const QString& groupKind);

Request saveRequest(const DeductionGroup& group);
Request saveRequest(const DeductionRule& rule);
Request assignmentRequest(const QStringList& riderCodes, const QString& groupNumber);

/// Why it cannot be saved; empty when it can.
QString objectionTo(const DeductionGroup& group);
QString objectionTo(const DeductionRule& rule);

} // namespace staff
