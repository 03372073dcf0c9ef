#pragma once

#include "updater/Manifest.h"

#include <QList>
#include <QStringList>

#include <utility>

namespace updater {

/// What an update run leaves beside the programs for the client that it starts: the files of the main manifest that
/// were still due when it ended. That client does not hand them back to the updater, so that a file which no update
/// can bring up to date costs one updater run at a start instead of a hand-over to and fro for ever. A note counts
/// for one start only: the client takes it away as it reads it, and one written more than two minutes before or
/// after that start counts for nothing, so that a note left behind can never keep a real update away.
class PassNote {
public:
    /// Writes the note, or removes an earlier one when nothing is left due. A note that cannot be written costs the
    /// client one more hand-over.
    static void leave(const QList<TUpdateInfos>& dueFiles);

    /// Reads the note and removes it. A missing, old or damaged note holds nothing.
    static PassNote take();

    bool isEmpty() const { return m_files.isEmpty(); }

    /// Whether the run left this file due with this very time.
    bool holds(const TUpdateInfos& file) const;

    /// The files' names, as the manifest gives them.
    QStringList names() const;

private:
    QList<std::pair<QString, QString>> m_files; ///< Name and time of each file.
};

} // namespace updater
