#pragma once

namespace session {

/// Sets the dispatch server and the GS_URL_ addresses to their defaults for USER_INFO.GUBUN and the edition.
void proc_SetUserGubunValue();

/// Loads the server's configuration, which replaces those addresses and names the caller-ID servers.
void proc_Load_Config();

} // namespace session
