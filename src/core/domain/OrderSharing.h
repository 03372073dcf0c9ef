#pragma once

#include "core/text/Times.h"

#include <QString>

#include <optional>

/// What decides whether the user sees an order.
struct ShareQuery {
    bool shareCheck = false; // false: only the two branch codes count
    int delaySeconds = 0;    // before the order is shared; -1 for never
    QString secondBranch;
    QString orderTime;
    QString status;
    QString storeGroup;  // the delivery group of the ordering store
    QString branchStore; // the order's branch store
    QString orderGroup;  // the order's delivery group
    QString ownGroup;    // the group that may share the order with its partners
    QString branch;
};

/// Whether the user sees an order: one of the own or ticked branches and groups, or one that a partner shares by now.
bool CheckOrderShareView(const ShareQuery& order);

/// The first moment after `now` at which the clock alone may change what CheckOrderShareView says; none when it
/// cannot. Until then the answer stands while the order and shareViewInputs() stay as they are.
std::optional<LocalTime> nextShareMoment(const ShareQuery& order, LocalTime now);

/// All but the clock and the order that CheckOrderShareView reads, in one text that changes whenever any of it does.
QString shareViewInputs();

/// The seconds after which the group shares an order with one of the ticked groups; 0 when it does not.
int GetShareTime(QStringView group);
