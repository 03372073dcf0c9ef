#include "session/FileDialogs.h"

#include "core/MessageBox.h"
#include "core/text/Strings.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>

namespace session {

namespace {

/// Runs the dialog and reads its result. Its parent may be destroyed meanwhile and take it along.
template <class Dialog, class Read>
auto run(Dialog* created, Read read)
{
    const QPointer<Dialog> dialog = created;
    std::optional<decltype(read(*dialog))> result;
    if (dialog->exec() == QDialog::Accepted && dialog)
        result = read(*dialog);
    if (dialog)
        dialog->deleteLater();
    return result;
}

QFileDialog* makeFileDialog(const QString& name, const QString& title, const QString& filter)
{
    auto* dialog = new QFileDialog(QApplication::activeWindow(), title, {}, filter);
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
    auto* dialog = new QColorDialog(current, QApplication::activeWindow());
    dialog->setObjectName("ColorDialog1");
    return run(dialog, [](const QColorDialog& colors) { return colors.selectedColor(); });
}

} // namespace session
