#pragma once

#include "widgets/Controls.h"

#include <QWidget>

namespace board {

/// Shows whether the dispatch server and the caller-ID server can be reached.
class ConnectionView : public QWidget {
    Q_OBJECT

public:
    enum class Link { Unused, Down, Up };

    ConnectionView();

    void showServer(Link link);
    void showCallerId(Link link);

signals:
    /// The user double-clicked the caller-ID indicator while that link was down.
    void callerIdReconnectRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* CIG_CID = makeLabel("CIG_CID");
    QLabel* CIG_SERVER = makeLabel("CIG_SERVER");
    Link m_callerId = Link::Unused;
};

} // namespace board
