#pragma once

#include "dispatchmap/common/RiderRow.h"

#include <QAbstractScrollArea>
#include <QColor>

#include <array>
#include <functional>
#include <vector>

namespace dispatchmap {

/// One order in a slot of a rider's card.
struct CardSlot {
    QString time;
    QString address;
    QString status;
};

/// A rider as the card board and the rider list show it: the row, the last address and the orders in the slots.
struct CardRider : RiderRow {
    QString CTV_DVRY_LAST_ADDR;
    QString CTV_DVRY_CARD_DVRY_CNT;
    std::array<CardSlot, 9> addresses;
};

/// The riders as cards, each with its name, a button "배차" and its orders in slots, laid out in rows that fill the
/// width. Cards are painted, so that a few hundred riders cost no widgets.
class CardBoard : public QAbstractScrollArea {
    Q_OBJECT

public:
    static constexpr int CardWidth = 165;

    explicit CardBoard(const std::vector<CardRider>& riders, QWidget* parent = nullptr);

    /// The order in which the cards stand: indexes into the riders. Call after the riders change.
    void setShown(std::vector<int> indexes);
    const std::vector<int>& shown() const { return m_shown; }

    void setSlotCount(int count);

    /// The slot's colour by the status of its order; none keeps the card's.
    std::function<QColor(const QString& status)> slotColour;

    const std::vector<CardRider>& riders() const { return m_riders; }
    /// The index of the rider with the code, or -1.
    int indexOf(const QString& code) const;

    int focusedRider() const { return m_focused; }
    void focusRider(int index);

    /// Where the centre of the card's part stands, for tests and for scrolling to it.
    QRect cardRect(int rider) const;
    QRect buttonRect(int rider) const;

signals:
    void cardClicked(int rider);
    void dispatchClicked(int rider);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    /// The arrows move between the cards, Enter chooses the card and Space presses its "배차".
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int cardHeight() const;
    int columns() const;
    int riderAt(const QPoint& point) const;
    void updateScrollBar();

    const std::vector<CardRider>& m_riders;
    std::vector<int> m_shown;
    int m_slotCount = 3;
    int m_focused = -1;
};

} // namespace dispatchmap
