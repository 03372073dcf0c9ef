#include "widgets/grid/GridCellPainter.h"

#include "widgets/Theme.h"
#include "widgets/grid/GridModel.h"

#include <QPainter>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

using Color = Theme::Color;

constexpr int CheckBoxSize = 15;
constexpr int MaxButtonHeight = 26;
constexpr int FocusFrameWidth = 2;
constexpr int GroupLineWidth = 2;

QRect centred(const QSize& size, const QRect& cell)
{
    return {cell.topLeft() + QPoint(cell.width() - size.width(), cell.height() - size.height()) / 2, size};
}

bool isDark(const QColor& color)
{
    return qGray(color.rgb()) < 128;
}

void paintRoundedBox(QPainter& painter, const QRect& box, Color fill, Color border)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Theme::color(border));
    painter.setBrush(Theme::color(fill));
    painter.drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
}

/// A fill of a line so thin that the painter's cost for each of its pixel rows is most of its cost.
constexpr int ThinLine = GroupLineWidth;

/// A thin line in an opaque colour is written straight into the pixels where they are given; the painter fills the
/// rest, in as little time a pixel as it can.
void fill(QPainter& painter, const ImagePixels* pixels, const QRect& rect, const QColor& color)
{
    if (pixels && rect.width() <= ThinLine && color.alpha() == 255)
        pixels->fill(rect, color.rgba());
    else
        painter.fillRect(rect, color);
}

/// The rows that lay an opaque ground of their own, with their lines where those are opaque too, in as few rectangles
/// as they make: the panel's colour need not go there, and a region takes one subtraction far faster than one for
/// each row. The line of a row on the panel's colour stays with the panel's rectangles, which it would cut in two.
template <typename Rows>
QRegion opaqueRows(const Rows& rows, int right, int rowHeight, const QColor& panel)
{
    std::vector<QRect> bands;
    const auto cover = [&bands, right](int top, int height) {
        if (height <= 0)
            return;
        if (!bands.empty() && bands.back().bottom() + 1 == top)
            bands.back().setHeight(bands.back().height() + height);
        else
            bands.emplace_back(0, top, right, height);
    };
    for (const auto& row : rows) {
        if (row.ground.fill == panel || row.ground.fill.alpha() != 255)
            continue;
        cover(row.top, rowHeight - 1);
        if (row.ground.line.alpha() == 255)
            cover(row.top + rowHeight - 1, 1);
    }
    QRegion covered;
    if (right > 0 && !bands.empty())
        covered.setRects(bands.data(), static_cast<int>(bands.size()));
    return covered;
}

QPixmap drawnCheckBox(bool ticked, qreal scale)
{
    QPixmap picture(QSize(CheckBoxSize, CheckBoxSize) * scale);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    const QRect box(0, 0, CheckBoxSize, CheckBoxSize);
    paintRoundedBox(painter, box, ticked ? Color::Accent : Color::Panel, ticked ? Color::Accent : Color::DisabledText);
    if (ticked) {
        painter.setPen(QPen(Theme::color(Color::OnAccent), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(QPolygonF({{4, 7.8}, {6.5, 10.3}, {11, 5}}));
    }
    return picture;
}

void paintPicture(QPainter& painter, const QRect& cell, const QPixmap& picture)
{
    const QSize room = cell.size() - QSize(4, 4);
    const QSize size = picture.deviceIndependentSize().toSize();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(centred(size.scaled(size.boundedTo(room), Qt::KeepAspectRatio), cell), picture);
}

/// A frame, because a fill would hide the row's status colour. The light inner line sets it off from dark colours.
void paintFocusFrame(QPainter& painter, const QRect& row)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    for (int inset = 0; inset <= FocusFrameWidth; ++inset) {
        painter.setPen(Theme::color(inset < FocusFrameWidth ? Color::Accent : Color::Panel));
        painter.drawRect(row.adjusted(inset, inset, -inset - 1, -inset - 1));
    }
}

} // namespace

GridCellPainter::GridCellPainter(const GridModel& model)
    : m_model(model)
{
}

