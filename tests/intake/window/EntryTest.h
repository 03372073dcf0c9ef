#pragma once

#include "intake/pool/EntryPool.h"
#include "support/GridDriver.h"
#include "support/SessionTest.h"

class QTabWidget;

/// The entry windows in their host, for a head-office user.
class EntryTest : public SessionTest {
protected:
    // Stores of the stand-in.
    const QString Chicken = "S000004";
    const QString Convenience = "S000008";
    const QString Parcels = "S000013";
    /// The number that the stand-in gives the next order.
    const QString NextOrder = "260302000031";

    EntryTest();

    /// The window on the sheet in front.
    QWidget& window() const;
    QStringList openTabs() const;
    QString pageInFront() const;
    void turnTo(const QString& page);

    QString text(const QString& control) const;
    bool isShown(const QString& control) const;
    /// The captions of the action buttons, those that are disabled in brackets.
    QString buttons() const;
    void click(const QString& button) { ::click(window(), button); }
    void type(const QString& field, const QString& text) { ::type(window(), field, text); }
    void choose(const QString& combo, const QString& text) { ::choose(window(), combo, text); }
    GridDriver grid(const QString& name) const { return {window(), name}; }

    /// Makes 010-1111-2222 a customer of 역삼동 who has ordered the goods before, with a fee of 3,500.
    void knowCustomer(const QStringList& pastGoods = {"401", "2", "5", "3", "", ""});
    /// Opens a window for that customer's call to the store.
    void takeCall(const QString& store);
    void addPastGoods();
    void chooseStore(const QString& store);
    void openOrder(const QString& orderNo, const intake::OrderToModify& listed = {});
    QString addOrder(int status, const QString& store = "S000004");
    int statusOf(const QString& orderNo);
    /// The parameters of the last such request, with "|" for the separator.
    QString sent(const QString& requestId);

    TFRM_ACP host;
    intake::EntryPool& pool = *new intake::EntryPool(&host);
    QStringList labels;

private:
    QTabWidget& sheets() const;
    QTabWidget& pages() const;
};
