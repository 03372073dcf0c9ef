#include "mainwindow/services/RemoteSupport.h"

#include "core/Guard.h"
#include "core/Installation.h"
#include "core/MessageBox.h"
#include "core/SystemServices.h"

#include <QDir>
#include <QFile>

using namespace std::chrono_literals;

namespace shell {
namespace {

const QString ManagerName = "ezHelpClientManager.exe";
const QString InstallerName = "ezHelpClient.exe";
const QString ShortcutName = "관리자_원격지원";
const QString CannotRun = "원격 프로그램을 실행하지 못했습니다.";

QString managerPath()
{
    return QDir(GetSpecialFolder(platform::SpecialFolder::ProgramFiles)).filePath("ezhelp/server/" + ManagerName);
}

void install()
{
    ShowMsgBox("원격 프로그램을 설치 하겠습니다..");
    if (QFile::exists(GS_EXE_PATH + InstallerName)) {
        if (!RunProcess(GS_EXE_PATH + InstallerName, {}, WaitForExit::Yes).started)
            ShowMsgBox(CannotRun, MsgKind::Error);
    } else
        ShowMsgBox("원격 프로그램을 설치파일이 존재하지 않습니다 업데이트 받으세요.");
}

} // namespace

void startRemoteSupport()
{
    logErrorAs("ezHelpClient_Err:", [] {
        KillTask(ManagerName);
        if (!QFile::exists(managerPath()))
            return install();
        if (!RunProcess(managerPath(), {}, WaitForExit::No).started) {
            ShowMsgBox(CannotRun, MsgKind::Error);
            return;
        }
        Delay(1s);
    });
}

void ensureRemoteSupportShortcut()
{
    if (!platform::hasDesktopShortcut(ShortcutName) && QFile::exists(managerPath()))
        func_Link_Make(managerPath(), ShortcutName);
}

} // namespace shell
