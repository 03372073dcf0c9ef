#pragma once

#include <QEvent>

#include <functional>

class QObject;

/// Runs the handler whenever the object gets an event of the type, for which Qt has no signal: a click on a label, or
/// a field taking the focus. The event goes on to the object.
void onEvent(QObject* watched, QEvent::Type type, std::function<void()> handler);
