#pragma once

#include "standin/agency/Organisation.h"

#include <QList>
#include <QString>

namespace standin {

struct CommonCode {
    QString code;
    QString name;
    QString value;
    QString value2;
    QString parent; ///< A code of the parent group.
    Status status = Status::Active;
};

struct CodeGroup {
    QString code;
    QString name;
    QList<CommonCode> codes;
    QString parent;
};

/// Every group but the delivery groups "O8", which are the agency's own.
const QList<CodeGroup>& fixedCodeGroups();

/// Empty for an unknown code.
QString codeName(const QString& group, const QString& code);

} // namespace standin
