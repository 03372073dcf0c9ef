#include "updater/UpdateRun.h"

#include "core/Edition.h"
#include "core/Guard.h"
#include "core/Installation.h"
#include "core/SystemServices.h"
#include "core/domain/AreaInfo.h"
#include "platform/ConfinedName.h"
#include "platform/IoError.h"
#include "updater/Placement.h"
#include "updater/UUpdateCommon.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScopeGuard>

using namespace std::chrono_literals;

namespace updater {
namespace {

constexpr auto PauseAfterDownload = 500ms;
constexpr auto PauseAfterRegistration = 400ms;
constexpr int EveryArea = 0;

const platform::HttpHeaders ManifestHeaders{{"User-Agent", "Mozilla/3.0 (compatible; Indy Library)"}};

constexpr auto ReadAreaInfo = LoadAreaInfo;

bool isComLibrary(const QString& path)
{
    return path.endsWith(".OCX") || path.endsWith(".DLL");
}

/// A page that a proxy or a portal sends where a file was asked for. The address itself answered.
struct StrayPage : platform::IoError {
    using IoError::IoError;
};

void refuseStrayPage(const QString& contentType, const QString& name)
{
    const QString type = contentType.section(';', 0, 0).trimmed().toLower();
    const QString lowerName = name.toLower();
    if (type == "text/html" && !lowerName.endsWith(".htm") && !lowerName.endsWith(".html"))
        throw StrayPage("The reply is a web page, not " + name);
}

} // namespace

UpdateRun::UpdateRun(UpdateTimeouts timeouts)
    : m_timeouts(timeouts)
{
}

void UpdateRun::UpdateAddrInfo(const QString& kind)
{
    ReadAreaInfo(kind);
    runPass(AddressManifest, [&](const QString& text) {
        for (const AddressEntry& entry : readAddressManifest(text, kind))
            updateAddressFile(entry);
    });
}

void UpdateRun::UpdateCommonInfo()
{
    const QString manifest = GS_GUBUN == RunMode::Test ? TestCommonManifest : CommonManifest;
    runPass(manifest, [&](const QString& text) {
        for (const TUpdateInfos& file : readCommonManifest(text)) {
            if (!accept(file, manifest) || file.isCurrent())
                continue;
            if (fetch(file, putInPlace) && isComLibrary(file.full_path)) {
                platform::registerComLibrary(file.full_path);
                Delay(PauseAfterRegistration);
            }
        }
        emit statusChanged("PLOR Update...");
        emit waitRequested();
    });
}

void UpdateRun::UpdateMainInfo(const QString& ownFileName)
{
    const int editionIndex = GS_GUBUN == RunMode::Test ? EditionIndex::Test : GI_EDITION;
    runPass(MainManifest, [&](const QString& text) {
        m_mainFiles = readMainManifest(text, editionIndex);
        for (const TUpdateInfos& file : *m_mainFiles) {
            if (!file.full_path.isEmpty() && !file.dest_path.toUpper().contains("UPDATE"))
                FExcuteFileName = file.full_path.mid(GS_EXE_PATH.size());
            if (accept(file, MainManifest) && !file.isCurrent())
                fetch(file, file.dest_path == ownFileName ? replaceOwnFile : putInPlace);
        }
    });
}

QString UpdateRun::programToStart() const
{
    return GS_EXE_PATH + (FExcuteFileName.isEmpty() ? GS_PROGRAM_ID : FExcuteFileName);
}

std::optional<QList<TUpdateInfos>> UpdateRun::dueMainFiles() const
{
    if (!m_mainFiles)
        return std::nullopt;
    QList<TUpdateInfos> due = *m_mainFiles;
    due.removeIf([](const TUpdateInfos& file) { return !file.isDue(); });
    return due;
}

void UpdateRun::runPass(const QString& manifest, const std::function<void(const QString&)>& walk)
{
    emit statusChanged("Check Version...");
    std::optional<QString> text;
    if (!guarded(manifest, [&] { text = fetchManifest(manifest, ManifestHeaders, m_timeouts.manifest); }))
        listAsFailed(manifest);
    else if (!text)
        emit statusChanged("Not Connection Err.");
    else if (!text->isEmpty() && !guarded(manifest, [&] { walk(*text); }))
        listAsFailed(manifest);
}

void UpdateRun::updateAddressFile(const AddressEntry& entry)
{
    const auto& [area, file] = entry;
    if (!area) {
        listAsFailed(AddressManifest);
        return;
    }
    if (*area < EveryArea || *area > AreaCount || !accept(file, AddressManifest))
        return;

    if (*area != EveryArea && !GS_AREA[*area - 1]) {
        if (!guarded("Remove " + file.dest_path, [&] {
                if (!platform::ConfinedName(GS_EXE_PATH, relativePath(file)).remove())
                    throw platform::IoError("Cannot remove " + file.full_path);
            }))
            listAsFailed(file.full_path);
    } else if (!file.isCurrent()) {
        fetch(file, putInPlace);
        emit statusChanged("PLOR ADDR Update...");
        emit waitRequested();
    }
}

bool UpdateRun::accept(const TUpdateInfos& file, const QString& manifest)
{
    if (file.isUsable())
        return true;
    listAsFailed(file.dest_path.isEmpty() ? manifest : GS_EXE_PATH + file.dest_path);
    return false;
}

bool UpdateRun::fetch(const TUpdateInfos& file, Placement place)
{
    emit statusChanged('[' + QFileInfo(file.full_path).fileName() + "] Downing...");
    emit downloadStarted();
    if (!fnDownloadFile(file, place)) {
        listAsFailed(file.full_path);
        return false;
    }
    Delay(PauseAfterDownload);
    return true;
}

// The download is written only through the file that was created for it, and put in place only while its name
// still bears that file, so that no link planted at its name, before or during the download, leads anything outside.
bool UpdateRun::fnDownloadFile(const TUpdateInfos& file, Placement place)
{
    const auto resetBar = qScopeGuard([&] { emit progressed(0); });
    return guarded("fnDownloadFile " + file.dest_path, [&] {
        const platform::ConfinedName download(GS_EXE_PATH, DownloadName);
        download.remove();
        const auto tidy = qScopeGuard([&] { download.remove(); });
        const auto target = download.createNew();
        receive(file, *target);
        place({download, *target}, GS_EXE_PATH, relativePath(file), *file.time());
    });
}

void UpdateRun::receive(const TUpdateInfos& file, QIODevice& target)
{
    const QString& url = file.src_path;
    const qint64 earlierBytes = m_byteTotal;
    try {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        const auto restoreCursor = qScopeGuard(QGuiApplication::restoreOverrideCursor);
        // Only its status counts: a file whose address is refused is not fetched. It is as short as a manifest.
        platform::httpHead(url, m_timeouts.manifest, ManifestHeaders);
        platform::httpDownload(
            url, target, m_timeouts.file,
            [&](qint64 received, std::optional<qint64>) {
                m_byteTotal = earlierBytes + received;
                emit progressed(double(received) / double(m_byteTotal));
            },
            [&](const QString& contentType) { refuseStrayPage(contentType, file.dest_path); });
    } catch (const platform::TargetFailed&) {
        throw;
    } catch (const StrayPage&) {
        throw;
    } catch (const platform::IoError& error) {
        if (m_byteTotal == earlierBytes)
            emit addressFailed(error.what());
        throw;
    }
}

QString UpdateRun::relativePath(const TUpdateInfos& file)
{
    return file.full_path.mid(GS_EXE_PATH.size());
}

void UpdateRun::listAsFailed(const QString& path)
{
    if (!FUpdateFailFile.contains(path))
        FUpdateFailFile.append(path);
}

} // namespace updater
