#pragma once

#include "support/ProgramTest.h"

#include <random>

/// The whole client under mishaps that a seed chooses. The seed is printed; HULPLOR_FAULT_SEED runs it again.
class FaultRun : public ProgramTest {
protected:
    FaultRun();

    /// A number in [low, high].
    int pick(int low, int high) { return std::uniform_int_distribution(low, high)(m_random); }

    /// Every row of the live and the completed board, each as the texts of its cells, sorted.
    QStringList boardRows() const;

    /// The board of a program that has just started, on the server's present state. Ends the running one first.
    QStringList freshBoard();

    const unsigned seed;

private:
    std::mt19937 m_random;
};

/// Fails with the rows that only one of the boards has.
void expectSameBoard(const QStringList& board, const QStringList& fresh);
