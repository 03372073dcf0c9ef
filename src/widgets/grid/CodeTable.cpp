/*
 * Keeps the entries in a list and each code's index in a hash, so renaming leaves an entry in its
 * place.
 */
#include "widgets/grid/CodeTable.h"

#include <atomic>

CodeTable::CodeTable(std::initializer_list<Entry> entries)
{
    for (const Entry& entry : entries)
        add(entry.code, entry.name);
}

quint64 CodeTable::nextRevision()
{
    // One atomic counter serves all tables, so no two calls get the same number, even across
    // threads.
    static std::atomic<quint64> last = 0;
    return ++last;
}

void CodeTable::add(const QString& code, const QString& name)
{
    m_revision = nextRevision();
    if (const qsizetype index = m_indexOfCode.value(code, -1); index >= 0) {
        m_entries[index].name = name;
        return;
    }
    m_indexOfCode.insert(code, m_entries.size());
    m_entries.append({code, name});
}

QString CodeTable::name(const QString& code) const
{
    const qsizetype index = m_indexOfCode.value(code, -1);
    return index < 0 ? QString() : m_entries[index].name;
}
