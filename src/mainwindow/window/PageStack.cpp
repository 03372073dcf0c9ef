#include "mainwindow/window/PageStack.h"

#include "core/SessionState.h"

#include <algorithm>

namespace shell {
namespace {

struct Entry {
    Page page;
    const char* formName;
    TopButton button;
};

constexpr Entry Entries[] = {
    {Page::Home, "FRM_CHR_MAIN", TopButton::Home},
    {Page::Intake, "FRM_ACP", TopButton::Intake},
    {Page::Board, "FRM_ORD", TopButton::Board},
    {Page::PastOrders, "FRM_ORD_OLD", TopButton::PastOrders},
    {Page::Goods, "FRM_PRODUCT", TopButton::Goods},
    {Page::Settings, "FRM_CONFIG", TopButton::Settings},
    {Page::Settlement, "FRM_CALCULATE", TopButton::Settlement},
    {Page::Staff, "FRM_PEOPLE_NEW", TopButton::Staff},
    {Page::StoreInfo, "FRM_STOREINFO", TopButton::StoreInfo},
    {Page::Statistics, "FRM_STATISTICS", TopButton::Statistics},
};

const Entry& entryOf(Page page)
{
    return *std::ranges::find(Entries, page, &Entry::page);
}

} // namespace

TopButton buttonOf(Page page)
{
    return entryOf(page).button;
}

std::optional<Page> activePage()
{
    for (const Entry& entry : Entries) {
        if (GS_ACTIVE_FORM == entry.formName)
            return entry.page;
    }
    return std::nullopt;
}

void PageStack::dock(Page page, QWidget& widget)
{
    widget.setObjectName(entryOf(page).formName);
    m_pages[page] = &widget;
    addWidget(&widget);
}

void PageStack::dockOnFirstUse(Page page, Factory create)
{
    m_factories[page] = std::move(create);
}

QWidget* PageStack::find(Page page) const
{
    return m_pages.contains(page) ? m_pages.at(page) : nullptr;
}

void PageStack::bringToFront(Page page)
{
    // The factory is out of the table while it runs, so that a box which it shows cannot lead to a second page.
    if (auto factory = m_factories.extract(page)) {
        auto created = factory.mapped()();
        dock(page, *created);
        m_created[page] = std::move(created);
    }
    if (QWidget* widget = find(page)) {
        GS_ACTIVE_FORM = entryOf(page).formName;
        setCurrentWidget(widget);
        emit broughtToFront(page);
    }
}

void PageStack::proc_SubFormClose()
{
    m_pages.clear();
    m_created.clear();
}

} // namespace shell
