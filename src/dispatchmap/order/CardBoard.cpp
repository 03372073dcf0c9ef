/*
 * Lays out, paints and handles input for a scrolling board of rider cards. The caller's rider
 * vector holds the data and m_shown holds indexes into it, in display order. cardRect turns an
 * index into a rectangle in viewport coordinates, and painting, hit testing and scrolling all rely
 * on it, so they agree on where a card is. Clicks and keys move the focus and leave as signals
 * that carry the rider's index.
 */
#include "dispatchmap/order/CardBoard.h"

#include "core/Codes.h"
#include "widgets/Theme.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace dispatchmap {
namespace {

// Sizes in pixels. Gap also separates the cards from the edges of the board.
constexpr int Gap = 8;
constexpr int LineHeight = 20;
constexpr int Padding = 6;

} // namespace

// The board keeps a reference to the riders, not a copy, so the vector must outlive it. When the
// vector changes, the indexes in m_shown and m_focused may point at other riders or past the end
// until they are set anew.
CardBoard::CardBoard(const std::vector<CardRider>& riders, QWidget* parent)
    : QAbstractScrollArea(parent)
    , m_riders(riders)
{
    // Strong focus lets both a click and the Tab key bring the keyboard here, which keyPressEvent
    // needs.
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAutoFillBackground(true);
    verticalScrollBar()->setSingleStep(40);
}

void CardBoard::setShown(std::vector<int> indexes)
{
    m_shown = std::move(indexes);
    updateScrollBar();
    viewport()->update();
}

void CardBoard::setSlotCount(int count)
{
    // Each rider has nine slots, and painting reads them with at(), which throws beyond the ninth.
    m_slotCount = std::clamp(count, 0, 9);
    updateScrollBar();
    viewport()->update();
}

int CardBoard::indexOf(const QString& code) const
{
    const auto found = std::ranges::find(m_riders, code, &CardRider::CTV_DVRY_WK_CODE);
    return found == m_riders.end() ? -1 : static_cast<int>(found - m_riders.begin());
}

// A rider who is not among the shown cards still becomes the focused one, but nothing scrolls,
// because cardRect returns an invalid rectangle.
void CardBoard::focusRider(int index)
{
    m_focused = index;
    const QRect card = cardRect(index);
    // The top is relative to the viewport, so adding it to the scroll value brings the card up to
    // one Gap below the edge: at value 200 with a top of -50, the new value is 142. The scroll bar
    // limits the result to its range.
    if (card.isValid() && (card.top() < 0 || card.bottom() > viewport()->height()))
        verticalScrollBar()->setValue(verticalScrollBar()->value() + card.top() - Gap);
    viewport()->update();
}

// Three slots give 12 + 20 * 10 = 212 pixels. The line numbers used in paintEvent must fit this
// count.
int CardBoard::cardHeight() const
{
    // The name, the button, two lines to each slot, the work state and the counts.
    return Padding * 2 + LineHeight * (4 + 2 * m_slotCount);
}

int CardBoard::columns() const
{
    // A viewport 800 wide gives 792 / 173 = 4 columns. At least one column is kept, since cardRect
    // divides by this number.
    return std::max(1, (viewport()->width() - Gap) / (CardWidth + Gap));
}

QRect CardBoard::cardRect(int rider) const
{
    const auto at = std::ranges::find(m_shown, rider);
    if (at == m_shown.end())
        return {};
    const int position = static_cast<int>(at - m_shown.begin());
    const int column = position % columns();
    const int row = position / columns();
    // The cards share the width left over by whole columns: 800 pixels in 4 columns give 792 / 4 -
    // 8 = 190 for each, so CardWidth is the smallest width while the viewport has room for one
    // card.
    const int width = (viewport()->width() - Gap) / columns() - Gap;
    return {Gap + column * (width + Gap), Gap + row * (cardHeight() + Gap) - verticalScrollBar()->value(), width,
            cardHeight()};
}

QRect CardBoard::buttonRect(int rider) const
{
    const QRect card = cardRect(rider);
    return {card.left() + Padding, card.top() + Padding + LineHeight, card.width() - 2 * Padding, LineHeight - 2};
}

// A point in a gap between cards belongs to no rider and gives -1.
int CardBoard::riderAt(const QPoint& point) const
{
    for (const int rider : m_shown) {
        if (cardRect(rider).contains(point))
            return rider;
    }
    return -1;
}

