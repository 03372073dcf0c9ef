#pragma once

#include "core/text/Times.h"
#include "intake/history/HistoryRequests.h"

#include <QWidget>

class Row;
class ToggleGroup;
template <typename Record>
class Grid;

namespace intake {

/// The side page "상세이력": the stage that the order has reached, and its events, newest first.
class HistoryPage : public QWidget {
    Q_OBJECT

public:
    explicit HistoryPage(TimeFormat timeFormat = TimeFormat::Time, QWidget* parent = nullptr);

    void reset();
    void proc_Load_Ord_Hist(const HistoryQuery& query);
    /// Presses the indicator of Received, Requested, Dispatched, Departed, Completed, Cancelled or Waiting; any other
    /// status releases them all.
    void showStage(const QString& status);

private:
    ToggleGroup* m_stages;
    Grid<Row>* CTV_ORD_HIST;
};

} // namespace intake
