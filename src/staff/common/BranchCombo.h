#pragma once

#include "widgets/CodeCombo.h"

namespace staff {

/// A page's choice among the user's branches. It starts on the first.
class BranchCombo : public CodeCombo {
public:
    explicit BranchCombo(const QString& name);

    /// The chosen branch's master store, to which its riders belong; empty when it has none.
    QString storeCode() const;
};

} // namespace staff
