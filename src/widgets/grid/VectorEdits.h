#pragma once

#include <algorithm>
#include <span>
#include <vector>

// A grid keeps several vectors with one element per record; these edit them all alike.

/// Erases the elements at the ascending indices in one pass.
template <typename T>
void eraseElements(std::vector<T>& elements, std::span<const int> indices)
{
    if (indices.empty())
        return;
    auto end = elements.begin() + indices.front();
    for (std::size_t i = 0; i < indices.size(); ++i) {
        const auto nextErased = i + 1 < indices.size() ? elements.begin() + indices[i + 1] : elements.end();
        end = std::move(elements.begin() + indices[i] + 1, nextErased, end);
    }
    elements.erase(end, elements.end());
}

/// Where an element stands after eraseElements(); -1 when it was erased.
inline int indexAfterErasing(int index, std::span<const int> erased)
{
    const auto next = std::ranges::lower_bound(erased, index);
    return next != erased.end() && *next == index ? -1 : index - static_cast<int>(next - erased.begin());
}

/// Moves one element so that it ends up at the index `to`.
template <typename T>
void moveElement(std::vector<T>& elements, int from, int to)
{
    T element = std::move(elements.at(from));
    elements.erase(elements.begin() + from);
    elements.insert(elements.begin() + to, std::move(element));
}
