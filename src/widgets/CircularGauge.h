#pragma once

#include <QWidget>

/// A ring that fills from 0 to 100, with its position in the middle.
class CircularGauge : public QWidget {
    Q_OBJECT

public:
    static constexpr int Maximum = 100;

    using QWidget::QWidget;

    int position() const { return m_position; }
    void setPosition(int position);

    int increment() const { return m_increment; }
    void setIncrement(int increment) { m_increment = increment; }

    /// Moves on by the increment. A full ring starts again from 0.
    void step();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_position = 0;
    int m_increment = 2;
};
