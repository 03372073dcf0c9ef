#pragma once

#include "platform/Http.h"

#include <QString>

/// Posts the form to the address-search service. Returns its JSON object as text; empty when the exchange failed.
QString PostAddrSearch(const platform::FormFields& fields);
