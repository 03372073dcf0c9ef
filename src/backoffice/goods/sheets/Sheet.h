#pragma once

#include <QStringList>

#include <optional>

namespace goods {

/// The first worksheet of a workbook, row by row. Read its cells with value(): one past the used block is empty.
using Sheet = QList<QStringList>;

/// Asks for a workbook and reads it. Nothing when the operator cancels, or has been told that it cannot be read.
std::optional<Sheet> askForSheet();

/// Nothing when the cell holds no number.
std::optional<double> numberIn(const QString& cell);

/// What an upload achieved, and the boxes that report its failures.
struct UploadResult {
    int saved = 0;
    QStringList messages;
};

} // namespace goods
