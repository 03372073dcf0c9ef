#include "backoffice/goods/catalogue/GoodsGrid.h"

#include "backoffice/goods/Catalogue.h"
#include "core/Codes.h"
#include "core/text/Times.h"
#include "session/Export.h"

namespace goods {
namespace {

QString statusName(const QStringList& names, const QString& code)
{
    return names.value(toInt(code, 1), code);
}

/// The two halves of the digits, each formatted, joined by "~".
QString rangeText(const QString& digits, int halfLength, QString (*format)(const QString&))
{
    return digits.isEmpty() ? QString() : format(digits.left(halfLength)) + "~" + format(digits.mid(halfLength));
}

GridField<GoodsRow> amountColumn(const QString& name, const QString& caption, int width, QString Offer::*field)
{
    return {{.name = name, .caption = caption, .kind = ColumnKind::Amount, .width = width, .stretch = true},
            [field](const GoodsRow& row) { return toDouble(row.offer.*field); }};
}

GridField<GoodsRow> centredColumn(const QString& name, const QString& caption, int width,
                                  QString (*text)(const GoodsRow&))
{
    return {{.name = name, .caption = caption, .width = width, .stretch = true, .alignment = Qt::AlignCenter}, text};
}

Grid<GoodsRow>::Columns goodsColumns()
{
    return {
        {{.name = "GDS_GOODS_VIEW_NO", .caption = "순번", .kind = ColumnKind::Number, .width = 48},
         &GoodsRow::position},
        {{.name = "GDS_GOODS_NAME", .caption = "상품명", .width = 150, .stretch = true}, &GoodsRow::name},
        {{.name = "GDS_GOODS_NO", .caption = "상품번호", .visibility = ColumnVisibility::Hidden}, &GoodsRow::number},
        centredColumn("GDS_GOODS_STATUS_NM", "상품상태", 68,
                      [](const GoodsRow& row) { return statusName(ST_STATUS_NAME, row.status); }),
        centredColumn("GDS_GOODS_ORD_STATUS_NM", "주문배달상태", 92,
                      [](const GoodsRow& row) { return statusName(USE_STATUS_NAME, row.offer.status); }),
        amountColumn("GDS_GOODS_ORD_AMT", "주문배달가격", 92, &Offer::price),
        amountColumn("GDS_GOODS_ORD_DIS_AMT", "주문배달할인가", 104, &Offer::discountPrice),
        centredColumn("GDS_GOODS_ORD_DIS_DATE", "주문배달 할인기간", 164,
                      [](const GoodsRow& row) { return rangeText(row.offer.period, 8, YmdToDate); }),
        centredColumn("GDS_GOODS_ORD_DIS_TIME", "주문배달 할인시간", 118,
                      [](const GoodsRow& row) { return rangeText(row.offer.hours, 4, FormatHhmm); }),
        amountColumn("GDS_GOODS_ORD_LIMIT_DAY", "주문배달 1일 제한", 118, &Offer::dayLimit),
        amountColumn("GDS_GOODS_ORD_LIMIT_ONCE", "주문배달 1회 제한", 118, &Offer::orderLimit),
    };
}

GoodsRow rowOf(const TGOODS_LIST& goods, int position)
{
    return {position, goods.ST_GOODS_NO, goods.GOODS_NAME, goods.DATA_STATUS, deliveryOffer(goods)};
}

} // namespace

GoodsGrid::GoodsGrid()
    : Grid(goodsColumns())
{
    setObjectName("cxGridProductGoods");
    setKey(&GoodsRow::number);
}

void GoodsGrid::proc_Load_Goods(const KeyedList<TGOODS_LIST>& goodsList)
{
    std::vector<GoodsRow> rows;
    for (const TGOODS_LIST& goods : goodsList) {
        if (isListed(goods))
            rows.push_back(rowOf(goods, std::ssize(rows)));
    }
    focusRecord(-1);
    setRecords(std::move(rows));
}

void GoodsGrid::proc_SetGoodsRow(const TGOODS_LIST& goods)
{
    const int index = indexOf(goods.ST_GOODS_NO);
    if (!isListed(goods))
        remove(index);
    else if (index < 0)
        append(rowOf(goods, recordCount()));
    else
        replace(index, rowOf(goods, index));
}

void GoodsGrid::exportRows(const QString& proposedName, GoodsNumbers numbers) const
{
    GoodsGrid sheet;
    for (const int index : shownRecords())
        sheet.append(record(index));
    sheet.setColumnVisible("GDS_GOODS_STATUS_NM", false);
    sheet.setColumnVisible("GDS_GOODS_ORD_STATUS_NM", false);
    sheet.setColumnVisible("GDS_GOODS_NO", numbers == GoodsNumbers::Include);
    session::exportAndOpen(sheet, proposedName, {}, session::FileNaming::Cleaned);
}

} // namespace goods
