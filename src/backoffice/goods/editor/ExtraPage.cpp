/*
 * Shows an item's store offer, barcode, class, tax and stock, and gathers them into an ExtraInfo
 * once the barcode has passed its check. The list of subclasses follows the chosen class, both
 * when an item is loaded and when the operator picks another class. Saving is left to the owner,
 * which listens to saveClicked.
 */
#include "backoffice/goods/editor/ExtraPage.h"

#include "core/Guard.h"
#include "core/MessageBox.h"
#include "core/fillers/ComboFillers.h"
#include "core/text/Strings.h"

#include <QRegularExpression>

namespace goods {

bool isValidBarcode(const QString& text)
{
    // A sign, a fraction and outer blanks are allowed: "+7", "12." and ".5" match, 16 whole digits
    // or blanks alone do not. "-1" matches too, so the comparison below has to refuse it.
    static const QRegularExpression amount(R"(^\s*[+-]?(\d{1,15}(\.\d*)?|\.\d+)\s*$)");
    return text.isEmpty() || (amount.match(text).hasMatch() && text.toDouble() != -1);
}

ExtraPage::ExtraPage()
{
    QPushButton* saveButton = makeButton("btnGoodsExtraSave", "저장", Look::Primary, "check-lg");
    QLayout* form = makeForm({
        {"상품분류/구분", makeRow({grow(cbGoodsTypeCD), grow(cbGoodsDetailCD)})},
        {"과세여부", m_tax},
        {"재고관리여부", makeRow({grow(m_stockKept), grow(edtGoodsStockCnt)})},
        {m_barcodeLabel, edtGoodsBarcode},
    });
    fill(this, makeColumn({m_offer, form, Stretch{}, makeButtonRow({saveButton})}));
    FillCodeCombo(cbGoodsTypeCD, "C1", {}, CodeChoice::ActiveOnly);

    onClick(saveButton, this, &ExtraPage::saveClicked);
    connectGuarded(cbGoodsTypeCD, &CodeCombo::valueEdited, this, "cbGoodsTypeCDPropertiesChange",
                   &ExtraPage::fillSubclasses);
}

void ExtraPage::setGoods(const TGOODS_LIST* goods)
{
    m_offer->setOffer(goods ? storeOffer(*goods) : Offer());
    edtGoodsBarcode->setText(goods ? QString(goods->BARCODE) : QString());
    cbGoodsTypeCD->setValue(goods ? QString(goods->GOODS_TYPE_CD) : cbGoodsTypeCD->itemValue(0));
    // Has to come between the two values: the list is built from the class just set, and the
    // subclass is then chosen from that list.
    fillSubclasses();
    if (goods)
        cbGoodsDetailCD->setValue(goods->GOODS_DETAIL_CD);
    // A new item starts as taxed, without stock keeping and with a stock of 0.
    m_tax->setCode(goods ? goods->TAX_YN : "Y");
    m_stockKept->setCode(goods ? goods->STOCK_YN : "N");
    edtGoodsStockCnt->setValue(goods ? toInt64(goods->STOCK_CNT) : 0);
}

void ExtraPage::setLocked(bool locked)
{
    // The form locks its own fields but leaves its status open.
    m_offer->setLocked(locked);
    const std::initializer_list<QWidget*> fields{edtGoodsBarcode, cbGoodsTypeCD, cbGoodsDetailCD,
                                                 m_tax,           m_stockKept,   edtGoodsStockCnt};
    for (QWidget* field : fields)
        field->setDisabled(locked);
}

void ExtraPage::setBarcodeShown(bool shown)
{
    // Only the display changes; checkedInfo reads the barcode whether it is shown or not.
    m_barcodeLabel->setVisible(shown);
    edtGoodsBarcode->setVisible(shown);
}

std::optional<ExtraInfo> ExtraPage::checkedInfo() const
{
    const QString barcode = edtGoodsBarcode->committedText();
    if (!isValidBarcode(barcode)) {
        ShowMsgBox("바코드 값이 잘못되었습니다.");
        return std::nullopt;
    }
    return ExtraInfo{.offer = m_offer->offer(),
                     .barcode = barcode,
                     .goodsClass = cbGoodsTypeCD->value(),
                     .subclass = cbGoodsDetailCD->value(),
                     .stockKept = m_stockKept->code() == "Y",
                     .stock = edtGoodsStockCnt->value(),
                     .taxed = m_tax->code() == "Y"};
}

void ExtraPage::fillSubclasses()
{
    FillCodeCombo(cbGoodsDetailCD, "C2", cbGoodsTypeCD->value(), CodeChoice::ActiveOnly);
}

} // namespace goods
