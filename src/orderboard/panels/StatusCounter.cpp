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
    QPainter painter(this);
    painter.drawPixmap(0, 0, groundOf(ground));
    painter.setFont(boldFont());
    painter.setPen(Theme::color(qGray(ground.rgb()) < DarkestUnderDarkText ? OnAccent : Text));
    // The count stands well inside the box's rounded edge.
    m_count.draw(painter, rect(), text(), CountText::Ground{ground.rgba(), CornerRadius + 1});
}

const QFont& StatusCounter::boldFont()
{
    const QFont own = font();
    if (m_boldOf && own == *m_boldOf && own.resolveMask() == m_boldOf->resolveMask())
        return m_bold;
    m_boldOf = own;
    m_bold = own;
    m_bold.setBold(true);
    // Grey like the grid's texts, which Qt draws on images, whatever the desktop's subpixel smoothing.
    m_bold.setStyleStrategy(QFont::StyleStrategy(m_bold.styleStrategy() | QFont::NoSubpixelAntialias));
    return m_bold;
}

const QPixmap& StatusCounter::groundOf(const QColor& colour)
{
    // Only the count changes from poll to poll; a smooth rounded box takes longer to draw than to copy.
    const qreal scale = devicePixelRatioF();
    if (m_ground.size() == size() * scale && m_ground.devicePixelRatio() == scale && m_groundColour == colour)
        return m_ground;
    m_ground = QPixmap(size() * scale);
    m_ground.setDevicePixelRatio(scale);
    m_ground.fill(Theme::color(Theme::Color::Panel));
    m_groundColour = colour;
    QPainter painter(&m_ground);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colour.darker(118));
    painter.setBrush(colour);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), CornerRadius, CornerRadius);
    return m_ground;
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
