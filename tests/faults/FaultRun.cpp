#include "FaultRun.h"

#include <QRegularExpression>

#include <iostream>

namespace {

unsigned chooseSeed()
{
    bool given = false;
    const unsigned seed = qEnvironmentVariable("HULPLOR_FAULT_SEED").toUInt(&given);
    return given ? seed : std::random_device()();
}

QStringList rowsOf(QWidget& board, const QString& gridName)
{
    const GridDriver grid(board, gridName);
    QStringList rows;
    for (int row = 0; row < grid.rowCount(); ++row) {
        QStringList cells{gridName};
        for (int column = 0; column < grid.grid().columnCount(); ++column)
            cells << grid.text(row, column);
        // Minutes since or until a moment change while the boards are compared.
        static const QRegularExpression minutes("^-?\\d+분$");
        rows << cells.replaceInStrings(minutes, "n분").join(u'|');
    }
    return rows;
}

} // namespace

FaultRun::FaultRun()
    : seed(chooseSeed())
    , m_random(seed)
{
    std::cout << "Fault seed: " << seed << " (HULPLOR_FAULT_SEED=" << seed << " repeats it)" << std::endl;
    RecordProperty("seed", std::to_string(seed));
}

QStringList FaultRun::boardRows() const
{
    QCoreApplication::processEvents();
    QWidget& board = *child(window(), "FRM_ORD");
    QStringList rows = rowsOf(board, "CTV_MAIN") + rowsOf(board, "CTV_MAIN_COMP");
    rows.sort();
    return rows;
}

QStringList FaultRun::freshBoard()
{
    finish();
    start();
    pass(6s);
    return boardRows();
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
}
