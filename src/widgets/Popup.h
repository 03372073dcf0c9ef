#pragma once

#include "widgets/Layouts.h"

#include <QDialog>

class QLabel;
class QToolButton;

/// Lets the user move a borderless window by dragging the handle.
void makeDragHandle(QWidget* handle);

/// A borderless window that stays on top and is dragged by its title bar, which stays inside the screen. Show it with
/// popUp(), or modally with exec(). Esc and the close button both go through close(), which only hides it; once
/// closeButton() is hidden, Esc does nothing. Its own title bar is all the title bar it has, under any window manager:
/// the caption and the close button, or the caption alone; it is resized only where it is made sizeable.
class Popup : public QDialog {
    Q_OBJECT

public:
    /// Where it opens until it has been moved. Without a visible parent it is the screen.
    enum class Centre { OnParent, OnScreen };

    /// The title bar shows the window title, also after setWindowTitle().
    explicit Popup(const QString& title, QWidget* parent = nullptr, Centre centre = Centre::OnParent);

    /// Lays out the inside, once. The buttons stand in a strip along the bottom, as in makeButtonRow().
    void setContent(const LayoutItem& content, const LayoutItems& buttons = {}, int margin = 2 * Spacing);

    /// Lets the user resize it by its edges and corners.
    void setSizeable();

    /// Keeps it out of the taskbar.
    void setToolWindow();

    /// Its size for a client area of the given size below the title bar, inside the border.
    QSize sizeAround(QSize client);

    /// Shows it in front of the other windows, without waiting.
    void popUp();

    QWidget* titleBar() const { return m_titleBar; }
    QToolButton* closeButton() const { return m_closeButton; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void moveToCentre();
    void placeResizers();

    class EdgeHandle;

    Centre m_centre;
    QLabel* m_title;
    QToolButton* m_closeButton;
    QWidget* m_titleBar;
    QBoxLayout* m_column;
    QList<EdgeHandle*> m_edges;
};
