#pragma once

#include "backoffice/goods/sheets/Sheet.h"

namespace goods {

/// Adds each valid row below the captions to the store as a new item. The columns are those of the goods list's export.
UploadResult func_ExcelGoodsUpload(const QString& storeCode, const Sheet& sheet);

} // namespace goods
