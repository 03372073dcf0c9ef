#pragma once

#include <QStringList>

#include <vector>

namespace groups {

enum class GroupState { Saved, Added, Changed, Deleted };

/// A group of goods or of addresses, as the operator has edited it so far.
struct Group {
    QString number; ///< "N" and a serial number until the server has given one.
    QString name;
    QString kind;        ///< Empty where groups have no kinds.
    QStringList members; ///< Their keys in order, also of those that the window cannot show.
    GroupState state = GroupState::Saved;
    QStringList savedMembers;

    bool isOnServer() const { return !number.isEmpty() && !number.startsWith('N'); }
    bool isDeleted() const { return state == GroupState::Deleted; }
    bool hasMemberEdits() const { return members != savedMembers; }
};

/// A store's groups in their order, with every edit that is not saved yet. An unknown number is passed over.
class GroupSet {
public:
    const std::vector<Group>& groups() const { return m_groups; }
    const Group* find(const QString& number) const;
    bool hasChanges() const;

    /// Appends a group as the server holds it.
    void load(const QString& number, const QString& name, QStringList members, const QString& kind = {});

    /// Appends a new group and returns its provisional number, which is never given twice.
    QString add(const QString& name, const QString& kind = {});
    void change(const QString& number, const QString& name, const QString& kind = {});

    /// Marks the group as deleted; one that was never saved goes at once.
    void remove(const QString& number);
    void restore(const QString& number);

    /// Every group then counts as changed, since each carries its own position to the server.
    void move(const QString& number, int position);

    /// Appends those that are no members yet.
    void addMembers(const QString& number, const QStringList& keys);
    void removeMembers(const QString& number, const QStringList& keys);

    /// Puts the given members into the given order. The others keep their places.
    void orderMembers(const QString& number, const QStringList& keys);

    /// The server has accepted the group under the second number. A deleted group is gone with that.
    void markSaved(const QString& number, const QString& serverNumber);
    void markMembersSaved(const QString& number);

private:
    Group* edit(const QString& number) { return const_cast<Group*>(find(number)); }
    void erase(const Group* group);

    std::vector<Group> m_groups;
    int m_nextSerial = 0;
};

} // namespace groups
