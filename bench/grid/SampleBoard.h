#pragma once

#include "widgets/grid/Grid.h"

#include <QString>

#include <array>

/// An order as the board keeps it: one text, and where each of its fields begins.
class SampleOrder {
public:
    static constexpr int FieldCount = 109;

    /// The same number and revision always give the same order.
    explicit SampleOrder(int number, int revision = 0);

    QStringView field(int index) const
    {
        return QStringView(m_text).sliced(m_starts[index], m_starts[index + 1] - m_starts[index]);
    }

private:
    QString m_text;
    std::array<quint16, FieldCount + 1> m_starts = {};
};

/// A grid like the order board's: 109 columns, 58 of them shown, with status colours and eight sums.
class SampleBoard : public Grid<SampleOrder> {
public:
    SampleBoard();
};
