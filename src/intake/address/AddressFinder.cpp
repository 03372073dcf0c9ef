/*
 * Finds a place for an address field, either among the frequent places or by a word search. Both
 * lists end in placeChosen(), and one toggle group and one stack decide which of them is seen. A
 * search goes from proc_Load_Addr_Daum(), which checks the text, through search() to
 * takeFirstResult(), and a chosen row is resolved in proc_Choose_Search_Addr(). The store set by
 * setStore() supplies the search centre, its own places and the remembered radius.
 */
#include "intake/address/AddressFinder.h"

#include "core/Guard.h"
#include "core/Installation.h"
#include "core/MessageBox.h"
#include "core/records/User.h"
#include "core/text/Strings.h"
#include "intake/address/FrequentPlaceBrowser.h"
#include "intake/address/PlaceGrid.h"
#include "widgets/Controls.h"
#include "widgets/DisableGuard.h"
#include "widgets/Layouts.h"
#include "widgets/ToggleGroup.h"

#include <QStackedWidget>

namespace intake {
namespace {

constexpr qsizetype MostSearchWords = 4;
constexpr QRgb FrequentPlaceColor = qRgb(166, 202, 240);
const QStringList Radii{"1", "2", "3", "4", "5", "7", "10", "15", "20"};
const QString DefaultRadius = "5";
const QString RadiusKey = "LAST_DISTANCE";

} // namespace

AddressFinder::AddressFinder(const AddressPageOptions& options, QWidget* parent)
    : QWidget(parent)
    , m_options(options)
    , CTE_ADDR_WORD_S2(makeEdit("CTE_ADDR_WORD_S2", {.placeholder = "지역검색", .icon = "search"}))
    , CCB_DISTANCE(makeCombo("CCB_DISTANCE", Radii))
    , btnGrpAllGoodsWordSearch(makeToggle("btnGrpAllGoodsWordSearch", "주소 검색"))
    , m_lists(makeNamed<QStackedWidget>("cxPageControl4"))
{
    QPushButton* frequentButton = makeToggle("cxButton106", "자주쓰는 명칭", Qt::Checked);
    QPushButton* resetButton = makeButton("cxButton105", "초기화");
    QWidget* radius = makePanel({}, makeRow({CCB_DISTANCE, "km"}, Spacing / 2));
    // The buttons stand in the same order as the lists added to the stack below, because
    // showList() uses one List value as the index into both.
    m_listButtons = new ToggleGroup(this, {frequentButton, btnGrpAllGoodsWordSearch});
    fill(this,
         makeColumn({makeRow({grow(CTE_ADDR_WORD_S2), radius, btnGrpAllGoodsWordSearch, frequentButton, resetButton}),
                     grow(m_lists)}));
    // The lists are made on their stack once it stands in the finder, after the search line in the focus chain.
    m_lists->addWidget(m_browser = new FrequentPlaceBrowser(options, CTE_ADDR_WORD_S2, m_lists));
    m_lists->addWidget(cxGridADDRGrpAll =
                           new PlaceGrid(options.choice == PlaceChoice::ByRow ? "주소 검색결과" : "주소 검색결과2",
                                         options.choice, m_lists));
    cxGridADDRGrpAll->setObjectName("cxGridADDRGrpAll");
    radius->setVisible(options.area == SearchArea::AroundStore);
    CCB_DISTANCE->setCurrentText(DefaultRadius);

    onClick(btnGrpAllGoodsWordSearch, this, &AddressFinder::proc_Load_Addr_Daum);
    // Enter goes through the button, so it has no effect while search() keeps the button disabled.
    connect(CTE_ADDR_WORD_S2, &QLineEdit::returnPressed, btnGrpAllGoodsWordSearch, &QPushButton::click);
    onClick(frequentButton, this, [this] { showList(List::FrequentPlaces); });
    onClick(resetButton, this, [this] {
        showList(List::FrequentPlaces);
        m_browser->resetFilters();
    });
    // The activated signal comes from the operator's choice, not from setCurrentText(), so showing
    // a store's radius does not write it back.
    connectGuarded(CCB_DISTANCE, &QComboBox::activated, this, "CCB_DISTANCEPropertiesCloseUp",
                   &AddressFinder::storeRadius);
    connect(m_browser, &FrequentPlaceBrowser::placeChosen, this, &AddressFinder::placeChosen);
    connectResults();
}

void AddressFinder::connectResults()
{
    cxGridADDRGrpAll->setRowStyle([](const FoundPlace& found) {
        return found.isFromService() ? CellStyle() : CellStyle{.background = FrequentPlaceColor};
    });
    const QString name = "proc_Choose_Search_Addr";
    connectGuarded(cxGridADDRGrpAll, &PlaceGrid::sideClicked, this, name, &AddressFinder::proc_Choose_Search_Addr);
    // Where a row as a whole is the choice, moving the focus with the keyboard also chooses, and
    // the side is the destination.
    if (m_options.choice == PlaceChoice::ByRow) {
        connectGuarded(cxGridADDRGrpAll, &GridView::focusedRecordChanged, this, name,
                       [this](int record) { proc_Choose_Search_Addr(record, AddressSide::Destination); });
    }
}

void AddressFinder::reset(LandNumberOrder order)
{
    m_browser->layLandNumberKeys(order);
    CTE_ADDR_WORD_S2->clear();
    cxGridADDRGrpAll->clear();
    // An empty store code forgets the last store, and the call also clears the remembered search
    // and returns to the frequent places.
    setStore({});
}

void AddressFinder::setStore(const QString& storeCode)
{
    m_storeCode = storeCode;
    // The same words may give other results for another store, so they must not be refused as a
    // repeat.
    GS_ADDR_SEARCH.clear();
    m_browser->setStore(storeCode);
    showList(List::FrequentPlaces);

    // The default goes in first, so the radius of the previous store does not remain when the new
    // one is unknown or the search is not around a store.
    CCB_DISTANCE->setCurrentText(DefaultRadius);
    if (TST_LIST* store = ST_LIST.find(storeCode); store && m_options.area == SearchArea::AroundStore) {
        // Each store has its own section: code "12" is read from "ST_12". Without an entry the
        // radius is 5 km.
        store->LAST_DISTANCE = ENV_INI->readString("ST_" + storeCode, RadiusKey, DefaultRadius);
        CCB_DISTANCE->setCurrentText(store->LAST_DISTANCE);
    }
}

void AddressFinder::start()
{
    // Without groups the list of frequent places has nothing to pick from, so the results are
    // shown at once.
    showList(m_browser->hasGroups() ? List::FrequentPlaces : List::Results);
    if (isVisible())
        CTE_ADDR_WORD_S2->setFocus();
}

void AddressFinder::showList(List list)
{
    m_lists->setCurrentIndex(static_cast<int>(list));
    m_listButtons->button(static_cast<int>(list))->setChecked(true);
}

void AddressFinder::refuse(const QString& reason)
{
    // The focus moves before the message opens, so the operator can correct the text right after
    // closing it.
    CTE_ADDR_WORD_S2->setFocus();
    ShowMsgBox(reason);
}

void AddressFinder::proc_Load_Addr_Daum()
{
    const QString text = CTE_ADDR_WORD_S2->committedText().trimmed();
    // The list changes before the checks, so even a refused search leaves the matching list on the
    // screen.
    showList(text.isEmpty() ? List::FrequentPlaces : List::Results);
    if (text.isEmpty())
        return refuse("검색어가 있어야 조회할 수 있습니다.");

    // The radius is part of the key: "역 1|5" and "역 1|10" are different searches, so the same
    // words can be tried again with a wider circle.
    const QString key = text + "|" + CCB_DISTANCE->currentText();
    // The new key is stored in the same step as the comparison, so pressing the button twice does
    // not repeat a search.
    if (std::exchange(GS_ADDR_SEARCH, key) == key)
        return refuse("검색어를 변경하세요");
    // Four words pass, and a fifth is refused.
    if (SplitList(u' ', text).size() > MostSearchWords)
        return refuse("검색어가 잘못되었습니다.\r\n다시 입력하세요");
    search(text);
}

void AddressFinder::search(const QString& text)
{
    // Blocks a second search until this one returns, by whichever path.
    const DisableGuard busy(btnGrpAllGoodsWordSearch);
    const TST_LIST* store = ST_LIST.find(m_storeCode);
    AddressQuery query{.text = text};
    // The list is in kilometres and the circle in metres: "5" becomes 5000. Without a known store
    // the query has no circle.
    if (store && m_options.area == SearchArea::AroundStore)
        query.circle = {{store->ST_LNG_X, store->ST_LAT_Y}, toInt(CCB_DISTANCE->currentText()) * 1000};

    // The store's own places go along with the query; with no store the list is empty.
    SearchResult result = searchAddress(query, store ? store->ST_MSG_ADDR2 : std::vector<TMSG_ADDR>());
    cxGridADDRGrpAll->setRecords(std::move(result.places));
    // An incomplete search still shows what it found, but chooses nothing. Its key is cleared so
    // that the same words can be tried again at once.
    if (result.complete)
        takeFirstResult();
    else
        GS_ADDR_SEARCH.clear();
}

void AddressFinder::takeFirstResult()
{
    const bool found = cxGridADDRGrpAll->recordCount() > 0;
    // Where picking a row chooses it, so does focusing it here.
    if (found && USER_SET.SearchAutoDaum == u"Y")
        return cxGridADDRGrpAll->focusRecord(0);
    // Where the operator clicks a side, the first result cannot be chosen for them, since the side
    // is unknown.
    if (m_options.choice != PlaceChoice::ByRow)
        return;
    // Without the automatic setting the first result is chosen but not focused. When nothing was
    // found, an empty place is sent out in its stead.
    if (found)
        proc_Choose_Search_Addr(0, AddressSide::Destination);
    else
        emit placeChosen({}, AddressSide::Destination);
}

void AddressFinder::proc_Choose_Search_Addr(int record, AddressSide side)
{
    // A negative record means that no row is focused, which is not a choice.
    if (record < 0)
        return;
    FoundPlace found = cxGridADDRGrpAll->record(record);
    std::optional<TMSG_ADDR> address;
    {
        // The grid is disabled for the lookup alone, so another row cannot be picked before this
        // one is resolved.
        const DisableGuard busy(cxGridADDRGrpAll);
        address = addressOf(found);
    }
    // Writes the record back after the lookup, so that the row shows it as addressOf() left it.
    cxGridADDRGrpAll->replace(record, found);
    // A lookup that fails sends an empty place, so receivers must expect one.
    emit placeChosen(address.value_or(TMSG_ADDR()), side);
}

void AddressFinder::storeRadius()
{
    // With no known store there is nothing to remember the radius for. Otherwise it goes to both
    // the store in memory and the settings, from which setStore() reads it again.
    if (TST_LIST* store = ST_LIST.find(m_storeCode)) {
        store->LAST_DISTANCE = CCB_DISTANCE->currentText();
        ENV_INI->writeString("ST_" + m_storeCode, RadiusKey, store->LAST_DISTANCE);
    }
}

} // namespace intake
