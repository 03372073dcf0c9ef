#pragma once

#include "intake/ACPU.h"
#include "intake/pool/EntryPool.h"
#include "support/GridDriver.h"
#include "support/SessionTest.h"

class QTabWidget;

/// An entry window on the sheets of its host, worked as its user would. The window is found by its object name.
class EntryHostTest : public SessionTest {
protected:
    explicit EntryHostTest(const QString& windowName);

    /// Shows the host at that size and waits until it is active.
    void showHost(int width, int height);

    /// The window on the sheet in front.
    QWidget& window() const;
    QStringList openTabs() const;
    QString pageInFront() const;
    void turnTo(const QString& page);

    QString text(const QString& control) const;
    bool isShown(const QString& control) const;
    /// The captions of the action buttons, those that are disabled in brackets.
    QString buttons() const;
    /// The captions of the keys on a panel, in their order on the screen.
    QString keys(const QString& panel) const;
    void click(const QString& button) { ::click(window(), button); }
    void type(const QString& field, const QString& text) { ::type(window(), field, text); }
    GridDriver grid(const QString& name) const { return {window(), name}; }

    void chooseStore(const QString& store);

    TFRM_ACP host;
    intake::EntryPool& pool = *new intake::EntryPool(&host);

private:
    QTabWidget& sheets() const;
    QTabWidget& pages() const;

    QString m_windowName;
};
