#pragma once

#include <QString>

namespace intake {

/// What a key of the detail keypad does to a text.
struct DetailKey {
    enum class Action { Append, RemoveLast, Clear };

    Action action = Action::Append;
    QString text;

    QString appliedTo(const QString& detail) const;
};

} // namespace intake
