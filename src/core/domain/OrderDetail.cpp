#include "core/domain/OrderDetail.h"

namespace {

constexpr qsizetype CustomerName = 73;
constexpr qsizetype GoodsLineNumber = 11;

} // namespace

RowLayout orderDetailLayout(qsizetype fieldCount)
{
    return RowLayout(fieldCount)
        .keyedBy(0, "Order No")
        .with(FieldForm::FreeText, {5, 12, 27, 28, 29, 54, 55, 57, 58, 62, 63, 64, 65, 66})
        .with(FieldForm::Code, {0, 4, 7, 38, 53, 68, 70})
        .with(FieldForm::CommonCode, {1, 2, 3, 35})
        .with(FieldForm::Phone, {6, 8, 71, 72})
        .with(FieldForm::DateTime, {11, 14, 15, 67})
        .with(FieldForm::Flag, {13, 34, 40, 60, 69})
        .with(FieldForm::Number, {25, 26, 30, 31, 32, 33, 36, 37, 39, 43, 44, 45, 50, 51, 56, 59});
}

const RowLayout& orderHeaderLayout()
{
    static const RowLayout layout = orderDetailLayout(CustomerName + 1).with(FieldForm::FreeText, {CustomerName});
    return layout;
}

const RowLayout& orderGoodsLayout()
{
    // The order number, the goods code, its name, the quantity, two prices and the price kind; then the options,
    // each a name, a price and a code, and the line's number among them.
    static const RowLayout layout = RowLayout(20)
                                        .keyedBy(GoodsLineNumber, "Line")
                                        .with(FieldForm::FreeText, {2, 7, 9, 14, 17})
                                        .with(FieldForm::Code, {0, 1, 12, 13, 16, 19})
                                        .with(FieldForm::Number, {3, 4, 5, 8, 10, GoodsLineNumber, 15, 18})
                                        .with(FieldForm::Flag, {6});
    return layout;
}

const RowLayout& orderAddOnLayout()
{
    // The number of its goods line, the goods code, the add-on's name, price and quantity, and the add-on's code.
    static const RowLayout layout = RowLayout(7)
                                        .keyedBy(0, "Line")
                                        .with(FieldForm::FreeText, {2})
                                        .with(FieldForm::Code, {1, 6})
                                        .with(FieldForm::Number, {0, 3, 4});
    return layout;
}
