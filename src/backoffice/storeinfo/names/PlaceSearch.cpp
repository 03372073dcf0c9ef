/*
 * Narrows the address tree by province, district, dong, keyword and free text, and emits the
 * places that match. A new province refills the districts, a new district refills the dongs and
 * keywords, and a new dong kind refills the dongs alone. The handlers are connected before the
 * provinces are filled at the end of the constructor, so that this first fill can run down the
 * same chain. A search starts with the button, with Enter in the text box or, where several dongs
 * can be ticked, with a toggled tick.
 */
#include "backoffice/storeinfo/names/PlaceSearch.h"

#include "core/Guard.h"
#include "core/fillers/ComboFillers.h"
#include "widgets/Layouts.h"

namespace storeinfo {
namespace {

const QString SearchHint = "지역검색";

/// Empty for the first item, "전체".
QString choiceOf(const Combo& combo)
{
    // Index 0 is "전체" and -1 means that nothing is selected; both count as no restriction.
    return combo.currentIndex() > 0 ? combo.currentText() : QString();
}

} // namespace

TextEdit* makeAreaSearchEdit(const QString& name)
{
    return makeEdit(name, {.placeholder = SearchHint, .icon = "search"});
}

QString searchTextOf(const TextEdit& edit)
{
    const QString text = edit.committedText().trimmed();
    return text == SearchHint ? QString() : text;
}

// m_dong is initialised from m_dongTicks, so m_dongTicks has to stay declared before it in the
// class. With Dongs::Several both point to one CheckCombo; with Dongs::One m_dongTicks is null and
// m_dong is a plain combo.
PlaceSearch::PlaceSearch(const Names& names, Dongs dongs)
    : m_province(withWidth(makeCombo(names.province), 72))
    , m_district(withWidth(makeCombo(names.district), 120))
    , m_dongKind(withWidth(makeCombo(names.dongKind, {"법정동", "행정동"}), 80))
    , m_dongTicks(dongs == Dongs::Several ? makeNamed<CheckCombo>(names.dong) : nullptr)
    , m_dong(m_dongTicks ? m_dongTicks : makeCombo(names.dong))
    , m_keyword(withWidth(makeCombo(names.keyword), 200))
    , m_text(makeAreaSearchEdit(names.searchEdit))
{
    QPushButton* searchButton = makeButton(names.searchButton, "찾기", Look::Secondary);
    m_dong->setMinimumWidth(104);
    if (m_dongTicks)
        m_dongTicks->setDelimiter(";");
    const LayoutItems area{m_province, m_district, m_dongKind, grow(m_dong)};
    const LayoutItems words{m_keyword, grow(m_text, 2), searchButton};
    fill(this, m_dongTicks ? makeColumn({makeRow(area), makeRow(words)}) : makeRow(area + words));

    connectGuarded(m_province, &QComboBox::currentIndexChanged, this, names.province + "PropertiesChange",
                   &PlaceSearch::fillDistricts);
    connectGuarded(m_district, &QComboBox::currentIndexChanged, this, names.district + "PropertiesChange", [this] {
        fillDongs();
        fillKeywords();
    });
    connectGuarded(m_dongKind, &QComboBox::currentIndexChanged, this, names.dongKind + "PropertiesChange",
                   &PlaceSearch::fillDongs);
    if (m_dongTicks)
        connectGuarded(m_dongTicks, &CheckCombo::itemToggled, this, names.dong + "PropertiesChange",
                       &PlaceSearch::search);
    connect(m_text, &QLineEdit::returnPressed, searchButton, &QPushButton::click);
    onClick(searchButton, this, &PlaceSearch::search);

    FillAddrCombo(AddressList::Provinces, {}, m_province);
}

void PlaceSearch::showDistrict(const QString& province, const QString& district)
{
    // Set first, so that the dongs listed further down are the legal ones, even if the province
    // turns out to be unknown.
    m_dongKind->setCurrentIndex(static_cast<int>(DongKind::Legal));
    if (m_province->findText(province) < 0)
        return;
    m_province->setCurrentText(province);
    m_district->setCurrentText(district);
    // Called explicitly because no currentIndexChanged arrives when the district was already the
    // current one.
    fillDongs();
}

QString PlaceSearch::districtPath() const
{
    return m_province->currentText() + "|" + m_district->currentText();
}

void PlaceSearch::fillDistricts()
{
    FillAddrCombo(AddressList::Districts, m_province->currentText(), m_district);
}

void PlaceSearch::fillDongs()
{
    // The cast relies on the combo's items standing in the order of DongKind: "법정동" is 0 and "행정동"
    // is 1.
    const bool legal = static_cast<DongKind>(m_dongKind->currentIndex()) == DongKind::Legal;
    const AddressList list = legal ? AddressList::LegalDongs : AddressList::AdministrativeDongs;
    if (m_dongTicks)
        FillAddrCheckCombo(list, districtPath(), m_dongTicks);
    else
        FillAddrCombo(list, districtPath(), m_dong);
}

void PlaceSearch::fillKeywords()
{
    FillAddrCombo(AddressList::Keywords, districtPath(), m_keyword);
}

QStringList PlaceSearch::chosenDongs() const
{
    QStringList dongs;
    if (m_dongTicks) {
        for (const int index : m_dongTicks->checkedIndexes())
            dongs << m_dongTicks->itemText(index).trimmed();
    } else {
        dongs << choiceOf(*m_dong);
    }
    // "전체" yields an empty string. Removing it leaves an empty list, which findPlaces() takes as
    // no restriction on the dong.
    dongs.removeAll(QString());
    return dongs;
}

void PlaceSearch::search()
{
    // The query is captured before fillKeywords() rebuilds the keyword combo, because the refill
    // can lose the selection. The keyword is put back from the query afterwards.
    const PlaceQuery query{.province = m_province->currentText(),
                           .district = m_district->currentText(),
                           .dongKind = static_cast<DongKind>(m_dongKind->currentIndex()),
                           .dongs = chosenDongs(),
                           .keyword = choiceOf(*m_keyword),
                           .text = searchTextOf(*m_text)};

    // Names may have been registered since the keywords were listed.
    fillKeywords();
    if (!query.keyword.isEmpty())
        m_keyword->setCurrentText(query.keyword);

    // An unknown district gives nullopt and no signal, so a listener keeps what it shows. A known
    // district without matches gives an empty vector, which is emitted.
    if (const auto places = findPlaces(query))
        emit found(*places);
}

} // namespace storeinfo
