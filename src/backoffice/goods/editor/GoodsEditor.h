#pragma once

#include "backoffice/goods/Requests.h"
#include "widgets/Popup.h"

namespace goods {
class BasicPage;
class ExtraPage;
class OptionPage;
} // namespace goods

/// The popup in which one item is added or modified. Each of its three pages is saved by itself.
class TFRM_PROD_ADMIN_GOODS : public Popup {
    Q_OBJECT

public:
    explicit TFRM_PROD_ADMIN_GOODS(QWidget* parent);

    /// Shows its first page for the item, or for a new item of the store when that is null.
    void openFor(const QString& storeCode, const TGOODS_LIST* item);

signals:
    /// It is closing, and something was saved.
    void goodsChanged(const goods::GoodsKey& key);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void proc_GetMode(const TGOODS_LIST* item);
    void showLaterPages(bool shown);
    bool saveInfo(const Request& request);
    void saveBasics();
    void saveExtras();
    void saveOptions();

    QTabWidget* m_pages = makeTabs("pcGoods");
    goods::BasicPage* m_basics;
    goods::OptionPage* m_options;
    goods::ExtraPage* m_extras;
    goods::GoodsKey m_key;
    bool m_saved = false;
};
