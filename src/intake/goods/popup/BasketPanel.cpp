#include "intake/goods/popup/BasketPanel.h"

#include "core/Guard.h"
#include "core/text/Formats.h"
#include "widgets/EventHook.h"
#include "widgets/Layouts.h"

#include <algorithm>

namespace intake {
namespace {

constexpr int RowButtonHeight = 40;
constexpr int ArrowWidth = 52;

} // namespace

BasketPanel::BasketPanel(Basket& basket, QWidget* parent)
    : QWidget(parent)
    , m_basket(basket)
    , m_tree(new GoodsTree(basket.lines, GoodsTree::Mode::ReadOnly))
{
    const auto makeArrow = [this](const QString& name, const QString& caption, int rows) {
        QPushButton* button = withWidth(makeButton(name, caption), ArrowWidth);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
        onClick(button, this, [this, rows] { m_tree->moveFocus(rows); });
        return grow(button);
    };
    QLayout* arrows =
        makeColumn({makeArrow("btnGoodsUp", "위", -1), makeArrow("btnGoodsDown", "아래", 1)}, Spacing / 2);
    fill(this, makeColumn({grow(makeRow({grow(m_tree), arrows}, Spacing / 2)), makeRowButtons(), makeTotals()}));
}

QPushButton* BasketPanel::makeRowButton(const QString& name, const QString& caption,
                                        std::function<void(RowPlace)> action, Look look)
{
    QPushButton* button = makeButton(name, caption, look);
    button->setFixedHeight(RowButtonHeight);
    onClick(button, this, [this, action = std::move(action)] {
        if (const auto place = m_tree->focusedPlace()) {
            action(*place);
            proc_CalcSum();
        }
    });
    return button;
}

QLayout* BasketPanel::makeRowButtons()
{
    const LayoutItems buttons{
        makeRowButton("cxButton6", "단가", std::bind_front(&BasketPanel::askUnitPrice, this)),
        makeRowButton("cxButton1", "수량", std::bind_front(&BasketPanel::askQuantity, this)),
        makeRowButton("btnAddGoods", "+", [this](RowPlace place) { ++rowAt(m_basket.lines, place).quantity; }),
        makeRowButton("btnMinusGoods", "-", std::bind_front(lowerQuantity, std::ref(m_basket.lines))),
        makeRowButton("btnDeleteGoods", "삭제", std::bind_front(removeRow, std::ref(m_basket.lines)), Look::Danger)};
    return makeTiles(static_cast<int>(buttons.size()), buttons);
}

QLayout* BasketPanel::makeTotals()
{
    const auto editable = [this](MoneyEdit* edit, const QString& buttonName, void (BasketPanel::*ask)()) {
        QPushButton* button = makeButton(buttonName, "수정");
        onClick(button, this, ask);
        onEvent(edit, QEvent::MouseButtonRelease, [button] { button->click(); });
        return makeRow({grow(edit), button}, Spacing / 2);
    };
    setLook(edtTotalSum, Look::Figure);
    for (MoneyEdit* edit : {edtGoodsSum, edtDiscountAmt, edtServiceAmt, edtTotalSum})
        edit->setFocusPolicy(Qt::NoFocus);
    return makeForm(
        {{"할인가", editable(edtDiscountAmt, "cxButton4", &BasketPanel::askDiscount), "상품합계", edtGoodsSum},
         {"봉사료", editable(edtServiceAmt, "cxButton2", &BasketPanel::askService), "받을금액", edtTotalSum}});
}

void BasketPanel::proc_CalcSum()
{
    std::ranges::stable_sort(m_basket.lines, {}, &GoodsLine::lineNo);
    m_tree->refresh();
    const qint64 goods = goodsTotal(m_basket.lines);
    edtGoodsSum->setValue(goods);
    edtDiscountAmt->setValue(m_basket.discount);
    edtServiceAmt->setValue(m_basket.service);
    edtTotalSum->setValue(amountOf(static_cast<AmountSum>(goods) - m_basket.discount + m_basket.service));
}

void BasketPanel::askUnitPrice(RowPlace place)
{
    const auto take = [this, key = keyOfRow(m_basket.lines, place)](qint64 value) {
        changeRow(key, [value](GoodsRow& row) { row.unitPrice = value; });
        return QString();
    };
    emit keypadWanted("단가", rowAt(m_basket.lines, place).unitPrice, take);
}

void BasketPanel::askQuantity(RowPlace place)
{
    const auto take = [this, key = keyOfRow(m_basket.lines, place)](qint64 value) -> QString {
        if (value <= 0)
            return "상품수량은 0보다 커야합니다.";
        if (value > MaxQuantity)
            return "상품수량은 최대 99개 입니다.";
        changeRow(key, [value](GoodsRow& row) { row.quantity = static_cast<int>(value); });
        return {};
    };
    emit keypadWanted("수량", rowAt(m_basket.lines, place).quantity, take);
}

void BasketPanel::askDiscount()
{
    emit keypadWanted("할인가", m_basket.discount, [this](qint64 value) -> QString {
        if (value > static_cast<AmountSum>(goodsTotal(m_basket.lines)) + m_basket.service)
            return "할인가격은 상품과 서비스금액의 합보다 클 수 없습니다.";
        m_basket.discount = value;
        proc_CalcSum();
        return {};
    });
}

void BasketPanel::askService()
{
    emit keypadWanted("봉사료", m_basket.service, [this](qint64 value) {
        m_basket.service = value;
        proc_CalcSum();
        return QString();
    });
}

void BasketPanel::changeRow(const QString& key, const std::function<void(GoodsRow&)>& change)
{
    if (const auto place = placeOfRow(m_basket.lines, key))
        change(rowAt(m_basket.lines, *place));
    proc_CalcSum();
}

} // namespace intake
