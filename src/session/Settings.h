#pragma once

#include <QString>

#include <initializer_list>

// The user's settings file. A setting is named by its field in the shared records; settings/SettingsTable.cpp knows
// its section, key, default and stored form (passwords are protected):
//
//     session::setOption(USER_SET.Alam_Login, "1");
//     session::saveSettings(CID_KT_INFO.Use_yn, CID_KT_INFO.ID, CID_KT_INFO.PW);

namespace session {

/// The settings that belong to one control and have no place in the shared records.
struct ViewSettings {
    // The optional columns of the store status panel.
    bool MainStatusTel = true;
    bool MainStatusAccount = true;
    bool MainStatusWkDay = true;

    // The positions of the distance sliders.
    int boardDistance = 9;
    int pastOrdersDistance = 9;
};

inline ViewSettings VIEW_SET;

/// Fills every field of the table from the file or with its default, and USER_INFO.MC. Once, before the login.
void loadSettings();

/// Fills GSL_SEL_BR_CODE with the branches that the logged-in user's office last had ticked on the board.
void loadSavedBranchFilter();
QString branchFilterSection();

/// See saveSettings.
bool saveFields(std::initializer_list<const void*> fields);

/// Writes the keys of the fields in one step and emits Events::optionsChanged. A failure is logged and shown, and
/// gives false; the fields keep their values. Throws std::logic_error for a field that is not in the table.
template <class... Fields>
bool saveSettings(Fields&... fields)
{
    return saveFields({&fields...});
}

/// Assigns the field and saves it.
template <class Field, class Value>
bool setOption(Field& field, const Value& value)
{
    field = value;
    return saveSettings(field);
}

} // namespace session
