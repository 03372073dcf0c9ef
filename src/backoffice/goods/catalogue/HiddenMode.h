#pragma once

#include <QString>

namespace goods {

/// The combination lock before the administrator's buttons. Each of four labels stands for a digit; the digits and the
/// code are settings of the installation.
class HiddenMode {
public:
    /// In the order of their digits in the setting.
    enum class Label { Selection, Branch, GoodsSearch, StoreSearch };

    /// Takes a double click on the label. True when that opens the lock.
    bool enter(Label label);

private:
    QString FS_HIDDEN_ZEL;
};

} // namespace goods
