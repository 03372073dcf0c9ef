#pragma once

#include "core/request/JsonText.h"
#include "core/request/Row.h"

#include <functional>
#include <vector>

using Rows = std::vector<Row>;

/// One reply packet, with the server's escapes undone. A default one says that no reply came.
struct Reply {
    bool received = false;
    QString code;    // OUT_CODE
    QString message; // OUT_MSG
    QString value;   // OUT_VAL, such as a sync key
    Rows rows;       // OUT_ROW1
    Rows rows2;      // OUT_ROW2
    Rows rows3;      // OUT_ROW3
    /// What the rows of the three lists will hold once built (see rowBytes), as the reader counted them before it
    /// built any; about as much, or a little more.
    qsizetype rowsAhead = 0;

    bool ok() const { return code == u"1"; }

    /// The memory that the rows of the three lists hold.
    qsizetype rowBytes() const;
    /// The same, with the texts beside them.
    qsizetype heldBytes() const;

    /// Takes each row of OUT_ROW1 as soon as it is built; such rows are not kept in Reply::rows.
    using RowSink = std::function<void(Row&& row)>;

    /// Reads the body in one pass over its bytes, without a tree of it; it means what QJsonDocument would read in it.
    /// Throws std::runtime_error when the body is no JSON object, before anything is shown or built. `beforeRows`,
    /// when given, is shown the code, message and value before any row is built or handed over, so that a reader can
    /// let go of what the rows are to replace before they are held, or refuse rows that would hold too much. `hold`,
    /// when given, is told what each row holds as soon as it is built, and may throw to stop the rows there. A body
    /// taken in compacted (json::CompactedBody) is read with the strings that it holds marks for, as it came.
    static Reply parse(QByteArray body, const std::function<void(const Reply&)>& beforeRows = {},
                       const std::function<void(qsizetype)>& hold = {}, const RowSink& firstRows = {},
                       const json::HeldStrings& held = {});

    /// The list of rows that a packet may be taken in without the strings that a reader holds already.
    static constexpr const char* RowListName = "OUT_ROW1";
};

/// The packets of a paged reply; empty when none came.
using Replies = std::vector<Reply>;
