#pragma once

#include "staff/editor/EditedPerson.h"
#include "staff/editor/PersonRequests.h"
#include "widgets/Controls.h"

#include <QWidget>

namespace staff {

class GroupChooser;

/// How a delivery of one kind of store is paid to the rider: a fixed amount or a rate, and its figure.
class StoreFee : public QObject {
public:
    StoreFee(QObject* owner, const QString& fixedName, const QString& rateName, const QString& valueName);

    /// The lines of the form: the two buttons, and the figure with its unit.
    QWidget* kindLine() const { return m_kindLine; }
    QWidget* valueLine() const { return m_valueLine; }

    /// "1" a fixed amount, "2" a rate.
    QString kind() const;
    qint64 value() const;
    /// As a load sets it: the figure shows in the kind's unit and is bounded by the kind's maximum.
    void set(const QString& kind, qint64 value);

private:
    void showAs(bool fixed);

    QRadioButton* m_fixed;
    QRadioButton* m_rate;
    MoneyEdit* m_value;
    QLabel* m_unit;
    QWidget* m_kindLine;
    QWidget* m_valueLine;
    qint64 m_maximum = 10'000;
};

/// The tab "배달설정" of a rider: the base fee, the dispatch settings, two switches and the fee group.
class DeliveryTab : public QWidget {
    Q_OBJECT

public:
    explicit DeliveryTab(const EditedPerson& person);

    /// The defaults of a new rider; the fee group lists nothing.
    void proc_init();
    void setSavable(bool savable);

    /// Lists the fee groups of the store.
    void proc_Load_WkGrp(const QString& storeCode);
    void proc_Load_Dvry();
    void proc_Save_Dvry();

private:
    DeliverySettings settings() const;

    const EditedPerson& m_person;
    bool m_loaded = false;
    bool m_groupsListed = false;
    QString m_storedFeeGroup = "0";

    StoreFee* m_ownStore;
    StoreFee* m_otherStore;
    QRadioButton* CRBT_PA_SHARE = makeRadio("CRBT_PA_SHARE", "공유");
    QRadioButton* CRBT_PA_NOSHARE = makeRadio("CRBT_PA_NOSHARE", "미공유");
    CodeCombo* CICB_PA_SAME_CARCNT = makeCodeCombo("CICB_PA_SAME_CARCNT");
    CodeCombo* CICB_PA_SHARE_SH = makeCodeCombo("CICB_PA_SHARE_SH");
    CodeCombo* CICB_PA_SHARE_SM = makeCodeCombo("CICB_PA_SHARE_SM");
    CodeCombo* CICB_PA_SHARE_EH = makeCodeCombo("CICB_PA_SHARE_EH");
    CodeCombo* CICB_PA_SHARE_EM = makeCodeCombo("CICB_PA_SHARE_EM");
    CodeCombo* CICB_PA_AFTER_M = makeCodeCombo("CICB_PA_AFTER_M");
    QRadioButton* cxRadioButton1 = makeRadio("cxRadioButton1", "표시");
    QRadioButton* cxRadioButton2 = makeRadio("cxRadioButton2", "미표시");
    QRadioButton* cxRadioButton3 = makeRadio("cxRadioButton3", "사용");
    QRadioButton* cxRadioButton4 = makeRadio("cxRadioButton4", "미사용");
    GroupChooser* m_groups;
    QPushButton* cxButton12;
};

} // namespace staff
