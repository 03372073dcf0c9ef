#include "core/domain/OrderDetail.h"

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
