#pragma once

#include "updater/Manifest.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <optional>
#include <utility>

namespace updater {

/// What an update run passes to the client that it starts, in that client's environment: the files of the main
/// manifest that were still due when it ended, or that it could not read the main manifest at all. That client does
/// not hand those files back to the updater, so that a file which no update can bring up to date costs one updater
/// run at a start instead of a hand-over to and fro for ever. The pass counts for that one start: the client takes it
/// out of its environment as it reads it, so that no program that it starts inherits it.
class UpdatePass {
public:
    /// The name of the environment variable.
    static const QString Variable;

    /// The variable's value for the client that a run starts: the files left due, or nothing when the run could not
    /// read the main manifest.
    static QByteArray valueFor(const std::optional<QList<TUpdateInfos>>& dueFiles);

    /// Reads the pass from our environment and removes it there. Without one, or with a damaged one, it holds nothing.
    static UpdatePass take();

    /// Whether the updater could not read the main manifest, so that this start checks nothing more.
    bool excusesAll() const { return m_excusesAll; }

    bool isEmpty() const { return !m_excusesAll && m_files.isEmpty(); }

    /// Whether the run left this file due with this very time.
    bool holds(const TUpdateInfos& file) const;

    /// The files' names, as the manifest gives them.
    QStringList names() const;

private:
    bool m_excusesAll = false;
    QList<std::pair<QString, QString>> m_files; ///< Name and time of each file.
};

} // namespace updater
