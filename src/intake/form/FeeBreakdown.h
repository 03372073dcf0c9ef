#pragma once

#include <QFrame>

class MemoEdit;

namespace intake {

/// The strip "배달료 계산", which shows how the server arrived at the fee.
class FeeBreakdown : public QFrame {
    Q_OBJECT

public:
    explicit FeeBreakdown(QWidget* parent = nullptr);

    /// Shows the strip with the text; a blank text hides it.
    void showText(const QString& breakdown);

private:
    MemoEdit* CMM_DVRY_CHARGE;
};

} // namespace intake
