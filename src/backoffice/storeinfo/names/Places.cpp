/*
 * Looks places up in the shared tree ADDR_LIST, by province and then by district, and filters them
 * or describes them as text. The places returned are copies, tagged with the province and district
 * they belong to. One text match serves both the tree's entries and a store's names, each with its
 * own leading fields.
 */
#include "backoffice/storeinfo/names/Places.h"

#include "core/text/Strings.h"

namespace storeinfo {
namespace {

// Joins the fields with commas and looks for the text as a single, case-sensitive substring.
// Fields "A" and "B 1" become "A,B 1", so "B 1" matches but "1 B" does not: words have to occur in
// the order typed.
template <typename Place>
bool containsText(const Place& place, const QStringList& leadingParts, const QString& text)
{
    return text.isEmpty()
           || (leadingParts + QStringList{place.ADDR_3, place.ADDR_4, place.ADDR_6, place.ADDR_10})
                  .join(u',')
                  .contains(text);
}

bool accepts(const PlaceQuery& query, const TADDR_INFO& place)
{
    // The dong kind decides which field the ticked names are compared with, so the query's dongs
    // must come from the list of the same kind.
    const QString& dong = query.dongKind == DongKind::Legal ? place.ADDR_3 : place.ADDR_8;
    return (query.dongs.isEmpty() || query.dongs.contains(dong))
           && (query.keyword.isEmpty() || query.keyword == place.KEYWORD_TEXT)
           && containsText(place, {place.KEYWORD_TEXT, query.province, query.district}, query.text);
}

const TADDR_2* findDistrict(const QString& provinceName, const QString& districtName)
{
    const TADDR_1* province = ADDR_LIST.find(provinceName);
    return province ? province->ADDR2.find(districtName) : nullptr;
}

} // namespace

std::optional<std::vector<TreePlace>> findPlaces(const PlaceQuery& query)
{
    const TADDR_2* district = findDistrict(query.province, query.district);
    if (!district)
        return std::nullopt;

    std::vector<TreePlace> places;
    for (const TADDR_INFO& place : district->ADDR_INFO) {
        if (accepts(query, place))
            places.push_back({place, query.province, query.district});
    }
    return places;
}

TreePlace placeOf(const TMSG_ADDR& name)
{
    // The store's loader has already shortened "세종" and "제주" to the tree's names.
    const TADDR_2* district = findDistrict(name.ADDR_1, name.ADDR_2);
    const TADDR_INFO* entry = district ? district->ADDR_INFO.find(name.ADDR_NO) : nullptr;
    // Stands in when the tree has no entry. Fields not set here, such as KEYWORD_TEXT, ADDR_3 and
    // ADDR_8, keep their defaults.
    const TADDR_INFO recorded{.ADDR_NO = toInt(name.ADDR_NO),
                              .WORD_ADDR = name.WORD_ADDR,
                              .ADDR_4 = name.ADDR_4,
                              .ADDR_6 = name.ADDR_6,
                              .ADDR_10 = name.ADDR_10};
    return {entry ? *entry : recorded, name.ADDR_1, name.ADDR_2};
}

bool matches(const TMSG_ADDR& name, const QString& searchText)
{
    return containsText(name, {name.WORD_ADDR, name.ADDR_1, name.ADDR_2}, searchText);
}

QString addressCaption(const TreePlace& place)
{
    // A building name equal to the place name is shown once; otherwise "A" and "B" give "A B".
    // Trimming drops the space left by an empty ADDR_10.
    const QString name =
        place.ADDR_10 == place.WORD_ADDR ? place.WORD_ADDR : (place.WORD_ADDR + " " + place.ADDR_10).trimmed();
    QString caption = name + "\r\n" + place.ADDR_4 + "[" + place.ADDR_6 + "]";
    // Removes each occurrence, so both the lot address and the road address in brackets are
    // shortened: with "서울" and "중구", "서울 중구 X[서울 중구 Y]" becomes "X[Y]".
    return caption.remove(place.province + " " + place.district + " ");
}

} // namespace storeinfo
