#pragma once

#include <QDateTime>

namespace standin {

class Agency;

/// Fills the agency to its size, alike in every run, and leaves its clock set to the time.
void seed(Agency& agency, const QDateTime& time);

/// The offices, users, stores, riders and customers.
void seedOrganisation(Agency& agency);

/// Plays through the business day from the agency's time up to the present. The live orders are the last ones.
void seedOrders(Agency& agency, const QDateTime& present);

} // namespace standin
