#pragma once

#include "standin/agency/AgencySize.h"

#include <QDateTime>
#include <QStringList>

namespace standin {

struct Options {
    AgencySize size;
    QDateTime time; ///< Invalid for the real clock.
    bool demo = false;
    bool controlled = false;
};

/// Ends the program on "--help" and on a mistake.
Options parseOptions(const QStringList& arguments);

} // namespace standin
