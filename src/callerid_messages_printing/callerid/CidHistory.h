#pragma once

#include "core/CidLib.h"
#include "widgets/Controls.h"
#include "widgets/grid/Grid.h"

#include <QWidget>

namespace callerid {

/// A call as the day's history holds it.
struct HistoryCall {
    QString time;
    QString caller;
    QString called;
    QString line;
};

/// The lines of a history file, "(stamp) time,called,caller,line" each.
std::vector<HistoryCall> readHistory(const QByteArray& file);

/// The day's calls on the main window's side panel; a double-click routes a call again.
class CidHistoryPanel : public QWidget {
    Q_OBJECT

public:
    explicit CidHistoryPanel(QWidget* parent = nullptr);

    /// Reads today's history again; without a file the grid keeps what it shows.
    void proc_Load_CidHistory();

    Grid<HistoryCall>& grid() const { return *CTV_CID_VIEW; }

signals:
    /// A call to route: one taken again from the history, or the test trigger's.
    void callReplayed(const HEADER& call);

private:
    void CTV_CID_VIEWCellDblClick();
    void replayCall();

    Grid<HistoryCall>* CTV_CID_VIEW;
    // A number and a button that make the phone ring; nothing shows them.
    TextEdit* Edit2;
    QPushButton* Button1;
};

} // namespace callerid
