#pragma once

#include "core/request/Actions.h"

#include <QString>

namespace dispatchmap {

/// One dispatch of a request to a rider. A dispatch that the server wants confirmed counts only when the operator
/// agreed and the second send was accepted.
CheckResult func_SendDispatch(const QString& orderNumber, const QString& riderCode);

/// A failed dispatch as it is shown and logged: the result's text, or "네트워크 전송실패" when sending raised an error.
QString failureText(const CheckResult& result);

/// A line of the box that lists the failed dispatches: "순번:12 5│…".
QString failureLine(const QString& sequence, const CheckResult& result);

/// The time of a log line of a failed dispatch: "YYYYMMDD HHNNSS,SSS".
QString failureStamp();

/// Sends the rider off duty where the rider stands.
Request offDutyRequest(const QString& riderCode, const QString& latitude, const QString& longitude);

} // namespace dispatchmap
