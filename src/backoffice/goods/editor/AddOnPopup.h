#pragma once

#include "backoffice/common/WordSearch.h"
#include "backoffice/goods/Requests.h"
#include "widgets/Popup.h"
#include "widgets/grid/Grid.h"

/// The popup in which the goods that are offered along with an item are ticked.
class TFRM_PROD_ADMIN_ADDGOODS : public Popup {
    Q_OBJECT

public:
    explicit TFRM_PROD_ADMIN_ADDGOODS(QWidget* parent);

    /// Lists the store's other goods, with the item's add-ons ticked.
    void proc_AddGoodsList(const goods::GoodsKey& key);

signals:
    void goodsChanged(const goods::GoodsKey& key);

private:
    struct Candidate {
        QString number;
        QString name;
        bool ticked = false;
        bool tickedAtFirst = false;
    };

    static Grid<Candidate>* makeGrid();
    void save();

    Grid<Candidate>* cxGridProductAddGoods = makeGrid();
    QCheckBox* chkAddGoodsAll = makeCheckBox("chkAddGoodsAll", "전체");
    backoffice::WordSearch* m_search;
    goods::GoodsKey m_key;
};
