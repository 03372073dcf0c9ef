#pragma once

#include "core/request/Request.h"
#include "core/request/RowLayout.h"

// The accounts that log in to this program.

namespace staff {

/// A user as the editor would save it.
struct UserAccount {
    QString serial; ///< Empty for a new user.
    QString id;
    QString password;
    QString name;
    QString status;
    QString kind;
    QString phone; ///< Without dashes.
    QString memo;
};

Request usersRequest();
Request userRequest(const QString& serial);

/// Of both replies above.
enum class UserField { Id, Status, Serial, Password, Name, Kind, Phone, HeadOffice = 8, Branch, Store, Memo, Count };
/// Older servers end before the store or the memo.
const RowLayout& userLayout();

Request idCheckRequest(const QString& id);
Request saveRequest(const UserAccount& user);

/// Why the logged-in user cannot save this; empty when nothing speaks against it.
/// The checked id is the one that last passed the duplicate check.
QString objectionTo(const UserAccount& user, const QString& checkedId);

} // namespace staff
