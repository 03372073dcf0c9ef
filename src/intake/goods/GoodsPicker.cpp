#include "intake/goods/GoodsPicker.h"

#include "core/Guard.h"
#include "intake/InitialRange.h"
#include "intake/goods/OptionsPanel.h"
#include "intake/goods/SaleSwitch.h"
#include "widgets/ToggleGroup.h"

#include <QPointer>

namespace intake {

QLayout* makeInitialButtons(ToggleGroup& group, const QStringList& names)
{
    LayoutItems buttons;
    for (const InitialRange& range : InitialRanges) {
        QPushButton* button =
            makeToggle(names.at(buttons.size()), range.caption, buttons.isEmpty() ? Qt::Checked : Qt::Unchecked);
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        group.add(button);
        buttons.append(grow(button));
    }
    return makeRow(buttons, Spacing / 4);
}

GoodsPicker::GoodsPicker(GoodsLines& lines, std::function<Sale()> sale, GoodsSource source, TileView* tiles,
                         const LayoutItem& board, QWidget* parent)
    : QStackedWidget(parent)
    , m_lines(lines)
    , m_sale(std::move(sale))
    , m_source(source)
    , m_tiles(tiles)
{
    addWidget(makePanelOn(this, {}, board));
    connectGuarded(tiles, &TileView::tileClicked, this, "proc_SPF_Click", &GoodsPicker::proc_SPF_Click);
}

void GoodsPicker::hideOptions()
{
    setCurrentIndex(0);
}

void GoodsPicker::proc_SPF_Click(const MenuTile& tile, TilePart part)
{
    if (part == TilePart::SaleSwitch)
        switchSaleStatus(tile);
    else if (tile.hasChoices)
        showOptions(tile.goodsNo);
    else
        stepUnit(part == TilePart::Minus ? UnitStep::Remove : UnitStep::Add, {.goodsNo = tile.goodsNo});
}

void GoodsPicker::showOptions(const QString& goodsNo)
{
    const Sale sale = m_sale();
    const TST_LIST* store = ST_LIST.find(sale.storeCode);
    const TGOODS_LIST* goods = store ? store->GOODS_LIST.find(goodsNo) : nullptr;
    if (!goods)
        return;
    if (!PNL_OPTION) {
        addWidget(PNL_OPTION = new OptionsPanel);
        connect(PNL_OPTION, &OptionsPanel::closeWanted, this, &GoodsPicker::hideOptions);
        connectGuarded(PNL_OPTION, &OptionsPanel::unitWanted, this, "proc_Add_Goods", &GoodsPicker::stepUnit);
    }
    PNL_OPTION->proc_Load_Option(*goods, sale.priceKind());
    setCurrentWidget(PNL_OPTION);
}

void GoodsPicker::switchSaleStatus(const MenuTile& tile)
{
    const QPointer alive(this);
    const QString storeCode = m_sale().storeCode;
    if (!proc_GUSE_Click(storeCode, tile.goodsNo, tile.soldOut ? SaleStatus::OnSale : SaleStatus::SoldOut))
        return;
    if (alive && m_sale().storeCode == storeCode)
        m_tiles->setSoldOut(tile.goodsNo, !tile.soldOut);
}

void GoodsPicker::stepUnit(UnitStep step, const GoodsChoice& choice)
{
    if (proc_Add_Goods(m_lines, m_sale(), step, choice, m_source))
        emit linesEdited();
}

} // namespace intake
