#pragma once

#include "backoffice/groups/GroupSet.h"

#include <optional>

class CodeCombo;

namespace goods {

/// The store whose groups are edited. Groups for statistics and for printers belong to its master store.
struct GroupOwner {
    QString storeCode;
    QString masterCode; ///< The store's own code when it has no master.

    static GroupOwner of(const QString& storeCode);
    const QString& codeFor(const QString& kind) const;
};

QString groupKindName(const QString& kind);

/// Lists the kinds that the store may have, and selects the first.
void fillGroupKinds(CodeCombo* combo, const QString& storeCode);

/// The store's groups, then its master's. Nothing when a menu did not arrive: its groups would seem empty, and saving
/// one would replace its members.
std::optional<groups::GroupSet> proc_GrpGrp_Load(const GroupOwner& owner);

// Each of these returns the messages for what failed.
QStringList func_GrpInfoSave(groups::GroupSet& set, const GroupOwner& owner);
QStringList func_GrpGoodsSave(groups::GroupSet& set, const GroupOwner& owner);
QStringList func_GoodsSortSave(const QStringList& goodsNumbers, const GroupOwner& owner);

} // namespace goods
