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

    /// Appends the code, or renames it when it is known already.
    void add(const QString& code, const QString& name);

    bool contains(const QString& code) const { return m_indexOfCode.contains(code); }

    /// Empty for an unknown code.
    QString name(const QString& code) const;

    const QList<Entry>& entries() const { return m_entries; }

private:
    QList<Entry> m_entries;
    QHash<QString, qsizetype> m_indexOfCode;
};
