#pragma once

#include "backoffice/goods/editor/OfferForm.h"
#include "backoffice/goods/editor/RadioRow.h"

#include <optional>

namespace goods {

/// Whether the text is empty or an amount of at most 15 whole digits other than -1.
bool isValidBarcode(const QString& text);

/// The editor's page "추가": the terms for sale in the store, barcode, class, tax and stock.
class ExtraPage : public QWidget {
    Q_OBJECT

public:
    ExtraPage();

    /// Null for a new item.
    void setGoods(const TGOODS_LIST* goods);
    void setLocked(bool locked);
    void setBarcodeShown(bool shown);

    /// Nothing when a field is wrong, which the operator has then been told.
    std::optional<ExtraInfo> checkedInfo() const;

signals:
    void saveClicked();

private:
    void fillSubclasses();

    OfferForm* m_offer = new OfferForm("Sell", "매장판매 설정");
    QLabel* m_barcodeLabel = makeLabel({}, "바코드", Look::Muted);
    TextEdit* edtGoodsBarcode = makeEdit("edtGoodsBarcode", {.maxLength = 20});
    CodeCombo* cbGoodsTypeCD = makeCodeCombo("cbGoodsTypeCD");
    CodeCombo* cbGoodsDetailCD = makeCodeCombo("cbGoodsDetailCD");
    RadioRow* m_tax = new RadioRow({{"radGoodsTaxY", "과세", "Y"}, {"radGoodsTaxN", "비과세", "N"}});
    RadioRow* m_stockKept = new RadioRow({{"radGoodsStockY", "사용", "Y"}, {"radGoodsStockN", "미사용", "N"}});
    MoneyEdit* edtGoodsStockCnt = makePriceEdit("edtGoodsStockCnt", 7);
};

} // namespace goods
