#pragma once

#include "widgets/DisableGuard.h"

#include <QWidget>

#include <optional>

class QLabel;
class QTabWidget;

/// The statistics page: six views of figures that the server computes.
class TFRM_STATISTICS : public QWidget {
    Q_OBJECT

public:
    explicit TFRM_STATISTICS(QWidget* parent = nullptr);

private:
    void noteClosedHours();
    void showStatus();
    void hideStatus();

    QTabWidget* CPC_STATISTICS;
    QLabel* lbInfomation;
    QWidget* pnlInfomation;
    QLabel* lbActivePage;
    QWidget* pnlStatus;
    std::optional<DisableGuard> m_tabsDisabled;
};
