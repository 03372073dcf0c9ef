#pragma once

#include "staff/common/Person.h"

#include <QWidget>

namespace staff {
class RidersPage;
}

/// The staff page: riders, their attendance, performance, deductions and dispatch limits, and the system's users.
/// It loads nothing by itself.
class TFRM_PEOPLE_NEW : public QWidget {
    Q_OBJECT

public:
    explicit TFRM_PEOPLE_NEW(QWidget* parent = nullptr);

    /// Opens the editor for a new person of the kind or, ignoring the kind, for the focused rider.
    void proc_Worker_Open(staff::EditMode mode, const QString& kind = {});

signals:
    void workerEditorRequested(const staff::Person& person);

private:
    staff::RidersPage* m_riders;
};
