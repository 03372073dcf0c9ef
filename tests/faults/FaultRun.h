#pragma once

#include "support/ProgramTest.h"

#include <random>

/// The whole client under mishaps that a seed chooses. The seed is printed; HULPLOR_FAULT_SEED runs it again, and
/// HULPLOR_FAULT_SEED=random tries a new one.
class FaultRun : public ProgramTest {
protected:
    /// The request client's time-outs are a tenth of the usual ones meanwhile.
    FaultRun();
    ~FaultRun() override;

    /// A number in [low, high].
    int pick(int low, int high) { return std::uniform_int_distribution(low, high)(m_random); }

    /// Every row of the live and the completed board in the order shown, each as its colours and the texts of its
    /// cells, and the footers of both.
    QStringList boardRows() const;

    /// The board of a program that has just started, on the server's present state. Ends the running one first.
    QStringList freshBoard();

    QWidget& entry() const { return shownEntry(); }

    /// Opens the first dispatched order of the board on its pay transfer page, with the store as the payee.
    void openPayPage();
    /// Sends a transfer from the open pay page.
    void pay(const QString& amount, const QString& pin);

    const unsigned seed;

private:
    std::mt19937 m_random;
};

/// Every regular file below the folder whose bytes hold the text in UTF-8 or in code page 949.
QStringList filesHolding(const QString& folder, const QString& text);

/// Fails with the rows that only one of the boards has, or when they stand in another order.
void expectSameBoard(const QStringList& board, const QStringList& fresh);
