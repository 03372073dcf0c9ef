#pragma once

class QLineEdit;

namespace shell {

/// The login id, the password and the PC's name must reach the server as typed. The separator of a request's fields
/// cannot: it would be replaced, and a changed password fails for no reason the user can see. So a field that holds
/// it is refused with a message and gets the focus. True when refused.
bool refuseSeparator(QLineEdit* field);

} // namespace shell
