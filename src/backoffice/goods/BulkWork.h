#pragma once

#include <functional>
#include <initializer_list>

class QWidget;

namespace goods {

/// Runs the stages under the progress window, with the tab's window disabled. Events are handled between them, so a
/// stage must not touch the tab. False when the tab was destroyed meanwhile.
bool runStages(QWidget* tab, std::initializer_list<std::function<void()>> stages);

} // namespace goods
