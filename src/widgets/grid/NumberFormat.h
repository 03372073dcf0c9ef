#pragma once

#include "widgets/grid/CellValue.h"

#include <QString>

#include <optional>

/// A pattern for numbers, such as ",0", "0.000Km", ",0.0#", "전체: 0" or "0분;-0분".
/// "0" is a digit always shown, "#" one shown when needed, and "," asks for thousands separators; the text around the
/// digits stands as it is. A second pattern after ";" serves negative numbers and spells their sign itself.
class NumberFormat {
public:
    /// Without a pattern a number is shown as it is.
    explicit NumberFormat(const QString& pattern = {});

    /// A value that is no number is returned as its text.
    QString text(const CellValue& value) const;

    /// The same pattern as spreadsheets write it.
    QString spreadsheetPattern() const;

private:
    struct Section {
        static Section parse(const QString& pattern);
        QString digits(const CellValue& number) const;
        /// The whole text of a whole number in this section, after a minus sign if it has one, or empty where its
        /// digits are too many to be written in one pass.
        QString wholeNumberText(qint64 number, bool minus) const;
        QString spreadsheetPattern() const;

        QString prefix;
        QString suffix;
        bool grouped = false;
        int wholeDigits = 1;
        int minDecimals = 0;
        int maxDecimals = 0;
    };

    std::optional<Section> m_positive;
    std::optional<Section> m_negative;
};
