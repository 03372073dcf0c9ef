/*
 * Loads a customer's earlier addresses into a floating list and copies one of them into the
 * destination's address fields. proc_Cust_Addr_List() fills the list and may apply the first entry
 * by itself, offerAt() shows it, and a click or activation applies the picked one. apply() emits
 * nothing itself, so both of its callers emit the destination's addressChanged() afterwards.
 */
#include "intake/customer/UsedAddressPanel.h"

#include "core/Guard.h"
#include "core/text/Strings.h"
#include "intake/address/AddressFields.h"
#include "intake/customer/CustomerRequests.h"
#include "widgets/Controls.h"
#include "widgets/grid/Grid.h"

namespace intake {
namespace {

constexpr int RowHeight = 40;
constexpr int ListWidth = 452;

Grid<UsedAddress>::Columns addressColumns()
{
    return {{{.name = "ADDRESS", .caption = "주소", .stretch = true, .lines = 2}, &UsedAddress::listText}};
}

} // namespace

UsedAddressPanel::UsedAddressPanel(AddressFields* destination, QWidget* host)
    : FloatingPanel("pnl_Cu_Old_Addr", host)
    , m_destination(destination)
    , CTV_CU_ADDR(makeNamed<Grid<UsedAddress>>("CTV_CU_ADDR", addressColumns(),
                                               GridOptions{.rowHeight = RowHeight, .headerHeight = 0}))
{
    QPushButton* closeButton = makeButton("cxButton14", "닫기");
    setContent("고객이용 주소내역", CTV_CU_ADDR, {closeButton});

    const auto choose = [this](int record) {
        hide();
        apply(CTV_CU_ADDR->record(record));
        emit addressChosen();
        emit m_destination->addressChanged();
    };
    onClick(closeButton, this, &QWidget::hide);
    connect(CTV_CU_ADDR, &GridView::recordActivated, this, choose);
    connect(CTV_CU_ADDR, &GridView::cellClicked, this, [choose](const GridCell& cell) { choose(cell.record); });
}

void UsedAddressPanel::reset()
{
    hide();
    CTV_CU_ADDR->clear();
}

void UsedAddressPanel::proc_Cust_Addr_List(const QString& storeCode, const QString& customerCode)
{
    reset();
    // A code that reads as zero stands for no known customer: the list has just been emptied and
    // no request goes out.
    if (toDouble(customerCode) == 0)
        return;
    const auto addresses = loadUsedAddresses(storeCode, customerCode);
    if (!addresses)
        return;

    CTV_CU_ADDR->setRecords(*addresses);
    // An empty longitude counts as no address yet, so a place already chosen is not overwritten.
    // addressChosen() stays silent here because the operator picked nothing.
    if (hasAddresses() && m_destination->address().position().longitude.isEmpty())
        apply(addresses->front());
    emit m_destination->addressChanged();
}

bool UsedAddressPanel::hasAddresses() const
{
    return CTV_CU_ADDR->recordCount() > 0;
}

void UsedAddressPanel::offerAt(const QWidget* anchor)
{
    // The grid has no header, so three records give 3 * 40 + 2 = 122 pixels.
    CTV_CU_ADDR->setFixedSize(ListWidth, CTV_CU_ADDR->recordCount() * RowHeight + 2);
    if (hasAddresses())
        showAt(anchor);
}

void UsedAddressPanel::apply(const UsedAddress& used)
{
    // Working on a copy of the whole address keeps the parts that are not set here.
    OrderAddress address = m_destination->address();
    address.setPlace(used.place);
    address.detail = used.detail;
    address.rememberedDetail.clear();
    m_destination->setAddress(address);
    m_destination->focusDetail();
}

} // namespace intake
