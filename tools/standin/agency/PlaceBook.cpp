#include "standin/agency/PlaceBook.h"

#include "standin/agency/Agency.h"

#include <algorithm>
#include <map>

namespace standin {
namespace {

constexpr int SeededPlaces = 18;
constexpr int AdditionCount = 26;
constexpr int FirstAdditionNumber = 900'001;

QList<SystemPlace> numbered(const QList<Address>& addresses, int number)
{
    QList<SystemPlace> places;
    for (const Address& address : addresses)
        places << SystemPlace{number++, address.building, address};
    return places;
}

struct Additions {
    QList<SystemPlace> places = numbered(allAddresses().first(AdditionCount), FirstAdditionNumber);
};

struct PlaceBooks {
    std::map<QString, PlaceBook> byStore;
};

PlaceBook seedBook(const Store& store)
{
    const auto code = [&](int index) { return QString::number(store.serial * 100 + index + 1); };
    PlaceBook book{.groups = {{code(0), "아파트", 1}, {code(1), "오피스텔", 2}}};

    QList<SystemPlace> nearest = Additions().places + filedPlaces();
    std::ranges::stable_sort(nearest, {}, [&](const SystemPlace& place) {
        return metresBetween(store.address.position, place.address.position);
    });
    for (int index = 0; index < SeededPlaces; ++index) {
        const auto& [number, name, address] = nearest[index];
        FrequentPlace place{QString::number(number), "0", name, address, index};
        for (const PlaceGroup& group : book.groups) {
            if (address.building.endsWith(group.name))
                place.group = group.code;
        }
        book.places << place;
    }
    return book;
}

} // namespace

const QList<SystemPlace>& filedPlaces()
{
    static const QList<SystemPlace> places = [] {
        QList<Address> addresses = allAddresses().mid(AdditionCount);
        std::ranges::stable_sort(addresses, {}, &Address::district);
        return numbered(addresses, 1);
    }();
    return places;
}

QList<SystemPlace>& addedPlaces(Agency& agency)
{
    return agency.state<Additions>().places;
}

PlaceBook& placeBookOf(Agency& agency, const Store& store)
{
    const auto [entry, isNew] = agency.state<PlaceBooks>().byStore.try_emplace(store.code);
    if (isNew)
        entry->second = seedBook(store);
    return entry->second;
}

} // namespace standin
