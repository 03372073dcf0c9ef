#pragma once

#include "core/text/Times.h"
#include "orderboard/alarm/AlarmOrder.h"
#include "platform/Clock.h"
#include "widgets/Controls.h"
#include "widgets/Popup.h"
#include "widgets/grid/Grid.h"

class QMenu;
class ToggleGroup;

/// The window in which a new order is confirmed or refused. Orders of some paths are cancelled when its countdown
/// ends. The countdown stands still under the window's own boxes, so that it never overtakes an answer.
class TFRM_ALAM_ORDER : public Popup {
    Q_OBJECT

public:
    explicit TFRM_ALAM_ORDER(QWidget* parent);

    /// Fetches the order, and shows the window when it came.
    void proc_Load_Alam_Order(const QString& orderNumber);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLayout* makeMinuteButtons();
    void fillCancelMenu();
    void proc_init();
    void showOrder(const board::AlarmOrder& order);

    void TMR_AUTO_CANCELTimer();
    void proc_ppm_Click(int reason);
    void proc_Send_Status(const QString& status, int reason = 0);
    /// Runs work that opens boxes. The countdown then goes on if it ran before, the order is still there and no answer
    /// to it is in doubt.
    void withCountdownHeld(const std::function<void()>& work);

    QString m_orderNumber; ///< Empty after a reset.
    /// An answer to the order went out and its reply never came, so the server may have taken it: the countdown stays
    /// off until the next order, lest it cancel an order that was confirmed, or cancel it twice.
    bool m_answerInDoubt = false;
    board::AlarmHeader m_header;
    LocalTime dtShowTime;
    platform::Timer TMR_AUTO_CANCEL{std::chrono::seconds(1)};

    TextEdit* CTE_ORDER_NUM = makeEdit("CTE_ORDER_NUM", {.readOnly = true});
    TextEdit* CTE_ACP_TIME = makeEdit("CTE_ACP_TIME", {.readOnly = true});
    MemoEdit* CMM_ADDR = makeMemo("CMM_ADDR");
    TextEdit* CTE_DIS = makeEdit("CTE_DIS", {.readOnly = true});
    TextEdit* CTE_PAY_GUBUN = makeEdit("CTE_PAY_GUBUN", {.readOnly = true});
    TextEdit* CTE_AMT = makeEdit("CTE_AMT", {.readOnly = true});
    TextEdit* CTE_WAIT_TIME = makeEdit("CTE_WAIT_TIME", {.readOnly = true});
    QPushButton* CBT_CONFIRM = makeButton("CBT_CONFIRM", "배달요청변경", Look::Primary);
    Grid<board::AlarmLine>* CTL_GOODS;
    ToggleGroup* m_minutes;
    QMenu* PPM_CANCEL;
};
