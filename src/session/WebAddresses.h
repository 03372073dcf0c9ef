#pragma once

class RowLayout;

namespace session {

/// Sets the dispatch server and the GS_URL_ addresses to their defaults for USER_INFO.GUBUN and the edition.
void proc_SetUserGubunValue();

/// Loads the server's configuration, which replaces those addresses and names the caller-ID servers.
void proc_Load_Config();

/// Of a configuration row.
enum class ConfigField { Type, Name, Value, RefCode, ModifiedAt, Status, Count };
/// The name and the value side by side, between the type and the codes and stamp that follow.
const RowLayout& configLayout();

} // namespace session
