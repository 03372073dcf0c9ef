#pragma once

#include "backoffice/common/StorePicker.h"
#include "backoffice/common/WordSearch.h"
#include "backoffice/goods/Host.h"
#include "backoffice/goods/catalogue/GoodsGrid.h"
#include "backoffice/goods/catalogue/HiddenMode.h"
#include "backoffice/goods/sheets/Sheet.h"

class TFRM_PROD_ADMIN_ADDGOODS;
class TFRM_PROD_ADMIN_GOODS;

namespace goods {

/// "상품관리": a store's goods, the popups that edit one of them, and the spreadsheets of them all.
class GoodsTab : public QWidget {
    Q_OBJECT

public:
    explicit GoodsTab(Host host);

private:
    using Upload = UploadResult (*)(const QString& storeCode, const Sheet& sheet);

    void watchLabel(QLabel* label, HiddenMode::Label meaning);
    void enableForStore();
    void loadStore();
    void showSelection();
    void proc_GoodsInfoChangeAfter(const GoodsKey& key);

    /// Shows the text and returns false while the editor is shown.
    bool checkEditorClosed(const QString& refusal) const;
    TFRM_PROD_ADMIN_GOODS& editor();
    void addGoods();
    void modifyGoods();
    void editAddOns();

    void exportGoods();
    void downloadOptions();
    void uploadGoods();
    void uploadOptions();

    /// Asks the upload's questions, each after the store's name, and for its file, runs it and shows its failures.
    /// Nothing when it did not run or the tab is gone.
    std::optional<UploadResult> runUpload(Upload upload, const QStringList& questions);

    Host m_host;
    backoffice::StorePicker* m_picker;
    GoodsGrid* cxGridProductGoods = new GoodsGrid;
    backoffice::WordSearch* m_search;
    QLabel* CLB_GOODS_SELECT_GRPNM = makeLabel("CLB_GOODS_SELECT_GRPNM", {}, Look::Heading);
    QPushButton* btnGoodsGoodsAdd = makeButton("btnGoodsGoodsAdd", "추가", Look::Primary, "plus-lg");
    QPushButton* btnGoodsAddGoodsAdmin = makeButton("btnGoodsAddGoodsAdmin", "추가상품관리");
    QPushButton* btnExcelAddGoods = makeButton("btnExcelAddGoods", "엑셀업로드\n(상품추가)", Look::Normal, "upload");
    QWidget* m_adminButtons = nullptr;
    HiddenMode m_hiddenMode;
    TFRM_PROD_ADMIN_GOODS* FRM_PROD_ADMIN_GOODS = nullptr;
    TFRM_PROD_ADMIN_ADDGOODS* FRM_PROD_ADMIN_ADDGOODS = nullptr;
};

} // namespace goods
