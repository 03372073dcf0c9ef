#pragma once

#include <QObject>

class QCheckBox;

namespace dispatchmap {

/// Whose info overlays a box opens: the riders', the stores' or the customers'.
enum class InfoKind { Riders, Stores, Customers };

/// The three boxes "배송원", "출발지" and "도착지" that open the info overlays on the maps. The window lays them out.
class InfoToggles : public QObject {
    Q_OBJECT

public:
    explicit InfoToggles(QObject* parent);

    QCheckBox* chkMapInfoWK;
    QCheckBox* chkMapInfoST;
    QCheckBox* chkMapInfoCU;

    bool shows(InfoKind kind) const;
    /// "Y" or "N", as the page reads it.
    QString flag(InfoKind kind) const;

signals:
    /// The operator ticked or unticked a box.
    void changed(InfoKind kind);

private:
    bool m_riders = true;
    bool m_stores = false;
    bool m_customers = false;
};

} // namespace dispatchmap
