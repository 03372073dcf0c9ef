#pragma once

#include "widgets/CheckCombo.h"
#include "widgets/CodeCombo.h"
#include "widgets/DateEdit.h"
#include "widgets/MoneyEdit.h"
#include "widgets/TextEdit.h"
#include "widgets/Theme.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QToolButton>

#include <utility>

// Each factory creates a named control in one expression, fit for a default member initializer:
//
//     QPushButton* CBT_SAVE = makeButton("CBT_SAVE", "저장", Look::Primary, "check-lg");
//
// The control has no parent until it is laid out, so every one must be put into a layout, hidden or not.

/// Any widget with its object name: makeNamed<CheckCombo>("cccbBrName").
template <typename Widget, typename... Arguments>
Widget* makeNamed(const QString& name, Arguments&&... arguments)
{
    auto* widget = new Widget(std::forward<Arguments>(arguments)...);
    widget->setObjectName(name);
    return widget;
}

/// Buttons, tabs and menus take "&" for a shortcut mark; this makes them show a server's text as it is.
QString escapeMnemonics(QString text);

QLabel* makeLabel(const QString& name, const QString& text = {}, Look look = Look::Normal);

/// A button that Enter presses while it has the focus, and only then.
QPushButton* makeButton(const QString& name, const QString& caption, Look look = Look::Normal,
                        const QString& icon = {});

/// A button that stays down. It toggles by itself unless it is put into a ToggleGroup.
QPushButton* makeToggle(const QString& name, const QString& caption, Qt::CheckState state = Qt::Unchecked);

/// "검색" as the main action of a page.
QPushButton* makeSearchButton(const QString& name);

/// A small button that shows only an icon.
QToolButton* makeIconButton(const QString& name, const QString& icon, const QString& toolTip, Look look = Look::Quiet);

/// A large button with its icon above its caption, for the top bar or, with Look::Rail, a side panel.
QToolButton* makeTopButton(const QString& name, const QString& caption, const QString& icon, Look look = Look::TopBar);

QCheckBox* makeCheckBox(const QString& name, const QString& caption, Qt::CheckState state = Qt::Unchecked);
QRadioButton* makeRadio(const QString& name, const QString& caption, Qt::CheckState state = Qt::Unchecked);

struct EditOptions {
    QString placeholder;
    int maxLength = 0; ///< 0 for no limit
    bool readOnly = false;
    bool digitsOnly = false;
    QString icon; ///< shown before the text, as "search" in a search field
};

TextEdit* makeEdit(const QString& name, const EditOptions& options = {});
TextEdit* makePasswordEdit(const QString& name, const EditOptions& options = {});
MemoEdit* makeMemo(const QString& name, int maxLength = 0);
MoneyEdit* makeMoneyEdit(const QString& name, const MoneyEdit::Options& options = {});
QSpinBox* makeSpinBox(const QString& name, int minimum, int maximum, int step = 1);
/// A spin box of whole won, which refuses a typed fraction.
QSpinBox* makeAmountSpinBox(const QString& name, int minimum, int maximum, int step);
DateEdit* makeDateEdit(const QString& name, DateEdit::Format format = DateEdit::Format::Date);
QTimeEdit* makeTimeEdit(const QString& name);

struct CodeItem {
    QString value;
    QString text;
};

Combo* makeCombo(const QString& name, const QStringList& texts = {});
CodeCombo* makeCodeCombo(const QString& name, const QList<CodeItem>& items = {});
