#pragma once

#include <QHash>
#include <QList>
#include <QString>

/// Codes with their names, in the order given, each found in constant time. Copies are cheap.
class CodeTable {
public:
    struct Entry {
        QString code;
        QString name;
    };

    CodeTable() = default;
    CodeTable(std::initializer_list<Entry> entries);
    // Copied, never moved: a table moved from would keep its revision without the codes that it stands for.
    CodeTable(const CodeTable&) = default;
    CodeTable& operator=(const CodeTable&) = default;

    /// Appends the code, or renames it when it is known already.
    void add(const QString& code, const QString& name);

    bool contains(const QString& code) const { return m_indexOfCode.contains(code); }

    /// Empty for an unknown code.
    QString name(const QString& code) const;

    const QList<Entry>& entries() const { return m_entries; }

    /// Tells these codes and names apart from any other table's: a change gives the table a number that no table had
    /// before, and a copy has its source's. What was read of a table stands while its revision is the same.
    quint64 revision() const { return m_revision; }

private:
    static quint64 nextRevision();

    QList<Entry> m_entries;
    QHash<QString, qsizetype> m_indexOfCode;
    quint64 m_revision = nextRevision();
};
