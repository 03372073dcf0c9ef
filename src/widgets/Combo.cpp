#include "widgets/Combo.h"

#include <QAbstractItemView>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QWheelEvent>

#include <algorithm>

namespace {

constexpr int NarrowestWidth = 64;
constexpr int WidestHint = 220;
constexpr int WidestMinimum = 112;
constexpr int FrameAndArrowWidth = 38;
constexpr int MeasuredItems = 50;
constexpr int VisibleItems = 16;

} // namespace

Combo::Combo(QWidget* parent)
    : QComboBox(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMaxVisibleItems(VisibleItems);
    connect(model(), &QAbstractItemModel::rowsInserted, this, &QWidget::updateGeometry);
}

QSize Combo::sizeHint() const
{
    // Qt's AdjustToContents would measure every item, build the list early and resize the combo against its layout.
    const int height = QComboBox::sizeHint().height();
    int textWidth = 0;
    for (int i = 0; i < std::min(count(), MeasuredItems); ++i)
        textWidth = std::max(textWidth, fontMetrics().horizontalAdvance(itemText(i)));
    return {std::clamp(textWidth + FrameAndArrowWidth, NarrowestWidth, WidestHint), height};
}

QSize Combo::minimumSizeHint() const
{
    return sizeHint().boundedTo({WidestMinimum, QWIDGETSIZE_MAX});
}

void Combo::showPopup()
{
    if (!m_popup) {
        // The stock delegate ignores the style sheet.
        setItemDelegate(new QStyledItemDelegate(this));
        m_popup = view()->window();
        m_popup->installEventFilter(this);
    }
    view()->ensurePolished();
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + view()->verticalScrollBar()->sizeHint().width());
    QComboBox::showPopup();
}

bool Combo::eventFilter(QObject* watched, QEvent* event)
{
    // The list can go away without hidePopup(), for instance when another program comes to the front.
    if (watched == m_popup && !event->spontaneous()) {
        if (event->type() == QEvent::Show)
            emit opened();
        else if (event->type() == QEvent::Hide)
            emit closed();
    }
    return QComboBox::eventFilter(watched, event);
}

void Combo::wheelEvent(QWheelEvent* event)
{
    if (hasFocus())
        QComboBox::wheelEvent(event);
    else
        event->ignore();
}
