#pragma once

#include "backoffice/groups/GroupSave.h"
#include "backoffice/storeinfo/blocks/Block.h"
#include "core/request/Request.h"
#include "core/request/RowLayout.h"
#include "session/RiderRestrictions.h"

#include <vector>

namespace storeinfo {

enum class BlockField { Number, Name, StoreCode, Status, Price, PriceType = 6 };
/// The name between the number and the store; field 5, the order in which blocks are shown, is not read.
const RowLayout& blockLayout();
enum class PointField { BlockNo, Y, X };

Request blockListRequest(const QString& storeCode);
Request blockPointsRequest(const QString& blockNo);
Request allBlockPointsRequest(const QString& storeCode);
/// Adds, changes or deletes a block. The reply's value is the number of a new one.
Request saveBlockRequest(const QString& storeCode, const Block& block);
Request savePointsRequest(const QString& blockNo, const Polygon& polygon);
Request blockOrderRequest(const std::vector<Block>& blocks);

/// One of a store's frequent names.
struct NameKey {
    QString groupNo;
    QString addressNo;
};

Request deleteNamesRequest(const QString& storeCode, const std::vector<NameKey>& names);
Request deleteAllNamesRequest(const QString& storeCode);

/// The reply's value is the number of a new group.
Request groupRequest(const QString& storeCode, const groups::GroupRecord& group);
inline const QString GroupMembersRequestId = "CS08_08_V01";
Params groupMemberRecord(const QString& storeCode, const QString& groupNo, const groups::MemberRecord& member);

namespace Restriction = session::Restriction;
using session::changeRestrictionRequest;
using session::restrictionHistoryRequest;

enum class RestrictionField {
    RiderCode,
    StoreCode,
    State,
    Warnings,
    Restrictions,
    DeliveryGroupCode,
    DeliveryGroupName,
    RiderName,
    StoreName,
    Count
};
/// The group's, the rider's and the store's names side by side, after the codes and counts.
const RowLayout& restrictionListLayout();

Request restrictionListRequest(const QString& branchCode);

} // namespace storeinfo
