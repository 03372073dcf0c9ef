#pragma once

#include "staff/common/Person.h"

#include <QWidget>

class TFRM_PPL_MNG;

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

private:
    void openEditor(const staff::Person& person);

    staff::RidersPage* m_riders;
    TFRM_PPL_MNG* FRM_PPL_MNG = nullptr;
};
