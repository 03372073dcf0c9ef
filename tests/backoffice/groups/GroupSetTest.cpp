/*
 * Tests the set of edited groups by itself and then its saving against a server. GroupSet gathers
 * additions, orders, renames and removals; saveGroups() and saveMembers() turn them into requests
 * and return messages for what failed. Whatever failed has to stay in the set, so that the next
 * save sends it again.
 */
#include "backoffice/groups/GroupSave.h"

#include "support/ClientTest.h"

using namespace groups;
using namespace testing;

namespace {

GroupSet twoGroups()
{
    GroupSet set;
    set.load("1", "식사", {"a", "hidden", "b", "c"});
    set.load("2", "음료", {"d"});
    return set;
}

class GroupSave : public ClientTest {
protected:
    GroupSave() { connectToServer(); }

    QStringList save(AfterRefusal afterRefusal)
    {
        const auto request = [](const GroupRecord& group) {
            return Request{.id = "GROUP", .params = {group.name, group.number, group.dataStatus, group.position}};
        };
        // Groups go first, because a new group gets its number from the value of the reply and its
        // members are sent under that number.
        const QStringList messages = saveGroups(set, {request, &Reply::value, afterRefusal});
        return messages + saveMembers(set, "MEMBERS", [](const Group& group, const MemberRecord& member) {
                   return Params{group.number, member.marker, member.key, member.position};
               });
    }

    QStringList takeSent()
    {
        QStringList sent;
        for (const standin::Request& request : server.requests())
            sent << request.val;
        // Clearing makes each call return only the requests of the latest save.
        server.clearRequests();
        return sent;
    }

    GroupSet set = twoGroups();
};

} // namespace

TEST(GroupSet, AnOrderMergesWithLaterEditsAndKeepsMembersThatAreNotShown)
{
    GroupSet set = twoGroups();
    // The same name and a member already present are no changes.
    set.change("1", "식사");
    set.addMembers("1", {"a"});
    EXPECT_FALSE(set.hasChanges());

    // The order does not mention "hidden", which keeps its place: c, hidden, a, b. Adding e and
    // removing a then gives the expected list.
    set.orderMembers("1", {"c", "a", "b"});
    set.addMembers("1", {"e"});
    set.removeMembers("1", {"a"});
    EXPECT_THAT(set.find("1")->members, ElementsAre("c", "hidden", "b", "e"));
    EXPECT_TRUE(set.hasChanges());
}

TEST(GroupSet, NewGroupsNeverShareANumberAndLeaveNoTraceWhenRemoved)
{
    GroupSet set = twoGroups();
    const QString first = set.add("하나");
    const QString second = set.add("둘");
    // Numbering by the count of groups would now give the third group the number of the second.
    set.remove(first);
    const QString third = set.add("셋");
    EXPECT_NE(third, second);

    set.change(second, "두울");
    set.remove(second);
    set.remove(third);
    EXPECT_FALSE(set.hasChanges());

    set.remove("2");
    EXPECT_TRUE(set.find("2")->isDeleted());
    set.restore("2");
    EXPECT_EQ(set.find("2")->state, GroupState::Changed);
}

TEST_F(GroupSave, WhatFailedIsToldAndSentAgainByTheNextSave)
{
    const QString added = set.add("새것");
    set.addMembers(added, {"x", "y"});
    set.removeMembers("2", {"d"});
    set.remove("1");
    set.move(added, 1);

    server.script("GROUP", {});
    server.script("GROUP", {.code = "7", .message = "중복"});
    server.script("MEMBERS", {.code = "8", .message = "잠김"});
    EXPECT_THAT(
        save(AfterRefusal::Stop),
        ElementsAre("새것: 실패했습니다.\r\n7:중복",
                    "새것그룹이 입력에 실패하여 해당 그룹데이터는 입력되지 않습니다.\r\n다시 시도하여 주시기 바랍니다.",
                    "실패했습니다.\r\n8:잠김"));
    // The refusal of 새것 stops the groups, so 음료 is not sent. Members still follow, except those of
    // 새것, which has no number.
    EXPECT_THAT(takeSent(), ElementsAre("식사│1│0│0│", "새것││1│1│", "2│0││0│"));
    EXPECT_THAT(installation.log(), Contains("GROUP is Fail 7:중복"));

    server.script("GROUP", {.value = "9"}, Repeat::Always);
    server.script("MEMBERS", {}, Repeat::Always);
    EXPECT_THAT(save(AfterRefusal::Stop), IsEmpty());
    // 식사 is gone, so positions start at 새것. It takes the number 9 from the reply, while 음료 keeps
    // its 2.
    EXPECT_THAT(takeSent(), ElementsAre("새것││1│0│", "음료│2│1│1│", "9│0│x│0│9│1│y│1│", "2│0││0│"));
    EXPECT_FALSE(set.hasChanges());
}
