#include "standin/agency/Agency.h"
#include "standin/frame/Area.h"

// The delivery-price areas around each store.
namespace standin {
namespace {

enum class PriceType { Fixed = 1, Added = 2 };

struct PriceBlock {
    QString code;
    QString store;
    QString name;
    QString price;
    PriceType priceType = PriceType::Fixed;
    Status status = Status::Active;
    int viewOrder = 0;
    QList<Position> points;
};

/// A five-cornered area whose middle lies so many thousandths of a degree east of the store.
QList<Position> areaNear(const Store& store, int east)
{
    const std::pair<int, int> corners[] = {{5, -3}, {4, 4}, {-2, 5}, {-5, 0}, {-2, -5}};
    const Position centre = store.address.position;
    QList<Position> points;
    for (const auto& [y, x] : corners)
        points << Position{centre.latitude + y / 1000.0, centre.longitude + (x + east) / 1000.0};
    return points;
}

struct PriceBlocks {
    explicit PriceBlocks(Agency& agency)
    {
        for (const Store& store : agency.stores) {
            const auto code = [&](int index) { return QString::number(store.serial * 10 + index); };
            table.add(
                {code(1), store.code, "기본구역", "3000", PriceType::Fixed, Status::Active, 0, areaNear(store, 0)});
            table.add(
                {code(2), store.code, "동쪽 언덕", "500", PriceType::Added, Status::Active, 1, areaNear(store, 10)});
            table.add(
                {code(3), store.code, "공사구간", "12000", PriceType::Fixed, Status::Stopped, 2, areaNear(store, -10)});
        }
    }

    Table<PriceBlock> table;
};

Table<PriceBlock>& allBlocks(Agency& agency)
{
    return agency.state<PriceBlocks>().table;
}

QList<PriceBlock> blocksOf(Agency& agency, const QString& store)
{
    QList<PriceBlock> blocks;
    for (const PriceBlock& block : allBlocks(agency)) {
        if (block.store == store && block.status != Status::Deleted)
            blocks << block;
    }
    std::ranges::stable_sort(blocks, {}, &PriceBlock::viewOrder);
    return blocks;
}

Rows pointRows(const PriceBlock& block)
{
    Rows rows;
    for (const Position& point : block.points)
        rows << Row{block.code, point.latitude, point.longitude};
    return rows;
}

Reply list(Agency& agency, const Request& request)
{
    Rows rows;
    for (const PriceBlock& block : blocksOf(agency, request.text(0)))
        rows << Row{block.code, block.name, block.store, block.status, block.price, block.viewOrder, block.priceType};
    return {.rows1 = rows};
}

Reply points(Agency& agency, const Request& request)
{
    return {.rows1 = pointRows(allBlocks(agency).at(request.text(0)))};
}

Reply activePoints(Agency& agency, const Request& request)
{
    Rows rows;
    for (const PriceBlock& block : blocksOf(agency, request.text(0))) {
        if (block.status == Status::Active)
            rows += pointRows(block);
    }
    return {.rows1 = rows};
}

Reply save(Agency& agency, const Request& request)
{
    const auto [store, status, code, name, price, priceType] = request.first<6>();
    Table<PriceBlock>& blocks = allBlocks(agency);
    PriceBlock& block =
        code.isEmpty() ? blocks.add({.code = agency.newNumber(), .viewOrder = int(blocks.size())}) : blocks.at(code);
    block.store = agency.stores.at(store).code;
    block.name = name;
    block.price = price;
    block.priceType = static_cast<PriceType>(priceType.toInt());
    block.status = static_cast<Status>(status.toInt());
    return {.value = block.code};
}

Reply savePoints(Agency& agency, const Request& request)
{
    enum { Marker, Block, Y, X };
    for (const QStringList& record : request.records()) {
        PriceBlock& block = allBlocks(agency).at(record.value(Block));
        if (record[Marker] == "0")
            block.points.clear();
        block.points << Position{record.value(Y).toDouble(), record.value(X).toDouble()};
    }
    return {};
}

Reply saveOrder(Agency& agency, const Request& request)
{
    for (const QStringList& record : request.records())
        allBlocks(agency).at(record[0]).viewOrder = record.value(1).toInt();
    return {};
}

const AreaRegistration registration({.requests = {{"CS08_01_V01", {fields(1), list}},
                                                  {"CS08_02_V01", {fields(1), points}},
                                                  {"CS08_03_V02", {fields(7), save}},
                                                  {"CS08_04_V01", {records(3), saveOrder}},
                                                  {"CS08_05_V01", {records(5), savePoints}},
                                                  {"CS08_06_V01", {fields(1), activePoints}}}});

} // namespace
} // namespace standin
