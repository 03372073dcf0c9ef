#include "mainwindow/services/UpdateCheck.h"

#include "core/Edition.h"
#include "core/Guard.h"
#include "updater/Manifest.h"
#include "updater/UpdatePass.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace shell {

bool func_CheckUpdate(const updater::UpdatePass& lastRun)
{
    // Nothing is on the screen yet, so a dead update server must not hold the start up for long.
    constexpr platform::HttpTimeouts Timeouts{.connect = 3s, .read = 5s};

    bool needed = false;
    guarded("func_CheckUpdate", [&] {
        const auto manifest = updater::fetchManifest(updater::MainManifest, {{"Content-Type", "text/html"}}, Timeouts);
        needed = std::ranges::any_of(updater::readMainManifest(manifest.value_or(QString()), GI_EDITION),
                                     [&](const auto& file) { return file.isDue() && !lastRun.holds(file); });
    });
    return needed;
}

} // namespace shell
