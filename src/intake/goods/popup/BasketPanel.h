#pragma once

#include "intake/goods/GoodsTree.h"
#include "intake/goods/popup/AmountKeypad.h"

namespace intake {

/// The part of an order that the popup edits.
struct Basket {
    GoodsLines lines;
    qint64 discount = 0;
    qint64 service = 0;
};

/// The popup's goods list with its buttons and totals. The basket must outlive it.
class BasketPanel : public QWidget {
    Q_OBJECT

public:
    explicit BasketPanel(Basket& basket, QWidget* parent = nullptr);

    /// Shows the basket again, its lines in the order of their numbers.
    void proc_CalcSum();

signals:
    void keypadWanted(const QString& title, qint64 value, const intake::AmountKeypad::Taker& take);

private:
    QPushButton* makeRowButton(const QString& name, const QString& caption, std::function<void(RowPlace)> action,
                               Look look = Look::Normal);
    QLayout* makeRowButtons();
    QLayout* makeTotals();
    void askUnitPrice(RowPlace place);
    void askQuantity(RowPlace place);
    void askDiscount();
    void askService();

    /// Changes the row if it is still there.
    void changeRow(const QString& key, const std::function<void(GoodsRow&)>& change);

    Basket& m_basket;
    GoodsTree* m_tree;
    MoneyEdit* edtGoodsSum = makeMoneyEdit("edtGoodsSum", {.readOnly = true});
    MoneyEdit* edtDiscountAmt = makeMoneyEdit("edtDiscountAmt", {.readOnly = true});
    MoneyEdit* edtServiceAmt = makeMoneyEdit("edtServiceAmt", {.readOnly = true});
    MoneyEdit* edtTotalSum = makeMoneyEdit("edtTotalSum", {.allowNegative = true, .readOnly = true});
};

} // namespace intake
