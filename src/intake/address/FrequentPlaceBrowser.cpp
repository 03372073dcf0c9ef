/*
 * Narrows the frequent places of one store by search text, initials, group and dong kind, and
 * reports the picked one through placeChosen. The filters live in the widgets, the text in an edit
 * passed in from outside, and proc_Load_Addr_Word() reads them afresh to rebuild the rows. Keys
 * and picks that filter go through applyFilters(), which may also choose a row, while setStore()
 * only loads. The places come from the ST_LIST entry for m_storeCode, so setStore() has to run
 * first.
 */
#include "intake/address/FrequentPlaceBrowser.h"

#include "core/Guard.h"
#include "core/Installation.h"
#include "core/records/User.h"
#include "intake/address/PlaceGrid.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"
#include "widgets/ToggleGroup.h"

#include <QRadioButton>

namespace intake {
namespace {

constexpr int ChoiceListWidth = 104;
// Both orders must have the same length, here twelve, since layLandNumberKeys() relabels by index
// the keys made from the first.
const QStringList ZeroLastKeys{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "-", EraseKey};
const QStringList ZeroFirstKeys{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "-", EraseKey};

Grid<QString>* makeChoiceList(QWidget* parent, const QString& name, const QString& caption)
{
    const Grid<QString>::Columns columns{
        {{.name = "NAME", .caption = caption, .width = 60, .stretch = true}, [](const QString& text) { return text; }}};
    const GridOptions options{.rowHeight = PlaceRowHeight, .sortable = false, .movableColumns = false};
    return withWidth(makeNamed<Grid<QString>>(name, columns, options, parent), ChoiceListWidth);
}

void focusFirst(GridView* list)
{
    // An empty list gets -1, which choiceAt() turns into the empty choice, as it does row 0.
    list->focusRecord(list->recordCount() > 0 ? 0 : -1);
}

void setChoices(Grid<QString>* list, const QStringList& choices)
{
    list->setRecords({choices.begin(), choices.end()});
    focusFirst(list);
}

/// Empty for the first row, which stands for all.
QString choiceAt(const Grid<QString>* list, int record)
{
    return record > 0 ? list->record(record) : QString();
}

QPushButton* asStripKey(QPushButton* key)
{
    key->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // A click on a key leaves the focus where it was, for instance in the search text.
    key->setFocusPolicy(Qt::NoFocus);
    return key;
}

} // namespace

FrequentPlaceBrowser::FrequentPlaceBrowser(const AddressPageOptions& options, TextEdit* searchEdit, QWidget* parent)
    : QWidget(parent)
    , m_options(options)
    , m_searchEdit(searchEdit)
    , CRB_DONG(makeRadio("CRB_DONG", "법정동", Qt::Checked))
    , CRB_DONG8(makeRadio("CRB_DONG8", "행정동"))
    , m_initials(new ToggleGroup(this, {}))
{
    // Each part is made on the browser, in the order of Tab, so that the style sheet restyles it once.
    QWidget* landNumberKeys = makeLandNumberKeys();
    QWidget* initialKeys = makeInitialKeys();
    QWidget* dongKinds = makePanelOn(this, "cxGroupBox36", makeColumn({CRB_DONG, CRB_DONG8}, 0));
    CTV_ADDR_DONG = makeChoiceList(this, "CTV_ADDR_DONG", "법정동");
    CTV_ADDR_GRP = makeChoiceList(this, "CTV_ADDR_GRP", "그룹");
    CTV_ADDR_WORD = makeNamed<PlaceGrid>("CTV_ADDR_WORD", "자주쓰는 명칭검색결과", options.choice, this);
    QPushButton* down = withWidth(asStripKey(makeButton("Button4", "▼")), ControlHeight);
    QPushButton* up = withWidth(asStripKey(makeButton("Button5", "▲")), ControlHeight);
    QWidget* scrollKeys = makePanelOn(this, {}, makeColumn({up, Stretch{}, down}));
    scrollKeys->setVisible(options.scrollButtons);
    onClick(down, this, [this] { CTV_ADDR_WORD->scrollByRows(1); });
    onClick(up, this, [this] { CTV_ADDR_WORD->scrollByRows(-1); });
    fill(this, makeColumn({makeForm({{"번지", landNumberKeys}, {"초성", initialKeys}}),
                           grow(makeRow({makeColumn({dongKinds, grow(CTV_ADDR_DONG), grow(CTV_ADDR_GRP)}),
                                         grow(CTV_ADDR_WORD), scrollKeys}))}));
    // The lists have to exist before they are connected.
    connectLists();
    onClick(CRB_DONG, this, &FrequentPlaceBrowser::changeDongKind);
    onClick(CRB_DONG8, this, &FrequentPlaceBrowser::changeDongKind);
}

QWidget* FrequentPlaceBrowser::makeLandNumberKeys()
{
    LayoutItems keys;
    for (const QString& caption : ZeroLastKeys) {
        QPushButton* key = asStripKey(makeButton({}, caption));
        // The caption is read at the click, so a key types what layLandNumberKeys() last wrote on
        // it.
        onClick(key, this, [this, key] { filterByText(withLandNumberKey(m_searchEdit->text(), key->text())); });
        m_landNumberKeys.append(key);
        keys.append(key);
    }
    return makePanelOn(this, "CTV_BUNJI2", makeTiles(keys.size(), keys));
}

void FrequentPlaceBrowser::layLandNumberKeys(LandNumberOrder order)
{
    const QStringList& captions = order == LandNumberOrder::ZeroFirst ? ZeroFirstKeys : ZeroLastKeys;
    for (qsizetype index = 0; index < m_landNumberKeys.size(); ++index)
        m_landNumberKeys[index]->setText(captions[index]);
}

QWidget* FrequentPlaceBrowser::makeInitialKeys()
{
    LayoutItems keys;
    for (const InitialRange& range : InitialRanges) {
        QPushButton* key = asStripKey(makeToggle({}, range.caption, keys.isEmpty() ? Qt::Checked : Qt::Unchecked));
        // The order matters: checkedId() serves as an index into InitialRanges, and button 0 is
        // the one a reset checks.
        m_initials->add(key);
        onClick(key, this, &FrequentPlaceBrowser::applyFilters);
        keys.append(key);
    }
    return makePanelOn(this, "CTV_CHOSUNG", makeTiles(keys.size(), keys));
}

void FrequentPlaceBrowser::connectLists()
{
    const auto onPick = [this](GridView* list, const std::function<void(int)>& pick) {
        const QString name = list->objectName() + "CellClick";
        connectGuarded(list, &GridView::cellClicked, this, name, [pick](const GridCell& cell) { pick(cell.record); });
        connectGuarded(list, &GridView::recordActivated, this, name, pick);
    };
    onPick(CTV_ADDR_DONG, [this](int record) { chooseDong(record); });
    // The record is not needed, because proc_Load_Addr_Word() takes the group from the focused
    // row.
    onPick(CTV_ADDR_GRP, [this](int) { applyFilters(); });
    // With side buttons, picking a row chooses nothing; only sideClicked below leads to a choice.
    if (m_options.choice == PlaceChoice::ByRow)
        onPick(CTV_ADDR_WORD, [this](int record) { choose(record, AddressSide::Destination); });
    connectGuarded(CTV_ADDR_WORD, &PlaceGrid::sideClicked, this, "CTV_ADDR_WORDCellClick",
                   &FrequentPlaceBrowser::choose);
}

void FrequentPlaceBrowser::setStore(const QString& storeCode)
{
    // store() looks up by this code, so it is set before the lists are filled.
    m_storeCode = storeCode;
    m_initials->button(0)->setChecked(true);
    setChoices(CTV_ADDR_GRP, groupChoices(store()));
    (store().CRB_DONG == 0 ? CRB_DONG : CRB_DONG8)->setChecked(true);
    // Both loads ask dongKind(), so the radio buttons have to be set by now. Calling the loads
    // directly, not applyFilters(), keeps a change of store from emitting placeChosen.
    proc_Load_Addr_Dong();
    proc_Load_Addr_Word();
}

bool FrequentPlaceBrowser::hasGroups() const
{
    return CTV_ADDR_GRP->recordCount() > 0;
}

// In ByRow mode this also emits placeChosen, since filterByText() ends in applyFilters().
void FrequentPlaceBrowser::resetFilters()
{
    focusFirst(CTV_ADDR_DONG);
    CTV_ADDR_WORD->clearSort();
    filterByText({});
}

// Looks the store up at each call and gives a shared empty record for an unknown code, so callers
// need no null check.
const TST_LIST& FrequentPlaceBrowser::store() const
{
    static const TST_LIST none;
    const TST_LIST* store = ST_LIST.find(m_storeCode);
    return store ? *store : none;
}

DongKind FrequentPlaceBrowser::dongKind() const
{
    return CRB_DONG->isChecked() ? DongKind::Legal : DongKind::Administrative;
}

void FrequentPlaceBrowser::proc_Load_Addr_Dong()
{
    CTV_ADDR_DONG->setCaption("NAME", (CRB_DONG->isChecked() ? CRB_DONG : CRB_DONG8)->text());
    setChoices(CTV_ADDR_DONG, dongChoices(store(), dongKind()));
}

void FrequentPlaceBrowser::proc_Load_Addr_Word()
{
    PlaceFilter filter = PlaceFilter::fromText(m_searchEdit->committedText());
    filter.dongKind = dongKind();
    filter.initials = InitialRanges.at(m_initials->checkedId());
    filter.group = choiceAt(CTV_ADDR_GRP, CTV_ADDR_GRP->focusedRecordIndex());

    std::vector<FoundPlace> places;
    for (const TMSG_ADDR& place : store().ST_MSG_ADDR2) {
        if (filter.accepts(place))
            places.push_back({place, USER_SET.ViewAddrDetail == u"Y" ? nameOverAddress(place) : placeName(place)});
    }
    CTV_ADDR_WORD->setRecords(std::move(places));
}

void FrequentPlaceBrowser::applyFilters()
{
    proc_Load_Addr_Word();
    if (m_options.choice != PlaceChoice::ByRow)
        return;
    // With automatic choice and three rows left, row 0 is focused and chosen. With no rows, or
    // without automatic choice, an empty place goes out, so that a choice made under the old
    // filter does not linger.
    if (USER_SET.SearchAutoAddr == u"Y" && CTV_ADDR_WORD->recordCount() > 0) {
        CTV_ADDR_WORD->focusRecord(0);
        choose(0, AddressSide::Destination);
    } else {
        emit placeChosen({}, AddressSide::Destination);
    }
}

void FrequentPlaceBrowser::filterByText(const QString& text)
{
    // The text is written first because applyFilters() reads it back from the edit. Initials and
    // group return to their first entries, so an earlier pick there does not carry over to the new
    // text.
    m_searchEdit->setText(text);
    m_initials->button(0)->setChecked(true);
    focusFirst(CTV_ADDR_GRP);
    applyFilters();
}

void FrequentPlaceBrowser::chooseDong(int record)
{
    filterByText(choiceAt(CTV_ADDR_DONG, record));
    // The space is added after filtering, ready for the next word: picking 역삼동 filters by that
    // name and leaves "역삼동 " in the edit.
    m_searchEdit->setText(m_searchEdit->text() + " ");
    m_searchEdit->setFocus();
}

void FrequentPlaceBrowser::changeDongKind()
{
    if (!m_options.keepsDongKind)
        return;
    // The kind is kept in memory and in the settings, where store 1234 has the section ST_12342.
    // For an unknown store nothing is saved.
    if (TST_LIST* store = ST_LIST.find(m_storeCode)) {
        store->CRB_DONG = static_cast<int>(dongKind());
        ENV_INI->writeInt("ST_" + m_storeCode + "2", "CRB_DONG", store->CRB_DONG);
    }
    // Only the dong list is refilled; the place rows take the new kind at the next
    // proc_Load_Addr_Word().
    proc_Load_Addr_Dong();
}

void FrequentPlaceBrowser::choose(int record, AddressSide side)
{
    // A copy, because a receiver of the signal may cause the list to be reloaded and the record
    // replaced.
    const TMSG_ADDR place = CTV_ADDR_WORD->record(record).place;
    emit placeChosen(place, side);
}

} // namespace intake
