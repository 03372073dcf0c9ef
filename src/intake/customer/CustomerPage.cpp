#include "intake/customer/CustomerPage.h"

#include "core/Codes.h"
#include "core/Guard.h"
#include "core/MessageBox.h"
#include "core/domain/Addresses.h"
#include "core/request/Actions.h"
#include "core/request/RowGrid.h"
#include "core/text/Language.h"
#include "intake/RowColumns.h"
#include "intake/customer/CustomerForm.h"
#include "intake/customer/CustomerRequests.h"
#include "session/CodeTables.h"
#include "widgets/Layouts.h"

#include <QTabWidget>

namespace intake {
namespace {

constexpr QRgb TodaysOrderColor = qRgb(177, 100, 255);
constexpr GridOptions ListOptions{.rowHeight = 40, .headerHeight = 40, .sortable = false, .movableColumns = false};

RowGrid::Columns orderColumns()
{
    using Field = CustomerOrderField;
    using enum ColumnKind;
    const auto destination = [](const Row& row) {
        return MakeAddrName(row.value(Field::LotAddress), row.value(Field::RoadAddress));
    };
    return {
        {{.name = "CCO_ORD_DATE", .caption = "접수\r\n시간", .width = 48, .alignment = Qt::AlignHCenter, .lines = 2},
         TimeColumn{Field::ReceivedAt, TimeFormat::DayOverTime}},
        {{.name = "CCO_ORD_STATUS_CD", .caption = "상태", .kind = Code, .width = 44}, RowField{Field::Status}},
        {{.name = "CCO_ORD_PATH_CD", .caption = "발주경로", .kind = Code, .width = 64, .lines = 2},
         RowField{Field::Path}},
        {{.name = "CCO_ORD_TYPE_CD", .caption = "서비스", .kind = Code, .width = 52, .lines = 2},
         RowField{Field::Service}},
        {{.name = "CCO_EA_ADDR_FULL", .caption = "도착지", .width = 80, .stretch = true, .lines = 2}, destination},
        {{.name = "CCO_ORD_AMT", .caption = "결제금액", .kind = Amount, .width = 66}, RowField{Field::Amount}},
        {{.name = "CCO_CTH_WK_NAME", .caption = "배송원명", .width = 64}, RowField{Field::RiderName}},
        {{.name = "CCO_CTH_WK_TEL", .caption = "배송원연락처", .width = 106}, PhoneColumn{Field::RiderPhone}},
        {{.name = "RECEIVED_AT", .caption = "접수시간2", .visibility = ColumnVisibility::Never},
         RowField{Field::ReceivedAt}},
    };
}

Grid<PastGoods>::Columns goodsColumns()
{
    using enum ColumnKind;
    return {
        {{.name = "NAME", .caption = "상품명(옵션)", .stretch = true, .lines = 2}, &PastGoods::name},
        {{.name = "COUNT", .caption = "누적갯수", .kind = Amount, .width = 72}, &PastGoods::count},
        {{.name = "PRICE", .caption = "상품가격", .kind = Amount}, &PastGoods::price},
    };
}

} // namespace

CustomerPage::CustomerPage(const CustomerPageOptions& options, QWidget* parent)
    : QWidget(parent)
    , m_callType(options.callType)
{
    // Each part joins the page before it is filled, in the order of Tab, so that the style sheet restyles it once.
    QLabel* heading = makeLabel({}, "고객정보", Look::Heading);
    QPushButton* saveButton = makeButton("cxButton19", "저장", Look::Secondary, "check-lg");
    for (QWidget* part : {static_cast<QWidget*>(heading), static_cast<QWidget*>(saveButton)})
        part->setParent(this);
    m_form = new CustomerForm(options, this);
    m_lists = makeTabs("cxPageControl3");
    m_lists->setParent(this);
    addTab(m_lists, {}, "주문내역", [this](QWidget* sheet) {
        return CTV_CU_ORD = makeNamed<RowGrid>("CTV_CU_ORD", orderColumns(), ListOptions, sheet);
    });
    CTV_CU_ORD->setColumnVisible("CCO_ORD_TYPE_CD", !options.sellsGoods);
    CTV_CU_ORD->sortBy("RECEIVED_AT", Qt::DescendingOrder);
    CTV_CU_ORD->setRowStyle(
        [](const Row& order) { return isOfToday(order) ? CellStyle{.background = TodaysOrderColor} : CellStyle(); });
    if (options.sellsGoods) {
        addTab(m_lists, {}, "상품내역", [this](QWidget* sheet) {
            return CTV_CUST_GOODS = makeNamed<Grid<PastGoods>>("CTV_CUST_GOODS", goodsColumns(), ListOptions, sheet);
        });
    }
    fill(this, makeColumn({makeRow({grow(heading), saveButton}), m_form, grow(m_lists)}));
    onClick(saveButton, this, &CustomerPage::saveRequested);
    connectLists();
}

void CustomerPage::connectLists()
{
    const auto open = [this](int record) {
        if (const auto order = orderToOpen(CTV_CU_ORD->record(record)))
            emit orderChosen(*order);
    };
    connect(CTV_CU_ORD, &GridView::recordActivated, this, open);
    connect(CTV_CU_ORD, &GridView::cellDoubleClicked, this, [open](const GridCell& cell) {
        if (!cell.modifiers.testFlag(Qt::ControlModifier))
            open(cell.record);
    });
    if (!CTV_CUST_GOODS)
        return;

    const auto reorder = [this](int record) { emit goodsChosen(PastGoods(CTV_CUST_GOODS->record(record))); };
    connect(CTV_CUST_GOODS, &GridView::recordActivated, this, reorder);
    connect(CTV_CUST_GOODS, &GridView::cellClicked, this, [this, reorder](const GridCell& cell) {
        if (cell.column == CTV_CUST_GOODS->columnIndex("NAME"))
            reorder(cell.record);
    });
}

void CustomerPage::reset()
{
    showRecord({});
}

void CustomerPage::setShopType(const QString& shopType)
{
    if (shopType == ShopType::Delivery)
        m_form->setAppCaptions("베스토어플회원", "어플인증일자");
    else if (ShopType::isDeliveryKind(shopType))
        m_form->setAppCaptions("칼딤회원", "성인인증일자");
}

bool CustomerPage::proc_Cust_Search(const QString& storeCode, const QString& phone)
{
    const auto record = lookUpCustomer(storeCode, phone, m_callType);
    if (!record)
        return false;
    CTV_CU_ORD->setCodes("CCO_ORD_STATUS_CD", session::CCB_O2);
    CTV_CU_ORD->setCodes("CCO_ORD_PATH_CD", session::CCB_O3);
    CTV_CU_ORD->setCodes("CCO_ORD_TYPE_CD", session::CCB_O1);
    showRecord(*record);
    return true;
}

void CustomerPage::showRecord(const CustomerRecord& record)
{
    m_form->setCustomer(record.customer);
    CTV_CU_ORD->setRecords(record.orders);
    if (CTV_CUST_GOODS)
        CTV_CUST_GOODS->setRecords(record.goods);
    m_lists->setCurrentIndex(0);
}

void CustomerPage::proc_Cust_Save(const QString& storeCode, const QString& phone)
{
    const Request request = customerSaveRequest(storeCode, phone, customer());
    guarded(request.id, [&] {
        if (sendOrExplain(request, LAN_FAILED + "\n").ok())
            ShowMsgBox(LAN_SAVED);
    });
}

Customer CustomerPage::customer() const
{
    return m_form->customer();
}

void CustomerPage::showPastGoods()
{
    m_lists->setCurrentIndex(m_lists->count() - 1);
}

} // namespace intake
