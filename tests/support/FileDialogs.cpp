/*
 * Watches the whole application for file and colour dialogs and plays the next queued answer into
 * each one shown. The answers have to be queued before the code that opens the dialog, which may
 * block until the dialog closes. The application object must exist first, since the filter is
 * installed on it.
 */
#include "support/FileDialogs.h"

#include "support/Drivers.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QFileDialog>
#include <QLineEdit>

#include <gtest/gtest.h>

FileDialogs::FileDialogs()
{
    // A native dialog has no Qt widgets inside, so respond() would find no "fileNameEdit" to fill.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QCoreApplication::instance()->installEventFilter(this);
}

FileDialogs::~FileDialogs()
{
    EXPECT_TRUE(m_answers.isEmpty()) << "A file or colour dialog was expected but never shown";
}

bool FileDialogs::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show
        && (qobject_cast<QFileDialog*>(watched) || qobject_cast<QColorDialog*>(watched))) {
        auto* dialog = static_cast<QDialog*>(watched);
        const auto answerIt = [this, dialog] { respond(*dialog); };
        // Queued, because the dialog is still being shown here; the answer runs once its events
        // are handled.
        QMetaObject::invokeMethod(dialog, answerIt, Qt::QueuedConnection);
    }
    return false;
}

void FileDialogs::respond(QDialog& dialog)
{
    EXPECT_FALSE(m_answers.isEmpty()) << "No answer for the dialog " << dialog.objectName().toStdString();
    // With no answer left, the invalid value acts as a cancel, so the test fails but does not
    // hang.
    const QVariant answer = m_answers.isEmpty() ? QVariant() : m_answers.takeFirst();

    if (const auto* files = qobject_cast<QFileDialog*>(&dialog)) {
        auto* name = child<QLineEdit>(dialog, "fileNameEdit");
        if (files->acceptMode() == QFileDialog::AcceptSave)
            m_proposedNames.append(name->text());
        name->setText(answer.toString());
    } else {
        static_cast<QColorDialog&>(dialog).setCurrentColor(answer.value<QColor>());
    }

    if (answer.isValid())
        dialog.accept();
    else
        dialog.reject();
}
