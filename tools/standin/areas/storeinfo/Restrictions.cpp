#include "standin/agency/Agency.h"
#include "standin/frame/Area.h"

// The warnings and restrictions of riders at stores.
namespace standin {
namespace {

enum class Level { None, Warned, Restricted };

struct Change {
    QString number;
    QDateTime time;
    QString user;
    Level level = Level::None;
    QString reason;
};

struct Restrictions {
    /// The last three riders of each branch have a past at its last store.
    explicit Restrictions(Agency& agency)
    {
        const QList<Change> warned{{"1", agency.now().addDays(-9), "branch", Level::Warned, "픽업 지연"}};
        const Change restricted{"2", agency.now().addDays(-2), "branch", Level::Restricted, "고객 불만 접수"};
        const Change lifted{"3", agency.now().addDays(-1), "head", Level::None, ""};
        for (const Branch& branch : agency.branches) {
            QList<QList<Change>> pasts{warned, warned + QList{restricted}, warned + QList{lifted}};
            const auto inBranch = std::views::filter([&](const auto& record) { return record.branch == branch.code; });
            for (const Store& store : agency.stores | std::views::reverse | inBranch | std::views::take(1)) {
                for (const Rider& rider : agency.riders | std::views::reverse | inBranch | std::views::take(3))
                    changes[{rider.code, store.code}] = pasts.takeFirst();
            }
        }
    }

    /// By rider and store, the oldest first.
    std::map<std::pair<QString, QString>, QList<Change>> changes;
};

qsizetype timesAt(Level level, const QList<Change>& changes)
{
    return std::ranges::count(changes, level, &Change::level);
}

Reply list(Agency& agency, const Request& request)
{
    Rows rows;
    for (const auto& [pair, changes] : agency.state<Restrictions>().changes) {
        const Rider& rider = agency.riders.at(pair.first);
        const Store& store = agency.stores.at(pair.second);
        const DeliveryGroup& group = agency.groups.at(agency.branches.at(rider.branch).group);
        if (!changes.isEmpty() && rider.branch == request.text(0)) {
            rows << Row{rider.code,
                        store.code,
                        changes.last().level,
                        timesAt(Level::Warned, changes),
                        timesAt(Level::Restricted, changes),
                        group.code,
                        group.name,
                        rider.name,
                        store.name};
        }
    }
    return {.rows1 = rows};
}

Reply history(Agency& agency, const Request& request)
{
    const Rider& rider = agency.riders.at(request.text(0));
    const Store& store = agency.stores.at(request.text(1));
    const Branch& branch = agency.branches.at(rider.branch);
    const QList<Change>& changes = agency.state<Restrictions>().changes[{rider.code, store.code}];

    Reply reply{.rows1 = {{rider.code, store.code, changes.isEmpty() ? Level::None : changes.last().level,
                           timesAt(Level::Warned, changes), timesAt(Level::Restricted, changes), branch.group,
                           rider.name, store.name, branch.name, agency.groups.at(branch.group).name}}};
    for (const Change& change : changes)
        reply.rows2 << Row{change.number, change.time,  change.user,  rider.code,
                           store.code,    change.level, change.reason};
    return reply;
}

Reply change(Agency& agency, const Request& request)
{
    const auto [user, rider, store, level, reason] = request.first<5>();
    agency.state<Restrictions>().changes[{agency.riders.at(rider).code, agency.stores.at(store).code}]
        << Change{agency.newNumber(), agency.now(), user, static_cast<Level>(level.toInt()), reason};
    return {};
}

const AreaRegistration registration({.requests = {{"CS07_33_V01", {fields(2), history}},
                                                  {"CS07_34_V01", {fields(1), list}},
                                                  {"CS07_35_V01", {fields(5), change}}}});

} // namespace
} // namespace standin
