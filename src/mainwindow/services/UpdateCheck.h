#pragma once

namespace shell {

/// Whether the update server lists a file of this edition that is missing or has another time. Any failure says no.
bool func_CheckUpdate();

} // namespace shell
