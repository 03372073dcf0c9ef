#pragma once

#include "staff/editor/EditedPerson.h"
#include "widgets/Popup.h"

class QTabWidget;
class TFRM_CONTRACT;
class TFRM_PPL_PAYLIST;
class TFRM_PPL_POINT;

namespace staff {
class BasicTab;
class DeliveryTab;
class DetailTab;
class DocumentsTab;
class PhotoBox;
} // namespace staff

/// The editor of one rider or employee of a store. Nothing is kept here: each opening loads the person from the
/// server, and each tab saves its own part.
class TFRM_PPL_MNG : public Popup {
    Q_OBJECT

public:
    explicit TFRM_PPL_MNG(QWidget* parent);
    ~TFRM_PPL_MNG() override;

    /// Shows the person, loaded anew; a person without a code is registered.
    void openFor(const staff::Person& person);

    void proc_init();
    void proc_Gubun();
    void proc_Load_Worker();

    const staff::EditedPerson& person() const { return m_person; }

private:
    /// The buttons that need the person's code.
    void setRegistered(bool registered);
    void showPicture(const QPixmap& picture, const QString& caption);
    void CBT_PEOPLE_POINTClick();
    void CBT_VESOPAY_LISTClick();

    staff::EditedPerson m_person;
    QTabWidget* m_tabs;
    staff::PhotoBox* m_photo;
    staff::BasicTab* m_basic;
    staff::DetailTab* m_detail;
    staff::DeliveryTab* m_delivery;
    staff::DocumentsTab* m_documents;
    QWidget* m_deliverySheet;
    TFRM_PPL_POINT* FRM_PPL_POINT = nullptr;
    TFRM_PPL_PAYLIST* FRM_PPL_PAYLIST = nullptr;
    TFRM_CONTRACT* FRM_CONTRACT = nullptr;
};
