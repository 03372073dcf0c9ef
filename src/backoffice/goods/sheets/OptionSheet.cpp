/*
 * Writes and reads a sheet in which two unrelated tables share the rows: add-ons on the left,
 * options on the right. The export flattens the goods into two lists and pads the shorter one; the
 * upload reads each table separately from the same rows. The uploaded entries travel one by one
 * between a Before and an After request. If Before fails, nothing more is sent, whereas a failed
 * entry does not stop the rest.
 */
#include "backoffice/goods/sheets/OptionSheet.h"

#include "backoffice/common/Failures.h"
#include "backoffice/goods/Requests.h"
#include "core/Codes.h"
#include "core/uTcpClient.h"
#include "widgets/grid/Grid.h"

namespace goods {
namespace {

// These positions must follow sheetColumns(): the add-ons take columns 0 to 4 and the options 5 to
// 9. One more caption on the left would shift all four option columns.
enum Column { AddOnGoodsNo = 1, AddOnNo = 3, OptionGoodsNo = 6, OptionGroup, OptionName, OptionPrice };

// One row holds the bands and one the captions.
constexpr int HeaderRows = 2;
constexpr int OptionGroups = 4;

// The halves of a row need not belong to the same goods, and either may be empty.
struct SheetRow {
    QStringList addOn;
    QStringList option;
};

Grid<SheetRow>::Columns sheetColumns()
{
    Grid<SheetRow>::Columns columns;
    // The pointer to member selects the half, so one function builds both tables. Columns are
    // named by a running number because captions such as "상품명" occur in both. A row whose half is
    // empty shows blank cells, since value() tolerates a missing index.
    const auto addTable = [&](const QString& band, QStringList SheetRow::*cells, const QStringList& captions) {
        for (int cell = 0; cell < captions.size(); ++cell) {
            const GridColumn column{
                .name = QString::number(columns.size()), .caption = captions[cell], .width = 140, .band = {band}};
            columns.emplace_back(column, [=](const SheetRow& row) { return (row.*cells).value(cell); });
        }
    };
    // The blank fifth caption makes a spacer column, which is why the options start at column 5.
    addTable("추가상품입력", &SheetRow::addOn, {"상품명", "상품번호", "추가상품명", "추가상품번호", ""});
    addTable("옵션상품입력", &SheetRow::option, {"상품명", "상품번호", "옵션번호(1~4)", "옵션상품명", "옵션가격"});
    return columns;
}

std::vector<SheetRow> proc_OptAdd_Load(const KeyedList<TGOODS_LIST>& goodsList)
{
    QList<QStringList> addOns;
    QList<QStringList> options;
    for (const TGOODS_LIST& goods : goodsList) {
        // Repeated on every line, so that each line names its goods by itself.
        const QStringList owner{goods.GOODS_NAME, goods.ST_GOODS_NO};
        for (int group = 1; group <= OptionGroups; ++group) {
            for (const TGOOD_OP& option : *goods.optionList(group)) {
                // Only entries of normal status are exported. As an upload replaces everything,
                // whatever is left out here will not be registered again from the sheet.
                if (option.DATA_STATUS == DataStatus::Normal)
                    options << owner + QStringList{option.OPTION_TYPE, option.OPTION_NAME, option.OPTION_PRICE};
            }
        }
        for (const TGOOD_OP& addOn : goods.ADD) {
            if (addOn.DATA_STATUS == DataStatus::Normal)
                addOns << owner + QStringList{addOn.OPTION_NAME, addOn.ST_GOODS_OP_NO};
        }
    }
    std::vector<SheetRow> rows;
    // The longer list sets the number of rows. Three add-ons and five options give five rows, the
    // last two with an empty left half.
    for (int row = 0; row < std::max(addOns.size(), options.size()); ++row)
        rows.push_back({addOns.value(row), options.value(row)});
    return rows;
}

/// The request of one table row, and how the log and the list of failures name that row.
struct Entry {
    Request request;
    QString logName;
    QString failureText;
};

QList<Entry> addOnEntries(const QString& storeCode, const Sheet& rows)
{
    QList<Entry> entries;
    for (const QStringList& row : rows) {
        const QString goodsNo = row.value(AddOnGoodsNo);
        const QString addOnNo = row.value(AddOnNo);
        if (!goodsNo.isEmpty() && !addOnNo.isEmpty()) {
            // The sequence number counts the accepted entries, not the sheet's rows: if the second
            // of three rows is blank, the others get 1 and 2.
            entries << Entry{uploadedAddOnRequest({storeCode, goodsNo}, addOnNo, entries.size() + 1),
                             goodsNo + "," + addOnNo, "상품번호:" + goodsNo + ",추가상품번호:" + addOnNo};
        }
    }
    return entries;
}

// An empty or unreadable price reads as -1 and fails, while "0" is valid.
bool isValid(const Option& option)
{
    const int group = toInt(option.group);
    return group >= 1 && group <= OptionGroups && !option.name.trimmed().isEmpty()
           && numberIn(option.price).value_or(-1) >= 0;
}

QList<Entry> optionEntries(const QString& storeCode, const Sheet& rows)
{
    QList<Entry> entries;
    for (const QStringList& row : rows) {
        const QString goodsNo = row.value(OptionGoodsNo);
        // The commas must go because numberIn() takes no thousands separators: "1,500" becomes
        // "1500". Rows that fail the test below get no entry, so they appear neither in the count
        // nor among the failures.
        const Option option{.group = row.value(OptionGroup),
                            .name = row.value(OptionName),
                            .price = row.value(OptionPrice).remove(',')};
        if (!goodsNo.isEmpty() && isValid(option)) {
            entries << Entry{uploadedOptionRequest({storeCode, goodsNo}, option, entries.size() + 1),
                             goodsNo + "," + option.group,
                             "상품번호:" + goodsNo + ",옵션명:" + option.group + "/" + option.name};
        }
    }
    return entries;
}

bool func_OptAddInit(const QString& storeCode, UploadPhase phase)
{
    const Request request = optionUploadRequest(storeCode, phase);
    const Reply reply = SendRequest(request);
    backoffice::logFailure(request.id, reply);
    return reply.ok();
}

} // namespace

void writeOptionSheet(const KeyedList<TGOODS_LIST>& goodsList, const QString& path)
{
    Grid<SheetRow> cxGridGoodsOpNAdd(sheetColumns());
    cxGridGoodsOpNAdd.setRecords(proc_OptAdd_Load(goodsList));
    cxGridGoodsOpNAdd.exportToXlsx(path);
}

UploadResult func_ExcelOptAddUpload(const QString& storeCode, const Sheet& sheet)
{
    // Has to succeed before any entry is sent, or the sheet's entries would be added to those that
    // the store still has.
    if (!func_OptAddInit(storeCode, UploadPhase::Before))
        return {.messages = {"초기화하는데 실패하였습니다."}};

    UploadResult result;
    QString failures;
    const Sheet rows = sheet.mid(HeaderRows);
    // All add-ons are sent before the first option.
    for (const auto& [request, logName, failureText] : addOnEntries(storeCode, rows) + optionEntries(storeCode, rows)) {
        const Reply reply = SendRequest(request);
        backoffice::logFailure(reply.received ? request.id : request.id + "-" + logName + ":", reply);
        if (reply.ok())
            ++result.saved;
        else
            failures += failureText;
    }
    if (!failures.isEmpty())
        result.messages << "실패상품\r\n" + failures;
    // Sent even when some entries have failed. If it fails itself, the count of saved entries
    // stays and a message is added.
    if (!func_OptAddInit(storeCode, UploadPhase::After))
        result.messages << "저장하는데 실패하였습니다.";
    return result;
}

} // namespace goods
