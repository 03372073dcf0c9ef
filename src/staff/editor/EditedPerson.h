#pragma once

#include "staff/common/Person.h"

#include <optional>

namespace staff {

/// The person that the editor holds: a rider or an employee of one store, new while it has no code.
struct EditedPerson {
    QString kind = PersonKind::Rider;
    QString storeCode;
    QString code;

    bool isRider() const { return kind == PersonKind::Rider; }
    bool isNew() const { return code.trimmed().isEmpty(); }
    /// "배송원" or "종업원", as messages and captions name it.
    QString kindName() const { return isRider() ? "배송원" : "종업원"; }
    /// A rider's request or an employee's.
    QString pick(const QString& riderRequest, const QString& employeeRequest) const
    {
        return isRider() ? riderRequest : employeeRequest;
    }
    /// What the server calls the kind in a document's record.
    QString serverKind() const { return isRider() ? "1" : "2"; }
};

/// What a save of a new person's other tabs says before the basic data are saved.
inline QString registerFirstText(const EditedPerson& person)
{
    return person.kindName() + "을 먼저 등록하셔야 합니다.";
}

/// What a save says when the person's data did not come, so that a save would overwrite them with blanks.
inline QString notLoadedText()
{
    return "정보를 불러오지 못해 저장할 수 없습니다.";
}

/// Why a tab other than the basic one can't save the person now, if it can't.
inline std::optional<QString> tabSaveObjection(const EditedPerson& person, bool loaded)
{
    if (person.isNew())
        return registerFirstText(person);
    if (!loaded)
        return notLoadedText();
    return std::nullopt;
}

} // namespace staff
