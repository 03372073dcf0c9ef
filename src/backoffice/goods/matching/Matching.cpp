#include "backoffice/goods/matching/Matching.h"

#include "core/request/Actions.h"
#include "core/request/ListLoad.h"

#include <QHash>

namespace goods {
namespace {

constexpr int HeaderRows = 2;
constexpr int GoodsNoColumn = 0;
constexpr int FirstNameColumn = 4;

QHash<QString, MatchedGoods*> byNumber(MatchTable& table)
{
    QHash<QString, MatchedGoods*> index;
    for (MatchedGoods& goods : table)
        index.insert(goods.number, &goods);
    return index;
}

void takeNames(MatchedGoods& goods, const QStringList& row)
{
    int column = FirstNameColumn;
    for (auto& matches : goods.apps) {
        for (Match& match : matches)
            match.name = row.value(column++);
    }
}

QString func_LinkFailLine(const MatchedGoods& goods, const CheckResult& result)
{
    return goods.name + "(" + goods.number + "):" + result.text() + "\r\n";
}

} // namespace

MatchTable proc_LinkGoods_Load(const KeyedList<TGOODS_LIST>& goodsList)
{
    MatchTable table;
    for (const TGOODS_LIST& goods : goodsList)
        table.push_back({goods.ST_GOODS_NO, goods.GOODS_NAME, goods.ORD_PRICE, goods.DATA_STATUS});
    return table;
}

void proc_LinkGoods_Match(MatchTable& table, const QString& branchCode, const QString& storeCode)
{
    if (table.empty())
        return;
    for (MatchedGoods& goods : table)
        goods.apps = {};

    const auto index = byNumber(table);
    for (const Row& row : loadRows(matchesRequest(branchCode, storeCode)).rows) {
        MatchedGoods* goods = index.value(row.value(MatchField::GoodsNo));
        const int app = row.toInt(MatchField::App);
        if (!goods || app < 1 || app > AppCount)
            continue;
        auto& matches = goods->apps[app - 1];
        if (const auto free = std::ranges::find(matches, QString(), &Match::sequence); free != matches.end())
            *free = {row.value(MatchField::Sequence), row.value(MatchField::Name)};
    }
}

void func_ExcelLinkRead(MatchTable& table, const Sheet& sheet)
{
    for (MatchedGoods& goods : table)
        takeNames(goods, {});
    const auto index = byNumber(table);
    for (const QStringList& row : sheet.mid(HeaderRows)) {
        if (MatchedGoods* goods = index.value(row.value(GoodsNoColumn)))
            takeNames(*goods, row);
    }
}

UploadResult func_LinkGoodsSave(const MatchTable& table, const QString& storeCode)
{
    int saved = 0;
    QString failures;
    for (const MatchedGoods& goods : table) {
        for (int app = 1; app <= AppCount; ++app) {
            for (const Match& match : goods.apps[app - 1]) {
                if ((match.sequence + match.name).trimmed().isEmpty())
                    continue;
                const CheckResult result = SendAndCheck(matchRequest({storeCode, goods.number}, app, match));
                if (result.ok())
                    ++saved;
                else
                    failures += func_LinkFailLine(goods, result);
            }
        }
    }
    return {saved, failures.isEmpty() ? QStringList() : QStringList{failures}};
}

} // namespace goods
