#pragma once

#include "intake/customer/Customer.h"

#include <QWidget>

class QTabWidget;
class Row;
template <typename Record>
class Grid;

namespace intake {

class CustomerForm;
struct CustomerRecord;

/// The defaults are those of the delivery window.
struct CustomerPageOptions {
    QString callType = "ADM1";
    /// With the goods history and the app button; without them the orders show their service.
    bool sellsGoods = true;
    QString payCaption = "베스토마이페이";
    QString appOrdersCaption = "어플\r\n주문횟수";
};

/// The side page "고객정보": who the customer is, the recent orders and the goods ordered before.
class CustomerPage : public QWidget {
    Q_OBJECT

public:
    explicit CustomerPage(const CustomerPageOptions& options = {}, QWidget* parent = nullptr);

    void reset();
    /// Words the app's labels for a restaurant or for an errand store; other kinds change nothing.
    void setShopType(const QString& shopType);

    /// Looks the number up and replaces all that the page shows. False, with nothing changed, when the number has no
    /// digits or no reply came. After true, go on with UsedAddressPanel::proc_Cust_Addr_List.
    bool proc_Cust_Search(const QString& storeCode, const QString& phone);
    void proc_Cust_Save(const QString& storeCode, const QString& phone);
    /// With the name and the memo as they stand in their fields.
    Customer customer() const;
    void showPastGoods();

signals:
    /// Answer with proc_Cust_Save.
    void saveRequested();
    void orderChosen(const ListedOrder& order);
    void goodsChosen(const PastGoods& goods);

private:
    void connectLists();
    void showRecord(const CustomerRecord& record);

    QString m_callType;
    // Made on the page, in the order of Tab, and the lists on their sheets.
    CustomerForm* m_form = nullptr;
    QTabWidget* m_lists = nullptr;
    Grid<Row>* CTV_CU_ORD = nullptr;
    Grid<PastGoods>* CTV_CUST_GOODS = nullptr;
};

} // namespace intake
