#pragma once

#include "backoffice/goods/editor/OfferForm.h"
#include "backoffice/goods/editor/RadioRow.h"

#include <optional>

namespace goods {

/// The editor's page "기본정보": status, name, the terms for delivery orders and the description.
class BasicPage : public QWidget {
    Q_OBJECT

public:
    BasicPage();

    /// Null for a new item.
    void setGoods(const TGOODS_LIST* goods);
    void setLocked(bool locked);

    /// Nothing when a field is wrong, which the operator has then been told.
    std::optional<BasicInfo> checkedInfo() const;

signals:
    void saveClicked();

private:
    RadioRow* m_status;
    TextEdit* edtGoodsNM = makeEdit("edtGoodsNM");
    OfferForm* m_offer = new OfferForm("Ord", "주문배달 설정");
    MemoEdit* edtGoodsDetail = makeMemo("edtGoodsDetail", 200);
};

} // namespace goods
