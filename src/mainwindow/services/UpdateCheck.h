#pragma once

namespace updater {
class UpdatePass;
}

namespace shell {

/// Whether the update server lists a file of this edition that is missing or has another time. Any failure says no.
/// A file that the updater has just left as it was, as its pass says, does not count.
bool func_CheckUpdate(const updater::UpdatePass& lastRun);

} // namespace shell
