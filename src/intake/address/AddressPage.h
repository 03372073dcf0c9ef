#pragma once

#include "intake/address/AddressPageOptions.h"
#include "intake/address/DetailKey.h"
#include "intake/address/OrderAddress.h"

#include <QStackedWidget>

class BrowserView;

namespace intake {

class AddressFinder;
class DetailKeypad;

/// The side page "주소명칭": the finder (frequent places and address search), the detail keypad or the map.
class AddressPage : public QStackedWidget {
    Q_OBJECT

public:
    explicit AddressPage(const AddressPageOptions& options = {}, QWidget* parent = nullptr);

    /// Forgets the store, the search and the filters, and lays the land-number keys in the order given.
    void reset(LandNumberOrder order = LandNumberOrder::ZeroLast);
    /// Lists the store's frequent places, which must be loaded, and takes its search radius. Chooses no address.
    void setStore(const QString& storeCode);

    /// Brings up the finder on the list that suits the store. Call it once the page itself is in front.
    void proc_Show_Addr_Page();
    /// Brings up the finder as it is, and leaves the focus alone.
    void showFinder();
    void showKeypad();
    /// Shows a customer or a rider together with the store or the start.
    void showMap(const Position& moving, const Position& stop);
    /// As showMap(), when the customer's position is known; otherwise says so and gives false.
    bool showCustomerOnMap(const Position& customer, const Position& store);

signals:
    /// For AddressFields::proc_Set_Addr_Data. An empty place takes the address away.
    void placeChosen(const TMSG_ADDR& place, AddressSide side);
    /// For AddressFields::pressKey.
    void keyPressed(const DetailKey& key);
    void keypadClosed();

private:
    BrowserView* CRM_MAP;
    DetailKeypad* m_keypad = nullptr;
    AddressFinder* m_finder = nullptr;
};

} // namespace intake
