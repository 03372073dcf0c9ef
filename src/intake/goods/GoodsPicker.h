#pragma once

#include "intake/goods/AddGoods.h"
#include "intake/goods/TileView.h"
#include "widgets/Layouts.h"

#include <QStackedWidget>

#include <functional>

class ToggleGroup;

namespace intake {

class OptionsPanel;

/// A button for each of InitialRanges, in the group and under the given names, with the first one down.
QLayout* makeInitialButtons(ToggleGroup& group, const QStringList& names);

/// What both menu boards do with their tiles: it adds goods to the lines, switches their sale status, and shows the
/// options panel in place of the board. The lines must outlive it.
class GoodsPicker : public QStackedWidget {
    Q_OBJECT

public:
    /// The board is the part of the window that holds the tiles.
    GoodsPicker(GoodsLines& lines, std::function<Sale()> sale, GoodsSource source, TileView* tiles,
                const LayoutItem& board, QWidget* parent = nullptr);

    void hideOptions();

signals:
    void linesEdited();

private:
    void proc_SPF_Click(const MenuTile& tile, TilePart part);
    void showOptions(const QString& goodsNo);
    void switchSaleStatus(const MenuTile& tile);
    void stepUnit(UnitStep step, const GoodsChoice& choice);

    GoodsLines& m_lines;
    std::function<Sale()> m_sale;
    GoodsSource m_source;
    TileView* m_tiles;
    OptionsPanel* PNL_OPTION = nullptr; // built when first needed
};

} // namespace intake
