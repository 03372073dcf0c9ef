/*
 * Builds the program's controls, each with its object name, look and settings in place. Buttons
 * with a look pass through makeDressed(), which sets caption, look and icon together. The special
 * factories build on the general ones, as makeSearchButton() and makeToggle() do on makeButton(),
 * so a change to a general factory reaches them too.
 */
#include "widgets/Controls.h"

#include "widgets/FractionRefusal.h"

#include <QKeyEvent>
#include <QRegularExpressionValidator>

namespace {

constexpr QSize SmallIcon{14, 14};
// The extra width keeps the caption a little away from the icon.
constexpr QSize SmallIconBeforeCaption{18, 14};
constexpr QSize LargeIcon{20, 20};

/// In a dialog Qt lets Enter in any field press some push button; this one answers only to an Enter of its own.
class Button : public QPushButton {
public:
    Button() { setAutoDefault(false); }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Without auto-default, QPushButton does not act on Enter, so the click is made here.
        // Repeats of a held key are swallowed: they neither click again nor travel on to the
        // dialog.
        if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
            QPushButton::keyPressEvent(event);
        else if (!event->isAutoRepeat())
            click();
    }
};

Theme::Color iconColor(Look look)
{
    switch (look) {
    case Look::Primary:
        return Theme::Color::OnAccent;
    case Look::Secondary:
        return Theme::Color::Accent;
    case Look::Danger:
        return Theme::Color::Danger;
    case Look::TopBar:
        return Theme::Color::TopBarText;
    default:
        return Theme::Color::MutedText;
    }
}

// Returns the type it was asked for, so a caller can go on with settings that only a QToolButton
// has.
template <typename ButtonType>
ButtonType* makeDressed(const QString& name, const QString& caption, Look look, const QString& icon)
{
    auto* button = makeNamed<ButtonType>(name);
    button->setText(caption);
    setLook(button, look);
    if (!icon.isEmpty()) {
        button->setIcon(Theme::icon(icon, iconColor(look)));
        // An icon that stands alone gets its exact size, since extra width would have no caption
        // to serve.
        button->setIconSize(caption.isEmpty() ? SmallIcon : SmallIconBeforeCaption);
    }
    return button;
}

template <typename ButtonType>
ButtonType* checkable(ButtonType* button, Qt::CheckState state)
{
    // Qt ignores setChecked() on a button that is not checkable yet, so the order matters. A
    // partly checked state counts as unchecked.
    button->setCheckable(true);
    button->setChecked(state == Qt::Checked);
    return button;
}

} // namespace

QString escapeMnemonics(QString text)
{
    // "A & B" becomes "A && B", which Qt shows as "A & B". Apply it once only, as a second pass
    // would show two marks.
    return text.replace('&', "&&");
}

QLabel* makeLabel(const QString& name, const QString& text, Look look)
{
    auto* label = makeNamed<QLabel>(name);
    // By default a label guesses whether its text is rich text; fixed as plain, a text with tags
    // is shown literally.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    setLook(label, look);
    // A badge keeps the size of its text instead of being stretched by the layout.
    if (look == Look::Badge)
        label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Only a notice breaks its text into lines to fit the width; the other looks do not wrap.
    label->setWordWrap(look == Look::Notice);
    return label;
}

QPushButton* makeButton(const QString& name, const QString& caption, Look look, const QString& icon)
{
    return makeDressed<Button>(name, caption, look, icon);
}

QPushButton* makeToggle(const QString& name, const QString& caption, Qt::CheckState state)
{
    return checkable(makeButton(name, caption, Look::Segment), state);
}

QPushButton* makeSearchButton(const QString& name)
{
    return makeButton(name, "검색", Look::Primary, "search");
}

