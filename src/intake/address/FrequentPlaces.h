#pragma once

#include "core/records/Store.h"
#include "intake/InitialRange.h"

#include <QStringList>

// The rules by which a store's frequent places are narrowed down.

namespace intake {

/// The values are those of a store's CRB_DONG.
enum class DongKind { Legal, Administrative };

/// An empty text imposes nothing.
struct PlaceFilter {
    QString dong;
    QString landNumber;
    DongKind dongKind = DongKind::Legal;
    InitialRange initials = InitialRanges.front();
    QString group;

    /// Reads a dong of one or two words and the beginning of a land number, as in "역삼동 12-3".
    static PlaceFilter fromText(const QString& searchText);
    bool accepts(const TMSG_ADDR& place) const;
};

/// The land-number key that removes the last character.
inline const QString EraseKey = "<";
/// The search text after a land-number key. The first digit after a dong is set apart by a blank.
QString withLandNumberKey(const QString& searchText, const QString& key);

/// The store's dongs, after "전체" when there are several.
QStringList dongChoices(const TST_LIST& store, DongKind kind);
/// The store's groups in their order after "전체"; empty when it has none.
QStringList groupChoices(const TST_LIST& store);

/// The place's own name, and that of its building when it differs.
QString placeName(const TMSG_ADDR& place);
/// That name with the address on a second line.
QString nameOverAddress(const TMSG_ADDR& place);

} // namespace intake
