/*
 * Shows an item's basic fields and turns them back into a BasicInfo. The page sends nothing
 * itself: it emits saveClicked, and its owner then calls checkedInfo and makes the request.
 */
#include "backoffice/goods/editor/BasicPage.h"

#include "core/Codes.h"
#include "core/Guard.h"
#include "core/MessageBox.h"

namespace goods {

BasicPage::BasicPage()
    : m_status(new RadioRow({{"radGoodsStatusNormal", "정상", DataStatus::Normal},
                             {"radGoodsStatusStop", "정지", DataStatus::Stopped},
                             {"radGoodsStatusDelete", "삭제", DataStatus::Deleted}}))
{
    QPushButton* saveButton = makeButton("btnGoodsBaseSave", "저장", Look::Primary, "check-lg");
    fill(this, makeColumn({makeForm({{"상품상태", m_status}, {"상품명", edtGoodsNM}}), m_offer,
                           grow(makeForm({{"상품설명", grow(edtGoodsDetail)}})), makeButtonRow({saveButton})}));
    onClick(saveButton, this, &BasicPage::saveClicked);
}

void BasicPage::setGoods(const TGOODS_LIST* goods)
{
    constexpr int MaxNameLength = 66;
    const QString name = goods ? goods->GOODS_NAME : QString();
    // An uploaded name may be longer, and must not be cut by being shown.
    edtGoodsNM->setMaxLength(std::max<int>(MaxNameLength, name.size()));
    // Set only after the limit: a name of 70 characters raises that to 70, one of 10 leaves it at
    // 66.
    edtGoodsNM->setText(name);
    edtGoodsNM->setFocus();
    m_status->setCode(goods ? goods->DATA_STATUS : DataStatus::Normal);
    // A new item stays at Normal. setLocked leaves this field alone, so the status of a locked
    // item can still be changed.
    m_status->setEnabled(goods);
    m_offer->setOffer(goods ? deliveryOffer(*goods) : Offer());
    edtGoodsDetail->setPlainText(goods ? goods->GOODS_MEMO : QString());
}

void BasicPage::setLocked(bool locked)
{
    edtGoodsNM->setDisabled(locked);
    m_offer->setLocked(locked);
    edtGoodsDetail->setDisabled(locked);
}

std::optional<BasicInfo> BasicPage::checkedInfo() const
{
    // Only the name is trimmed, so a name of nothing but blanks is refused below, while the
    // description keeps its outer blanks.
    const BasicInfo info{edtGoodsNM->committedText().trimmed(), m_status->code(), m_offer->offer(),
                         edtGoodsDetail->committedText()};
    if (info.status.isEmpty())
        ShowMsgBox("상품상태를 선택하세요");
    else if (info.name.isEmpty())
        ShowMsgBox("상품명을 입력하세요.");
    else
        return info;
    return std::nullopt;
}

} // namespace goods
