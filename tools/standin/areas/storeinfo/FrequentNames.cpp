#include "standin/agency/Agency.h"
#include "standin/agency/PlaceBook.h"
#include "standin/frame/Area.h"

// Registering a name, and editing a store's frequent names and their groups.
namespace standin {
namespace {

const QString DefaultGroup = "0";

PlaceBook& bookOf(Agency& agency, const QString& store)
{
    return placeBookOf(agency, agency.stores.at(store));
}

HttpResponse registerName(Agency& agency, const HttpRequest& request)
{
    const QString name = request.fields["name"].trimmed();
    const auto address = std::ranges::find(allAddresses(), request.fields["address"], &Address::lotAddress);
    if (name.isEmpty() || address == allAddresses().end())
        throw Refusal{"명칭과 주소를 확인하세요."};

    SystemPlace place{addedPlaces(agency).last().number + 1, name, *address};
    place.address.building = name;
    addedPlaces(agency) << place;
    return {.body = "등록했습니다."};
}

Reply saveGroup(Agency& agency, const Request& request)
{
    const auto [store, user, name, given, status, viewOrder] = request.first<6>();
    PlaceBook& book = bookOf(agency, store);
    const QString code = given.isEmpty() ? agency.newNumber() : given;
    const bool existed = book.groups.removeIf([&](const PlaceGroup& group) { return group.code == code; }) > 0;
    if (!existed && !given.isEmpty() && given != DefaultGroup)
        throw Refusal{"그룹을 찾을 수 없습니다."};

    if (static_cast<Status>(status.toInt()) == Status::Deleted)
        book.places.removeIf([&](const FrequentPlace& place) { return place.group == code; });
    else
        book.groups << PlaceGroup{code, name, viewOrder.toInt()};
    std::ranges::stable_sort(book.groups, {}, &PlaceGroup::viewOrder);
    return {.value = code};
}

Reply saveMembers(Agency& agency, const Request& request)
{
    enum { StoreCode, User, Group, Marker, Number, Position };
    const QList<SystemPlace> known = filedPlaces() + addedPlaces(agency);
    for (const QStringList& record : request.records()) {
        PlaceBook& book = bookOf(agency, record[StoreCode]);
        if (record.value(Marker) == "0")
            book.places.removeIf([&](const FrequentPlace& place) { return place.group == record[Group]; });
        const auto place = std::ranges::find(known, record.value(Number).toInt(), &SystemPlace::number);
        if (place != known.end())
            book.places.append(
                {record[Number], record[Group], place->name, place->address, record.value(Position).toInt()});
    }
    return {};
}

Reply deleteNames(Agency& agency, const Request& request)
{
    enum { StoreCode, User, Group, Number };
    for (const QStringList& record : request.records()) {
        bookOf(agency, record[StoreCode]).places.removeIf([&](const FrequentPlace& place) {
            return place.group == record.value(Group) && place.code == record.value(Number);
        });
    }
    return {};
}

Reply deleteAllNames(Agency& agency, const Request& request)
{
    bookOf(agency, request.text(0)).places.clear();
    return {};
}

const AreaRegistration registration({
    .requests = {{"CS08_07_V01", {fields(6), saveGroup}},
                 {"CS08_08_V01", {records(6), saveMembers}},
                 {"CS08_09_V01", {records(4), deleteNames}},
                 {"CS08_10_V01", {fields(2), deleteAllNames}}},
    .routes = {{"/popup/word_addr_save.asp", registerName}},
});

} // namespace
} // namespace standin
