#include "orderboard/grid/OrderGrid.h"

#include "core/records/SettingFlag.h"
#include "core/records/User.h"
#include "orderboard/grid/OrderStyles.h"
#include "orderboard/grid/SavedLayout.h"
#include "orderboard/grid/StatusColors.h"
#include "orderboard/order/LiveMinutes.h"
#include "session/CodeTables.h"
#include "session/Events.h"

#include <algorithm>
#include <utility>

namespace board {
namespace {

constexpr int CheckColumn = 0;
constexpr int CheckColumnWidth = 25;

} // namespace

OrderGrid::OrderGrid(const QString& name, const OrderColumns& columns, QString layoutSection)
    : Grid(columns, {.filterButtons = true, .findPanel = true})
    , m_layoutSection(std::move(layoutSection))
{
    setObjectName(name);
    setKey([](const OrderRecord& record) { return record.order.number(); });
    setRowStyle([](const OrderRecord& record) { return rowStyleOf(record.order); });
    setRecordFilter([this](const OrderRecord& record) { return m_filter.acceptsBesidesSearch(record.order); });
    setRecordSearch([this](const OrderRecord& record) {
        return m_filter.matchesSearch(record.order, record.searched, m_searchedPart);
    });
    sortBy(columnName("ORD_NO2"), Qt::DescendingOrder);
    takeCodeTables();

    const auto proc_Save_Grid = [this] { saveLayout(*this, m_layoutSection); };
    connect(this, &GridView::columnMoved, this, proc_Save_Grid);
    connect(this, &GridView::columnResized, this, proc_Save_Grid);
    connect(&statusColors(), &StatusColors::changed, this, &GridView::restyle);
    // Whatever the operator does on the grid outweighs where he stood before a reload, also on the row that the
    // reload focused.
    connect(this, &GridView::userInput, this, [this] { m_positionBeforeReload.reset(); });
    connect(&session::events(), &session::Events::codesLoaded, this, &OrderGrid::takeCodeTables);
}

std::optional<Order> OrderGrid::focusedOrder() const
{
    const OrderRecord* focused = focusedRecord();
    return focused ? std::optional(focused->order) : std::nullopt;
}

void OrderGrid::apply(const OrderChanges& changes, Place place)
{
    const Position position = m_reload ? m_positionBeforeReload.value_or(Position()) : positionFor(place);
    {
        const Update update(*this);
        if (changes.cleared) {
            clear();
            m_awaitingAnswer.clear();
            m_markedUnconfirmed.clear();
            // The grid is filled anew: its records are written in one go, without growing step by step.
            reserve(static_cast<int>(std::ranges::count(changes.list, place, &OrderChange::place)));
        }
        QSet<QString> gone;
        for (const OrderChange& change : changes.list) {
            if (change.place == place) {
                write(change.order);
                gone.remove(change.order.number());
            } else if (change.placeBefore == place) {
                gone.insert(change.order.number());
            }
        }
        m_awaitingAnswer.subtract(gone);
        m_markedUnconfirmed.subtract(gone);
        removeKeys(gone);
    }
    m_reload.reset();
    // A reload that broke off holds part of the day: the order focused before it may come with the next whole one.
    if (changes.cleared && !changes.brokeOff && m_positionBeforeReload) {
        const QString focused = std::exchange(m_positionBeforeReload, std::nullopt)->focused;
        if (const int index = focused.isEmpty() ? -1 : indexOf(focused); index >= 0 && index != focusedRecordIndex())
            focusRecord(index);
    }
    if (position.hadFocus && focusedRecordIndex() < 0 && shownCount() > 0)
        focusRecord(shownRecords().front());
    if (place == Place::Live && SettingFlag::isOn(USER_SET.ORDER_FOCUS_VIEW))
        scrollByRows(position.top - topRow());
}

void OrderGrid::unfocus()
{
    if (m_positionBeforeReload)
        m_positionBeforeReload = Position{.top = m_positionBeforeReload->top};
    focusRecord(-1);
}

void OrderGrid::dropForReload(Place place)
{
    if (!m_reload) {
        if (!m_positionBeforeReload)
            m_positionBeforeReload = positionFor(place);
        m_reload.emplace(*this);
    }
    clear();
    m_awaitingAnswer.clear();
    m_markedUnconfirmed.clear();
}

OrderGrid::Position OrderGrid::positionFor(Place place) const
{
    const bool keepsPosition = place == Place::Live && SettingFlag::isOn(USER_SET.ORDER_FOCUS_VIEW);
    const OrderRecord* focused = focusedRecord();
    return {.hadFocus = place == Place::Live && focused,
            .focused = focused ? QString(focused->order.number()) : QString(),
            .top = keepsPosition ? topRow() : 0};
}

void OrderGrid::setOrderFilter(const OrderFilter& filter)
{
    const OrderFilter before = std::exchange(m_filter, filter);
    m_searchedPart = CharacterSet::Part(m_filter.search.text);
    if (filter.differsInSearchOnly(before))
        research();
    else if (filter != before)
        refilter();
}

void OrderGrid::refilterByTheClock()
{
    if (m_filter.readsClock() || hasFilters())
        refilter();
}

void OrderGrid::refreshMinutes()
{
    refilterByTheClock();
    timePassed();
    restyleByTheClock();
}

void OrderGrid::restyleByTheClock()
{
    for (const QString& number : std::as_const(m_awaitingAnswer)) {
        const int index = indexOf(number);
        const bool marked = index >= 0 && isMarkedUnconfirmed(record(index).order);
        if (marked == m_markedUnconfirmed.contains(number))
            continue;
        if (marked)
            m_markedUnconfirmed.insert(number);
        else
            m_markedUnconfirmed.remove(number);
        if (index >= 0)
            restyleRecord(index);
    }
}

void OrderGrid::proc_Load_Grid()
{
    applyColumnChoice(*this);
    loadLayout(*this, m_layoutSection);
    moveColumn(CheckColumn, 0);
    setColumnWidth(CheckColumn, CheckColumnWidth);
}

void OrderGrid::setCheckColumnVisible(bool visible)
{
    setColumnVisible(CheckColumn, visible);
}

void OrderGrid::setTicked(const QString& orderNumber, bool ticked)
{
    if (const int index = indexOf(orderNumber); index >= 0)
        setValue(index, CheckColumn, ticked);
}

void OrderGrid::setPaymentText(const QString& text)
{
    setFooterText(columnName("ADDR4"), text);
}

bool OrderGrid::showsUnconfirmedAppOrder() const
{
    return std::ranges::any_of(m_awaitingAnswer, [this](const QString& number) {
        const int index = indexOf(number);
        return index >= 0 && isRecordShown(index) && record(index).order.isUnconfirmedAppOrder();
    });
}

void OrderGrid::takeCodeTables()
{
    using namespace session;
    const std::pair<const char*, const CodeTable&> tables[] = {
        {"TYPE_CD", CCB_O1},          {"STATUS_CD", CCB_O2},    {"ORD_PATH_CD", CCB_O3},  {"ST_DVRY_TYPE_CD", CCB_O8},
        {"CTH_DVRY_TYPE_CD", CCB_O8}, {"DRVY_TYPE_CD", CCB_O8}, {"DVRY_TYPE_CD", CCB_O8}, {"VAN_TYPE_CD", CCB_VAN},
    };
    // A grid has the ordering group's column in one of its two spellings.
    for (const auto& [suffix, codes] : tables) {
        if (const int column = columnIndex(columnName(suffix)); column >= 0)
            setCodes(column, codes);
    }
}

void OrderGrid::write(const Order& order)
{
    if (order.awaitsStoreAnswer())
        m_awaitingAnswer.insert(order.number());
    else
        m_awaitingAnswer.remove(order.number());
    // A written record is painted anew in any case.
    if (isMarkedUnconfirmed(order))
        m_markedUnconfirmed.insert(order.number());
    else
        m_markedUnconfirmed.remove(order.number());
    const int index = indexOf(order.number());
    if (index < 0) {
        append({order});
        return;
    }
    modify(index, [&](OrderRecord& record) {
        if (order.isRequested() && !record.order.isRequested())
            record = {order};
        else if (const auto minutes = minutesInStatusOf(record.order))
            record.lastMinutes = minutes;
        record.order = order;
        record.searched = {};
    });
}

} // namespace board
