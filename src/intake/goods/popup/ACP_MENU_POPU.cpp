/*
 * Runs the menu board as a window of its own that works on its own basket. proc_LoadStart takes
 * the opener, the sale and the basket, then fills the panels; the close button emits applied
 * before it closes the window. Filter choices go through search, which marks the matching buttons
 * and has proc_SetGoods start again at page 1. m_sale and m_filter are the state that the tiles
 * are worked out from.
 */
#include "intake/goods/popup/ACP_MENU_POPU.h"

#include "core/Guard.h"
#include "core/MessageBox.h"
#include "widgets/ToggleGroup.h"

#include <algorithm>

using namespace intake;

namespace {

constexpr QSize WindowSize(1024, 768);
constexpr int CloseButtonHeight = 44;

const QStringList InitialButtonNames{"btnGoodsFilterAll", "btnGoodsFilter1", "btnGoodsFilter2",
                                     "btnGoodsFilter3",   "btnGoodsFilter4", "btnGoodsFilter5",
                                     "btnGoodsFilter6",   "btnGoodsFilter7", "btnGoodsFilterEtc"};

/// Only a restaurant's tiles follow the order's kind; all others show the delivery price.
std::vector<MenuTile> popupTiles(const Sale& sale, const MenuFilter& filter)
{
    // Looked up on each call, so that no pointer into ST_LIST has to last from one page to the
    // next.
    const TST_LIST* store = ST_LIST.find(sale.storeCode);
    if (!store)
        return {};
    return offeredGoods(*store, isRestaurant(*store) ? sale.priceKind() : PriceKind::Order, filter);
}

} // namespace

// The picker gets a function that reads m_sale on each call, so a later proc_LoadStart reaches it
// without a new picker.
TFRM_ACP_MENU_POP::TFRM_ACP_MENU_POP()
    : Popup("메뉴판")
    , m_initials(new ToggleGroup(this, {}))
    , m_picker(new GoodsPicker(
          m_basket.lines, [this] { return m_sale; }, GoodsSource::Popup, GSL_GOODS,
          makeColumn({makeInitialButtons(*m_initials, InitialButtonNames), grow(makeTileArea())})))
{
    setObjectName("FRM_ACP_MENU_POP");
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(WindowSize);
    move(0, 0);
    btnMenuClose->setFixedHeight(CloseButtonHeight);
    setContent(makeRow({grow(makePanel("pnlGrp", makeColumn({m_groups, grow(m_basketPanel), btnMenuClose})), 8),
                        Divider{}, grow(makePanel("pnlGoods", m_picker), 9)}),
               {}, Spacing);
    connectPanels();
}

QLayout* TFRM_ACP_MENU_POP::makeTileArea()
{
    auto* cells = new QGridLayout;
    cells->setSpacing(TileView::TileGap);
    for (int row = 0; row < TileView::PageRows; ++row)
        cells->setRowStretch(row, 1);
    for (int column = 0; column < TileView::PageColumns; ++column)
        cells->setColumnStretch(column, 1);
    for (QWidget* widget : QWidgetList{GSL_GOODS, btnGoodsPrev, btnGoodsNext})
        widget->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    // The view covers the whole grid, and the two page buttons share its last cell, row 6 and
    // column 2, which the 20 tiles of a page leave free.
    cells->addWidget(GSL_GOODS, 0, 0, TileView::PageRows, TileView::PageColumns);
    cells->addLayout(makeRow({grow(btnGoodsPrev), grow(btnGoodsNext)}, TileView::TileGap), TileView::PageRows - 1,
                     TileView::PageColumns - 1);
    return cells;
}

void TFRM_ACP_MENU_POP::connectPanels()
{
    // The new filter holds just the group, so the initial range goes back to 0; the initial
    // buttons in turn clear the group.
    connectGuarded(m_groups, &GroupButtons::groupChosen, this, "btnGrpPosClick",
                   [this](const QString& groupNo) { search({.groupNo = groupNo}); });
    connectGuarded(m_initials, &QButtonGroup::idClicked, this, "btnGoodsFilterClick",
                   [this](int range) { search({.initialRange = range}); });
    connect(m_picker, &GoodsPicker::linesEdited, m_basketPanel, &BasketPanel::proc_CalcSum);
    connect(m_basketPanel, &BasketPanel::keypadWanted, this,
            [this](const QString& title, qint64 value, const AmountKeypad::Taker& take) {
                m_picker->hideOptions();
                pnlKeyInput->proc_SetKeyInput(title, value, take, GSL_GOODS);
            });
    onClick(btnGoodsPrev, this, [this] { proc_SetGoods(FI_GOODS_PAGE - 1); });
    onClick(btnGoodsNext, this, [this] { proc_SetGoods(FI_GOODS_PAGE + 1); });
    onClick(btnMenuClose, this, [this] {
        emit applied();
        close();
    });
}

void TFRM_ACP_MENU_POP::proc_LoadStart(const QObject* opener, const Sale& sale, Basket basket)
{
    const TST_LIST* store = ST_LIST.find(sale.storeCode);
    // Checked before anything is stored, so a failed opening keeps the former opener, sale and
    // basket.
    if (!store) {
        close();
        ShowMsgBox("선택된 가맹점 정보를 찾지 못했습니다.");
        return;
    }
    m_opener = opener;
    m_sale = sale;
    m_basket = std::move(basket);
    pnlKeyInput->hide();
    m_basketPanel->proc_CalcSum();
    m_groups->proc_SetGroupStruct(offeredGroups(*store));
    // Needs m_sale and the new group buttons, so it comes after them; the filter of the last
    // opening stays in force.
    search(m_filter);
    popUp();
}

void TFRM_ACP_MENU_POP::search(const MenuFilter& filter)
{
    m_filter = filter;
    m_groups->markGroup(filter.groupNo);
    m_initials->button(filter.initialRange)->setChecked(true);
    proc_SetGoods(1);
}

void TFRM_ACP_MENU_POP::proc_SetGoods(int page)
{
    const std::vector<MenuTile> tiles = popupTiles(m_sale, m_filter);
    // Pages count from 1: of 45 tiles, page 3 runs from 40 to 45, and the next button is then off.
    // A page below 1 would reach before the first tile; disabling the previous button on page 1
    // prevents that.
    const auto endOfPage = [&](int number) {
        return tiles.begin() + std::min<qsizetype>(number * TileView::TilesPerPage, std::ssize(tiles));
    };
    FI_GOODS_PAGE = page;
    GSL_GOODS->setTiles({endOfPage(page - 1), endOfPage(page)});
    btnGoodsPrev->setEnabled(page > 1);
    btnGoodsNext->setEnabled(endOfPage(page) != tiles.end());
    m_picker->hideOptions();
}
