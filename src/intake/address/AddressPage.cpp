/*
 * Shows the finder, the keypad or the map, one at a time, and passes on the signals of the first
 * two as its own. The finder exists from the constructor on and takes what reset() and setStore()
 * hand over. The store has to be set before proc_Show_Addr_Page(), because the list this opens
 * depends on it.
 */
#include "intake/address/AddressPage.h"

#include "core/MessageBox.h"
#include "core/SessionState.h"
#include "intake/address/AddressFinder.h"
#include "intake/address/DetailKeypad.h"
#include "widgets/BrowserView.h"
#include "widgets/Controls.h"

#include <QUrl>

namespace intake {

AddressPage::AddressPage(const AddressPageOptions& options, QWidget* parent)
    : QStackedWidget(parent)
    , CRM_MAP(makeNamed<BrowserView>("CRM_MAP"))
{
    setObjectName("cxPageControl2");
    // The finder is made on the page, so that the style sheet restyles it once; the keypad is made when it is first
    // asked for.
    addWidget(CRM_MAP);
    addWidget(m_finder = new AddressFinder(options, this));
    // CRM_MAP was added first and a QStackedWidget shows its first widget, so the finder has to be
    // brought up here.
    showFinder();

    connect(m_finder, &AddressFinder::placeChosen, this, &AddressPage::placeChosen);
}

void AddressPage::reset(LandNumberOrder order)
{
    m_finder->reset(order);
    showFinder();
}

void AddressPage::setStore(const QString& storeCode)
{
    m_finder->setStore(storeCode);
}

void AddressPage::proc_Show_Addr_Page()
{
    showFinder();
    m_finder->start();
}

void AddressPage::showFinder()
{
    setCurrentWidget(m_finder);
}

void AddressPage::showKeypad()
{
    if (!m_keypad) {
        // Inserting shifts the finder's index; showFinder() goes by pointer and is not affected.
        insertWidget(indexOf(m_finder), m_keypad = new DetailKeypad(this));
        connect(m_keypad, &DetailKeypad::keyPressed, this, &AddressPage::keyPressed);
        connect(m_keypad, &DetailKeypad::closed, this, &AddressPage::keypadClosed);
    }
    setCurrentWidget(m_keypad);
}

void AddressPage::showMap(const Position& moving, const Position& stop)
{
    // Encoding keeps a character such as & or # in a value from cutting the query short.
    const auto field = [](const char* name, const QString& value) { return name + QUrl::toPercentEncoding(value); };
    CRM_MAP->load(QUrl(GS_URL_ADDR_MAP + field("?MOVE_LAT_Y=", moving.latitude)
                       + field("&MOVE_LNG_X=", moving.longitude) + field("&STOP_LAT_Y=", stop.latitude)
                       + field("&STOP_LNG_X=", stop.longitude)));
    setCurrentWidget(CRM_MAP);
}

bool AddressPage::showCustomerOnMap(const Position& customer, const Position& store)
{
    if (!customer.isKnown()) {
        ShowMsgBox("고객 위치가 없습니다.");
        return false;
    }
    showMap(customer, store);
    return true;
}

} // namespace intake
