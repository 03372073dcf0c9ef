#include "core/domain/AreaInfo.h"

#include "core/Codes.h"
#include "core/Installation.h"

namespace {

const QString ADDR_INFO_INI = "addr_info.ini";
const QString AREA_SECTION = "AREA";
const QString ADDR_KEY = "ADDR";

QString keyOf(const QString& runMode, int index)
{
    return (runMode == RunMode::Test ? "T" : "") + ADDR_KEY + QString::number(index + 1);
}

} // namespace

void LoadAreaInfo(const QString& runMode)
{
    const platform::IniFile file(GS_EXE_PATH + ADDR_INFO_INI);
    for (int index = 0; index < AreaCount; ++index)
        GS_AREA[index] = file.readString(AREA_SECTION, keyOf(runMode, index)) == "Y";
}

bool SaveAreaInfo(const QString& runMode)
{
    platform::IniFile file(GS_EXE_PATH + ADDR_INFO_INI);
    platform::IniFile::Batch batch(file);
    for (int index = 0; index < AreaCount; ++index)
        file.writeString(AREA_SECTION, keyOf(runMode, index), GS_AREA[index] ? "Y" : "N");
    return batch.commit();
}
