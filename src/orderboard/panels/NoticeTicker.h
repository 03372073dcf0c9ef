#pragma once

#include "widgets/Controls.h"

#include <QList>
#include <QWidget>

namespace board {

struct TickerNotice {
    QString text;
    int number = 0;

    bool operator==(const TickerNotice&) const = default;
};

/// The state of the user's delivery group, beside the notices, which blink and take turns. Hidden while it has neither.
class NoticeTicker : public QWidget {
    Q_OBJECT

public:
    NoticeTicker();

    /// Starts over with the first.
    void setNotices(const QList<TickerNotice>& notices);
    void proc_Dvry_Display();

    /// One second of the blinking; every sixth brings the next notice.
    void turn();

    /// The ticker stands still from a click on a notice until this is called.
    void viewerClosed() { bArticle = false; }

signals:
    void noticeClicked(int number);

private:
    void openClickedNotice();
    void showCurrent();

    QLabel* LB_NOTICE = makeLabel("LB_NOTICE", {}, Look::Muted);
    QPushButton* dxWheelPicker1 = makeButton("dxWheelPicker1", {}, Look::Secondary, "megaphone");
    QList<TickerNotice> m_notices;
    qsizetype m_current = 0;
    int m_phase = 0;
    bool bArticle = false;
};

} // namespace board
