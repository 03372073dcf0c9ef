#pragma once

#include "platform/Cp949.h"

#include <QString>

/// A text that is cut, when it is assigned, to the bytes that its field holds in code page 949.
template <qsizetype Capacity>
class FixedText : public QString {
public:
    FixedText() = default;
    FixedText(const QString& text)
        : QString(platform::cutToCp949Bytes(text, Capacity))
    {
    }
    FixedText(const char* text)
        : FixedText(QString(text))
    {
    }

private:
    // These would let the text outgrow its field.
    using QString::append;
    using QString::insert;
    using QString::prepend;
    using QString::operator+=;
};
