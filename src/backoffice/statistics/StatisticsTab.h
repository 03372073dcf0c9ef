#pragma once

#include "backoffice/statistics/Views.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"
#include "widgets/grid/GridFilter.h"

namespace statistics {

class FiguresGrid;
class RangePicker;

/// Any of the six views: its choices above its grid.
class StatisticsTab : public QWidget {
    Q_OBJECT

public:
    explicit StatisticsTab(View view);

signals:
    void searchClicked();

    /// Come before and after the request.
    void loadStarted();
    void loadFinished();

private:
    QWidget* makeGroupingPanel();
    QLayout* makeResultFilter();

    void search();
    bool settleGrouping(Query& query);
    void load(const Request& request);
    void filterResults(const QString& text);
    void exportAllRows();

    const View m_view;
    CodeCombo* m_target = withWidth(makeCodeCombo("cmb" + m_view.name + "TargetList"), 200);
    QRadioButton* m_byPeriod = nullptr; // only where the view can be grouped
    RangePicker* m_range;
    FiguresGrid* m_grid;
    GridFilter m_resultFilter;
};

} // namespace statistics
