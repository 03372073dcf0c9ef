#pragma once

#include "staff/common/Person.h"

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

} // namespace staff
