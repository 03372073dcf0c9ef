#include "session/FileDialogs.h"

#include "core/MessageBox.h"
#include "core/text/Strings.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>

#include <memory>

namespace session {

namespace {

/// A box that has just closed may still count as the active window, and is about to be deleted.
QWidget* dialogParent()
{
    QWidget* window = QApplication::activeWindow();
    while (window && !window->isVisible())
        window = window->parentWidget();
    return window;
}

/// Runs the dialog and reads its result. Its parent may be destroyed meanwhile and take it along.
template <class Dialog, class Read>
auto run(Dialog* created, Read read)
{
    const QPointer<Dialog> dialog = created;
    std::optional<decltype(read(*dialog))> result;
    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (const std::unique_ptr<Dialog> survivor(dialog.data()); survivor && accepted)
        result = read(*survivor);
    return result;
}

QFileDialog* makeFileDialog(const QString& name, const QString& title, const QString& filter)
{
    auto* dialog = new QFileDialog(dialogParent(), title, {}, filter);
    dialog->setObjectName(name);
    return dialog;
}

QString chosenFile(const QFileDialog& dialog)
{
    return dialog.selectedFiles().value(0);
}

} // namespace

std::optional<QString> askSaveFile(const QString& proposedName, FileNaming naming)
{
    QFileDialog* dialog = makeFileDialog("SD_FILE", "다른 이름으로 저장", WorkbookFilter);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix("xlsx");
    // Which file is replaced is only known once the name has been cleaned.
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    // A store's or a rider's name in it must not lead into another folder.
    dialog->selectFile(QString(proposedName).remove(u'/').remove(u'\\'));

    const auto chosen = run(dialog, chosenFile);
    if (!chosen)
        return {};

    const QFileInfo file(*chosen);
    if (!file.dir().exists()) {
        ShowMsgBox("저장경로가 잘못되었습니다.");
        return {};
    }

    const QString name = naming == FileNaming::Cleaned ? CleanFileName(file.fileName()) : file.fileName();
    if (file.dir().exists(name) && !askYesNo(name + " 파일이 이미 있습니다.\r\n바꾸시겠습니까?"))
        return {};
    return file.dir().filePath(name);
}

std::optional<QString> askOpenFile(const QString& filter)
{
    QFileDialog* dialog = makeFileDialog("OD_FILE", "열기", filter);
    dialog->setFileMode(QFileDialog::ExistingFile);
    return run(dialog, chosenFile);
}

std::optional<QColor> askColor(const QColor& current)
{
    auto* dialog = new QColorDialog(current, dialogParent());
    dialog->setObjectName("ColorDialog1");
    return run(dialog, [](const QColorDialog& colors) { return colors.selectedColor(); });
}

} // namespace session
