#include "intake/pool/EntryWindow.h"

#include "widgets/Controls.h"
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

QFrame* EntryWindow::addDenseCard(QBoxLayout* box, const QString& name, const LayoutItem& content, int stretch)
{
    auto* card = makeNamed<QFrame>(name);
    setLook(card, Look::Card);
    box->addWidget(card, stretch);
    fill(card, content);
    card->layout()->setContentsMargins(Spacing * 3 / 2, Spacing, Spacing * 3 / 2, Spacing);
    return card;
}

void EntryWindow::deletePanels(QObject* pageControl)
{
    GB_CAL_CHARGE = false;
    pageControl->disconnect(this);
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

} // namespace intake
