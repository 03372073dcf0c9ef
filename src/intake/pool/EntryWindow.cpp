#include "intake/pool/EntryWindow.h"

#include "widgets/Layouts.h"

namespace intake {

void EntryWindow::addFirstPages(QTabWidget* pageControl, const std::array<PageMaker, 4>& storesGroupsCustomerAddresses)
{
    const auto& [stores, groups, customer, addresses] = storesGroupsCustomerAddresses;
    addTab(pageControl, "storeSheet", "발주가맹점", stores);
    addTab(pageControl, "groupSheet", "발주배송그룹", groups);
    addTab(pageControl, "customerSheet", "고객정보", customer);
    addTab(pageControl, "addressSheet", "주소명칭", addresses);
}

void EntryWindow::deletePanels(QObject* pageControl)
{
    GB_CAL_CHARGE = false;
    pageControl->disconnect(this);
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

} // namespace intake
