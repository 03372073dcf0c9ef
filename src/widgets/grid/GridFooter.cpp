#include "widgets/grid/GridFooter.h"

#include "widgets/Theme.h"
#include "widgets/grid/GridModel.h"

#include <QPainter>

#include <optional>

GridFooter::GridFooter(const GridModel& model, const GridGeometry& geometry, bool alwaysShown, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_geometry(geometry)
    , m_alwaysShown(alwaysShown)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

int GridFooter::arrange(const QFont& font)
{
    m_text.setFont(font);
    return m_alwaysShown || m_model.columns().hasFooter() ? QFontMetrics(font).height() + 10 : 0;
}

void GridFooter::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor ground = Theme::color(Theme::Color::GridFooter);
    painter.fillRect(rect(), ground);
    // The totals change at each poll: on the screen's own pixels they are written over the footer's fill, not blended.
    const qreal scale = painter.device()->devicePixelRatio();
    const std::optional<ImagePixels> pixels =
        scale == 1 && ground.alpha() == 255 ? ImagePixels::of(painter) : std::nullopt;
    m_text.beginPaint();

    m_cut.clear();
    m_painted = this->texts();
    const QStringList& texts = m_painted;
    std::vector<bool> free;
    free.reserve(texts.size());
    for (const QString& text : texts)
        free.push_back(text.isEmpty());

    const CellStyle style = {.foreground = Theme::color(Theme::Color::Text), .bold = true};
    for (int index = 0; index < texts.size(); ++index) {
        if (texts[index].isEmpty())
            continue;
        const GridGeometry::Section room = roomFor(index, texts[index], style, free);
        if (!room.isInView())
            continue;
        // A figure is cut when its column is too narrow; one under a column that is scrolled partly away is merely out
        // of view, as the column's cells are. A text may spread, so it is cut when the part of its room in view is
        // short.
        const bool spreads = !m_model.columns()[m_geometry.sections()[index].column].isNumeric();
        const Qt::Alignment alignment = m_model.columns().alignment(m_geometry.sections()[index].column);
        // The last column of pixels is the room's edge.
        if (!m_text.fits(texts[index], (spreads ? room.viewRight - room.viewLeft : room.width) - 1, style, alignment))
            m_cut.append(texts[index]);
        const QRect clip = room.rectInView(0, height());
        painter.setClipRect(clip);
        const QRect cell = room.rect(1, height() - 1).adjusted(0, 0, -1, 0);
        if (pixels) {
            const ImagePixels clipped = pixels->withClipRect(clip);
            const GridTextPainter::SolidGround solid{clipped, ground.rgba()};
            m_text.draw(painter, scale, cell, texts[index], style, alignment, 1, &solid);
        } else {
            m_text.draw(painter, cell, texts[index], style, alignment);
        }
    }
    m_geometry.paintFrozenEdges(painter, height());
    painter.fillRect(0, 0, width(), 1, Theme::color(Theme::Color::ControlBorder));
}

QStringList GridFooter::texts() const
{
    QStringList texts;
    texts.reserve(std::ssize(m_geometry.sections()));
    for (const GridGeometry::Section& section : m_geometry.sections())
        texts.append(m_model.footerText(section.column));
    return texts;
}

GridGeometry::Section GridFooter::roomFor(int index, const QString& text, const CellStyle& style,
                                          std::vector<bool>& free) const
{
    // A text's width is found only once its room reaches the view: until then the room is too narrow for any text,
    // so a sum under a column far to the right takes the empty footers on its left without it.
    std::optional<int> needed;
    const auto width = [&] {
        if (!needed)
            needed = m_text.widthFor(text, style);
        return *needed;
    };
    const std::vector<GridGeometry::Section>& sections = m_geometry.sections();
    const GridColumn& column = m_model.columns()[sections[index].column];
    const auto take = [&](int other) {
        const bool available = other >= 0 && other < std::ssize(sections) && free[other]
                               && m_model.columns()[sections[other].column].frozen == column.frozen;
        if (available)
            free[other] = false;
        return available;
    };

    int first = index;
    int last = index;
    const auto shownRight = [&] { return std::min(sections[last].right(), this->width()); };
    while (shownRight() - sections[first].left <= 0 || shownRight() - sections[first].left < width()) {
        // A figure stays under its column's right edge, and a text grows to the left once it reaches the view's.
        if (!column.isNumeric() && sections[last].right() < this->width() && take(last + 1))
            ++last;
        else if (take(first - 1))
            --first;
        else
            break;
    }
    return sections[first].joinedWith(sections[last]);
}
