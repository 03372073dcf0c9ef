#pragma once

#include <QFrame>
#include <QPointer>

class CircularGauge;
class QLabel;

/// The small window whose ring turns while data is loaded.
class TFRM_PROGRESS : public QFrame {
    Q_OBJECT

public:
    TFRM_PROGRESS();

    CircularGauge* const ADV_PROGRESS;
    QLabel* const CGB_NAME;
};

namespace session {

/// Null while the progress window is closed.
inline QPointer<TFRM_PROGRESS> FRM_PROGRESS;

/// Shows the progress window in front, with its gauge at 0.
void ShowProgressForm(const QString& caption = "초기화 진행중", int increment = 2);
void CloseProgressForm();

/// One progress step: turns the gauge, when it is shown, and handles pending events, so timers may run.
void proc_InitDataReceiveAfter();

/// Shows the progress window during its life, so that an error closes it too.
class ProgressScope {
public:
    [[nodiscard]] ProgressScope(const QString& caption, int increment) { ShowProgressForm(caption, increment); }
    ~ProgressScope() { CloseProgressForm(); }
    Q_DISABLE_COPY_MOVE(ProgressScope)
};

} // namespace session
