#pragma once

#include "standin/agency/Agency.h"
#include "standin/frame/Messages.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace standin {

/// What a user is shown: a branch's user the own branch, every other user the branches of the head office.
class Scope {
public:
    /// Reads the user type, the head office and the branch, which most requests send one after the other.
    Scope(Agency& agency, const Request& request, qsizetype userTypeIndex = 0);

    bool covers(const QString& branch) const { return m_branches.contains(branch); }

    /// The stores or the riders of the covered branches.
    template <typename Record>
    QList<Record*> select(Table<Record>& table) const
    {
        QList<Record*> selected;
        for (Record& record : table) {
            if (covers(record.branch))
                selected << &record;
        }
        return selected;
    }

private:
    QStringList m_branches;
};

} // namespace standin
