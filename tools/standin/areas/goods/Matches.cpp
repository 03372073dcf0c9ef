#include "standin/agency/Agency.h"
#include "standin/agency/Menu.h"
#include "standin/frame/Area.h"

#include <map>

// The names under which the ordering apps know a store's goods.

namespace standin {
namespace {

struct Match {
    QString goods;
    QString app;
    QString name;
};

/// By sequence number.
using Matches = std::map<int, Match>;

struct MatchBook {
    std::map<QString, Matches> byStore;
};

int nextSequence(const Matches& matches)
{
    return matches.empty() ? 1 : matches.rbegin()->first + 1;
}

/// A store starts with its first two goods matched in the first app.
Matches& matchesOf(Agency& agency, const QString& storeCode)
{
    Table<Goods>& goods = menuOf(agency, agency.stores.at(storeCode)).goods;
    const auto [entry, isNew] = agency.state<MatchBook>().byStore.try_emplace(storeCode);
    for (int index = 0; isNew && index < std::min<int>(2, goods.size()); ++index)
        entry->second[index + 1] = {goods[index].code, "1", "[인기] " + goods[index].name};
    return entry->second;
}

Reply listMatches(Agency& agency, const Request& request)
{
    Rows rows;
    for (const auto& [sequence, match] : matchesOf(agency, request.text(2)))
        rows << Row{sequence, request.text(2), match.goods, match.app, match.name};
    return {.rows1 = rows};
}

Reply saveMatch(Agency& agency, const Request& request)
{
    const auto [user, mode, sequence, store, goods, app, name] = request.first<7>();
    Matches& matches = matchesOf(agency, store);
    const int key = mode == "1" ? nextSequence(matches) : sequence.toInt();
    if (mode == "0")
        matches.erase(key);
    else
        matches[key] = {goods, app, name};
    return {};
}

const AreaRegistration
    registration({.requests = {{"CS05_09_V01", {fields(4), listMatches}}, {"CS05_10_V01", {fields(7), saveMatch}}}});

} // namespace
} // namespace standin
