/*
 * Remembers which kinds of info overlay are switched on, with one flag per box, and tells
 * listeners which kind changed. A click stores the box's state before changed is emitted, so a
 * listener that calls shows() or flag() gets the new value.
 */
#include "dispatchmap/map/InfoToggles.h"

#include "widgets/Controls.h"

#include <QCheckBox>

namespace dispatchmap {

InfoToggles::InfoToggles(QObject* parent)
    : QObject(parent)
    , chkMapInfoWK(makeCheckBox("chkMapInfoWK", "배송원", Qt::Checked))
    , chkMapInfoST(makeCheckBox("chkMapInfoST", "출발지"))
    , chkMapInfoCU(makeCheckBox("chkMapInfoCU", "도착지"))
{
    m_riders = chkMapInfoWK->isChecked();
    m_stores = chkMapInfoST->isChecked();
    m_customers = chkMapInfoCU->isChecked();
    const auto follow = [this](QCheckBox* box, bool& shown, InfoKind kind) {
        // Since setChecked does not emit clicked, ticking a box in code would leave its flag as it
        // was. Capturing shown by reference binds to the member passed in, which outlives this
        // call.
        connect(box, &QCheckBox::clicked, this, [this, box, &shown, kind] {
            shown = box->isChecked();
            emit changed(kind);
        });
    };
    follow(chkMapInfoWK, m_riders, InfoKind::Riders);
    follow(chkMapInfoST, m_stores, InfoKind::Stores);
    follow(chkMapInfoCU, m_customers, InfoKind::Customers);
}

bool InfoToggles::shows(InfoKind kind) const
{
    switch (kind) {
    case InfoKind::Riders:
        return m_riders;
    case InfoKind::Stores:
        return m_stores;
    case InfoKind::Customers:
        return m_customers;
    }
    return false;
}

QString InfoToggles::flag(InfoKind kind) const
{
    return shows(kind) ? "Y" : "N";
}

} // namespace dispatchmap
