#pragma once

#include "intake/address/AddressPageOptions.h"
#include "intake/address/FrequentPlaces.h"
#include "intake/address/OrderAddress.h"

#include <QWidget>

class QPushButton;
class QRadioButton;
class TextEdit;
class ToggleGroup;
template <typename Record>
class Grid;

namespace intake {

class PlaceGrid;

/// A store's frequent places, narrowed by dong, land number, initial consonant and group.
class FrequentPlaceBrowser : public QWidget {
    Q_OBJECT

public:
    /// The dong and the land number stand in the search edit, which the address search uses too.
    FrequentPlaceBrowser(const AddressPageOptions& options, TextEdit* searchEdit, QWidget* parent = nullptr);

    /// Lists the places of the store, or none for an unknown code. Chooses nothing.
    void setStore(const QString& storeCode);
    bool hasGroups() const;
    void resetFilters();
    void layLandNumberKeys(LandNumberOrder order);

signals:
    void placeChosen(const TMSG_ADDR& place, AddressSide side);

private:
    QWidget* makeLandNumberKeys();
    QWidget* makeInitialKeys();
    void connectLists();

    const TST_LIST& store() const;
    DongKind dongKind() const;
    void proc_Load_Addr_Dong();
    void proc_Load_Addr_Word();
    void applyFilters();
    void filterByText(const QString& text);
    void chooseDong(int record);
    void changeDongKind();
    void choose(int record, AddressSide side);

    AddressPageOptions m_options;
    QString m_storeCode;
    TextEdit* m_searchEdit;
    QRadioButton* CRB_DONG;
    QRadioButton* CRB_DONG8;
    ToggleGroup* m_initials;
    QList<QPushButton*> m_landNumberKeys;
    Grid<QString>* CTV_ADDR_DONG = nullptr;
    Grid<QString>* CTV_ADDR_GRP = nullptr;
    PlaceGrid* CTV_ADDR_WORD = nullptr;
};

} // namespace intake
