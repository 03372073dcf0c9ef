#pragma once

#include "session/settings/SettingField.h"

namespace session {

/// One key of the settings file.
struct Setting {
    QString section;
    QString key;
    QString fallback;
    SettingField field;
};

using Settings = QList<Setting>;

/// The keys that every installation has.
Settings fixedSettings();

/// The delivery apps' store names and their stores: as many keys as the two lists of DELIVERY_SET now have entries.
Settings storeMatchSettings();

} // namespace session
