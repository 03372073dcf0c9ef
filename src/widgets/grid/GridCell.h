#pragma once

#include <Qt>

/// The cell that the user acted on.
struct GridCell {
    int record = -1;
    int column = -1;
    Qt::KeyboardModifiers modifiers;
};
