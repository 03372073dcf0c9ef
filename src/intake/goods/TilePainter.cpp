/*
 * Lays out and paints one menu tile, and tells which part of it lies under a point. rectOfPart is
 * the single source of the parts' geometry: painting and partAt both ask it, so what is drawn and
 * what is hit stay together. Everything is computed from the tile and its rectangle, and nothing
 * is kept between calls.
 */
#include "intake/goods/TilePainter.h"

#include "core/text/Formats.h"
#include "widgets/Theme.h"

#include <QPainter>

namespace intake {
namespace {

using enum Theme::Color;

constexpr int Inset = 3;
constexpr int Radius = 5;
constexpr QSize StepSize(28, 24);
constexpr QSize BadgeSize(36, 18);
constexpr int BadgePixels = 11;
constexpr int PricePixels = 13;
constexpr int StepPixels = 16;

int namePixels(const QString& name)
{
    const qsizetype length = name.trimmed().size();
    if (length < 6)
        return 15;
    return length < 9 ? 13 : 12;
}

void drawBox(QPainter& painter, const QRect& rect, Theme::Color ground, Theme::Color border)
{
    painter.setPen(Theme::color(border));
    painter.setBrush(Theme::color(ground));
    // The half pixel puts the one-pixel border on pixel centres, so the line stays sharp and
    // inside the rectangle.
    painter.drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), Radius, Radius);
}

void drawText(QPainter& painter, const QRect& rect, const QString& text, int pixels, Theme::Color color,
              QFont::Weight weight = QFont::Bold)
{
    QFont font = painter.font();
    font.setPixelSize(pixels);
    font.setWeight(weight);
    painter.setFont(font);
    painter.setPen(Theme::color(color));

    const QFontMetrics metrics(font);
    const int lines = std::max(1, rect.height() / metrics.height());
    // Wrapping at words leaves line ends unused, so two letter sizes are held back for each line
    // but the last: 2 lines of 100 pixels at size 13 allow 200 - 26 = 174 pixels of text.
    const QString shown = metrics.elidedText(text, Qt::ElideRight, lines * rect.width() - (lines - 1) * 2 * pixels);
    painter.drawText(rect, Qt::AlignCenter | (lines > 1 ? Qt::TextWordWrap : Qt::TextSingleLine), shown);
}

void paintBadges(QPainter& painter, const MenuTile& tile, const QRect& rect, TileState state)
{
    if (tile.adultOnly) {
        const QRect badge(rect.topLeft() + QPoint(Inset, Inset), BadgeSize);
        drawBox(painter, badge, Danger, Danger);
        drawText(painter, badge, "+19", BadgePixels, OnAccent);
    }
    if (tile.hasSaleSwitch) {
        const QRect badge = rectOfPart(rect, TilePart::SaleSwitch);
        const Theme::Color ground = tile.soldOut ? DangerSoft : AccentSoft;
        const Theme::Color ink = tile.soldOut ? Danger : Accent;
        drawBox(painter, badge, ground, state.hovered == TilePart::SaleSwitch ? ink : ground);
        drawText(painter, badge, tile.soldOut ? "품절" : "판매", BadgePixels, ink);
    }
}

} // namespace

QRect rectOfPart(const QRect& tileRect, TilePart part)
{
    // A 128 by 72 tile has 122 by 66 pixels inside its inset. The name gets the upper 42, the
    // steps sit in the lower corners and the sale switch in the upper right one.
    const QRect inside = tileRect.adjusted(Inset, Inset, -Inset, -Inset);
    if (part == TilePart::Name)
        return inside.adjusted(0, 0, 0, -StepSize.height());

    QRect rect(inside.topLeft(), part == TilePart::SaleSwitch ? BadgeSize : StepSize);
    if (part != TilePart::Minus)
        rect.moveRight(inside.right());
    if (part != TilePart::SaleSwitch)
        rect.moveBottom(inside.bottom());
    return rect;
}

TilePart partAt(const MenuTile& tile, const QRect& tileRect, QPoint point)
{
    for (const TilePart part : {TilePart::Minus, TilePart::Plus, TilePart::SaleSwitch}) {
        // A part that is not shown cannot be hit; a click where it would be counts as one on the
        // name.
        const bool shown = part == TilePart::SaleSwitch ? tile.hasSaleSwitch : !tile.hasChoices;
        if (shown && rectOfPart(tileRect, part).contains(point))
            return part;
    }
    return TilePart::Name;
}

void paintTile(QPainter& painter, const MenuTile& tile, const QRect& rect, TileState state)
{
    drawBox(painter, rect, state.hovered == TilePart::Name ? AccentSoft : Panel,
            state.hovered || state.focused ? Accent : ControlBorder);

    // The name starts below the sale switch. The adult badge at the same height needs no room of
    // its own, because offeredGoods marks adult goods just where it also gives a switch.
    const QRect nameRect =
        rectOfPart(rect, TilePart::Name).adjusted(0, tile.hasSaleSwitch ? BadgeSize.height() : 0, 0, 0);
    drawText(painter, nameRect, tile.name, namePixels(tile.name), tile.soldOut ? DisabledText : Text);

    // The price is centred across the whole strip and drawn before the buttons, so that they cover
    // its ends if it is too wide.
    const QRect strip = rectOfPart(rect, TilePart::Minus).united(rectOfPart(rect, TilePart::Plus));
    drawText(painter, strip, formatAmount(tile.price) + "원", PricePixels, MutedText, QFont::Normal);
    if (!tile.hasChoices) {
        for (const TilePart part : {TilePart::Minus, TilePart::Plus}) {
            const QRect button = rectOfPart(rect, part);
            drawBox(painter, button, Subtle, state.hovered == part ? Accent : Border);
            drawText(painter, button, part == TilePart::Plus ? "+" : "−", StepPixels, Text, QFont::Normal);
        }
    }
    paintBadges(painter, tile, rect, state);
}

void paintBlankTile(QPainter& painter, const QRect& rect)
{
    drawBox(painter, rect, Subtle, GridLine);
}

} // namespace intake
