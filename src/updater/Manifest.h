#pragma once

#include "platform/Http.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The update server's three manifests. Their entries and values are XML elements taken by position, never by name.

namespace updater {

inline const QString AddressManifest = "ADDR_INFO.xml";
inline const QString CommonManifest = "KEP_COMMON_INFO.xml";
inline const QString TestCommonManifest = "KEP_COMMON_INFO_TEST.xml";
inline const QString MainManifest = "KEP_MAIN_INFO.xml";

/// The updater's own working names, which no manifest entry may name, in any case of letters: its download in the
/// program folder, the copy of it beside a target on another file system (the target's name, a point and the
/// download's name) and the name of the updater's old file while a new one runs.
inline const QString DownloadName = "DNTemp.ems";
inline const QString RetiredUpdaterName = "UpdaterPLORTemp";

/// One file of a manifest. The values that a short entry lacks are empty.
struct TUpdateInfos {
    QString src_path;  ///< The file's address.
    QString dest_path; ///< Its name in the program folder, as the manifest gives it.
    QString full_path; ///< Empty when the name is missing, is one of the updater's own, or leads out of the program
                       ///< folder, by links too.
    QString file_time; ///< Local time, "yyyy-mm-dd hh:nn:ss".

    /// Nothing unless a file can carry exactly this time.
    std::optional<QDateTime> time() const;

    /// False for an entry that no update could ever satisfy: the updater lists it as failed, the client skips it.
    bool isUsable() const { return !full_path.isEmpty() && time(); }

    /// Whether the installed file carries the manifest's time, to the second.
    bool isCurrent() const;

    /// Whether an update has this file to fetch.
    bool isDue() const { return isUsable() && !isCurrent(); }
};

struct AddressEntry {
    std::optional<int> area; ///< 0 for every installation; nothing when it is no number.
    TUpdateInfos file;
};

/// The text of a manifest on the installation's update server. Nothing when two attempts fail. Throws
/// platform::ReplyTooLong, without reading on, for a manifest of more than 16 MiB.
std::optional<QString> fetchManifest(const QString& name, const platform::HttpHeaders& headers,
                                     platform::HttpTimeouts timeouts = {});

// Each reader gives no entries for an empty text and throws std::runtime_error for a malformed one.

/// The entries of a run mode, and those for all modes.
QList<AddressEntry> readAddressManifest(const QString& text, const QString& kind);

QList<TUpdateInfos> readCommonManifest(const QString& text);

/// The entries of an edition; the test edition's are marked "T".
QList<TUpdateInfos> readMainManifest(const QString& text, int editionIndex);

} // namespace updater
