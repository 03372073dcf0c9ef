#include "core/Installation.h"

#include "core/Edition.h"
#include "core/Log.h"
#include "core/text/Times.h"

#include <QDir>

namespace {

QString asFolder(const QString& path)
{
    const QString native = QDir::toNativeSeparators(path);
    return native.isEmpty() || native.endsWith(QDir::separator()) ? native : native + QDir::separator();
}

} // namespace

void setProgramFolder(const QString& folder)
{
    GS_EXE_PATH = asFolder(folder);
    GS_IMG_PATH = asFolder(GS_EXE_PATH + "IMG");
    GS_GOODS_PATH = asFolder(GS_EXE_PATH + "GOODS");
    GS_LOG_PATH = asFolder(GS_EXE_PATH + "LOG");
    GS_CID_PATH = asFolder(GS_EXE_PATH + "CID");
    GS_LOG_FILE = GS_LOG_PATH + GetNowStr(TimeFormat::Date) + ".log";
    GS_CIDLOG_FILE = GS_LOG_PATH + "CIDLOG.log";
    GS_INI_NAME = GS_PROGRAM_ID + "_env.ini";
    GS_INI_FILE = GS_EXE_PATH + GS_INI_NAME;

    ENV_INI = std::make_unique<platform::IniFile>(GS_INI_FILE);
    // The start reads its settings soon, and a settings file that has grown for years takes a while to read.
    ENV_INI->readAhead();
    platform::IniFile::logRefusalsTo(WriteLog);
}

void loadDeployment(const QString& folder)
{
    DEPLOYMENT = platform::Deployment::load(folder);
    GS_REQ_LOG_DIR = asFolder(DEPLOYMENT.traceFolder);
}
