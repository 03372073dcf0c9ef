#pragma once

#include "support/EntryHostTest.h"
#include "support/MessageBoxes.h"

#include <QJsonArray>

/// The quick entry windows in their host, for a head-office user.
class QuickTest : public EntryHostTest {
protected:
    // Stores of the stand-in.
    const QString Quick = "S000010";
    const QString CallVan = "S000011";
    const QString Cargo = "S000012";

    QuickTest();

    /// The address service finds the one place, by address and by nothing else.
    void serviceFinds(const QJsonObject& place);
    /// Searches the address page and takes the first hit into that end.
    void takeFirstHit(const QString& query, const QString& side);
    /// The fee of 8,000 with a surcharge of 500 over 11.404 km.
    void knowFee();
    QString addOrder(int status, const QString& store);
    void openOrder(const QString& orderNo, intake::OrderSource source = intake::OrderSource::Board);
    /// The fields of the last such request.
    QStringList sentFields(const QString& requestId);

    MessageBoxes boxes;
};

/// A place as the address service lists it.
QJsonObject place(const QString& dong, const QString& number, const QString& building, const QString& latitude,
                  const QString& longitude);
