#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <utility>

// A text that people typed may hold the separator of the rows. A test marks one kind of text so, every so many of
// them, and learns which it marked and by the keys of which rows they travel.

namespace standin {

/// Reached through `agency.state<TextMarks>()`.
struct TextMarks {
    /// The kind being marked, empty while none is.
    QString kind;
    QString mark;
    int every = 1;

    /// Each marked text as it now reads, with the keys of the rows that carry it.
    QList<std::pair<QString, QStringList>> marked;
    /// Texts of the kind left as they were, each with the keys of the first rows that carry it.
    QList<std::pair<QString, QStringList>> kept;

    /// Puts the mark before the last letter of the text when its turn among `eligible` has come, and notes it;
    /// otherwise, as for a text that is spared (of a negative `eligible`), notes it as kept. So what comes before the
    /// mark is a text of its own, which a row read out of step would show alone. Gives whether it marked. Texts of
    /// other kinds, and those shorter than two letters, stay as they are.
    bool take(const QString& ofKind, QString& text, int eligible, const QStringList& keys)
    {
        if (ofKind != kind || text.size() < 2)
            return false;
        if (eligible < 0 || eligible % every != 0) {
            if (std::ranges::find(kept, text, &std::pair<QString, QStringList>::first) == kept.end())
                kept << std::pair{text, keys};
            return false;
        }
        text.insert(text.size() - 1, mark);
        note(text, keys);
        return true;
    }

    /// Notes a text that already holds the mark, with more keys of its rows.
    void note(const QString& text, const QStringList& keys)
    {
        for (auto& [known, knownKeys] : marked) {
            if (known == text) {
                for (const QString& key : keys) {
                    if (!knownKeys.contains(key))
                        knownKeys << key;
                }
                return;
            }
        }
        marked << std::pair{text, keys};
    }
};

} // namespace standin
