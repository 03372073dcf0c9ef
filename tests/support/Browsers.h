#pragma once

#include "widgets/BrowserView.h"

/// Waits for the browser's next load to end; fails the test when it does not.
void awaitLoad(BrowserView* browser, int patienceMs = 60'000);

/// The value of a script's expression, or of the promise that it gives, once the calls that wait have reached the page.
/// Throws when the page does not answer.
QString evaluate(BrowserView* browser, const QString& expression, int patienceMs = 60'000);

/// Returns once the page has painted what it was told, as a screenshot needs.
void settle(BrowserView* browser);
