#pragma once

#include <QSize>
#include <QString>

/// Runs the one test of this program that is named "Suite.Test" in a process of its own on a new X server of the
/// screen's size under a window manager, since a program picks its display once. That process finds the screen's size
/// as "1200x768" in the variable, which is empty in every other, so that a plain run of the tests neither lists nor
/// runs that test. Its pictures land in the folder "looks" of the build unless HULPLOR_SCREENSHOTS names another. The
/// calling test fails when that test fails or never ran, and is skipped where no X server is installed.
void walkOnScreen(QSize screen, const char* variable, const QString& test);
