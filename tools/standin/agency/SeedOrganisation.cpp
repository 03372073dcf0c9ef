#include "standin/agency/Agency.h"
#include "standin/agency/Dice.h"
#include "standin/agency/Seed.h"
#include "standin/agency/Trades.h"

namespace standin {
namespace {

constexpr int CustomersPerStore = 3;
constexpr auto Password = "1234";
constexpr auto Gangnam = "B0001";
constexpr auto Seocho = "B0002";
constexpr auto Songpa = "B0003";

const QString Surnames[] = {"김", "이", "박", "최", "정", "강", "조", "윤", "장", "임", "한", "오",
                            "서", "신", "권", "황", "안", "송", "전", "홍", "유", "고", "문"};
const QString GivenNames[] = {"민준", "서연", "도윤", "지훈", "현우", "수빈", "준서", "영호", "하은", "성민", "태양",
                              "지민", "동현", "상철", "은지", "재원", "경수", "유진", "승호", "미경", "우진", "병철"};
const QString ShopNames[] = {"행복", "으뜸", "고향", "바른",   "황금", "우리", "명가", "소문난", "한마음", "늘봄",
                             "대박", "온정", "제일", "참좋은", "별미", "청춘", "보람", "새벽",   "큰손"};

struct StoreSlot {
    QString branch;
    StoreKind kind = StoreKind::Restaurant;
    Status status = Status::Active;
    QString multiType = "N";
};

/// The stores after the branches' own repeat this pattern. The first branch gets every kind and status.
const StoreSlot StoreSlots[] = {
    {Gangnam},
    {Gangnam},
    {Seocho},
    {Songpa},
    {Gangnam, StoreKind::Convenience},
    {Gangnam, StoreKind::Errand},
    {Gangnam, StoreKind::Quick},
    {Gangnam, StoreKind::CallVan},
    {Gangnam, StoreKind::Cargo},
    {Gangnam, StoreKind::SameDay},
    {.branch = Seocho, .multiType = "M"},
    {.branch = Seocho, .multiType = "S"},
    {Gangnam},
    {Seocho},
    {Seocho},
    {.branch = Gangnam, .status = Status::Stopped},
    {.branch = Gangnam, .status = Status::ShortOfCash},
};

const QString RiderBranches[] = {Gangnam, Gangnam, Seocho, Gangnam, Seocho, Songpa};

QString personName(qsizetype index)
{
    return cycle(Surnames, index) + cycle(GivenNames, index);
}

void seedOffices(Agency& agency)
{
    agency.headOffices.add({"H0001", "한빛배달", "0215550001"});
    agency.headOffices.add({"H0002", "누리배송", "0215550002"});
    agency.branches.add({Gangnam, "강남총판", "025550101", "H0001", "8001", "강남구"});
    agency.branches.add({Seocho, "서초총판", "025550102", "H0001", "8002", "서초구"});
    agency.branches.add({Songpa, "송파총판", "025550103", "H0002", "8003", "송파구"});
    agency.shareRules = {{"8001", "8002", 30}, {"8002", "8001", 30}, {"8003", "8001", 60}};

    for (const HeadOffice& office : agency.headOffices)
        openAccount(agency, office.code, AccountLevel::HeadOffice, 12'500'000).deposit = 1'000'000;
    for (const Branch& branch : agency.branches) {
        agency.groups.add({branch.group, branch.district.chopped(1) + "그룹", branch.code});
        openAccount(agency, branch.code, AccountLevel::Branch, 3'200'000).deposit = 200'000;
    }
}

void seedUsers(Agency& agency)
{
    const auto add = [&](const QString& id, UserKind kind, int grade, const QString& branch) -> User& {
        const int serial = agency.users.size() + 1;
        return agency.users.add({.code = id,
                                 .password = Password,
                                 .name = personName(serial + 300),
                                 .kind = kind,
                                 .grade = grade,
                                 .serial = serial,
                                 .headOffice = branch.isEmpty() ? "H0001" : agency.branches.at(branch).headOffice,
                                 .branch = branch,
                                 .phone = serialCode("0105550", serial, 4)});
    };

    add("head", UserKind::HeadOffice, 0, {});
    add("branch", UserKind::Branch, 0, Gangnam);
    add("operator", UserKind::Operator, 1, Gangnam);
    add("seocho", UserKind::Branch, 0, Seocho);
    add("songpa", UserKind::Branch, 0, Songpa);
    for (int grade = 1; grade <= 4; ++grade) {
        add("head" + QString::number(grade), UserKind::HeadOffice, grade, {});
        add("branch" + QString::number(grade), UserKind::Branch, grade, Gangnam);
    }
    add("system", UserKind::System, 0, {});
    User& newcomer = add("newcomer", UserKind::Branch, 1, Gangnam);
    newcomer.phone.clear();
    newcomer.pcs.emplace();
}

Store& addStore(Agency& agency, const StoreSlot& slot)
{
    const Branch& branch = agency.branches.at(slot.branch);
    const int serial = agency.stores.size() + 1;
    Store& store = agency.stores.add({.code = serialCode("S", serial, 6),
                                      .phone = serialCode("02700", serial, 4),
                                      .kind = slot.kind,
                                      .serial = serial,
                                      .headOffice = branch.headOffice,
                                      .branch = branch.code,
                                      .group = branch.group,
                                      .address = cycle(addressesIn(branch.district), serial),
                                      .multiType = slot.multiType,
                                      .mainStore = slot.multiType == "S" ? serialCode("S", serial - 1, 6) : "",
                                      .status = slot.status});
    store.address.detail = "1층";
    store.name = cycle(ShopNames, serial) + tradeOf(store).signboard + ' ' + store.address.dong.chopped(1) + "점";
    const qint64 balance = slot.status == Status::ShortOfCash ? -12'000 : 300'000 + serial % 10 * 50'000;
    openAccount(agency, store.code, AccountLevel::Store, balance);
    return store;
}

void seedStores(Agency& agency)
{
    for (Branch& branch : agency.branches) {
        Store& store = addStore(agency, {branch.code});
        store.name = branch.name + " 직영점";
        branch.masterStore = store.code;
    }
    for (int index = 0; agency.stores.size() < agency.size.stores; ++index)
        addStore(agency, cycle(StoreSlots, index));
}

QString attendanceOf(int serial)
{
    if (serial % 10 == 0)
        return Attendance::OffDuty;
    return serial % 11 == 0 ? Attendance::Resting : Attendance::OnDuty;
}

void seedRiders(Agency& agency, Dice& dice)
{
    for (int index = 0; index < agency.size.riders; ++index) {
        const Branch& branch = agency.branches.at(cycle(RiderBranches, index));
        const Rider& rider = agency.riders.add({.code = serialCode("W", index + 1, 5),
                                                .name = personName(index),
                                                .phone = serialCode("0107000", index + 1, 4),
                                                .branch = branch.code,
                                                .attendance = attendanceOf(index + 1),
                                                .position = dice.pick(addressesIn(branch.district)).position,
                                                .modified = agency.stamp()});
        openAccount(agency, rider.code, AccountLevel::Rider, 50'000);
    }
}

void seedCustomers(Agency& agency, Dice& dice)
{
    for (int index = 0; index < agency.stores.size() * CustomersPerStore; ++index) {
        Address address = cycle(allAddresses(), index);
        const int floor = dice.between(2, 15);
        address.detail = QString("%1호").arg(floor * 100 + dice.between(1, 6));
        agency.customers.add({.code = serialCode("7", index + 1, 6),
                              .name = personName(index + 100),
                              .phone = serialCode("0109", index + 1, 7),
                              .address = address});
    }
}

} // namespace

void seedOrganisation(Agency& agency)
{
    Dice dice;
    seedOffices(agency);
    seedUsers(agency);
    seedStores(agency);
    seedRiders(agency, dice);
    seedCustomers(agency, dice);
}

} // namespace standin
