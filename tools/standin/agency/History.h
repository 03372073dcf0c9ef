#pragma once

#include "standin/agency/Order.h"

// The stand-in has no history: every earlier day is a copy of the orders that have ended today.

namespace standin {

class Agency;

/// One of today's orders as it was on that day.
Order copyForDay(Agency& agency, Order order, QDate day);

/// Today's order of that number, or an earlier day's copy. For reading only.
Order orderOfAnyDay(Agency& agency, const QString& code);

} // namespace standin
