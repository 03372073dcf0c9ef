#pragma once

#include "callerid_messages_printing/settings/CONFIGU.h"
#include "core/Installation.h"
#include "support/Drivers.h"
#include "support/ProgramTest.h"

#include <QDir>
#include <QFile>

/// The whole client, with its settings window in front.
class SettingsTest : public ProgramTest {
protected:
    TFRM_CONFIG& openSettings()
    {
        click(window(), "cxButton7");
        return *child<TFRM_CONFIG>(window(), "FRM_CONFIG");
    }

    /// The settings file as it lies on disk.
    static QString fileText()
    {
        QFile file(ENV_INI->path());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    /// A folder where the file was: nothing can be written while it lives.
    struct BlockedSettingsFile {
        BlockedSettingsFile()
        {
            QFile::remove(ENV_INI->path());
            QDir().mkpath(ENV_INI->path() + "/in-the-way");
        }
        ~BlockedSettingsFile() { QDir(ENV_INI->path()).removeRecursively(); }
        BlockedSettingsFile(const BlockedSettingsFile&) = delete;
        BlockedSettingsFile& operator=(const BlockedSettingsFile&) = delete;
    };

    static QString stored(const QString& section, const QString& key)
    {
        return ENV_INI->readString(section, key, "<none>");
    }
};
