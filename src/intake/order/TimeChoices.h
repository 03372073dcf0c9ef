#pragma once

// The times that an order's drop-down lists offer, and how a stored time maps onto them.

#include <QString>

#include <array>
#include <span>

namespace intake {

inline constexpr std::array CookingSteps{0, 3, 5, 7, 10, 15, 20, 25, 30, 40, 50, 60, 90, 120};
inline constexpr std::array TakeoutSteps{0, 5, 10, 15, 20, 25, 30, 40, 50, 60, 90, 120};

/// The order never leaves its own group.
constexpr int UnlimitedLock = -1;
inline constexpr std::array LockSteps{0, 10, 20, 30, 40, 50, 60, 120, 180, 300, 600, UnlimitedLock};

/// The first step that is not below the value. The last step takes every value that is negative or too large.
int stepFor(std::span<const int> steps, int value);

QString cookingText(int minutes, int groupDelay);
QString takeoutText(int minutes);
QString kitchenText(int minutes);
QString lockText(int seconds);

} // namespace intake
