#pragma once

#include <QPointer>
#include <QWidget>

/// Disables a control, or a whole window, for as long as it lives; the control may be deleted meanwhile.
/// Clicks and keys that piled up for the control during a blocking request are dropped, so that an impatient second
/// click does not send a payment twice.
class DisableGuard {
public:
    [[nodiscard]] explicit DisableGuard(QWidget* control);
    ~DisableGuard();
    Q_DISABLE_COPY_MOVE(DisableGuard)

private:
    QPointer<QWidget> m_control;
    QPointer<QWidget> m_focusBefore;
    QPointer<QWidget> m_focusAfter;
    bool m_wasEnabled;
};
