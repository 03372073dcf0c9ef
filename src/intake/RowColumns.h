#pragma once

#include "core/request/Row.h"
#include "core/text/Times.h"
#include "widgets/grid/CellValue.h"

// What the lists of the entry windows need to show reply rows.

namespace intake {

/// A server time in another form; one that cannot be read is shown as it came.
struct TimeColumn {
    FieldIndex index;
    TimeFormat format;

    CellValue operator()(const Row& row) const;
};

/// A phone number with its dashes.
struct PhoneColumn {
    FieldIndex index;

    CellValue operator()(const Row& row) const;
};

} // namespace intake
