#include "intake/RowColumns.h"

#include "core/records/CommonCode.h"
#include "core/text/Formats.h"

namespace intake {
namespace {

CodeTable namesOf(QStringView group)
{
    CodeTable names;
    for (const TCOM_CODE_LIST& code : COM_CODE_LIST) {
        if (code.SY_CODE == group)
            names.add(code.DT_CODE, code.DT_NAME);
    }
    return names;
}

} // namespace

CellValue TimeColumn::operator()(const Row& row) const
{
    const auto time = parseServerTime(row.view(index));
    return time ? formatTime(*time, format) : row.value(index);
}

CellValue PhoneColumn::operator()(const Row& row) const
{
    return FormatTelNo(row.value(index));
}

CodeTable serviceNames()
{
    return namesOf(u"O1");
}

CodeTable statusNames()
{
    return namesOf(u"O2");
}

CodeTable orderPathNames()
{
    return namesOf(u"O3");
}

} // namespace intake
