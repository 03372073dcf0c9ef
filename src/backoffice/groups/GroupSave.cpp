/*
 * Sends the changes of a set of groups and marks in the set what was accepted, so that a later
 * save sends only the rest. saveGroups() must come first: a new group gets its server number from
 * the reply, and saveMembers() passes over groups that still have none.
 */
#include "backoffice/groups/GroupSave.h"

#include "backoffice/common/Failures.h"
#include "core/Codes.h"
#include "core/uTcpClient.h"

namespace groups {
namespace {

// A group that is not yet on the server is sent without its number, which is known only locally.
GroupRecord recordOf(const Group& group, int position)
{
    return {.name = group.name,
            .number = group.isOnServer() ? group.number : QString(),
            .dataStatus = group.isDeleted() ? DataStatus::Deleted : DataStatus::Normal,
            .kind = group.kind,
            .position = position};
}

Reply sendGroup(const Request& request)
{
    const Replies packets = SendRequestList(request);
    const Reply reply = packets.empty() ? Reply() : packets.front();
    backoffice::logFailure(request.id, reply);
    return reply;
}

std::vector<Params> memberRecords(const Group& group, const MemberParams& params)
{
    // Members A, B and C give the markers "0", "1", "1" at positions 0, 1, 2. An empty list still
    // gives one record with marker "0".
    const QStringList keys = group.members.isEmpty() ? QStringList{QString()} : group.members;
    std::vector<Params> records;
    for (int position = 0; position < keys.size(); ++position)
        records.push_back(params(group, {keys[position], position == 0 ? "0" : "1", position}));
    return records;
}

} // namespace

QStringList saveGroups(GroupSet& set, const GroupProtocol& protocol)
{
    QStringList failures;
    // A copy, because markSaved() changes the set during the loop.
    const std::vector<Group> groups = set.groups();
    for (int position = 0; position < std::ssize(groups); ++position) {
        const Group& group = groups[position];
        // Skipped groups still count towards the position, which is the index in the whole set.
        if (group.state == GroupState::Saved)
            continue;

        const Reply reply = sendGroup(protocol.request(recordOf(group, position)));
        // Only an accepted new group takes its number from the reply. If that number is empty, the
        // group counts as failed and stays unsaved.
        const QString number = group.isOnServer() || !reply.ok() ? group.number : protocol.newNumber(reply);
        if (reply.ok() && !number.isEmpty())
            set.markSaved(group.number, number);
        else
            failures << group.name + ": " + backoffice::failureText(reply);
        // Only a refusal that was received can stop the loop; after a missing reply the next group
        // is still tried.
        if (reply.received && !reply.ok() && protocol.afterRefusal == AfterRefusal::Stop)
            break;
    }
    // All failures share one message, whereas saveMembers() returns one for each group.
    return failures.isEmpty() ? failures : QStringList{failures.join("\r\n")};
}

QStringList saveMembers(GroupSet& set, const QString& requestId, const MemberParams& params)
{
    QStringList messages;
    for (const Group& group : set.groups()) {
        if (!group.hasMemberEdits() || group.isDeleted())
            continue;
        if (!group.isOnServer()) {
            messages << group.name
                            + "그룹이 입력에 실패하여 해당 그룹데이터는 입력되지 않습니다.\r\n다시 시도하여 주시기 "
                              "바랍니다.";
            continue;
        }
        const Reply reply = backoffice::sendAndLog(batchRequest(requestId, memberRecords(group, params)));
        if (reply.ok())
            set.markMembersSaved(group.number);
        else
            messages << backoffice::failureText(reply);
    }
    return messages;
}

} // namespace groups
