#pragma once

#include "core/request/ListLoad.h"

#include <functional>

namespace session {

/// The user's type and offices, which say what the server may list, followed by more parameters.
Params userScope(const Params& more = {});

/// Sends the request; when a reply comes, clears the list and reads its packets. False when none came.
bool rebuildFromPackets(const Request& request, const std::function<void()>& clear, const PacketReader& read);

/// The same, row by row.
bool rebuildList(const Request& request, const std::function<void()>& clear,
                 const std::function<void(const Row&)>& add);

} // namespace session
