/*
 * Function objects that read one field of a reply row by its index and return it formatted as a
 * grid cell.
 */
#include "intake/RowColumns.h"

#include "core/text/Formats.h"

namespace intake {

CellValue TimeColumn::operator()(const Row& row) const
{
    const auto time = parseServerTime(row.view(index));
    return time ? formatTime(*time, format) : row.value(index);
}

CellValue PhoneColumn::operator()(const Row& row) const
{
    return FormatTelNo(row.value(index));
}

} // namespace intake
