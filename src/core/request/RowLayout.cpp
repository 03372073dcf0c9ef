#include "core/request/RowLayout.h"

#include "core/Log.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>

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
        {FieldForm::Clock, QRegularExpression(R"(^(\d{1,4}|\d{1,2}:\d{2})$)")},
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

bool holdsAnyText(FieldForm form)
{
    return form == FieldForm::Any || form == FieldForm::FreeText;
}

} // namespace

RowLayout& RowLayout::with(FieldForm form, std::initializer_list<FieldIndex> fields)
{
    for (const FieldIndex field : fields)
        m_forms[field.position] = form;
    return *this;
}

RowLayout& RowLayout::filledOnlyWith(FieldIndex owner, std::initializer_list<FieldIndex> fields)
{
    for (const FieldIndex field : fields)
        m_owned.append({field.position, owner.position});
    return *this;
}

bool RowLayout::fits(const QStringList& fields) const
{
    for (qsizetype field = 0; field < m_forms.size(); ++field) {
        if (!hasForm(fields[field], m_forms[field]))
            return false;
    }
    const bool ownersFilled = std::ranges::none_of(m_owned, [&](const auto& owned) {
        return !fields[owned.first].trimmed().isEmpty() && fields[owned.second].trimmed().isEmpty();
    });
    return ownersFilled && std::ranges::all_of(m_names, [&](const Naming& naming) {
               const QString name = fields[naming.name].trimmed();
               const std::optional<QString> known = naming.nameOf(fields[naming.code].trimmed());
               return name.isEmpty() || !known || *known == name;
           });
}

RowLayout& RowLayout::naming(FieldIndex code, FieldIndex name,
                             std::function<std::optional<QString>(const QString&)> nameOf)
{
    m_names.append({code.position, name.position, std::move(nameOf)});
    return *this;
}

std::optional<Row> RowLayout::readWhole(const Row& row) const
{
    const qsizetype surplus = row.size() - fieldCount();
    if (surplus <= 0)
        return row;

    const QStringList split = row.fields();
    // The surplus may be a tail of fields that this layout does not know. When that reading fits, a reading that would
    // put the tail into a text but leaves every fixed field as it is changes nothing that can be told: the row reads
    // as it always did.
    const QStringList plain = split.mid(0, fieldCount());
    const bool tailFits = fits(plain);
    const auto isVariantOfPlain = [&](const QStringList& fields) {
        for (qsizetype field = 0; field < fieldCount(); ++field) {
            if (!holdsAnyText(m_forms[field]) && fields[field] != plain[field])
                return false;
        }
        return true;
    };
    std::optional<Row> reading = tailFits ? std::optional(Row::fromFields(plain)) : std::nullopt;
    bool certain = true;
    bool tailMayBeText = false; // a text could hold the surplus, and no fixed field tells
    for (qsizetype holder = 0; holder < fieldCount(); ++holder) {
        if (!holdsAnyText(m_forms[holder]))
            continue;
        QStringList fields = split.mid(0, holder);
        fields << split.mid(holder, surplus + 1).join(GS_SEP);
        fields << split.mid(holder + surplus + 1);
        if (!fits(fields))
            continue;
        if (tailFits && isVariantOfPlain(fields)) {
            tailMayBeText = true;
            continue;
        }
        certain = certain && !reading; // Two readings: where the separator belongs is not certain.
        reading = Row::fromFields(fields);
    }
    // The row is shown as it always was, but a text may have lost what followed a separator in it: say which order.
    if (certain && tailFits && tailMayBeText && reading && reading->size() == fieldCount()
        && reading->fields() == plain)
        WriteLog(QString("Order No is %1: its row has %2 fields, not %3; the last are left out, though they may belong "
                         "to a text")
                     .arg(row.view(0).trimmed())
                     .arg(row.size())
                     .arg(fieldCount()));
    return certain ? reading : std::nullopt;
}

Row RowLayout::whole(const Row& row) const
{
    const auto refuse = [&](const QString& why) {
        throw std::invalid_argument(QString("Order No is %1 not shown: its row has %2 fields, not %3%4")
                                        .arg(row.view(0).trimmed())
                                        .arg(row.size())
                                        .arg(fieldCount())
                                        .arg(why)
                                        .toStdString());
    };
    const std::optional<Row> read = readWhole(row);
    if (!read)
        refuse(", and no single reading of the surplus fits");
    try {
        read->requireFields(fieldCount());
    } catch (const std::out_of_range&) {
        refuse({});
    }
    return *read;
}
