#include "standin/agency/Scope.h"

namespace standin {

Scope::Scope(Agency& agency, const Request& request, qsizetype userTypeIndex)
{
    const auto kind = static_cast<UserKind>(request.text(userTypeIndex).left(1).toInt());
    const QString headOffice = request.text(userTypeIndex + 1);
    const QString ownBranch = request.text(userTypeIndex + 2);
    for (const Branch& branch : agency.branches) {
        if (kind == UserKind::Branch ? branch.code == ownBranch : branch.headOffice == headOffice)
            m_branches << branch.code;
    }
}

} // namespace standin
