#pragma once

#include "backoffice/goods/Requests.h"
#include "widgets/grid/Grid.h"

namespace goods {

struct GoodsRow {
    int position = 0;
    QString number;
    QString name;
    QString status;
    Offer offer;
};

/// The list of a store's goods with their terms for delivery orders.
class GoodsGrid : public Grid<GoodsRow> {
public:
    enum class GoodsNumbers { Omit, Include };

    GoodsGrid();

    void proc_Load_Goods(const KeyedList<TGOODS_LIST>& goodsList);

    /// Rewrites the item's row, appends one, or removes it when the item is deleted.
    void proc_SetGoodsRow(const TGOODS_LIST& goods);

    /// Asks for a file and writes the rows there without their statuses, which leaves the columns of the goods upload.
    void exportRows(const QString& proposedName, GoodsNumbers numbers) const;
};

} // namespace goods