void GridCellPainter::paint(QPainter& painter, const QRect& area, const QRegion& due, const GridGeometry& geometry,
                            int topRow, int rowHeight)
{
    const std::vector<Row> shown = rowsIn(area, topRow, rowHeight);
    if (shown.empty()) {
        painter.fillRect(area, Theme::color(Color::Panel));
        m_text.draw(painter, area, "데이터가 없습니다.", {.foreground = Theme::color(Color::DisabledText)},
                    Qt::AlignHCenter);
        return;
    }

    m_text.beginPaint();
    // The lines down the grid reach to its last row, drawn or not; the rows outside `due` keep what they show.
    const int bottom = shown.back().top + rowHeight;
    std::vector<Row> rows;
    for (const Row& row : shown) {
        if (due.intersects(QRect(area.left(), area.top() + row.top, area.width(), rowHeight)))
            rows.push_back(row);
    }
    int right = 0;
    for (const GridGeometry::Section& section : geometry.sections())
        right = section.isInView() ? section.viewRight : right;
    // Asking the device for its scale looks up its screen, so once a paint does.
    const qreal scale = painter.device()->devicePixelRatio();
    const std::optional<ImagePixels> pixels = scale == 1 ? ImagePixels::of(painter) : std::nullopt;
    const ImagePixels* const unclipped = pixels ? &*pixels : nullptr;
    // The cells that have no style of their own, most of them, need not fill their ground one by one. The panel's
    // colour goes only where no row lays an opaque ground or line of its own, which would cover it whole.
    const QRegion bare = QRegion(area) - opaqueRows(rows, right, rowHeight, Theme::color(Color::Panel));
    for (const QRect& rect : bare)
        fill(painter, unclipped, rect, Theme::color(Color::Panel));
    for (const Row& row : rows) {
        if (row.ground.fill != Theme::color(Color::Panel))
            fill(painter, unclipped, {0, row.top, right, rowHeight - 1}, row.ground.fill);
        fill(painter, unclipped, {0, row.top + rowHeight - 1, right, 1}, row.ground.line);
    }
    std::vector<QColor> rightLines(rows.size());
    for (const GridGeometry::Section& section : geometry.sections()) {
        if (!section.isInView())
            continue;
        const QRect clip = section.rectInView(0, bottom);
        painter.setClipRect(clip);
        const std::optional<ImagePixels> clipped = pixels ? std::optional(pixels->withClipRect(clip)) : std::nullopt;
        const ImagePixels* const sectionPixels = clipped ? &*clipped : nullptr;
        for (std::size_t index = 0; index < rows.size(); ++index)
            rightLines[index] = paintCell(painter, sectionPixels, scale, section.rect(rows[index].top, rowHeight),
                                          rows[index], section.column);
        paintRightLines(painter, sectionPixels, section.rect(0, rowHeight), rows, rightLines);
        if (m_model.columns()[section.column].startsGroup)
            fill(painter, sectionPixels, {section.left, 0, GroupLineWidth, bottom}, Theme::color(Color::GridGroupLine));
    }
    if (m_model.columns().linesPerRecord() > 1) {
        painter.setClipRect(area);
        const std::optional<ImagePixels> clipped = pixels ? std::optional(pixels->withClipRect(area)) : std::nullopt;
        for (const Row& row : rows)
            fill(painter, clipped ? &*clipped : nullptr, {0, row.top + rowHeight - 1, right, 1},
                 Theme::color(Color::GridGroupLine));
    }
    geometry.paintFrozenEdges(painter, bottom);
    if (const auto focused = std::ranges::find(rows, true, &Row::focused); focused != rows.end())
        paintFocusFrame(painter, {0, focused->top, right, rowHeight});
}

QString GridCellPainter::hint(int record, const GridGeometry::Section& section) const
{
    const GridColumn& column = m_model.columns()[section.column];
    if (column.kind == ColumnKind::Check)
        return {};
    const bool cutOff = isCut(record, section, m_model.source().rowStyle(record));
    return column.hint || cutOff ? m_model.displayText(record, section.column) : QString();
}

QStringList GridCellPainter::cutTexts(const QRect& area, const GridGeometry& geometry, int topRow, int rowHeight) const
{
    QStringList cut;
    for (const Row& row : rowsIn(area, topRow, rowHeight)) {
        for (const GridGeometry::Section& section : geometry.sections()) {
            if (section.isInView() && isCut(row.record, section, row.style))
                cut.append(m_model.displayText(row.record, section.column));
        }
    }
    return cut;
}

CellStyle GridCellPainter::styleOf(int record, int column, const CellStyle& rowStyle) const
{
    CellStyle style = rowStyle;
    m_model.source().styleCell(record, column, style);
    return style;
}

bool GridCellPainter::isCut(int record, const GridGeometry::Section& section, const CellStyle& rowStyle) const
{
    const GridColumn& column = m_model.columns()[section.column];
    if (column.kind == ColumnKind::Check || column.kind == ColumnKind::Picture || column.kind == ColumnKind::Button)
        return false;
    // The cell's last column of pixels is the grid's line.
    return !m_text.fits(m_model.displayText(record, section.column), section.width - 1,
                        styleOf(record, section.column, rowStyle), m_model.columns().alignment(section.column),
                        column.lines);
}

std::vector<GridCellPainter::Row> GridCellPainter::rowsIn(const QRect& area, int topRow, int rowHeight) const
{
    std::vector<Row> rows;
    const int focused = m_model.focusedRecord();
    for (int row = topRow, top = 0; row < m_model.rowCount() && top < area.height(); ++row, top += rowHeight) {
        const int record = m_model.recordAt(row);
        const CellStyle style = m_model.source().rowStyle(record);
        const Ground ground = groundOf(style, record == focused);
        rows.push_back({record, top, record == focused, style, ground, drawnStyle(style, ground.fill),
                        ground.fill.alpha() == 255, ground.fill.rgba()});
    }
    return rows;
}

