/*
 * Handles pending events before it grabs the widget, so that outstanding layout work is in the
 * picture; a failed save fails the test.
 */
#include "support/Screenshot.h"

#include <QCoreApplication>
#include <QDir>
#include <QWidget>

#include <gtest/gtest.h>

void saveScreenshot(QWidget& widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("HULPLOR_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    QCoreApplication::processEvents();
    EXPECT_TRUE(widget.grab().save(QDir(folder).filePath(name + ".png")));
}
