/*
 * Starts an Xvfb server and, where it is installed, openbox, and puts the server's display into
 * the environment of this process. The static methods run xdotool and xprop as one process per
 * command and read what they print. They find the server through DISPLAY, so a RealDesktop must
 * have started before they are used. Window ids pass between them as the text that xdotool
 * printed.
 */
#include "e2e/RealDesktop.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTest>

namespace {

constexpr int PatienceMs = 30'000;

// True when the tool ended in time with exit code 0. The output is handed over on failure too. A
// tool that hangs is killed when the local QProcess is destroyed.
bool run(const QString& program, const QStringList& arguments, QString* output = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    const bool ended = process.waitForFinished(PatienceMs);
    if (output)
        *output = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    return ended && process.exitCode() == 0;
}

} // namespace

bool RealDesktop::available()
{
    return !QStandardPaths::findExecutable("Xvfb").isEmpty() && !QStandardPaths::findExecutable("xdotool").isEmpty();
}

RealDesktop::RealDesktop(QSize screen)
{
    const QString depth = QString("%1x%2x24").arg(screen.width()).arg(screen.height());
    // With -displayfd 1 the server picks a free display and writes its number to standard output
    // once it is ready, so the wait below is for output, not for the start.
    m_server.start("Xvfb", {"-displayfd", "1", "-screen", "0", depth, "-nolisten", "tcp", "-noreset"});
    if (!m_server.waitForReadyRead(PatienceMs))
        return;
    // A line "99" becomes ":99". Child processes inherit the environment, so this comes before
    // openbox is started.
    qputenv("DISPLAY", ":" + m_server.readLine().trimmed());
    qputenv("QT_QPA_PLATFORM", "xcb");
    if (!QStandardPaths::findExecutable("openbox").isEmpty()) {
        m_windowManager.start("openbox", {});
        m_windowManager.waitForStarted(PatienceMs);
        QTest::qWait(500);
    }
    m_started = true;
}

RealDesktop::~RealDesktop()
{
    // The window manager goes first, as it is a client of the server.
    for (QProcess* process : {&m_windowManager, &m_server}) {
        if (process->state() == QProcess::NotRunning)
            continue;
        process->terminate();
        if (!process->waitForFinished(PatienceMs))
            process->kill();
        process->waitForFinished();
    }
}

QString RealDesktop::xdotool(const QStringList& arguments)
{
    QString output;
    run("xdotool", arguments, &output);
    return output;
}

QStringList RealDesktop::windows(const QString& title)
{
    QStringList found = xdotool({"search", "--onlyvisible", "--name", title}).split('\n', Qt::SkipEmptyParts);
    // Compared as numbers: as text, "10485763" would come before "8388611".
    std::ranges::sort(found, {}, [](const QString& id) { return id.toULongLong(); });
    return found;
}

QString RealDesktop::focusWindow(const QString& title, int count)
{
    QStringList found;
    if (!QTest::qWaitFor([&] { return (found = windows(title)).size() >= count; }, PatienceMs))
        return {};
    xdotool({"windowactivate", "--sync", found.last()});
    // Sets the focus directly, which also works without a window manager; the activation above
    // needs one.
    xdotool({"windowfocus", "--sync", found.last()});
    return found.last();
}

bool RealDesktop::waitUntilGone(const QString& title)
{
    return QTest::qWaitFor([&] { return windows(title).isEmpty(); }, PatienceMs);
}

QSize RealDesktop::size(const QString& window)
{
    // Starts as -1 x -1 and stays so when xdotool prints no size.
    QSize size;
    for (const QString& line : xdotool({"getwindowgeometry", "--shell", window}).split('\n')) {
        if (line.startsWith("WIDTH="))
            size.setWidth(line.mid(6).toInt());
        else if (line.startsWith("HEIGHT="))
            size.setHeight(line.mid(7).toInt());
    }
    return size;
}

QStringList RealDesktop::property(const QString& window, const QString& name)
{
    QString output;
    if (!run("xprop", {"-id", window, "-notype", name}, &output))
        return {};
    // "NAME = A, B" when it is set, "NAME:  not found." when not.
    const qsizetype equals = output.indexOf(" = ");
    if (!output.startsWith(name) || equals < 0)
        return {};
    // "_NET_FRAME_EXTENTS = 1, 1, 20, 5" gives "1", "1", "20" and "5".
    QStringList values = output.mid(equals + 3).split(',');
    for (QString& value : values)
        value = value.trimmed();
    return values;
}

void RealDesktop::keys(const QStringList& names)
{
    xdotool(QStringList{"key", "--delay", "30"} + names);
}

void RealDesktop::type(const QString& text)
{
    xdotool({"type", "--delay", "30", text});
}

void RealDesktop::click(const QString& window, QPoint place, const QString& button)
{
    xdotool({"mousemove", "--sync", "--window", window, QString::number(place.x()), QString::number(place.y())});
    // Names no window, so the click goes to whatever lies under the pointer.
    xdotool({"click", button});
}

void RealDesktop::doubleClick(const QString& window, QPoint place)
{
    xdotool({"mousemove", "--sync", "--window", window, QString::number(place.x()), QString::number(place.y())});
    xdotool({"click", "--repeat", "2", "--delay", "80", "1"});
}

void RealDesktop::screenshot(const QString& name)
{
    const QString folder = qEnvironmentVariable("HULPLOR_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    run(QCoreApplication::applicationDirPath() + "/e2e_screenshot", {QDir(folder).filePath(name + ".png")});
}
