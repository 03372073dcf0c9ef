#pragma once

// The sheet of a store's add-ons and options: two independent tables side by side, under two rows of captions.

#include "backoffice/goods/sheets/Sheet.h"
#include "core/records/Store.h"

namespace goods {

/// Throws platform::IoError when the file cannot be written.
void writeOptionSheet(const KeyedList<TGOODS_LIST>& goodsList, const QString& path);

/// Has the server remove all of the store's add-ons and options, and registers those of the sheet.
UploadResult func_ExcelOptAddUpload(const QString& storeCode, const Sheet& sheet);

} // namespace goods
