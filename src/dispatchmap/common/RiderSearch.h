#pragma once

#include "dispatchmap/common/Riders.h"
#include "dispatchmap/common/StatusButtons.h"

#include <QObject>

class QLineEdit;
class QPushButton;

namespace dispatchmap {

/// The search above a rider list: a part of the name with its search and reset buttons, and the status toggles.
/// The window lays them out.
class RiderSearch : public QObject {
    Q_OBJECT

public:
    /// The two buttons' names differ between the windows.
    RiderSearch(const QString& searchName, const QString& resetName, QObject* parent);

    QLineEdit* edtWorkControlWkName;
    QPushButton* search;
    QPushButton* reset;
    StatusButtons* m_status;

    /// The riders that the search lets through.
    RiderFilter filter(bool restByAttendance) const;

signals:
    /// The list is to be filtered anew.
    void changed();
};

} // namespace dispatchmap
