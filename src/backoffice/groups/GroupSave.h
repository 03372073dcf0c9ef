#pragma once

// Saving a set of groups: first the groups, then their members. What the server accepts is marked as saved and all
// else stays marked as it was. Both steps return the messages that the operator must then be shown.

#include "backoffice/groups/GroupSet.h"
#include "core/request/Reply.h"
#include "core/request/Request.h"

#include <functional>

namespace groups {

/// The fields that every group request has.
struct GroupRecord {
    QString name;
    QString number; ///< Empty for a new group.
    QString dataStatus;
    QString kind;
    int position = 0;
};

enum class AfterRefusal { GoOn, Stop };

struct GroupProtocol {
    std::function<Request(const GroupRecord&)> request;
    std::function<QString(const Reply&)> newNumber;
    AfterRefusal afterRefusal = AfterRefusal::GoOn;
};

/// Sends one request for each group that was added, changed, moved or deleted.
QStringList saveGroups(GroupSet& set, const GroupProtocol& protocol);

/// One record of a group's member list. An empty list travels as one record without a key.
struct MemberRecord {
    QString key;
    QString marker; ///< "0" makes the server begin the list anew, "1" continues it.
    int position = 0;
};

using MemberParams = std::function<Params(const Group&, const MemberRecord&)>;

/// Sends one batch write with the whole member list for each group whose members were edited.
QStringList saveMembers(GroupSet& set, const QString& requestId, const MemberParams& params);

} // namespace groups
