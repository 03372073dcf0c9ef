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

bool RowLayout::fits(const QStringList& fields, qsizetype count) const
{
    if (count < 0)
        count = m_forms.size();
    const auto within = [count](qsizetype field) { return field < count; };
    for (qsizetype field = 0; field < count; ++field) {
        if (!hasForm(fields[field], m_forms[field]))
            return false;
    }
    const bool ownersFilled = std::ranges::none_of(m_owned, [&](const auto& owned) {
        return within(owned.first) && !fields[owned.first].trimmed().isEmpty()
               && (!within(owned.second) || fields[owned.second].trimmed().isEmpty());
    });
    return ownersFilled && std::ranges::all_of(m_names, [&](const Naming& naming) {
               if (!within(naming.name) || !within(naming.code))
                   return true;
               const QString name = fields[naming.name].trimmed();
               const std::optional<QString> known = naming.nameOf(fields[naming.code].trimmed());
               return name.isEmpty() || !known || *known == name;
           });
}

RowLayout& RowLayout::keyedBy(FieldIndex field, QString name)
{
    m_keyField = field.position;
    m_keyName = std::move(name);
    return *this;
}

RowLayout& RowLayout::mayGoOn()
{
    m_mayGoOn = true;
    return *this;
}

RowLayout& RowLayout::endsInTexts()
{
    m_endsInTexts = true;
    return *this;
}

RowLayout& RowLayout::mayEndAfter(std::initializer_list<qsizetype> fieldCounts)
{
    for (const qsizetype count : fieldCounts) {
        if (count < fieldCount() && !m_shorterCounts.contains(count))
            m_shorterCounts.append(count);
    }
    std::ranges::sort(m_shorterCounts);
    return *this;
}

QString RowLayout::keyOf(const Row& row) const
{
    qsizetype surplus = row.size() - fieldCount();
    if (surplus <= 0) {
        for (const qsizetype count : m_shorterCounts) {
            if (count < row.size())
                surplus = row.size() - count;
        }
    }
    const QString atItsPlace = row.view(m_keyField).trimmed().toString();
    if (surplus <= 0)
        return atItsPlace;
    // The surplus stands in the texts before the key, after it, or in both: the key stands as much later, not at all
    // or somewhat later. The first place that holds a key of its form names the row.
    const bool textBefore = std::ranges::any_of(m_forms.sliced(0, m_keyField), holdsAnyText);
    const bool textAfter = std::ranges::any_of(m_forms.sliced(m_keyField + 1), holdsAnyText);
    QList<qsizetype> shifts;
    if (textBefore)
        shifts << surplus;
    if (textAfter)
        shifts << 0;
    for (qsizetype shift = 1; textBefore && textAfter && shift < surplus; ++shift)
        shifts << shift;
    for (const qsizetype shift : shifts) {
        const QString key = row.view(m_keyField + shift).trimmed().toString();
        if (!key.isEmpty() && hasForm(key, m_forms[m_keyField]))
            return key;
    }
    return shifts.empty() ? atItsPlace : QString("unknown");
}

std::optional<Row> RowLayout::readShorter(const QStringList& split, int* readings) const
{
    std::optional<Row> reading;
    int found = 0;
    for (const qsizetype count : m_shorterCounts) {
        const qsizetype surplus = split.size() - count;
        if (surplus <= 0)
            break;
        for (qsizetype holder = 0; holder < count; ++holder) {
            if (!holdsAnyText(m_forms[holder]))
                continue;
            QStringList fields = split.mid(0, holder);
            fields << split.mid(holder, surplus + 1).join(GS_SEP);
            fields << split.mid(holder + surplus + 1);
            if (fits(fields, count) && ++found == 1)
                reading = Row::fromFields(fields);
        }
    }
    if (readings)
        *readings = found;
    return found == 1 ? reading : std::nullopt;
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
    // The members of a keyed row are named, and none can hold another: those past the layout are fields that it does
    // not know.
    if (row.isKeyed())
        return surplus > 0 ? Row::fromMembers(row.fields().mid(0, fieldCount())) : row;
    if (surplus <= 0 && !m_shorterCounts.empty() && row.size() > m_shorterCounts.front()) {
        // A row of a length that no server writes holds a surplus. One of a length that some server writes does only
        // when its fields do not have their forms and a shorter row with a surplus does.
        const bool ofALength = surplus == 0 || m_shorterCounts.contains(row.size());
        if (!ofALength || !fits(row.fields(), row.size())) {
            const std::optional<Row> shorter = readShorter(row.fields());
            return shorter || !ofALength ? shorter : row;
        }
    }
    if (surplus <= 0)
        return row;

    const QStringList split = row.fields();
    // The surplus may be a tail of fields that this layout does not know. When that reading fits, the reading that
    // joins the tail into the text that ends the row cannot be told from it: the row reads as it always did. A join
    // into any other text is a reading of its own, even where it moves only texts, unless the layout ends in texts.
    const QStringList plain = split.mid(0, fieldCount());
    const bool tailFits = fits(plain);
    if (tailFits && m_mayGoOn)
        return Row::fromFields(plain);
    const auto isVariantOfPlain = [&](qsizetype holder, const QStringList& fields) {
        if (holder == fieldCount() - 1)
            return true;
        for (qsizetype field = 0; m_endsInTexts && field < fieldCount(); ++field) {
            if (!holdsAnyText(m_forms[field]) && fields[field] != plain[field])
                return false;
        }
        return m_endsInTexts;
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
        if (tailFits && isVariantOfPlain(holder, fields)) {
            tailMayBeText = true;
            continue;
        }
        certain = certain && !reading; // Two readings: where the separator belongs is not certain.
        reading = Row::fromFields(fields);
    }
    // A shorter row of an older server may hold the surplus as well.
    int shorterReadings = 0;
    const std::optional<Row> shorter = readShorter(split, &shorterReadings);
    if (shorterReadings > 0)
        return !reading && shorterReadings == 1 ? shorter : std::nullopt;
    // The row is shown as it always was, but a text may have lost what followed a separator in it: say which order.
    if (certain && tailFits && tailMayBeText && reading && reading->size() == fieldCount()
        && reading->fields() == plain)
        WriteLog(QString("%1 is %2: its row has %3 fields, not %4; the last are left out, though they may belong "
                         "to a text")
                     .arg(m_keyName, keyOf(row))
                     .arg(row.size())
                     .arg(fieldCount()));
    return certain ? reading : std::nullopt;
}

Row RowLayout::whole(const Row& row) const
{
    const auto refuse = [&](const QString& why) {
        throw std::invalid_argument(QString("%1 is %2 not shown: its row has %3 fields, not %4%5")
                                        .arg(m_keyName, keyOf(row))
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

std::optional<Row> RowLayout::read(const QString& name, const Row& row) const
{
    std::optional<Row> read = readWhole(row);
    if (!read)
        WriteLog(QString("%1 %2 is %3 left out: its row has %4 fields, not %5, and no single reading of the separators "
                         "in its texts fits")
                     .arg(name, m_keyName, keyOf(row))
                     .arg(row.size())
                     .arg(fieldCount()));
    return read;
}

Rows RowLayout::wholeRows(const QString& name, const Rows& rows) const
{
    Rows whole;
    whole.reserve(rows.size());
    for (const Row& row : rows) {
        if (std::optional<Row> read = this->read(name, row))
            whole.push_back(std::move(*read));
    }
    return whole;
}