void CardBoard::updateScrollBar()
{
    // Rounds up, so a part-filled row counts: 9 cards in 4 columns make 3 rows. With cards 212
    // high that is 8 + 3 * 220 = 668 pixels, and a viewport of 500 can scroll by 168.
    const int rows = (static_cast<int>(m_shown.size()) + columns() - 1) / columns();
    const int height = Gap + rows * (cardHeight() + Gap);
    verticalScrollBar()->setRange(0, std::max(0, height - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
}

void CardBoard::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A new width can change the number of columns, and with it the rows and the scroll range.
    updateScrollBar();
}

void CardBoard::mousePressEvent(QMouseEvent* event)
{
    const int rider = riderAt(event->position().toPoint());
    if (rider < 0 || event->button() != Qt::LeftButton)
        return;
    // The focus is set before the signal goes out, so a slot that asks focusedRider gets the
    // clicked card.
    m_focused = rider;
    viewport()->update();
    if (buttonRect(rider).contains(event->position().toPoint()))
        emit dispatchClicked(rider);
    else
        emit cardClicked(rider);
}

void CardBoard::keyPressEvent(QKeyEvent* event)
{
    const auto at = std::ranges::find(m_shown, m_focused);
    // The position is -1 when the focused rider is not shown; Enter and Space then do nothing.
    const int position = at == m_shown.end() ? -1 : static_cast<int>(at - m_shown.begin());
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Left:
        step = -1;
        break;
    case Qt::Key_Right:
        step = 1;
        break;
    case Qt::Key_Up:
        step = -columns();
        break;
    case Qt::Key_Down:
        step = columns();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (position >= 0)
            emit cardClicked(m_focused);
        return;
    case Qt::Key_Space:
        if (position >= 0)
            emit dispatchClicked(m_focused);
        return;
    default:
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    // An empty board would give clamp an upper limit of -1, below its lower one, which is
    // undefined.
    if (m_shown.empty())
        return;
    // Without a shown focus, an arrow key goes to the first card. Otherwise the step stops at the
    // ends: Down from position 5 in 4 columns with 7 cards aims at 9 and lands on 6.
    const int next = position < 0 ? 0 : std::clamp(position + step, 0, static_cast<int>(m_shown.size()) - 1);
    focusRider(m_shown[next]);
}

void CardBoard::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), Theme::color(Theme::Color::Ground));
    const QFont normal = font();
    QFont bold = normal;
    bold.setBold(true);
    const auto line = [](const QRect& card, int index) {
        return QRect(card.left() + Padding, card.top() + Padding + index * LineHeight, card.width() - 2 * Padding,
                     LineHeight);
    };
    for (const int index : m_shown) {
        const QRect card = cardRect(index);
        // Cards outside the viewport are skipped, so the cost of text and shapes depends on what
        // is visible.
        if (card.bottom() < 0 || card.top() > viewport()->height())
            continue;
        const CardRider& rider = m_riders.at(index);
        const bool focused = index == m_focused;
        painter.setPen(focused ? Theme::color(Theme::Color::Accent) : Theme::color(Theme::Color::Border));
        // A rider who is not on duty is greyed out.
        painter.setBrush(
            Theme::color(rider.CTV_DVRY_ATTEND == Attendance::OnDuty ? Theme::Color::Panel : Theme::Color::Hover));
        // The half-pixel inset puts the one-pixel border on whole pixels inside the card.
        painter.drawRoundedRect(QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);

        painter.setFont(bold);
        painter.setPen(Theme::color(Theme::Color::Text));
        painter.drawText(line(card, 0), Qt::AlignVCenter | Qt::AlignLeft,
                         painter.fontMetrics().elidedText(rider.CTV_DVRY_WK_NAME, Qt::ElideRight, card.width() - 12));
        painter.setFont(normal);
        const QRect button = buttonRect(index);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Theme::color(Theme::Color::Accent));
        painter.drawRoundedRect(button, 3, 3);
        painter.setPen(Theme::color(Theme::Color::OnAccent));
        painter.drawText(button, Qt::AlignCenter, "배차");

        for (int slot = 0; slot < m_slotCount; ++slot) {
            const CardSlot& order = rider.addresses.at(slot);
            const QRect time = line(card, 2 + 2 * slot);
            const QRect address = line(card, 3 + 2 * slot);
            // With no slotColour function set, the colour is invalid and the slot keeps the card's
            // background. An empty slot is not coloured either.
            const QColor colour = slotColour ? slotColour(order.status) : QColor();
            const bool coloured = colour.isValid() && !order.address.isEmpty();
            if (coloured)
                painter.fillRect(address.adjusted(14, 1, 0, -1), colour);
            painter.setPen(Theme::color(Theme::Color::MutedText));
            painter.drawText(time, Qt::AlignVCenter | Qt::AlignRight, order.time);
            painter.drawText(address, Qt::AlignVCenter | Qt::AlignLeft, QString::number(slot + 1));
            // Text on a dark slot colour changes to the light-on-accent colour; the threshold is
            // the middle of the 0 to 255 lightness scale.
            const bool dark = coloured && colour.lightness() < 128;
            painter.setPen(Theme::color(dark ? Theme::Color::OnAccent : Theme::Color::Text));
            painter.drawText(address.adjusted(18, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                             painter.fontMetrics().elidedText(order.address, Qt::ElideRight, address.width() - 20));
        }
        painter.setPen(Theme::color(Theme::Color::Text));
        const QRect state = line(card, 2 + 2 * m_slotCount);
        painter.drawText(state, Qt::AlignVCenter | Qt::AlignLeft, rider.CTV_DVRY_ATTEND_VIEW);
        painter.drawText(line(card, 3 + 2 * m_slotCount), Qt::AlignVCenter | Qt::AlignLeft,
                         rider.CTV_DVRY_CARD_DVRY_CNT);
    }
}

} // namespace dispatchmap
