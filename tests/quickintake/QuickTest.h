#pragma once

#include "intake/pool/EntryPool.h"
#include "support/GridDriver.h"
#include "support/MessageBoxes.h"
#include "support/SessionTest.h"

#include <QJsonArray>

class QTabWidget;

/// The quick entry windows in their host, for a head-office user.
class QuickTest : public SessionTest {
protected:
    // Stores of the stand-in.
    const QString Quick = "S000010";
    const QString CallVan = "S000011";
    const QString Cargo = "S000012";

    QuickTest();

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
    GridDriver grid(const QString& name) const { return {window(), name}; }

    void chooseStore(const QString& store);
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

    TFRM_ACP host;
    intake::EntryPool& pool = *new intake::EntryPool(&host);
    MessageBoxes boxes;

private:
    QTabWidget& sheets() const;
    QTabWidget& pages() const;
};

/// A place as the address service lists it.
QJsonObject place(const QString& dong, const QString& number, const QString& building, const QString& latitude,
                  const QString& longitude);
