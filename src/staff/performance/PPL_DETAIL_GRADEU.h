/*
 * A popup that keeps its rider between searches: openFor sets the rider and the period and loads,
 * and the search button loads again.
 */
#pragma once

#include "core/request/RowGrid.h"
#include "staff/common/Controls.h"
#include "widgets/Popup.h"

/// One rider's deliveries of at most a week, order by order.
class TFRM_PPL_DETAIL_GRADE : public Popup {
    Q_OBJECT

public:
    explicit TFRM_PPL_DETAIL_GRADE(QWidget* parent);

    void openFor(const QString& riderCode, const QString& riderName, QDate from, QDate to);

private:
    void proc_Load();
    void exportList();

    // Set by openFor and sent with each load, so openFor has to come before a search.
    QString m_riderCode;
    QLabel* CLB_WK_NAME = makeLabel("CLB_WK_NAME", {}, Look::Heading);
    PeriodPicker* m_period = staff::makeCalendarPeriod("CDE_DGRADE_SD", "CDE_DGRADE_ED");
    QPushButton* CBT_DGRADE = makeSearchButton("CBT_DGRADE");
    RowGrid* CGTV_DETAIL_GRADE_VIEW;
};
