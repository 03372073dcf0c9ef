/*
 * Keeps an amount as formatted text, which is its only store: reading parses the text and setting
 * rewrites it. A typed key meets the fraction filter first, then keyPressEvent, then the
 * validator, which rewrites the text with separators. Leaving the field brings unfinished input
 * into its final form. Text set in code is formatted by setValue or setAmount and is not held to
 * the typing limits.
 */
#include "widgets/MoneyEdit.h"

#include "widgets/WholeNumbers.h"

#include "widgets/FractionRefusal.h"

#include <QKeyEvent>
#include <QLocale>
#include <QRegularExpression>
#include <QValidator>

#include <cmath>

namespace {

constexpr QChar Separator = u',';
constexpr QChar Point = u'.';
constexpr int PreferredWidth = 104;

QString withSeparators(qint64 amount)
{
    return QLocale(QLocale::Korean).toString(amount);
}

/// Admits only amounts, and rewrites them with separators while the cursor stays between the same digits.
class AmountValidator : public QValidator {
public:
    // The groups are the sign, the digits after any leading zeros, and the fraction: "-0012.5"
    // gives "-", "12" and ".5". Up to 18 digits surely fit the 64-bit number they are read into.
    AmountValidator(const MoneyEdit::Options& options, QObject* parent)
        : QValidator(parent)
        , m_maxLength(options.maxLength)
        , m_pattern(QString("^(%1)0*([0-9]{0,%2})(%3)$")
                        .arg(options.allowNegative ? "-?" : "")
                        .arg(options.maxDigits)
                        .arg(options.decimals > 0 ? QString("(?:\\.[0-9]{0,%1})?").arg(options.decimals) : ""))
    {
    }

    // Typing 5 into "1,234" after the 2 gives "1,2534" with two digits behind the cursor. The text
    // becomes "12,534", and the cursor walks back from the end past two digits, to just after the
    // 5.
    State validate(QString& text, int& cursor) const override
    {
        const QString bare = QString(text).remove(Separator).trimmed();
        // A minus typed behind the lone zero is taken as the sign of a new amount.
        const QRegularExpressionMatch match = m_pattern.match(bare == "0-" ? "-" : bare);
        if (!match.hasMatch())
            return Invalid;

        const QString sign = match.captured(1);
        QString amount;
        // Empty text and a lone sign stay as they are, so that typing can go on; "0" and ".5" come
        // out as "0" and "0.5".
        if (match.capturedLength() > sign.size())
            amount = withSeparators(match.captured(2).toLongLong()) + match.captured(3);
        if (m_maxLength > 0 && QString(amount).remove(Separator).size() > m_maxLength)
            return Invalid;

        qsizetype digitsAfterCursor = text.mid(cursor).remove(Separator).size();
        text = sign + amount;
        for (cursor = int(text.size()); cursor > 0 && digitsAfterCursor > 0; --cursor)
            digitsAfterCursor -= text[cursor - 1] != Separator;
        return Acceptable;
    }

private:
    int m_maxLength;
    QRegularExpression m_pattern;
};

} // namespace

MoneyEdit::MoneyEdit(const Options& options, QWidget* parent)
    : QLineEdit("0", parent)
    , m_options(options)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setReadOnly(options.readOnly);
    setValidator(new AmountValidator(options, this));
    FractionRefusal::install(this, [this] { return takesPoint(); });
    connect(this, &QLineEdit::textChanged, this, [this] { emit valueChanged(value()); });
    connect(this, &QLineEdit::textEdited, this, [this] { emit valueEdited(value()); });
}

qint64 MoneyEdit::value() const
{
    // A whole amount is read as it stands, so that one beyond the reals' exact range keeps its last digits.
    bool isWhole = false;
    const qint64 whole = text().remove(Separator).toLongLong(&isWhole);
    // A point makes the whole reading fail, even in "12.", and the real number is rounded instead:
    // 1234.5 gives 1234 and 1235.5 gives 1236.
    return isWhole ? whole : wholeOrNone(std::nearbyint(amount()));
}

void MoneyEdit::setValue(qint64 value)
{
    // Setting the same text again would only move the cursor to the end.
    if (const QString amount = withSeparators(value); amount != text())
        setText(amount);
}

double MoneyEdit::amount() const
{
    return text().remove(Separator).toDouble();
}

// With two decimals, 1234.5 has the fraction ".50", which is cut to ".5" and shown as "1,234.5";
// for 3 only the point is left of ".00", and it is dropped too.
void MoneyEdit::setAmount(double amount)
{
    const double rounded = std::round(amount * std::pow(10, m_options.decimals)) / std::pow(10, m_options.decimals);
    QString fraction = QString::number(std::abs(rounded - std::trunc(rounded)), 'f', m_options.decimals).mid(1);
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    if (fraction == Point)
        fraction.clear();
    // The whole part of -0.25 is zero and cannot carry the sign, so it is added by hand.
    const QString sign = rounded < 0 && std::trunc(rounded) == 0 ? "-" : "";
    if (const QString shown = sign + withSeparators(wholeOrNone(std::trunc(rounded))) + fraction; shown != text())
        setText(shown);
}

// Tries the point on a copy of the text. In "1.5" with two decimals a second point is refused,
// unless the selection it replaces covers the first.
bool MoneyEdit::takesPoint() const
{
    QString typed = text();
    int cursor = hasSelectedText() ? selectionStart() : cursorPosition();
    typed.remove(cursor, selectedText().size());
    typed.insert(cursor++, Point);
    return validator()->validate(typed, cursor) != QValidator::Invalid;
}

QSize MoneyEdit::sizeHint() const
{
    return {PreferredWidth, QLineEdit::sizeHint().height()};
}

void MoneyEdit::keyPressEvent(QKeyEvent* event)
{
    // A deleted separator would come straight back, so the key goes on to the digit beyond it.
    if (!hasSelectedText()) {
        // In "1,234" with the cursor after the separator, Backspace steps over it and deletes the
        // 1.
        if (event->key() == Qt::Key_Backspace && text().left(cursorPosition()).endsWith(Separator))
            cursorBackward(false);
        else if (event->key() == Qt::Key_Delete && text().mid(cursorPosition()).startsWith(Separator))
            cursorForward(false);
    }
    QLineEdit::keyPressEvent(event);
}

void MoneyEdit::focusOutEvent(QFocusEvent* event)
{
    // An empty field or a lone minus becomes "0" here, and "12." becomes "12". It happens before
    // the base class reports that editing has finished.
    if (m_options.decimals > 0)
        setAmount(amount());
    else
        setValue(value());
    QLineEdit::focusOutEvent(event);
}

void MoneyEdit::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    // Typing in front of the lone zero would make the amount ten times too large.
    if (amount() == 0)
        selectAll();
}
