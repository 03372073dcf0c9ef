#pragma once

#include "platform/Http.h"
#include "updater/Manifest.h"
#include "updater/Placement.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace updater {

/// A manifest is small, so its whole fetch has a bound. A file may take long on a slow line, but never crawls.
struct UpdateTimeouts {
    platform::HttpTimeouts manifest{.read = std::chrono::seconds(10), .whole = std::chrono::seconds(10)};
    platform::HttpTimeouts file{.floor = {{.bytesPerSecond = 4096, .during = std::chrono::seconds(10)}}};
};

/// Brings the program folder up to date, one pass for each manifest. A file that fails is listed and left as it was,
/// and the others go on.
class UpdateRun : public QObject {
    Q_OBJECT

public:
    explicit UpdateRun(UpdateTimeouts timeouts);

    void UpdateAddrInfo(const QString& kind);
    void UpdateCommonInfo();
    void UpdateMainInfo(const QString& ownFileName);

    /// The full path of each file that failed, or the name of a manifest that could not be understood.
    const QStringList& failedFiles() const { return FUpdateFailFile; }

    /// The full path of the program to start afterwards.
    QString programToStart() const;

    /// The files of the main manifest that are still due; nothing when the main manifest could not be read.
    std::optional<QList<TUpdateInfos>> dueMainFiles() const;

signals:
    void statusChanged(const QString& status);
    void waitRequested();
    void downloadStarted();

    /// The share that the current file has in all bytes of this run; 0 between files.
    void progressed(double share);

    /// A file's address gave an error, or no answer at all.
    void addressFailed(const QString& detail);

private:
    using Placement = void (*)(const Download& download, const QString& top, const QString& target,
                               const QDateTime& time);

    void runPass(const QString& manifest, const std::function<void(const QString& text)>& walk);
    void updateAddressFile(const AddressEntry& entry);

    /// False, with the entry listed as failed, when its name or time cannot be used.
    bool accept(const TUpdateInfos& file, const QString& manifest);

    bool fetch(const TUpdateInfos& file, Placement place);
    bool fnDownloadFile(const TUpdateInfos& file, Placement place);
    void receive(const TUpdateInfos& file, QIODevice& target);
    static QString relativePath(const TUpdateInfos& file);
    void listAsFailed(const QString& path);

    UpdateTimeouts m_timeouts;
    qint64 m_byteTotal = 0;
    QStringList FUpdateFailFile;
    QString FExcuteFileName;
    std::optional<QList<TUpdateInfos>> m_mainFiles;
};

} // namespace updater
