#pragma once

#include "dispatchmap/common/Riders.h"

#include <QObject>

class QPushButton;

namespace dispatchmap {

/// The riders of the rider control window in CTV_DVRY, with the three toggles of the order counts beneath. A rider
/// on duty with orders in hand stands out in green, one off duty in grey.
class RiderList : public QObject {
    Q_OBJECT

public:
    explicit RiderList(QObject* parent);

    Grid<RiderRow>* CTV_DVRY;
    QPushButton* CBT_DVRY_WA1;
    QPushButton* CBT_DVRY_WA3;
    QPushButton* CBT_DVRY_WA2;

    /// Makes the rows anew from the rider array, with the riders' counts.
    void proc_AllWorkFirstRead();
    /// Writes the rider's row anew, adding it when the rider is new.
    void writeRiderRow(const TMyWorker& rider);
    bool holdsRider(const QString& code) const { return CTV_DVRY->indexOf(code) >= 0; }
    void proc_wk_filter(const RiderFilter& filter);
    /// Focuses the rider's row, when there is one.
    void focusRider(const QString& code);

signals:
    void riderClicked(const RiderRow& row, Qt::MouseButton button);
};

} // namespace dispatchmap
