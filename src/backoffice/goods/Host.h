#pragma once

#include <functional>

namespace goods {

/// What the goods page asks of the main window.
struct Host {
    /// False while an entry or modify window is open, which the operator has then been told.
    std::function<bool()> func_CheckAccepWindow;

    /// Re-synchronises the reference data from the stores on.
    std::function<void()> proc_ReInitialization;
};

} // namespace goods
