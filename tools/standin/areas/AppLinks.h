#pragma once

#include "standin/frame/Messages.h"
#include "standin/frame/Reply.h"

namespace standin {

class Agency;

/// The request that saves goods also links a store with its name at a delivery app, with six parameters: user, mode
/// ("1" new, "2" renamed), the app's store number, store, app ("1" to "3") and the name.
bool isAppLinkRequest(const Request& request);
Reply linkAppStoreName(Agency& agency, const Request& request);

} // namespace standin
