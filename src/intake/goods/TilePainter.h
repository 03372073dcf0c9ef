#pragma once

#include "intake/goods/MenuRules.h"

#include <QRect>

#include <optional>

class QPainter;

namespace intake {

/// What can be clicked on a tile. The price counts as the name.
enum class TilePart { Name, Minus, Plus, SaleSwitch };

struct TileState {
    std::optional<TilePart> hovered;
    bool focused = false;
};

QRect rectOfPart(const QRect& tileRect, TilePart part);
TilePart partAt(const MenuTile& tile, const QRect& tileRect, QPoint point);

void paintTile(QPainter& painter, const MenuTile& tile, const QRect& rect, TileState state);
void paintBlankTile(QPainter& painter, const QRect& rect);

} // namespace intake
