#pragma once

#include <QStringList>
#include <QTemporaryDir>

class StandIn;

/// An empty program folder that is deleted afterwards.
class ScratchInstallation {
public:
    /// Writes a deployment.ini whose every host is the stand-in.
    explicit ScratchInstallation(const StandIn& server);

    /// The files that a real installation gets from the updater.
    void addAddressFiles() const;

    QString folder() const { return m_folder.path(); }
    QString path(const QString& name) const { return m_folder.filePath(name); }

    /// A file's code page 949 text; empty when it is missing.
    QString read(const QString& name) const;

    /// The lines of the daily logs, without their time stamps.
    QStringList log() const;

private:
    QTemporaryDir m_folder;
    QString m_dataUrl;
};
