#pragma once

#include <QString>

namespace intake {

/// Asks, then gives the goods the sale status on the server and in the store's menu. False when nothing changed.
bool proc_GUSE_Click(const QString& storeCode, const QString& goodsNo, const QString& status);

} // namespace intake
