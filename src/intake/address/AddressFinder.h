#pragma once

#include "intake/address/AddressPageOptions.h"
#include "intake/address/OrderAddress.h"

#include <QWidget>

class Combo;
class QPushButton;
class QStackedWidget;
class TextEdit;
class ToggleGroup;

namespace intake {

class FrequentPlaceBrowser;
class PlaceGrid;

/// The search line over two lists: the store's frequent places and the results of the address search.
class AddressFinder : public QWidget {
    Q_OBJECT

public:
    explicit AddressFinder(const AddressPageOptions& options, QWidget* parent = nullptr);

    void reset(LandNumberOrder order = LandNumberOrder::ZeroLast);
    void setStore(const QString& storeCode);
    /// Shows the frequent places if the store has any groups of them, else the results, and waits for a search text.
    void start();

signals:
    void placeChosen(const TMSG_ADDR& place, AddressSide side);

private:
    enum class List { FrequentPlaces, Results };

    void connectResults();
    void showList(List list);
    void refuse(const QString& reason);
    void proc_Load_Addr_Daum();
    void search(const QString& text);
    void takeFirstResult();
    void proc_Choose_Search_Addr(int record, AddressSide side);
    void storeRadius();

    AddressPageOptions m_options;
    QString m_storeCode;
    QString GS_ADDR_SEARCH; ///< The text and the radius of the last search, unless that failed.
    TextEdit* CTE_ADDR_WORD_S2;
    Combo* CCB_DISTANCE;
    QPushButton* btnGrpAllGoodsWordSearch;
    ToggleGroup* m_listButtons = nullptr;
    QStackedWidget* m_lists;
    // Made on the lists once they stand in the finder.
    FrequentPlaceBrowser* m_browser = nullptr;
    PlaceGrid* cxGridADDRGrpAll = nullptr;
};

} // namespace intake
