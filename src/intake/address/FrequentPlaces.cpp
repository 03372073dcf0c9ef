#include "intake/address/FrequentPlaces.h"

#include "core/text/Strings.h"
#include "intake/address/OrderAddress.h"

#include <map>

namespace intake {
namespace {

const QString All = "전체";
constexpr qsizetype MostWords = 20;

bool isLandNumber(const QString& word)
{
    bool isNumber = false;
    RemoveDash(word).toInt(&isNumber);
    return isNumber;
}

} // namespace

PlaceFilter PlaceFilter::fromText(const QString& searchText)
{
    const QStringList words = SplitList(u' ', searchText.trimmed());
    if (words.size() > MostWords)
        return {};
    const qsizetype dongWords = words.size() == 2 && isLandNumber(words[1]) ? 1 : 2;
    return {.dong = words.mid(0, dongWords).join(u' '), .landNumber = words.value(dongWords)};
}

bool PlaceFilter::accepts(const TMSG_ADDR& place) const
{
    return (dong.isEmpty() || dong == (dongKind == DongKind::Legal ? place.ADDR_3 : place.ADDR_8))
           && (landNumber.isEmpty() || place.ADDR_11.startsWith(landNumber))
           && (initials.contains(place.WORD_ADDR_NAME) || initials.contains(place.WORD_ADDR_NAME2))
           && (group.isEmpty() || group == place.GRP_TEXT);
}

QString withLandNumberKey(const QString& searchText, const QString& key)
{
    const QString text = searchText.trimmed();
    if (key == EraseKey)
        return text.left(text.size() - 1);
    const bool continues = text.isEmpty() || text.back() == u'-' || text.back().isDigit();
    return continues ? text + key : text + " " + key;
}

QStringList dongChoices(const TST_LIST& store, DongKind kind)
{
    QStringList dongs;
    for (const QString& dong : (kind == DongKind::Legal ? store.SL_MSG_DONG : store.SL_MSG_DONG8).names()) {
        if (!dong.trimmed().isEmpty())
            dongs.append(dong.trimmed());
    }
    if (dongs.size() > 1)
        dongs.prepend(All);
    return dongs;
}

QStringList groupChoices(const TST_LIST& store)
{
    std::multimap<int, QString> byOrder;
    for (const TST_MSG_GRP& group : store.ST_MSG_ADDR)
        byOrder.emplace(toInt(group.VIEW_ORDER, 1), group.GRP_TEXT);

    QStringList groups;
    for (const auto& [order, name] : byOrder)
        groups.append(name);
    if (!groups.isEmpty())
        groups.prepend(All);
    return groups;
}

QString placeName(const TMSG_ADDR& place)
{
    return (place.WORD_ADDR == place.ADDR_10 ? place.WORD_ADDR : place.WORD_ADDR + " " + place.ADDR_10).trimmed();
}

QString nameOverAddress(const TMSG_ADDR& place)
{
    return placeName(place) + "\r\n" + joinedAddress(place);
}

} // namespace intake
