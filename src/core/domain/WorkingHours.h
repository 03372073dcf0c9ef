#pragma once

struct TDVRY_GRP_INFO;

/// Whether the delivery group works now. One that keeps no hours always does.
bool isWithinWorkingHours(const TDVRY_GRP_INFO& group);
