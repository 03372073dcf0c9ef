/*
 * Moves settings between the settings file and the shared records by way of a table that ties each
 * section and key to a field. Loading reads the whole table and then corrects a few fields; saving
 * finds the entries by field address and writes them in one batch.
 */
#include "session/Settings.h"

#include "core/Guard.h"
#include "core/Installation.h"
#include "core/Log.h"
#include "core/MessageBox.h"
#include "core/SystemServices.h"
#include "core/records/Devices.h"
#include "core/records/Organisation.h"
#include "core/records/User.h"
#include "platform/IoError.h"
#include "session/Events.h"
#include "session/settings/SettingsTable.h"

#include <algorithm>
#include <stdexcept>

namespace session {

namespace {

void read(const Settings& settings)
{
    for (const Setting& setting : settings)
        setting.field.load(ENV_INI->readString(setting.section, setting.key, setting.fallback), setting.fallback);
}

// Matches by address, so callers must pass the record's own field and not a copy. If several
// entries cover a field, all of them are chosen.
Settings settingsOf(std::initializer_list<const void*> fields)
{
    const Settings all = fixedSettings() + storeMatchSettings();
    Settings chosen;
    for (const void* field : fields) {
        const auto isOfField = [field](const Setting& setting) { return setting.field.addresses.contains(field); };
        if (std::ranges::none_of(all, isOfField))
            throw std::logic_error("The field is not in the settings table");
        std::ranges::copy_if(all, std::back_inserter(chosen), isOfField);
    }
    return chosen;
}

void write(const Settings& settings)
{
    platform::IniFile::Batch batch(*ENV_INI);
    for (const Setting& setting : settings)
        ENV_INI->writeString(setting.section, setting.key, setting.field.text());
    if (!batch.commit())
        throw platform::IoError(ENV_INI->path());
}

} // namespace

void loadSettings()
{
    read(fixedSettings());
    read(storeMatchSettings());

    USER_INFO.MC = "[A]" + GetVolumeSerial();
    // One of the two being filled in is enough to keep the loaded value.
    if (USER_SET.BT_ID.isEmpty() && USER_SET.BT_PW.isEmpty())
        USER_SET.BT_USE = 0;
    // The assignments from here on follow both reads, so they win over what the file held.
    USER_SET.ACC_START = 0;
    COM_CID_INFO_B.back().Use_yn = DELIVERY_SET.USE_YN ? "1" : "0";
    // The other frame mode only lasts until the program ends.
    CID_INFO.IGubun = 1;
}

QString branchFilterSection()
{
    return "CHECK_BR" + USER_INFO.HD + USER_INFO.BR;
}

void loadSavedBranchFilter()
{
    GSL_SEL_BR_CODE.clear();
    // Only the keys count; the stored values are ignored.
    for (const auto& [branchCode, value] : ENV_INI->entries(branchFilterSection()))
        GSL_SEL_BR_CODE.append(branchCode);
}

bool saveFields(std::initializer_list<const void*> fields)
{
    // Stands outside tryOrReport, so the exception for an unknown field reaches the caller before
    // anything is written.
    const Settings settings = settingsOf(fields);
    const bool saved = tryOrReport([&] { write(settings); },
                                   [](const QString& error) {
                                       WriteLog("saveSettings Exception Err " + error);
                                       ShowMsgBox("저장에 실패하였습니다.\r\n" + error, MsgKind::Error);
                                   });
    // Sent after a failed write too, because the fields in memory have already changed.
    emit events().optionsChanged();
    return saved;
}

} // namespace session
