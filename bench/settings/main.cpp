// A start with a settings file of 10 MB against a start with a usual one: from the program's start, through the login,
// to the painted main window that takes input. A process has one session, so each start is a process of its own, and
// the two kinds take turns within this run; the ratio is the median of the turns' ratios, and the ratio of the two
// kinds' medians stays printed beside it. The usual file is the one that a first start leaves, as every later start
// finds it.

#include "core/Edition.h"
#include "core/Installation.h"
#include "mainwindow/MainU.h"
#include "mainwindow/Program.h"
#include "mainwindow/login/LoginU.h"
#include "platform/Files.h"
#include "platform/Memory.h"
#include "support/Drivers.h"
#include "support/Measure.h"
#include "support/ScratchInstallation.h"
#include "support/StandIn.h"
#include "widgets/BrowserView.h"
#include "widgets/Theme.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// Starts of one kind lie 30 ms and more apart on a busy machine, more than the large file adds: the medians of five
// turns each put the ratio of the medians anywhere from 0.93 to 1.37, and those of fifteen still anywhere from 0.93
// to 1.12 with the machine's load at 3 to 8, so it takes forty-five, and the ratio of each turn's pair of starts, which
// share the machine's state, moves less from run to run than that of the medians.
constexpr int Turns = 45;
constexpr qsizetype LargeSize = 10'000'000;

/// What an installation keeps after some months: options, printers, colours and a grid's layout.
QByteArray usualSettings()
{
    QByteArray text = "[USER]\r\nGUBUN=R\r\nSAVEID=N\r\nSAVEPW=N\r\n[User]\r\nMuteSound=0\r\nFONT_SIZE=10\r\n"
                      "DATA_HEIGHT=25\r\nMsgTime=1500\r\n[Status]\r\nCB_1001=clWhite\r\nCB_3001=$0080FFFF\r\n";
    for (int printer = 1; printer <= 4; ++printer)
        text += "[Print" + QByteArray::number(printer) + "]\r\nUSE=0\r\nTYPE=1\r\nRAGE=9100\r\nPRT_STAT=010000\r\n";
    text += "[MAIN_GIRD]\r\n";
    for (int column = 0; column < 60; ++column)
        text += "Name" + QByteArray::number(column) + "=CTV_MAIN_" + QByteArray::number(column) + "\r\nWidth"
                + QByteArray::number(column) + "=80\r\n";
    return text;
}

/// The usual file with the sections that a store's entry tabs leave behind, until it holds 10 MB.
QByteArray largeSettings(QByteArray text)
{
    for (int store = 1; text.size() < LargeSize; ++store) {
        const QByteArray code = QByteArray::number(1'000'000 + store);
        text += "[ST_" + code + "]\r\nLAST_DISTANCE=1500\r\nMEMO=문 앞에 두고 벨 눌러 주세요\r\n[ST_" + code
                + "2]\r\nCRB_DONG=1\r\n";
    }
    return text;
}

/// Leaves the settings file as the start left it at `kept`, when that is given.
double timedStart(QByteArray settings, const QString& kept)
{
    StandIn server;
    const ScratchInstallation installation(server);
    installation.addAddressFiles();
    platform::replaceFile(installation.path("HULPLOR_env.ini"), settings);
    // The program holds no copy of the file's text beside its own reading of it. Kept through the start, the 10 MB
    // copy put some 5 ms on the large start (medians over 250 pairs of starts by turns); once the file is written and
    // synced it goes back to the system.
    settings = QByteArray();
    loadDeployment(installation.folder());

    const bench::Stopwatch stopwatch;
    shell::Program program(installation.path("HULPLOR"));
    QObject::connect(&program, &shell::Program::started, [] { QApplication::exit(); });
    program.start();
    type(*program.loginDialog(), "CTE_ID", "head");
    type(*program.loginDialog(), "CTE_PW", "1234");
    click(*program.loginDialog(), "AdvGlassButton2");
    QApplication::exec();
    program.window()->repaint();
    const double milliseconds = stopwatch.milliseconds();

    program.proc_ShutDown();
    program.tearDown();
    if (!kept.isEmpty())
        platform::replaceFile(kept, platform::readFile(installation.path("HULPLOR_env.ini")).value_or(""));
    return milliseconds;
}

/// The machine's load over the last minute, which others share: the figures are read beside it.
double loadAverage()
{
    return platform::readFile("/proc/loadavg").value_or("").split(' ').value(0).toDouble();
}

double median(QList<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    // --start <usual settings file> usual|large [<file to keep the settings in>]
    const QStringList arguments(argv + 1, argv + argc);
    if (arguments.value(0) == "--start") {
        platform::returnLargeBlocksWhenFreed(); // as the program does
        BrowserView::prepareEngine();
        const QApplication application(argc, argv);
        Theme::apply();
        setEdition(EditionIndex::ThisBuild);
        const QByteArray usual = platform::readFile(arguments.value(1)).value_or("");
        QByteArray settings = arguments.value(2) == "large" ? largeSettings(usual) : usual;
        std::printf("%f\n", timedStart(std::move(settings), arguments.value(3)));
        return 0;
    }

    const QCoreApplication application(argc, argv);
    const QTemporaryDir folder;
    const QString usual = folder.filePath("usual.ini");
    platform::replaceFile(usual, usualSettings());
    const auto start = [&](const QString& kind, const QString& kept = {}) {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QCoreApplication::applicationFilePath(), {"--start", usual, kind, kept});
        bool isTime = false;
        const double milliseconds =
            process.waitForFinished(300'000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0
                ? process.readAllStandardOutput().trimmed().toDouble(&isTime)
                : 0;
        if (!isTime || milliseconds <= 0) {
            std::fprintf(stderr, "A %s start gave no time\n", qPrintable(kind));
            std::exit(1);
        }
        return milliseconds;
    };
    start("usual", usual);
    const double loadBefore = loadAverage();

    // Each turn starts both, every other turn the large one first, and gives the ratio of the two: a pair of starts
    // next to each other shares the machine's state, which the medians of all starts of one kind do not.
    QList<double> usualTimes;
    QList<double> largeTimes;
    QList<double> turnRatios;
    for (int turn = 0; turn < Turns; ++turn) {
        double usualTime = 0;
        double largeTime = 0;
        if (turn % 2 == 0) {
            usualTime = start("usual");
            largeTime = start("large");
        } else {
            largeTime = start("large");
            usualTime = start("usual");
        }
        usualTimes.append(usualTime);
        largeTimes.append(largeTime);
        turnRatios.append(largeTime / usualTime);
    }
    bench::report("settings_usual_start_ms", median(usualTimes));
    bench::report("settings_10mb_start_ms", median(largeTimes));
    bench::report("settings_10mb_start_ratio", median(turnRatios));
    bench::report("settings_10mb_start_ratio_of_medians", median(largeTimes) / median(usualTimes));
    bench::report("settings_load_average_before", loadBefore);
    bench::report("settings_load_average_after", loadAverage());
}
