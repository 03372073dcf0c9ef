#pragma once

#include <QButtonGroup>

/// Buttons of which at most one is down. A button's id is its place in the list.
class ToggleGroup : public QButtonGroup {
    Q_OBJECT

public:
    enum class Mode {
        StaysDown, ///< a click on the button that is down leaves it down
        MayBeAllUp ///< such a click releases it
    };

    ToggleGroup(QObject* parent, const QList<QAbstractButton*>& buttons, Mode mode = Mode::StaysDown);

    /// Appends a button and makes it checkable.
    void add(QAbstractButton* button);

    /// Leaves every button up, in either mode.
    void releaseAll() { releaseAllBut(nullptr); }

private:
    void releaseAllBut(const QAbstractButton* kept);
};
