#include "core/Codes.h"
#include "core/records/CommonCode.h"
#include "core/request/RowLayout.h"
#include "session/CodeTables.h"
#include "session/Reference.h"
#include "session/reference/ReferenceList.h"

namespace session {

/// The names and values of a group and of a code, and the fixed forms around them.
const RowLayout& commonCodeLayout()
{
    static const RowLayout layout = RowLayout(11)
                                        .keyedBy(2, "Code")
                                        .with(FieldForm::FreeText, {1, 3, 8, 10})
                                        .with(FieldForm::Code, {0, 2, 6, 7})
                                        .with(FieldForm::DateTime, {4})
                                        .with(FieldForm::Number, {5})
                                        .with(FieldForm::Flag, {9});
    return layout;
}

namespace {

/// Which codes of a group a table lists.
struct TableRule {
    const char* group;
    CodeTable* table;
    bool activeOnly = false;
    const char* value = nullptr; // only codes of this DT_VALUE
    bool onlyGrows = false;      // kept when the codes are loaded again
};

constexpr TableRule TableRules[] = {
    {.group = "O1", .table = &CCB_O1},
    {.group = "O2", .table = &CCB_O2, .onlyGrows = true},
    {.group = "O3", .table = &CCB_O3, .activeOnly = true},
    {.group = "O4", .table = &CCB_O4, .activeOnly = true},
    {.group = "O4", .table = &CCB_O4_1, .activeOnly = true, .value = "1", .onlyGrows = true},
    {.group = "O7", .table = &CCB_O7},
    {.group = "O8", .table = &CCB_O8, .activeOnly = true},
    {.group = "WA", .table = &CCB_WA},
    {.group = "MT", .table = &CCB_MT},
    {.group = "CT", .table = &CCB_BK},
    {.group = "UT", .table = &CCB_UT},
    {.group = "VT", .table = &CCB_VAN},
};

bool lists(const TableRule& rule, const TCOM_CODE_LIST& code)
{
    return code.SY_CODE == rule.group && (!rule.activeOnly || code.DATA_STATUS == DataStatus::Normal)
           && (!rule.value || code.DT_VALUE == rule.value);
}

void clearCodes()
{
    COM_CODE_LIST.clear();
    for (const TableRule& rule : TableRules) {
        if (!rule.onlyGrows)
            *rule.table = {};
    }
}

void addCode(const Row& received)
{
    const std::optional<Row> row = commonCodeLayout().read("CS00_01_V01", received);
    if (!row)
        return;
    TCOM_CODE_LIST code;
    row->unpack(0, code.SY_CODE, code.SY_NAME, code.DT_CODE, code.DT_NAME, code.MOD_DATE, code.VIEW_ORDER,
                code.PARENT_SY_CODE, code.PARENT_DT_CODE, code.DT_VALUE, code.DATA_STATUS, code.DT_VALUE2);
    COM_CODE_LIST.push_back(code);

    const bool isRequested = code.SY_CODE == "O2" && code.DT_CODE == OrderStatus::Requested;
    for (const TableRule& rule : TableRules) {
        if (lists(rule, code) && rule.table->name(code.DT_CODE).trimmed().isEmpty())
            rule.table->add(code.DT_CODE, isRequested ? "요청" : code.DT_NAME);
    }
}

} // namespace

void proc_Load_ComCode()
{
    if (rebuildList({.id = "CS00_01_V01", .callType = "ADM3", .params = {"", "", "", "", ""}}, clearCodes, addCode))
        emit events().codesLoaded();
}

} // namespace session
