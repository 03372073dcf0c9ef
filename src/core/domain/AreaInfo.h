#pragma once

#include <QString>

#include <array>

/// The number of provinces, each with an address file of its own.
constexpr int AreaCount = 17;

/// Whether the installation keeps each area's address file; area 1 is element 0.
inline std::array<bool, AreaCount> GS_AREA{};

// The flags are kept in addr_info.ini, apart for each run mode; the updater reads them too.
void LoadAreaInfo(const QString& runMode);
bool SaveAreaInfo(const QString& runMode);