QToolButton* makeIconButton(const QString& name, const QString& icon, const QString& toolTip, Look look)
{
    // The empty caption makes makeDressed() choose the size for an icon alone.
    auto* button = makeDressed<QToolButton>(name, {}, look, icon);
    button->setToolTip(toolTip);
    // The button has no caption, so assistive programs need the tooltip text as its name.
    button->setAccessibleName(toolTip);
    return button;
}

QToolButton* makeTopButton(const QString& name, const QString& caption, const QString& icon, Look look)
{
    auto* button = makeDressed<QToolButton>(name, caption, look, icon);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Must follow makeDressed(), which has already set one of the small sizes when there is an
    // icon.
    button->setIconSize(LargeIcon);
    return button;
}

QCheckBox* makeCheckBox(const QString& name, const QString& caption, Qt::CheckState state)
{
    return checkable(makeNamed<QCheckBox>(name, caption), state);
}

QRadioButton* makeRadio(const QString& name, const QString& caption, Qt::CheckState state)
{
    return checkable(makeNamed<QRadioButton>(name, caption), state);
}

TextEdit* makeEdit(const QString& name, const EditOptions& options)
{
    auto* edit = makeNamed<TextEdit>(name);
    edit->setPlaceholderText(options.placeholder);
    edit->setReadOnly(options.readOnly);
    // Passing 0 on would allow no text at all, so it is left out and the field keeps its default
    // limit.
    if (options.maxLength > 0)
        edit->setMaxLength(options.maxLength);
    // The pattern also accepts an empty field and keeps leading zeros, so "007" stays as typed.
    // The edit owns the validator.
    if (options.digitsOnly)
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edit));
    if (!options.icon.isEmpty())
        edit->addAction(Theme::icon(options.icon, Theme::Color::DisabledText), QLineEdit::LeadingPosition);
    return edit;
}

TextEdit* makePasswordEdit(const QString& name, const EditOptions& options)
{
    TextEdit* edit = makeEdit(name, options);
    // All options, such as the length limit, apply as in a plain edit; only the display of the
    // text differs.
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

MemoEdit* makeMemo(const QString& name, int maxLength)
{
    return makeNamed<MemoEdit>(name, maxLength);
}

MoneyEdit* makeMoneyEdit(const QString& name, const MoneyEdit::Options& options)
{
    return makeNamed<MoneyEdit>(name, options);
}

QSpinBox* makeSpinBox(const QString& name, int minimum, int maximum, int step)
{
    auto* spinBox = makeNamed<QSpinBox>(name);
    spinBox->setRange(minimum, maximum);
    spinBox->setSingleStep(step);
    // Shows 1000000 with the locale's separators, such as 1,000,000; value() stays a plain number.
    spinBox->setGroupSeparatorShown(true);
    spinBox->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return spinBox;
}

QSpinBox* makeAmountSpinBox(const QString& name, int minimum, int maximum, int step)
{
    QSpinBox* spinBox = makeSpinBox(name, minimum, maximum, step);
    FractionRefusal::install(spinBox);
    return spinBox;
}

DateEdit* makeDateEdit(const QString& name, DateEdit::Format format)
{
    return makeNamed<DateEdit>(name, format);
}

QTimeEdit* makeTimeEdit(const QString& name)
{
    auto* edit = makeNamed<QTimeEdit>(name);
    edit->setDisplayFormat("HH:mm");
    // Stepping up from hour 23 goes on to 00 instead of stopping there.
    edit->setWrapping(true);
    return edit;
}

Combo* makeCombo(const QString& name, const QStringList& texts)
{
    auto* combo = makeNamed<Combo>(name);
    combo->addItems(texts);
    return combo;
}

CodeCombo* makeCodeCombo(const QString& name, const QList<CodeItem>& items)
{
    auto* combo = makeNamed<CodeCombo>(name);
    // Added in order and without tags, so itemTag() gives 0 for them, and addCode() selects the
    // first item of the new combo.
    for (const CodeItem& item : items)
        combo->addCode(item.value, item.text);
    return combo;
}
