#pragma once

#include <QObject>

#include <functional>

class QKeyEvent;
class QWidget;

/// Keeps a point that a field refuses from joining the digits after it to the amount: the point is refused, and so
/// are the digits typed right after it, until another key, a click or leaving the field. "5000.5" stays 5000 in a
/// field of whole won, never 50005, and "1.5.5" stays 1.5 in one that takes a fraction, never 1.55.
class FractionRefusal : public QObject {
public:
    /// Says whether the field takes a point typed now.
    using PointTest = std::function<bool()>;

    /// For the life of the field; without a test, every point is refused.
    static void install(QWidget* field, PointTest takesPoint = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FractionRefusal(QWidget* field, PointTest takesPoint);

    bool refuses(const QKeyEvent& event);

    PointTest m_takesPoint;
    bool m_inFraction = false;
};
