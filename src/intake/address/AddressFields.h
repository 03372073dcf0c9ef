#pragma once

#include "intake/address/DetailKey.h"
#include "intake/address/OrderAddress.h"

#include <QWidget>

class TextEdit;

namespace intake {

/// The names and captions of one block; the defaults are those of a delivery order's destination.
struct AddressFieldsOptions {
    QString nameLabel = "cxLabel8";
    QString nameEdit = "CTE_ADDR_NAME";
    QString addressEdit = "CTE_ADDR1";
    QString detailEdit = "CM_ADDR_DETAIL";
    QString searchButton = "CBT_ADDR";
    QString mapButton = "CBT_MAP";
    QString keypadButton = "cxButton76";
    QString nameCaption = "건물명칭";
    QString addressCaption = "주소";
    QString keypadCaption = "상세주소문구";
    int captionWidth = 64; ///< To line the fields up with those of the form around them.
};

/// Three lines of an order form: the building name, the address and its detail, with their buttons.
class AddressFields : public QWidget {
    Q_OBJECT

public:
    explicit AddressFields(const AddressFieldsOptions& options = {}, QWidget* parent = nullptr);

    /// With the detail as it stands in its field.
    OrderAddress address() const;
    /// Emits nothing.
    void setAddress(const OrderAddress& address);
    void reset() { setAddress({}); }

    /// Takes a place, emits addressChanged() and moves on to the detail. An empty place empties the address.
    void proc_Set_Addr_Data(const TMSG_ADDR& place);
    void pressKey(const DetailKey& key);
    /// Puts the caret behind the detail; takes the focus only while the block is on the screen.
    void focusDetail();

signals:
    /// The time to ask for the fee.
    void addressChanged();
    /// The operator left the detail or pressed Enter in it: the time to ask for the fee, too.
    void detailFinished();
    void detailEntered();
    /// A double click on the name's label has cleared the choice. The distance no longer holds.
    void cleared();
    void searchRequested();
    void keypadRequested();
    void mapRequested();

private:
    void clearChoice();

    OrderAddress m_address;
    TextEdit* CTE_ADDR_NAME;
    TextEdit* CTE_ADDR1;
    TextEdit* CM_ADDR_DETAIL;
};

} // namespace intake
