#include "orderboard/panels/StatusCounter.h"

#include "orderboard/grid/StatusColors.h"
#include "session/FileDialogs.h"
#include "widgets/Layouts.h"
#include "widgets/Theme.h"

#include <QPainter>

namespace board {
namespace {

constexpr int CornerRadius = 4;
constexpr int DarkestUnderDarkText = 128;

} // namespace

StatusCounter::StatusCounter(const QString& name, std::optional<StatusKind> kind)
    : QLabel("0")
    , m_kind(kind)
{
    setObjectName(name);
    setFixedHeight(ControlHeight);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // It paints its corners itself, so that the card under it need not be painted again at each new count.
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (kind)
        setToolTip("두 번 눌러 색상 변경");
    connect(&statusColors(), &StatusColors::changed, this, qOverload<>(&QWidget::update));
}

void StatusCounter::paintEvent(QPaintEvent*)
{
    using enum Theme::Color;
    const QColor ground = m_kind ? statusColors().of(*m_kind) : Theme::color(TopBar);
    QFont bold = font();
    bold.setBold(true);

    QPainter painter(this);
    painter.fillRect(rect(), Theme::color(Panel));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(ground.darker(118));
    painter.setBrush(ground);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), CornerRadius, CornerRadius);
    painter.setFont(bold);
    painter.setPen(Theme::color(qGray(ground.rgb()) < DarkestUnderDarkText ? OnAccent : Text));
    painter.drawText(rect(), Qt::AlignCenter, text());
}

void StatusCounter::mouseDoubleClickEvent(QMouseEvent*)
{
    if (!m_kind)
        return;
    const StatusKind kind = *m_kind;
    if (const auto color = session::askColor(statusColors().of(kind)))
        statusColors().setAndSave(kind, *color);
}

} // namespace board
