#pragma once

#include "core/request/Reply.h"

#include <QList>

#include <functional>

#include <initializer_list>
#include <optional>

/// What a field of a positional row holds. The separator has no escape, so a field of any text that holds it splits
/// into more fields; the fixed forms of the fields around it tell where the surplus belongs.
enum class FieldForm : quint8 {
    Any,        ///< Any text, and so perhaps the separator.
    FreeText,   ///< Any text that people write: a name, a memo, an address.
    Code,       ///< Letters, digits, "-" and "_"; or empty.
    CommonCode, ///< Four digits, or empty.
    Number,     ///< A whole or decimal number, or empty.
    Flag,       ///< One letter or digit, or empty.
    Phone,      ///< Digits with dashes, blanks, brackets or masking stars, or empty.
    Clock,      ///< One to four digits ("5", "930", "1230") or "hh:nn", or empty.
    DateTime,   ///< A date ("yyyy-mm-dd" or "yyyymmdd") with an optional time, or empty.
};

/// The fields of one kind of row, with the form of each; fields that it does not name are of any form. The row's key
/// (field 0, "Order No", unless `keyedBy` says otherwise) names it in the error of a row that cannot be read.
class RowLayout {
public:
    explicit RowLayout(qsizetype fieldCount)
        : m_forms(fieldCount, FieldForm::Any)
    {
    }

    /// The field that names a row, and what it is called, for the log.
    RowLayout& keyedBy(FieldIndex field, QString name);

    /// Rows may go on after the fields of this layout, and the readers leave the rest out: a row whose first fields
    /// all have their forms reads as it is, even where a text could hold the surplus.
    RowLayout& mayGoOn();

    /// Rows may go on after the texts that end this layout: a surplus that reads as a tail of fields reads so, even
    /// where it could be a split in one of those texts. Without it, only the text that ends the row is taken so.
    RowLayout& endsInTexts();

    /// Rows may also end after any of these many fields, as those of older servers do.
    RowLayout& mayEndAfter(std::initializer_list<qsizetype> fieldCounts);

    /// These fields have this form.
    RowLayout& with(FieldForm form, std::initializer_list<FieldIndex> fields);

    /// These fields are filled only when `owner` is: they describe what it names.
    RowLayout& filledOnlyWith(FieldIndex owner, std::initializer_list<FieldIndex> fields);

    /// Field `name` holds the name of what field `code` names, where `nameOf` knows that name.
    RowLayout& naming(FieldIndex code, FieldIndex name, std::function<std::optional<QString>(const QString&)> nameOf);

    qsizetype fieldCount() const { return m_forms.size(); }

    /// A keyed row reads as it came, but for members past the layout, which are left out. A row of text with more
    /// fields than the layout, read back whole: either its surplus is joined again into the one field
    /// of any text that holds it, or the surplus stands at the end and is left out. The reading kept is the one in
    /// which every fixed field has its form; nothing when no reading, or more than one, fits. Any other row comes back
    /// as it is.
    std::optional<Row> readWhole(const Row& row) const;

    /// The same; a row that cannot be read whole is logged under the name, by its key, and nothing comes back.
    std::optional<Row> read(const QString& name, const Row& row) const;

    /// Each row read whole; a row that cannot be is logged under the name, by its key, and left out.
    Rows wholeRows(const QString& name, const Rows& rows) const;

    /// The same; throws std::invalid_argument, naming the row by its key and its field count (and never with its other
    /// texts, which carry customers' data), when no single reading fits or the row has too few fields.
    Row whole(const Row& row) const;

private:
    /// Whether the first `count` fields have their forms; all of them when count is negative.
    bool fits(const QStringList& fields, qsizetype count = -1) const;
    /// A row of one of the shorter lengths, whose surplus is placed in one text; nothing when none or two fit.
    std::optional<Row> readShorter(const QStringList& split, int* readings = nullptr) const;
    QString keyOf(const Row& row) const;

    struct Naming {
        qsizetype code;
        qsizetype name;
        std::function<std::optional<QString>(const QString&)> nameOf;
    };

    QList<FieldForm> m_forms;
    QList<std::pair<qsizetype, qsizetype>> m_owned; ///< (field, owner)
    QList<Naming> m_names;
    qsizetype m_keyField = 0;
    QString m_keyName = "Order No";
    QList<qsizetype> m_shorterCounts; ///< ascending, each below the field count
    bool m_mayGoOn = false;
    bool m_endsInTexts = false;
};
