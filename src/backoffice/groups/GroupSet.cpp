/*
 * Keeps an ordered list of groups together with the operator's unsaved edits to it. load() enters
 * a group as Saved and copies its members to savedMembers as the baseline. Edits to name, kind or
 * place and deletions are tracked in the state, while member edits show only as a difference from
 * that baseline. Saving therefore has two halves, settled by markSaved() and markMembersSaved().
 * The editing methods look their group up by number through edit().
 */
#include "backoffice/groups/GroupSet.h"

#include "widgets/grid/VectorEdits.h"

#include <QSet>

#include <algorithm>

namespace groups {
namespace {

// Added and Deleted stay as they are, so a new group is not mistaken for one that the server
// knows.
void markChanged(Group& group)
{
    if (group.state == GroupState::Saved)
        group.state = GroupState::Changed;
}

QSet<QString> setOf(const QStringList& keys)
{
    return {keys.begin(), keys.end()};
}

} // namespace

const Group* GroupSet::find(const QString& number) const
{
    const auto group = std::ranges::find(m_groups, number, &Group::number);
    return group == m_groups.end() ? nullptr : &*group;
}

bool GroupSet::hasChanges() const
{
    return std::ranges::any_of(
        m_groups, [](const Group& group) { return group.state != GroupState::Saved || group.hasMemberEdits(); });
}

void GroupSet::load(const QString& number, const QString& name, QStringList members, const QString& kind)
{
    members.removeAll(QString());
    members.removeDuplicates();
    m_groups.push_back({.number = number, .name = name, .kind = kind, .members = members, .savedMembers = members});
}

QString GroupSet::add(const QString& name, const QString& kind)
{
    const QString number = "N" + QString::number(m_nextSerial++);
    m_groups.push_back({.number = number, .name = name, .kind = kind, .state = GroupState::Added});
    return number;
}

void GroupSet::change(const QString& number, const QString& name, const QString& kind)
{
    Group* group = edit(number);
    if (!group || (group->name == name && group->kind == kind))
        return;
    group->name = name;
    group->kind = kind;
    markChanged(*group);
}

void GroupSet::remove(const QString& number)
{
    Group* group = edit(number);
    if (group && group->state == GroupState::Added)
        erase(group);
    else if (group)
        group->state = GroupState::Deleted;
}

void GroupSet::restore(const QString& number)
{
    // The state before the deletion is not kept, so the group comes back as Changed even if it had
    // no edits.
    if (Group* group = edit(number); group && group->isDeleted())
        group->state = GroupState::Changed;
}

void GroupSet::move(const QString& number, int position)
{
    if (const Group* group = find(number)) {
        moveElement(m_groups, static_cast<int>(group - m_groups.data()), position);
        std::ranges::for_each(m_groups, markChanged);
    }
}

void GroupSet::addMembers(const QString& number, const QStringList& keys)
{
    if (Group* group = edit(number)) {
        group->members += keys;
        group->members.removeDuplicates();
    }
}

void GroupSet::removeMembers(const QString& number, const QStringList& keys)
{
    if (Group* group = edit(number))
        group->members.removeIf([removed = setOf(keys)](const QString& key) { return removed.contains(key); });
}

// The keys must be distinct members of the group. Each place held by one of them takes the next
// key: A B C D with the keys D B becomes A D C B.
void GroupSet::orderMembers(const QString& number, const QStringList& keys)
{
    Group* group = edit(number);
    if (!group)
        return;
    const QSet<QString> ordered = setOf(keys);
    auto next = keys.begin();
    for (QString& member : group->members) {
        if (ordered.contains(member))
            member = *next++;
    }
}

void GroupSet::markSaved(const QString& number, const QString& serverNumber)
{
    Group* group = edit(number);
    if (group && group->isDeleted()) {
        erase(group);
    } else if (group) {
        // From here on the group is found under the server's number, so a later markMembersSaved()
        // needs that one.
        group->number = serverNumber;
        group->state = GroupState::Saved;
    }
}

void GroupSet::markMembersSaved(const QString& number)
{
    if (Group* group = edit(number))
        group->savedMembers = group->members;
}

// The pointer must point into m_groups, since its distance from the first element gives the index.
// It is invalid afterwards.
void GroupSet::erase(const Group* group)
{
    m_groups.erase(m_groups.begin() + (group - m_groups.data()));
}

} // namespace groups
