#pragma once

#include "core/request/Row.h"

#include <QList>

#include <initializer_list>
#include <optional>

/// What a field of a positional row holds. The separator has no escape, so a free text that holds it splits into
/// more fields; the forms of the fields around it tell where the surplus belongs.
enum class FieldForm : quint8 {
    Any,
    FreeText,   ///< May hold the separator.
    Code,       ///< Letters, digits, "-" and "_"; or empty.
    CommonCode, ///< Four digits, or empty.
    Number,     ///< A whole or decimal number, or empty.
    Flag,       ///< One letter or digit, or empty.
    Phone,      ///< Digits with dashes, blanks, brackets or masking stars, or empty.
    Clock,      ///< "hhnn" or "hh:nn", or empty.
    DateTime,   ///< A date ("yyyy-mm-dd" or "yyyymmdd") with an optional time, or empty.
};

/// The fields of one kind of row, with the form of each; fields that it does not name are of any form.
class RowLayout {
public:
    explicit RowLayout(qsizetype fieldCount)
        : m_forms(fieldCount, FieldForm::Any)
    {
    }

    /// These fields have this form.
    RowLayout& with(FieldForm form, std::initializer_list<FieldIndex> fields);

    qsizetype fieldCount() const { return m_forms.size(); }

    /// A row with more fields than the layout, read back with its surplus joined again into the one free text that can
    /// hold it: the reading in which every other field has its form. Nothing when no reading, or more than one, fits.
    /// Any other row comes back as it is.
    std::optional<Row> readWhole(const Row& row) const;

    /// The same; throws std::invalid_argument, with the row's text, when no single reading fits.
    Row whole(const Row& row) const;

private:
    bool fits(const QStringList& fields) const;

    QList<FieldForm> m_forms;
};
