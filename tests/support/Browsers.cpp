#include "support/Browsers.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

void awaitLoad(BrowserView* browser, int patienceMs)
{
    EXPECT_TRUE(QSignalSpy(browser, &BrowserView::loadFinished).wait(patienceMs)) << "The page did not load.";
}

QString evaluate(BrowserView* browser, const QString& expression, int patienceMs)
{
    QCoreApplication::processEvents();
    QSignalSpy alerts(browser, &BrowserView::alertReceived);
    browser->runScript("Promise.resolve(" + expression + ").then(value => alert('=' + value))");
    const auto answered = [&] { return !alerts.isEmpty() && alerts.last()[0].toString().startsWith('='); };
    while (!answered()) {
        if (!alerts.wait(patienceMs))
            throw std::runtime_error("The page did not answer.");
    }
    return alerts.last()[0].toString().mid(1);
}

void settle(BrowserView* browser)
{
    evaluate(browser, "new Promise(done => requestAnimationFrame(() => requestAnimationFrame(done)))");
    QTest::qWait(300);
}
