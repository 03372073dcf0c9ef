#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

/// Keeps a point typed into a field of whole won from joining the digits after it to the amount: the point is
/// refused, and so are the digits typed right after it, until another key, a click or leaving the field.
/// "5000.5" stays 5000, never 50005.
class FractionRefusal : public QObject {
public:
    /// For the life of the field.
    static void install(QWidget* field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;

    bool refuses(const QKeyEvent& event);

    bool m_inFraction = false;
};
