#pragma once

#include <QStringList>

#include <array>

/// The number of provinces, each with an address file of its own.
constexpr int AreaCount = 17;

/// The provinces in the order of their area numbers.
inline const QStringList AREA_NAMES{"서울", "경기", "인천", "강원", "충북", "충남", "대전", "세종", "경북",
                                    "경남", "대구", "울산", "부산", "전북", "전남", "광주", "제주"};

/// Whether the installation keeps each area's address file; area 1 is element 0.
inline std::array<bool, AreaCount> GS_AREA{};

// The flags are kept in addr_info.ini, apart for each run mode; the updater reads them too.
void LoadAreaInfo(const QString& runMode);
bool SaveAreaInfo(const QString& runMode);
