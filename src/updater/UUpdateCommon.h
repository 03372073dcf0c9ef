#pragma once

#include "core/Codes.h"

#include <QString>

/// The updater's run mode. The test mode reads the test edition's common and main files.
inline QString GS_GUBUN = RunMode::Production;
