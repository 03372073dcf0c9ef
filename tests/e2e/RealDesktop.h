#pragma once

#include <QPoint>
#include <QProcess>
#include <QSize>
#include <QStringList>

/// An X server of the test's own with a small window manager, worked with real keys and mouse clicks. The programs that
/// the test starts afterwards show their windows there.
class RealDesktop {
public:
    /// Whether the X server and the tools to work it are installed.
    static bool available();

    explicit RealDesktop(QSize screen = {1280, 800});
    ~RealDesktop();
    Q_DISABLE_COPY_MOVE(RealDesktop)

    bool started() const { return m_started; }

    static QString xdotool(const QStringList& arguments);

    /// The shown windows whose title matches the pattern, the oldest first.
    static QStringList windows(const QString& title);
    /// Waits until so many windows with the title are shown, and gives the keyboard to the newest; empty on time-out.
    static QString focusWindow(const QString& title, int count = 1);
    /// Waits until no window with the title is shown.
    static bool waitUntilGone(const QString& title);

    /// The size of the window's inside.
    static QSize size(const QString& window);

    /// The values of an X property of the window, as xprop writes them (atoms by name, numbers in decimal); empty when
    /// the window has no such property. What the window manager has made of a window shows in the properties that it
    /// sets on it: _NET_FRAME_EXTENTS (the frame it draws: left, right, top, bottom) and _NET_WM_ALLOWED_ACTIONS.
    static QStringList property(const QString& window, const QString& name);

    static void keys(const QStringList& names);
    static void type(const QString& text);
    /// A click at a place of the window's inside.
    static void click(const QString& window, QPoint place, const QString& button = "1");
    static void doubleClick(const QString& window, QPoint place);

    /// Saves the whole screen as <name>.png in the folder that HULPLOR_SCREENSHOTS names, if it is set.
    static void screenshot(const QString& name);

private:
    QProcess m_server;
    QProcess m_windowManager;
    bool m_started = false;
};
