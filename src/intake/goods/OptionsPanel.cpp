/*
 * Lets the user pick one entry from each of an item's option lists and then add or remove units of
 * the item or of an add-on. proc_Load_Option fills the lists; a focus change in an option list
 * rebuilds the shown name and enables the two step buttons. A step first checks
 * firstUnchosenOption, then packs the focused records into a GoodsChoice and emits unitWanted; the
 * panel itself changes no order lines. The choice is kept nowhere but in the focus of the lists.
 */
#include "intake/goods/OptionsPanel.h"

#include "core/Codes.h"
#include "core/Guard.h"
#include "core/MessageBox.h"
#include "core/text/Strings.h"
#include "intake/goods/MenuRules.h"

#include <algorithm>

namespace intake {
namespace {

constexpr GridOptions ListOptions{.rowHeight = 30, .headerHeight = 0};
constexpr int StepWidth = 56;

// The order must match addOnColumns, because stepAddOn compares the clicked cell's column with
// Plus.
enum AddOnColumn { Minus, Name, Plus };

GridField<TGOOD_OP> nameColumn()
{
    return {{.name = "NAME", .caption = "상품명", .stretch = true}, [](const TGOOD_OP& option) {
                return QString("%1:%2원").arg(option.OPTION_NAME, QString(option.OPTION_PRICE));
            }};
}

Grid<TGOOD_OP>::Columns addOnColumns()
{
    return {{{.name = "MINUS", .kind = ColumnKind::Button, .width = StepWidth}, "-"},
            nameColumn(),
            {{.name = "PLUS", .kind = ColumnKind::Button, .width = StepWidth}, "+"}};
}

std::vector<TGOOD_OP> offered(const KeyedList<TGOOD_OP>& options)
{
    std::vector<TGOOD_OP> inUse;
    std::ranges::copy_if(options, std::back_inserter(inUse),
                         [](const TGOOD_OP& option) { return option.DATA_STATUS == DataStatus::Normal; });
    // The view order is compared as a number, so 10 comes after 9; entries with the same number
    // keep their order in the menu.
    std::ranges::stable_sort(inUse, {}, [](const TGOOD_OP& option) { return toInt(option.VIEW_ORDER); });
    return inUse;
}

QLayout* captionedList(const QString& caption, const LayoutItems& list)
{
    return makeColumn(LayoutItems{makeLabel({}, caption, Look::Muted)} + list, Spacing / 4);
}

} // namespace

OptionsPanel::OptionsPanel(QWidget* parent)
    : QWidget(parent)
    , CTV_ADD_GOODS(makeNamed<OptionList>("CTV_ADD_GOODS", addOnColumns(), ListOptions))
{
    setObjectName("PNL_OPTION");
    m_heading->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    CTV_ADD_GOODS->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    QPushButton* closeButton = makeButton("cxButton18", "닫기");
    fill(this, makeColumn({makeRow({grow(m_heading), closeButton}), grow(makeRow({makeOptionBox(0), makeOptionBox(1)})),
                           grow(makeRow({makeOptionBox(2), makeOptionBox(3)})),
                           grow(captionedList("추가상품", {grow(CTV_ADD_GOODS)})),
                           makeRow({withWidth(m_minusButton, StepWidth), grow(CTE_GOOD_NAME),
                                    withWidth(m_plusButton, StepWidth)})}));

    onClick(closeButton, this, &OptionsPanel::closeWanted);
    onClick(m_minusButton, this, [this] { stepGoods(UnitStep::Remove); });
    onClick(m_plusButton, this, [this] { stepGoods(UnitStep::Add); });
    connectGuarded(CTV_ADD_GOODS, &GridView::buttonClicked, this, "CTV_ADD_GOODSCellClick", &OptionsPanel::stepAddOn);
    connectGuarded(CTV_ADD_GOODS, &GridView::recordActivated, this, "CTV_ADD_GOODSKeyDown",
                   [this](int record) { stepAddOn({.record = record, .column = Plus}); });
}

// Call it once for each index: it stores the list and its note in the arrays that the other
// methods go through. Index 0 gives CTV_OP1 and pnlOp1NoGoods.
LayoutItem OptionsPanel::makeOptionBox(int index)
{
    const QString number = QString::number(index + 1);
    OptionList* list = m_optionLists[index] =
        makeNamed<OptionList>("CTV_OP" + number, OptionList::Columns{nameColumn()}, ListOptions);
    QLabel* note = m_emptyNotes[index] =
        makeLabel("pnlOp" + number + "NoGoods", " 옵션" + number + "의 상품이 없습니다.", Look::Inset);
    note->setAlignment(Qt::AlignCenter);
    note->setEnabled(false);
    // List and note take turns being visible, so neither may claim a size of its own; otherwise
    // the boxes would differ with their content.
    for (QWidget* widget : QWidgetList{list, note})
        widget->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    connectGuarded(list, &GridView::focusedRecordChanged, this, "proc_Option_Click", &OptionsPanel::proc_Option_Click);
    return grow(captionedList(" 옵션" + number, {grow(list), grow(note)}));
}

void OptionsPanel::proc_Load_Option(const TGOODS_LIST& goods, PriceKind priceKind)
{
    m_goodsNo = goods.ST_GOODS_NO;
    m_goodsName = goods.GOODS_NAME;
    m_heading->setText(m_goodsName + "(" + GetGoodsPrice(priceKind, goods) + "원) 옵션");
    for (int i = 0; i < OptionCount; ++i) {
        m_optionLists[i]->setRecords(offered(*goods.optionList(i + 1)));
        const bool empty = m_optionLists[i]->recordCount() == 0;
        m_optionLists[i]->setVisible(!empty);
        m_emptyNotes[i]->setVisible(empty);
    }
    CTV_ADD_GOODS->setRecords(offered(goods.ADD));
    CTE_GOOD_NAME->setText(m_goodsName);
    // Goods with nothing but add-ons can be stepped at once; with entries in option list 1,
    // firstUnchosenOption gives 1 and the buttons wait for a choice.
    enableSteps(firstUnchosenOption() == 0);
}

void OptionsPanel::proc_Option_Click()
{
    QStringList names;
    for (const OptionList* list : m_optionLists) {
        if (const TGOOD_OP* option = list->focusedRecord())
            names.append(option->OPTION_NAME);
    }
    CTE_GOOD_NAME->setText(nameWithOptions(m_goodsName, names));
    // One choice is enough to enable the buttons; stepGoods names the list that is still open.
    enableSteps(true);
}

void OptionsPanel::stepGoods(UnitStep step)
{
    if (const int number = firstUnchosenOption())
        ShowMsgBox(QString("옵션%1이 선택되지 않았습니다.").arg(number));
    else
        emit unitWanted(step, choice());
}

void OptionsPanel::stepAddOn(const GridCell& cell)
{
    // Unlike stepGoods, this ignores the click without a message while an option is open.
    if (firstUnchosenOption() != 0)
        return;
    GoodsChoice addOn = choice();
    addOn.addOn = CTV_ADD_GOODS->record(cell.record).ST_GOODS_OP_NO;
    emit unitWanted(cell.column == Plus ? UnitStep::Add : UnitStep::Remove, addOn);
}

void OptionsPanel::enableSteps(bool enabled)
{
    m_minusButton->setEnabled(enabled);
    m_plusButton->setEnabled(enabled);
}

int OptionsPanel::firstUnchosenOption() const
{
    for (int i = 0; i < OptionCount; ++i) {
        // An empty list asks for no choice: with lists 1 and 3 filled and just 1 chosen, the
        // result is 3.
        if (m_optionLists[i]->recordCount() > 0 && !m_optionLists[i]->focusedRecord())
            return i + 1;
    }
    return 0;
}

GoodsChoice OptionsPanel::choice() const
{
    GoodsChoice choice{.goodsNo = m_goodsNo};
    for (int i = 0; i < OptionCount; ++i) {
        // A list without a focused record leaves its entry at the default, which keeps each option
        // at the index of its list.
        if (const TGOOD_OP* option = m_optionLists[i]->focusedRecord())
            choice.options[i] = option->ST_GOODS_OP_NO;
    }
    return choice;
}

} // namespace intake
