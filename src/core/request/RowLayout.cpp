#include "core/request/RowLayout.h"

#include <QHash>
#include <QRegularExpression>

#include <stdexcept>

namespace {

/// The forms that a field must match; any other form takes any text.
const QHash<FieldForm, QRegularExpression>& expressions()
{
    static const QHash<FieldForm, QRegularExpression> forms{
        {FieldForm::Code, QRegularExpression(R"(^[A-Za-z0-9_-]+$)")},
        {FieldForm::CommonCode, QRegularExpression(R"(^\d{4}$)")},
        {FieldForm::Number, QRegularExpression(R"(^[+-]?\d+(\.\d+)?$)")},
        {FieldForm::Flag, QRegularExpression(R"(^[A-Za-z0-9]$)")},
        {FieldForm::Phone, QRegularExpression(R"(^[0-9 ()*+-]+$)")},
        {FieldForm::Clock, QRegularExpression(R"(^\d{1,2}:?\d{2}$)")},
        {FieldForm::DateTime,
         QRegularExpression(R"(^\d{4}-?\d{2}-?\d{2}([ T]?\d{2}:?\d{2}(:?\d{2}([.:]\d{1,6})?)?)?$)")},
    };
    return forms;
}

/// An empty field has every form.
bool hasForm(QStringView value, FieldForm form)
{
    const auto expression = expressions().find(form);
    value = value.trimmed();
    return expression == expressions().end() || value.isEmpty() || expression->match(value.toString()).hasMatch();
}

} // namespace

RowLayout& RowLayout::with(FieldForm form, std::initializer_list<FieldIndex> fields)
{
    for (const FieldIndex field : fields)
        m_forms[field.position] = form;
    return *this;
}

bool RowLayout::fits(const QStringList& fields) const
{
    for (qsizetype field = 0; field < m_forms.size(); ++field) {
        if (!hasForm(fields[field], m_forms[field]))
            return false;
    }
    return true;
}

std::optional<Row> RowLayout::readWhole(const Row& row) const
{
    const qsizetype surplus = row.size() - fieldCount();
    if (surplus <= 0)
        return row;

    const QStringList split = row.fields();
    std::optional<Row> reading;
    for (qsizetype holder = 0; holder < fieldCount(); ++holder) {
        if (m_forms[holder] != FieldForm::FreeText)
            continue;
        QStringList fields = split.mid(0, holder);
        fields << split.mid(holder, surplus + 1).join(GS_SEP);
        fields << split.mid(holder + surplus + 1);
        if (!fits(fields))
            continue;
        if (reading)
            return std::nullopt; // Two readings: where the separator belongs is not certain.
        reading = Row::fromFields(fields);
    }
    return reading;
}

Row RowLayout::whole(const Row& row) const
{
    if (std::optional<Row> read = readWhole(row))
        return *read;
    throw std::invalid_argument(QString("The row has %1 fields, not %2, and no one free text can hold the surplus: %3")
                                    .arg(row.size())
                                    .arg(fieldCount())
                                    .arg(row.text())
                                    .toStdString());
}
