/*
 * Reads a workbook that the operator picks and converts cells to numbers, returning nothing where
 * there is no usable result.
 */
#include "backoffice/goods/sheets/Sheet.h"

#include "core/Guard.h"
#include "core/Log.h"
#include "core/MessageBox.h"
#include "platform/Xlsx.h"
#include "session/FileDialogs.h"

#include <cmath>

namespace goods {

std::optional<Sheet> askForSheet()
{
    const auto report = [](const QString& error) {
        WriteLog("ReadXlsx Exception Err " + error);
        ShowMsgBox("엑셀 파일(xlsx)을 읽을 수 없습니다.\r\n" + error, MsgKind::Error);
    };
    std::optional<Sheet> sheet;
    if (const auto path = session::askOpenFile())
        tryOrReport([&] { sheet = platform::readXlsx(*path); }, report);
    return sheet;
}

std::optional<double> numberIn(const QString& cell)
{
    bool isNumber = false;
    const double number = cell.toDouble(&isNumber);
    return isNumber && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

} // namespace goods
