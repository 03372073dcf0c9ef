#pragma once

#include "support/EntryHostTest.h"

/// The entry windows in their host, for a head-office user.
class EntryTest : public EntryHostTest {
protected:
    // Stores of the stand-in.
    const QString Chicken = "S000004";
    const QString Convenience = "S000008";
    const QString Parcels = "S000013";
    /// The number that the stand-in gives the next order.
    const QString NextOrder = "260302000031";

    EntryTest();

    void choose(const QString& combo, const QString& text) { ::choose(window(), combo, text); }

    /// Makes 010-1111-2222 a customer of 역삼동 who has ordered the goods before, with a fee of 3,500.
    void knowCustomer(const QStringList& pastGoods = {"401", "2", "5", "3", "", ""});
    /// Opens a window for that customer's call to the store.
    void takeCall(const QString& store);
    void addPastGoods();
    void openOrder(const QString& orderNo, const intake::OrderToModify& listed = {});
    QString addOrder(int status, const QString& store = "S000004");
    int statusOf(const QString& orderNo);
    /// The parameters of the last such request, with "|" for the separator.
    QString sent(const QString& requestId);

    QStringList labels;
};
