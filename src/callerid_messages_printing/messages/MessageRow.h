#pragma once

#include "callerid_messages_printing/messages/MessageRecord.h"
#include "widgets/grid/Grid.h"

namespace messages {

/// A message in a grid, with the number of its row.
struct MessageRow {
    int number = 0;
    TMSG_LIST message;
};

/// The 32 columns of both message grids, of which the given ones show.
Grid<MessageRow>::Columns messageColumns(const QList<MessageField>& shown, int lines = 1);

} // namespace messages