GridCellPainter::Ground GridCellPainter::groundOf(const CellStyle& style, bool focused)
{
    const bool coloured = style.background.isValid() && style.background != Theme::color(Color::Panel);
    if (coloured)
        return {style.background, style.background.darker(110)};
    if (focused)
        return {Theme::color(Color::AccentSoft), Theme::color(Color::AccentSoft).darker(110)};
    return {Theme::color(Color::Panel), Theme::color(Color::GridLine)};
}

CellStyle GridCellPainter::drawnStyle(CellStyle style, const QColor& ground)
{
    style.background = ground;
    if (!style.foreground.isValid())
        style.foreground = Theme::color(isDark(ground) ? Color::OnAccent : Color::Text);
    return style;
}

QColor GridCellPainter::paintCell(QPainter& painter, const ImagePixels* pixels, qreal scale, const QRect& cell,
                                  const Row& row, int column)
{
    // Most cells have the style and the ground of their row, worked out once for it.
    bool ownGround = false;
    Ground ground = row.ground;
    std::optional<CellStyle> own;
    if (m_model.source().stylesCells()) {
        const CellStyle style = styleOf(row.record, column, row.style);
        ownGround = style.background != row.style.background;
        if (ownGround)
            ground = groundOf(style, row.focused);
        own = drawnStyle(style, ground.fill);
    }
    const CellStyle& style = own ? *own : row.drawn;

    // The cell's last row and column of pixels are the grid's lines; nothing else touches its last column.
    const QRect inside = cell.adjusted(0, 0, -1, -1);
    if (ownGround && ground != row.ground) {
        fill(painter, pixels, inside, ground.fill);
        fill(painter, pixels, {cell.left(), cell.bottom(), cell.width(), 1}, ground.line);
    }
    const GridColumn& declared = m_model.columns()[column];
    if (declared.stacked) {
        for (int rule = 1; rule < declared.lines; ++rule)
            fill(painter, pixels,
                 {cell.left(), cell.top() + rule * cell.height() / declared.lines - 1, cell.width(), 1}, ground.line);
    }
    // The row's or the cell's fill lies all over the cell's inside, unless rules cross it or it lets the panel show.
    std::optional<GridTextPainter::SolidGround> solid;
    if (pixels && !declared.stacked && (ownGround ? ground.fill.alpha() == 255 : row.opaque))
        solid.emplace(*pixels, ownGround ? ground.fill.rgba() : row.fill);
    paintContent(painter, scale, inside, row.record, column, style, solid ? &*solid : nullptr);
    return ground.line;
}

void GridCellPainter::paintRightLines(QPainter& painter, const ImagePixels* pixels, const QRect& firstCell,
                                      const std::vector<Row>& rows, const std::vector<QColor>& colours)
{
    const int height = firstCell.height();
    for (std::size_t first = 0; first < rows.size();) {
        std::size_t end = first + 1;
        while (end < rows.size() && rows[end].top == rows[end - 1].top + height && colours[end] == colours[first])
            ++end;
        fill(painter, pixels, {firstCell.right(), rows[first].top, 1, rows[end - 1].top + height - rows[first].top},
             colours[first]);
        first = end;
    }
}

void GridCellPainter::paintContent(QPainter& painter, qreal scale, const QRect& cell, int record, int column,
                                   const CellStyle& style, const GridTextPainter::SolidGround* ground)
{
    const GridColumns& columns = m_model.columns();
    switch (columns[column].kind) {
    case ColumnKind::Check: {
        const QPixmap& box = checkBox(m_model.value(record, column).toBool(), scale);
        return painter.drawPixmap(centred({CheckBoxSize, CheckBoxSize}, cell).topLeft(), box);
    }
    case ColumnKind::Picture:
        return paintPicture(painter, cell, m_model.value(record, column).toPicture());
    case ColumnKind::Button:
        return paintButton(painter, scale, cell, m_model.displayText(record, column));
    default:
        return m_text.draw(painter, scale, cell, m_model.displayText(record, column), style, columns.alignment(column),
                           columns[column].lines, ground);
    }
}

const QPixmap& GridCellPainter::checkBox(bool ticked, qreal scale)
{
    QPixmap& box = m_checkBoxes[ticked ? 1 : 0];
    if (box.isNull() || box.devicePixelRatio() != scale)
        box = drawnCheckBox(ticked, scale);
    return box;
}

void GridCellPainter::paintButton(QPainter& painter, qreal scale, const QRect& cell, const QString& caption)
{
    if (caption.isEmpty())
        return;
    const QRect button = centred({cell.width() - 8, std::min(cell.height() - 4, MaxButtonHeight)}, cell);
    paintRoundedBox(painter, button, Color::Panel, Color::ControlBorder);
    m_text.draw(painter, scale, button, caption, {.foreground = Theme::color(Color::Accent), .bold = true},
                Qt::AlignHCenter);
}
