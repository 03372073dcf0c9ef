#include "standin/agency/PlaceBook.h"

#include "standin/agency/Agency.h"

#include <algorithm>
#include <map>

namespace standin {
namespace {

constexpr int SeededPlaces = 18;

struct PlaceBooks {
    std::map<QString, PlaceBook> byStore;
};

PlaceBook seedBook(const Store& store)
{
    const auto code = [&](int index) { return QString::number(store.serial * 100 + index + 1); };
    PlaceBook book{.groups = {{code(0), "아파트", 1}, {code(1), "오피스텔", 2}}};

    QList<Address> nearest = allAddresses();
    std::ranges::stable_sort(
        nearest, {}, [&](const Address& address) { return metresBetween(store.address.position, address.position); });
    for (int index = 0; index < SeededPlaces; ++index) {
        const Address& address = nearest[index];
        FrequentPlace place{code(index), "0", address.building, address, index};
        for (const PlaceGroup& group : book.groups) {
            if (address.building.endsWith(group.name))
                place.group = group.code;
        }
        book.places << place;
    }
    return book;
}

} // namespace

PlaceBook& placeBookOf(Agency& agency, const Store& store)
{
    const auto [entry, isNew] = agency.state<PlaceBooks>().byStore.try_emplace(store.code);
    if (isNew)
        entry->second = seedBook(store);
    return entry->second;
}

} // namespace standin
