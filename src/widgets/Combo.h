#pragma once

#include <QComboBox>

/// A drop-down list of plain texts, and the base of the other combos. It is as wide as its items within limits, and
/// the mouse wheel changes it only while it has the focus.
class Combo : public QComboBox {
    Q_OBJECT

public:
    explicit Combo(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void showPopup() override;

signals:
    void opened();
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QWidget* m_popup = nullptr;
};
