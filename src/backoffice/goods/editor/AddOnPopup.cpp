/*
 * Shows a store's other goods as rows to tick and sends the resulting choice of add-ons for one
 * item. proc_AddGoodsList has to run before save: it sets the key and records how each row stood
 * at first. After a successful save the popup closes and then emits goodsChanged.
 */
#include "backoffice/goods/editor/AddOnPopup.h"

#include "backoffice/common/Failures.h"
#include "backoffice/goods/Catalogue.h"
#include "core/Codes.h"
#include "core/Guard.h"
#include "core/fillers/GridHelpers.h"

#include <QPointer>

using namespace goods;

TFRM_PROD_ADMIN_ADDGOODS::TFRM_PROD_ADMIN_ADDGOODS(QWidget* parent)
    : Popup("추가상품", parent)
    , m_search(new backoffice::WordSearch("edtAddGoodsSearchText", "btnAddGoodsSearch", cxGridProductAddGoods,
                                          "ADG_ADDGOODS_GOODSNM"))
{
    setObjectName("FRM_PROD_ADMIN_ADDGOODS");
    QPushButton* saveButton = makeButton("btnAddGoodsSave", "저장", Look::Primary, "check-lg");
    QPushButton* btnClose = makeButton("btnClose", "닫기");
    setContent(makeColumn({makeRow({chkAddGoodsAll, Gap{}, grow(m_search)}), grow(cxGridProductAddGoods)}),
               {saveButton, btnClose});
    resize(440, 520);

    linkCheckAll(chkAddGoodsAll, cxGridProductAddGoods, "ADG_ADDGOODS_CHK");
    onClick(saveButton, this, &TFRM_PROD_ADMIN_ADDGOODS::save);
    onClick(btnClose, this, &QWidget::close);
}

Grid<TFRM_PROD_ADMIN_ADDGOODS::Candidate>* TFRM_PROD_ADMIN_ADDGOODS::makeGrid()
{
    const Grid<Candidate>::Columns columns{
        {{.name = "ADG_ADDGOODS_CHK", .kind = ColumnKind::Check, .width = 32, .editable = true}, &Candidate::ticked},
        {{.name = "ADG_ADDGOODS_GOODSNM", .caption = "상품명", .stretch = true}, &Candidate::name},
        {{.name = "ADG_ADDGOODS_GOODSNO", .caption = "추가상품NO", .width = 110}, &Candidate::number},
    };
    return makeNamed<Grid<Candidate>>("cxGridProductAddGoods", columns, GridOptions{.sortable = false});
}

void TFRM_PROD_ADMIN_ADDGOODS::proc_AddGoodsList(const GoodsKey& key)
{
    m_key = key;
    m_search->restart();
    chkAddGoodsAll->setChecked(false);
    // Cleared before the lookup, so that a store that is not loaded leaves an empty list and not
    // the rows of the item shown before.
    cxGridProductAddGoods->clear();
    const TST_LIST* store = loadedStore(key.storeCode);
    if (!store)
        return;

    const TGOODS_LIST* item = store->GOODS_LIST.find(key.goodsNo);
    std::vector<Candidate> candidates;
    for (const TGOODS_LIST& other : store->GOODS_LIST) {
        const TGOOD_OP* addOn = item ? item->ADD.find(other.ST_GOODS_NO) : nullptr;
        // An add-on marked as deleted counts as not offered, so its row starts unticked and can be
        // chosen again.
        const bool offered = addOn && addOn->DATA_STATUS != DataStatus::Deleted;
        if (isListed(other) && &other != item)
            candidates.push_back({other.ST_GOODS_NO, other.GOODS_NAME, offered, offered});
    }
    cxGridProductAddGoods->setRecords(std::move(candidates));
}

void TFRM_PROD_ADMIN_ADDGOODS::save()
{
    std::vector<AddOnChoice> choices;
    for (const Candidate& candidate : cxGridProductAddGoods->records()) {
        // A row ticked at first and now unticked is sent as false, which withdraws it. One that
        // was unticked at first and is unticked now is left out, even if it was ticked in between.
        if (candidate.ticked || candidate.tickedAtFirst)
            choices.push_back({candidate.number, candidate.ticked});
    }
    const QPointer alive(this);
    // A copy, because the recount below needs the key even when the popup has gone during the
    // request.
    const GoodsKey key = m_key;
    if (choices.empty() || !backoffice::sendAndTell(addOnsRequest(key, choices)).ok())
        return;

    proc_ChangeGoodsOptCnt(key.goodsNo, Recount::AddOns);
    if (alive) {
        close();
        emit goodsChanged(key);
    }
}
