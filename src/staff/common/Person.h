#pragma once

#include "widgets/grid/CodeTable.h"

#include <QString>

namespace staff {

namespace PersonKind {
inline const QString Rider = "W";
inline const QString Employee = "E";
inline const CodeTable Names{{Rider, "배송원"}, {Employee, "종업원"}};
} // namespace PersonKind

/// The states of a person, behind the item with which a filter asks for all.
inline const CodeTable StatusNames{{"-1", "전체"}, {"1", "정상"}, {"0", "삭제"},
                                   {"2", "정지"},  {"3", "퇴직"}, {"9", "캐쉬부족"}};

/// The states that a user or a deduction group can be given.
inline const CodeTable SettableStatuses{{"1", "정상"}, {"2", "정지"}, {"0", "삭제"}};

enum class EditMode { Register, Modify };

/// A rider or an employee of a store.
struct Person {
    QString kind;
    QString storeCode;
    QString code; ///< Empty for one who is yet to be registered.
};

} // namespace staff
