/*
 * Works out a detail text after one key; removing from an empty text leaves it empty.
 */
#include "intake/address/DetailKey.h"

namespace intake {

QString DetailKey::appliedTo(const QString& detail) const
{
    if (action == Action::Append)
        return detail + text;
    return action == Action::RemoveLast ? detail.left(detail.size() - 1) : QString();
}

} // namespace intake
