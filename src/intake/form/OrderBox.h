#pragma once

#include "core/records/Store.h"
#include "core/text/Language.h"
#include "intake/form/FieldCaption.h"
#include "intake/order/LoadedOrder.h"
#include "widgets/Controls.h"

#include <QFrame>

namespace intake {

/// The fields for an order's store, kind, fee and times. Which of them show depends on the order's type.
class OrderBox : public QFrame {
    Q_OBJECT

public:
    explicit OrderBox(QWidget* parent = nullptr);

    void reset();
    /// Takes the store's name, order path and lock time.
    void setStore(const TST_LIST& store);
    /// Shows the fields of a delivery, take-out, errand or same-day order. Emits nothing.
    void setOrderType(const QString& orderType);
    /// Offers the cooking times lengthened by the group's delay, and presets the store's own.
    void proc_Cooking_Time(int groupDelay, int storeMinutes);
    void setCookingMinutes(int minutes);
    void setCustomerName(const QString& name);
    /// Everything but the order's type.
    void showOrder(const LoadedOrder& order);

    /// The base fee is known only once a rider has the order.
    void awaitBaseFee();
    void showFee(const Fee& fee);
    void showFeeFailure();
    void focusFee();

    QString orderType() const { return m_orderType; }
    DeliveryTerms terms() const;

signals:
    /// The operator chose between delivery and take-out.
    void orderTypeChosen(const QString& orderType);
    void countChanged();
    void breakdownRequested();

private:
    void layOut();
    void connectFields();
    void setLockSeconds(int seconds);
    void showCaptions();

    QString m_orderType;
    int m_lockSeconds = 0; ///< As stored, which may lie between two choices.
    int m_surcharge = 0;
    bool m_feeFailed = false;
    std::optional<int> m_cookingMinutesOver;

    TextEdit* CTE_ST_NAME = makeEdit("CTE_ST_NAME", {.readOnly = true});
    CodeCombo* CCB_O3 = makeCodeCombo("CCB_O3");
    QRadioButton* CRB_ORD = makeRadio("CRB_ORD", "배달", Qt::Checked);
    QRadioButton* CRG_TAKEOUT = makeRadio("CRG_TAKEOUT", "테이크아웃");
    QWidget* m_restaurantKinds;
    QWidget* m_errandKind;
    QWidget* pnlSameDay;
    FieldCaption* lbLockTime = new FieldCaption("lbLockTime", "배달대행\r\nLOCK TIME");
    CodeCombo* CCB_LOCK_TIME = makeCodeCombo("CCB_LOCK_TIME");
    FieldCaption* m_feeCaption = new FieldCaption("cxLabel4");
    QSpinBox* CSE_DEL_FEE;
    CodeCombo* CCB_DEL_CNT = makeCodeCombo("CCB_DEL_CNT");
    CodeCombo* CCB_TAKEOUT_TIME = makeCodeCombo("CCB_TAKEOUT_TIME");
    FieldCaption* m_baseFeeCaption = new FieldCaption("cxLabel5");
    TextEdit* CCE_BASE_FEE = makeEdit("CCE_BASE_FEE", {.readOnly = true});
    CodeCombo* CCB_READ_TIME = makeCodeCombo("CCB_READ_TIME");
    FieldCaption* lbMakeTime = new FieldCaption("lbMakeTime");
    CodeCombo* CCB_WAIT_TIME = makeCodeCombo("CCB_WAIT_TIME");
    TextEdit* edCustName = makeEdit("edCustName");
    FieldCaption* CLB_READY_CTH = new FieldCaption("CLB_READY_CTH", LAN_LV_AFTER + "\r\n" + LAN_COOK);
    QRadioButton* CBR_READY_CTH_Y = makeRadio("CBR_READY_CTH_Y", "사용");
    QRadioButton* CBR_READY_CTH_N = makeRadio("CBR_READY_CTH_N", "미사용", Qt::Checked);
    QWidget* CGB_READH_CTH;
};

} // namespace intake
