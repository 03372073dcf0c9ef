#pragma once

#include <QMenu>

namespace board {

class ParcelGrid;

/// mnSameDay, the menu of a same-day parcel. The grids change only with the next poll.
class ParcelMenu : public QMenu {
    Q_OBJECT

public:
    explicit ParcelMenu(QWidget* board);

    /// Opens when the user can do something with the parcel in its status.
    void mnSameDayPopup(const ParcelGrid& grid, int record, const QPoint& globalPosition);

private:
    QAction* addChange(const QString& caption, const QString& status);
    void proc_SameDayOrderChangeStatus(const QString& status, const QString& cancelReason = {});

    QString m_orderNumber;
    QString m_status;
    QAction* m_requestCollection;
    QAction* m_receive;
    QAction* m_release;
    QMenu* m_cancel;
    QAction* mnDayChgArrive;
};

} // namespace board
