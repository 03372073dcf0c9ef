#pragma once

#include <QRandomGenerator>

#include <iterator>

namespace standin {

/// Chance that falls the same way in every run.
class Dice {
public:
    explicit Dice(quint32 seed = 1)
        : m_generator(seed)
    {
    }

    /// Both bounds can come up.
    int between(int lowest, int highest) { return m_generator.bounded(lowest, highest + 1); }
    bool oneIn(int count) { return m_generator.bounded(count) == 0; }

    const auto& pick(const auto& choices) { return choices[between(0, std::ssize(choices) - 1)]; }

private:
    QRandomGenerator m_generator;
};

/// The choice at the index, starting over after the last one.
const auto& cycle(const auto& choices, qsizetype index)
{
    return choices[index % std::ssize(choices)];
}

} // namespace standin
