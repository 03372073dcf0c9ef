#pragma once

#include "intake/goods/GoodsPicker.h"
#include "widgets/Controls.h"
#include "widgets/grid/Grid.h"

namespace intake {

/// The menu board inside an entry window: the store's goods by group, name, price and initial consonant.
class MenuBoard : public QWidget {
    Q_OBJECT

public:
    MenuBoard(GoodsLines& lines, std::function<Sale()> sale, QWidget* parent = nullptr);

    /// Clears the filters and lists the groups and goods of the order's store.
    void reset();

    /// Builds the tiles, unless they already answer to the store, its prices and the filters.
    void proc_SetMenuBoard();

signals:
    void linesEdited();

private:
    struct Selection {
        QString storeCode;
        PriceKind priceKind = PriceKind::Order;
        MenuFilter filter;

        bool operator==(const Selection&) const = default;
    };

    Selection selection() const;
    void showGroup();
    void showInitials();
    void search();
    void clearInitials();
    void focusFirstGroup();

    std::function<Sale()> m_sale;
    std::optional<Selection> m_shown;
    TextEdit* CTE_GOODS_NAME = makeEdit("CTE_GOODS_NAME");
    Combo* CCB_CHARGE = makeCombo("CCB_CHARGE");
    Grid<MenuGroup>* CTV_GOODS_GRP;
    ToggleGroup* m_initials;
    TileView* CGB_GOODS = makeNamed<TileView>("CGB_GOODS", TileView::Arrangement::Scrolling);
    GoodsPicker* m_picker = nullptr;
};

} // namespace intake
