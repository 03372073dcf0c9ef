#pragma once

#include <QString>

namespace settlement {

/// Someone whom the user can send pay.
struct PayTarget {
    QString holder;
    QString code;
    QString name;
    QString group; // whom the target belongs to
    QString status;
    QString cash;
};

} // namespace settlement
