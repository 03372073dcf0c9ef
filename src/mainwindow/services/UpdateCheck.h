#pragma once

namespace updater {
class PassNote;
}

namespace shell {

/// Whether the update server lists a file of this edition that is missing or has another time. Any failure says no.
/// A file that the updater has just left as it was, as its note says, does not count.
bool func_CheckUpdate(const updater::PassNote& lastRun);

} // namespace shell
