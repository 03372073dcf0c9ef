#pragma once

#include <QObject>

namespace session {

/// How much a re-synchronisation reloads.
enum class SyncScope {
    Everything, // from the head offices on
    FromStores,
};

/// Tells the windows that shared data has changed. A window made later reads the data as it stands.
class Events : public QObject {
    Q_OBJECT

signals:
    /// The code tables and the cancel reasons were filled.
    void codesLoaded();
    /// ST_LIST was rebuilt, at start-up or by a re-synchronisation. The goods groups are still to come.
    void storesLoaded();
    /// MY_WORKER was rebuilt, without the riders' live state.
    void workersLoaded();
    /// A re-synchronisation has run all its loaders: sync keys and lists built from the old records are stale.
    void referenceReloaded(session::SyncScope scope);
    /// A field of the settings table was changed and saved.
    void optionsChanged();
};

Events& events();

} // namespace session
