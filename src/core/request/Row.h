#pragma once

#include "core/text/Strings.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <type_traits>

/// The position of a field in a row: an enumerator that names it, or its number.
struct FieldIndex {
    template <class Index>
    requires std::is_enum_v<Index> || std::is_integral_v<Index>
    constexpr FieldIndex(Index index)
        : position(static_cast<qsizetype>(index))
    {
    }

    qsizetype position;
};

/// A reply row of either form, kept as one text and the ends of its fields. Copies share both.
class Row {
public:
    Row() = default;

    /// From fields that are each followed by the separator; the last separator may be missing.
    static Row fromText(QString text);
    static Row fromFields(const QStringList& fields);
    /// From the named members of a keyed row: each field is whole, whatever it holds.
    static Row fromMembers(const QStringList& fields);
    /// From a text and the ends of its fields, as the reader of a reply finds them: the position of each field's
    /// separator, and the text's length after a last field without one.
    static Row fromTextAndEnds(QString text, QList<quint32> ends, bool keyed);

    /// Whether the row came keyed, so that no field of it can have split.
    bool isKeyed() const { return m_keyed; }

    qsizetype size() const { return m_ends.size(); }

    /// Throws std::out_of_range when the row is too short. The piece after a final separator reads as empty.
    QString operator[](FieldIndex field) const;
    void requireFields(qsizetype count) const;

    // These read a missing field as empty.
    QStringView view(FieldIndex field) const
    {
        // Inline: a poll reads some hundreds of fields of each changed row.
        const qsizetype position = field.position;
        if (position < 0 || position >= size())
            return {};
        const qsizetype start = position == 0 ? 0 : m_ends[position - 1] + 1;
        return QStringView(m_text).sliced(start, m_ends[position] - start);
    }
    QString value(FieldIndex field) const { return view(field).toString(); }
    int toInt(FieldIndex field, int fallback = 0) const { return ::toInt(view(field), fallback); }
    qint64 toInt64(FieldIndex field, qint64 fallback = 0) const { return ::toInt64(view(field), fallback); }
    double toDouble(FieldIndex field, double fallback = 0) const { return ::toDouble(view(field), fallback); }

    /// Assigns consecutive fields to texts, numbers or std::ignore. A row that is too short throws and assigns nothing.
    template <class... Targets>
    void unpack(FieldIndex first, Targets&... targets) const
    {
        requireFields(first.position + sizeof...(targets));
        qsizetype position = first.position;
        (assign(targets, position++), ...);
    }

    /// A copy with one field replaced; a row that is too short grows.
    Row with(FieldIndex field, const QString& value) const;

    QStringList fields() const;

    // Asked for some rows ahead by a reader of many rows, so that it does not wait for each. Always inlined: a function
    // that only asks for memory counts for one without effect, and the compiler drops the call.

    /// Asks the processor for the memory of the fields' ends up to the field's, and of the start of the text.
    [[gnu::always_inline]] void prefetchEnds(FieldIndex last) const
    {
        const quint32* ends = m_ends.constData();
        __builtin_prefetch(ends);
        __builtin_prefetch(ends + std::min(last.position, size()));
        __builtin_prefetch(m_text.constData());
    }
    /// The same for the field's text. It reads the ends, which should have been asked for a little before.
    [[gnu::always_inline]] void prefetchText(FieldIndex field) const
    {
        if (field.position > 0 && field.position < size())
            __builtin_prefetch(m_text.constData() + m_ends[field.position - 1]);
    }
    const QString& text() const { return m_text; }

    /// Where the row's text and the ends of its fields lie, to be asked for before they are read. Nothing is read
    /// through it: it may outlive the row.
    struct Memory {
        const char* text = nullptr;
        const char* ends = nullptr;
        quint32 textBytes = 0;
        quint32 endsBytes = 0;
    };
    Memory memory() const
    {
        return {reinterpret_cast<const char*>(m_text.constData()), reinterpret_cast<const char*>(m_ends.constData()),
                static_cast<quint32>(m_text.size() * qsizetype(sizeof(QChar))),
                static_cast<quint32>(m_ends.size() * qsizetype(sizeof(quint32)))};
    }
    /// Asks the processor for all of that memory, whether or not it is still the row's.
    [[gnu::always_inline]] static void prefetch(const Memory& memory)
    {
        constexpr quint32 Line = 64;
        for (quint32 at = 0; at < memory.endsBytes; at += Line)
            __builtin_prefetch(memory.ends + at);
        for (quint32 at = 0; at < memory.textBytes; at += Line)
            __builtin_prefetch(memory.text + at);
    }

    /// The memory that the row holds: its text and the ends of its fields.
    qsizetype heldBytes() const
    {
        return qsizetype(sizeof(Row)) + m_text.size() * qsizetype(sizeof(QChar))
               + m_ends.size() * qsizetype(sizeof(quint32));
    }

    /// The same fields; the form that they came in does not count.
    bool operator==(const Row& other) const { return m_text == other.m_text && m_ends == other.m_ends; }

private:
    template <class Target>
    void assign(Target& target, qsizetype position) const
    {
        if constexpr (std::is_integral_v<Target>)
            target = static_cast<Target>(toInt64(position));
        else if constexpr (std::is_floating_point_v<Target>)
            target = toDouble(position);
        else
            target = value(position);
    }

    QString m_text;
    QList<quint32> m_ends;
    bool m_keyed = false;
};
