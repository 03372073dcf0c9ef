#include "intake/goods/MenuBoard.h"

#include "core/Guard.h"
#include "widgets/ToggleGroup.h"

namespace intake {
namespace {

/// Goods beyond these are reached through their group.
constexpr int MostGoodsSearched = 2500;
constexpr int GroupListWidth = 108;

const QStringList InitialButtonNames{"CBT_ST_ALL", "CBT_ST_ACC", "cxButton3",  "cxButton5", "cxButton6",
                                     "cxButton7",  "cxButton8",  "cxButton13", "cxButton15"};

Grid<MenuGroup>* makeGroupList()
{
    const Grid<MenuGroup>::Columns columns{
        {{.name = "NAME", .caption = "상품그룹", .width = 60, .stretch = true}, &MenuGroup::name}};
    return makeNamed<Grid<MenuGroup>>("CTV_GOODS_GRP", columns, GridOptions{.rowHeight = 34, .sortable = false});
}

std::vector<MenuGroup> listedGroups(const TST_LIST& store)
{
    std::vector<MenuGroup> groups = offeredGroups(store);
    if (isRestaurant(store))
        groups.insert(groups.begin(), {.name = "전체"});
    return groups;
}

} // namespace

MenuBoard::MenuBoard(GoodsLines& lines, std::function<Sale()> sale, QWidget* parent)
    : QWidget(parent)
    , m_sale(std::move(sale))
    , CTV_GOODS_GRP(makeGroupList())
    , m_initials(new ToggleGroup(this, {}))
{
    for (const PriceBand& band : PriceBands)
        CCB_CHARGE->addItem(band.caption);
    QPushButton* searchButton = makeButton("cxButton2", "검색", Look::Normal, "search");
    // The picker is made on the board once the search line stands there, so that the style sheet restyles it once and
    // Tab still leads from the search line to it.
    QBoxLayout* pickerBox = makeColumn({});
    fill(this, makeColumn(
                   {makeRow({"상품명", grow(CTE_GOODS_NAME), searchButton, "상품금액", CCB_CHARGE}), grow(pickerBox)}));
    m_picker = new GoodsPicker(lines, m_sale, GoodsSource::Window, CGB_GOODS,
                               makeColumn({makeInitialButtons(*m_initials, InitialButtonNames),
                                           grow(makeRow({withWidth(CTV_GOODS_GRP, GroupListWidth), grow(CGB_GOODS)}))}),
                               this);
    pickerBox->addWidget(m_picker);

    connect(m_picker, &GoodsPicker::linesEdited, this, &MenuBoard::linesEdited);
    onClick(searchButton, this, &MenuBoard::search);
    connectGuarded(CTE_GOODS_NAME, &QLineEdit::returnPressed, this, "CTE_GOODS_NAMEKeyDown", &MenuBoard::search);
    connectGuarded(CCB_CHARGE, &QComboBox::activated, this, "CCB_CHARGEPropertiesChange", &MenuBoard::search);
    connectGuarded(CTV_GOODS_GRP, &GridView::cellClicked, this, "CTV_GOODS_GRPCellClick", &MenuBoard::showGroup);
    connectGuarded(CTV_GOODS_GRP, &GridView::recordActivated, this, "CTV_GOODS_GRPKeyDown", &MenuBoard::showGroup);
    connectGuarded(m_initials, &QButtonGroup::idClicked, this, "CBT_ST_ACCClick", &MenuBoard::showInitials);
}

void MenuBoard::reset()
{
    const TST_LIST* store = ST_LIST.find(m_sale().storeCode);
    CTV_GOODS_GRP->setRecords(store ? listedGroups(*store) : std::vector<MenuGroup>());
    CTE_GOODS_NAME->clear();
    CCB_CHARGE->setCurrentIndex(0);
    m_shown.reset();
    search();
}

void MenuBoard::proc_SetMenuBoard()
{
    const Selection wanted = selection();
    if (wanted == m_shown)
        return;
    m_shown = wanted;
    const TST_LIST* store = ST_LIST.find(wanted.storeCode);
    CGB_GOODS->setTiles(store ? offeredGoods(*store, wanted.priceKind, wanted.filter) : std::vector<MenuTile>());
    m_picker->hideOptions();
}

MenuBoard::Selection MenuBoard::selection() const
{
    const Sale sale = m_sale();
    const MenuGroup* group = CTV_GOODS_GRP->focusedRecord();
    return {.storeCode = sale.storeCode,
            .priceKind = sale.priceKind(),
            .filter = {.groupNo = group ? group->number : QString(),
                       .name = CTE_GOODS_NAME->committedText().trimmed(),
                       .priceBand = CCB_CHARGE->currentIndex(),
                       .initialRange = m_initials->checkedId(),
                       .searchDepth = MostGoodsSearched}};
}

void MenuBoard::showGroup()
{
    clearInitials();
    proc_SetMenuBoard();
}

void MenuBoard::showInitials()
{
    focusFirstGroup();
    proc_SetMenuBoard();
}

void MenuBoard::search()
{
    focusFirstGroup();
    showGroup();
}

void MenuBoard::clearInitials()
{
    m_initials->button(0)->setChecked(true);
}

void MenuBoard::focusFirstGroup()
{
    if (CTV_GOODS_GRP->recordCount() > 0)
        CTV_GOODS_GRP->focusRecord(0);
}

} // namespace intake
