#pragma once

// The remote-support client is another vendor's program.

namespace shell {

/// Starts the client afresh, or its installer when it is not installed.
void startRemoteSupport();

/// Puts a shortcut to the client on the desktop, when it is installed and has none.
void ensureRemoteSupportShortcut();

} // namespace shell
