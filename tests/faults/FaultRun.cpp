#include "FaultRun.h"

#include "core/uTcpClient.h"
#include "platform/Cp949.h"

#include <QDirIterator>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabWidget>

#include <filesystem>
#include <iostream>

namespace {

/// The seed that a plain test run takes, so that every run of the suite tries the same mishaps.
constexpr unsigned SuiteSeed = 20261228;

/// HULPLOR_FAULT_SEED names a seed, or "random" for a new one each run; without it the suite's own seed.
unsigned chooseSeed()
{
    const QString wanted = qEnvironmentVariable("HULPLOR_FAULT_SEED");
    if (wanted == u"random")
        return std::random_device()();
    bool given = false;
    const unsigned seed = wanted.toUInt(&given);
    return given ? seed : SuiteSeed;
}

/// Each row with its colours, and the footers; minutes since or until a moment change while the boards are
/// compared.
QStringList rowsOf(QWidget& board, const QString& gridName)
{
    static const QRegularExpression minutes("^-?\\d+분$");
    const GridDriver grid(board, gridName);
    QStringList rows;
    for (int row = 0; row < grid.rowCount(); ++row) {
        const CellStyle style = grid.style(row, 1);
        QStringList cells{gridName, style.background.name(), style.foreground.name(), style.bold ? "bold" : ""};
        for (int column = 0; column < grid.grid().columnCount(); ++column)
            cells << grid.text(row, column);
        rows << cells.replaceInStrings(minutes, "n분").join(u'|');
    }
    QStringList footers{gridName + " footers"};
    for (int column = 0; column < grid.grid().columnCount(); ++column)
        footers << grid.footer(column);
    rows << footers.replaceInStrings(minutes, "n분").join(u'|');
    return rows;
}

} // namespace

FaultRun::FaultRun()
    : seed(chooseSeed())
    , m_random(seed)
{
    // A reply that comes too late, or too slowly, then costs a run three seconds, not thirty.
    GI_TIMEOUT_DIVISOR = 10;
    std::cout << "Fault seed: " << seed << " (HULPLOR_FAULT_SEED=" << seed << " repeats it)" << std::endl;
    RecordProperty("seed", std::to_string(seed));
}

FaultRun::~FaultRun()
{
    GI_TIMEOUT_DIVISOR = 1;
}

QStringList FaultRun::boardRows() const
{
    QCoreApplication::processEvents();
    QWidget& board = *child(window(), "FRM_ORD");
    return rowsOf(board, "CTV_MAIN") + rowsOf(board, "CTV_MAIN_COMP");
}

QStringList FaultRun::freshBoard()
{
    finish();
    start();
    pass(6s);
    return boardRows();
}

void FaultRun::openPayPage()
{
    GridDriver board(*child(window(), "FRM_ORD"), "CTV_MAIN");
    board.doubleClick(board.rowOf("CTV_MAIN_STATUS_CD", "배차"), "CTV_MAIN_STATUS_CD");
    child<QTabWidget>(entry(), "cxPageControl1")->setCurrentWidget(child(entry(), "cxTabSheet9"));
    GridDriver payees(entry(), "CTV_SEND_CASH");
    payees.click(payees.rowOf("RELATION", "가맹점"), "NAME");
}

void FaultRun::pay(const QString& amount, const QString& pin)
{
    type(entry(), "cxCurrencyEdit1", amount);
    type(entry(), "cxTextEdit3", pin);
    click(entry(), "cxButton29");
}

QStringList filesHolding(const QString& folder, const QString& text)
{
    QStringList found;
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        // Opening a pipe would wait for a writer, and a link may lead out of the folder.
        if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(path.toStdString())))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        if (bytes.contains(text.toUtf8()) || bytes.contains(platform::toCp949(text)))
            found << path;
    }
    return found;
}

void expectSameBoard(const QStringList& board, const QStringList& fresh)
{
    QStringList onlyBoard = board;
    QStringList onlyFresh = fresh;
    for (const QString& row : fresh)
        onlyBoard.removeOne(row);
    for (const QString& row : board)
        onlyFresh.removeOne(row);
    EXPECT_TRUE(onlyBoard.isEmpty() && onlyFresh.isEmpty())
        << "Only on the board:\n"
        << onlyBoard.join(u'\n').toStdString() << "\nOnly after a fresh load:\n"
        << onlyFresh.join(u'\n').toStdString();
    EXPECT_EQ(board, fresh) << "the rows stand in another order than after a fresh load";
}
