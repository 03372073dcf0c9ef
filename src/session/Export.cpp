#include "session/Export.h"

#include "core/Guard.h"
#include "core/Log.h"
#include "core/MessageBox.h"
#include "core/Rights.h"
#include "platform/Process.h"
#include "widgets/Controls.h"
#include "widgets/grid/GridView.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>

namespace session {

QPushButton* makeExportButton(const QString& name)
{
    QPushButton* button = makeButton(name, "엑셀다운", Look::Normal, "download");
    button->setEnabled(CheckAuthGrade(2));
    return button;
}

bool saveAndOpen(const QString& proposedName, FileNaming naming, const std::function<void(const QString&)>& write)
{
    const auto path = askSaveFile(proposedName, naming);
    const auto report = [](const QString& error) {
        WriteLog("ExportToXlsx Exception Err " + error);
        ShowMsgBox("저장에 실패하였습니다.\r\n" + error, MsgKind::Error);
    };
    if (!path || !tryOrReport([&] { write(*path); }, report))
        return false;

    platform::openDocument(*path, QCoreApplication::instance(), [saved = *path] {
        ShowMsgBox("저장한 파일을 열지 못했습니다.\r\n파일은 다음 위치에 저장되었습니다.\r\n"
                       + QDir::toNativeSeparators(saved),
                   MsgKind::Error);
    });
    return true;
}

bool exportAndOpen(const GridView& grid, const QString& proposedName, const GridExportOptions& options,
                   FileNaming naming)
{
    return saveAndOpen(proposedName, naming, [source = QPointer(&grid), &options](const QString& path) {
        if (!source)
            throw std::runtime_error("The window was closed");
        source->exportToXlsx(path, options);
    });
}

} // namespace session
