#pragma once

#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QtGlobal>

#include <gtest/gtest.h>

/// The environment for a run of this program that picks tests of its own: this one's, without the sharding of a whole
/// run, which would leave the picked tests out of every shard but one.
QProcessEnvironment ownRunEnvironment();

/// Runs the one test of this program that is named "Suite.Test" in a process of its own on a new X server of the
/// screen's size under a window manager, since a program picks its display once. That process finds the screen's size
/// as "1200x768" in the variable, which is empty in every other, so that a plain run of the tests neither lists nor
/// runs that test. Its pictures land in the folder "looks" of the build unless HULPLOR_SCREENSHOTS names another. The
/// calling test fails when that test fails or never ran, and is skipped where no X server is installed.
void walkOnScreen(QSize screen, const char* variable, const QString& test);

/// Registers the walk that the factory makes as "suite.name" in the process that walkOnScreen() starts for it, and
/// nowhere else; call it once for each walk while the program starts.
template <typename Factory>
bool registerWalk(const char* variable, const char* suite, const char* name, const char* file, int line,
                  Factory factory)
{
    if (qEnvironmentVariableIsEmpty(variable))
        return false;
    testing::RegisterTest(suite, name, nullptr, nullptr, file, line,
                          [factory]() -> testing::Test* { return factory(); });
    return true;
}

template <typename Walk>
bool registerWalk(const char* variable, const char* suite, const char* name, const char* file, int line)
{
    return registerWalk(variable, suite, name, file, line, [] { return new Walk; });
}
