/*
 * Drives Qt widgets for tests through key events and the widgets' own slots, and throws
 * std::runtime_error when a step is not open to a user. The overloads that take a root look the
 * control up with child() and hand it to the overload that takes a pointer, where the checks sit.
 * inDialog() differs: it only starts a timer and returns, so it has to be called before the code
 * that opens the modal dialog and blocks.
 */
#include "support/Drivers.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QMenu>
#include <QTest>
#include <QTimer>

namespace {

void require(bool holds, const QString& complaint)
{
    if (!holds)
        throw std::runtime_error(complaint.toStdString());
}

void requireUsable(const QWidget* widget)
{
    // isEnabled() is also false when a parent is disabled, so a control on a disabled panel is
    // refused.
    require(widget->isEnabled(), widget->objectName() + " is disabled");
    // A widget that was never shown counts as hidden too, but without the explicit flag. Only one
    // hidden by a call is refused, so a window can be worked before it is shown.
    require(!widget->isHidden() || !widget->testAttribute(Qt::WA_WState_ExplicitShowHide),
            widget->objectName() + " is hidden");
}

} // namespace

void click(QAbstractButton* button)
{
    requireUsable(button);
    button->click();
}

void click(const QObject& root, const QString& name)
{
    click(child<QAbstractButton>(root, name));
}

void type(QWidget* field, const QString& text)
{
    requireUsable(field);
    field->setFocus();
    // Selects the old text, so that the first character typed replaces it; an empty text has no
    // such character and needs Delete.
    press(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        press(field, Qt::Key_Delete);
    for (const QChar character : text) {
        // Key codes of basic letters equal their upper-case character: 'a' (0x61) goes out as
        // Qt::Key_A (0x41) with the text "a".
        const auto key = character == u'\n' ? Qt::Key_Return : static_cast<Qt::Key>(character.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, field, key, character, Qt::NoModifier);
    }
}

void type(const QObject& root, const QString& name, const QString& text)
{
    type(child(root, name), text);
}

void press(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(widget, key, modifiers);
}

void press(const QObject& root, const QString& name, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    press(child(root, name), key, modifiers);
}

void choose(QComboBox* combo, const QString& text)
{
    requireUsable(combo);
    combo->showPopup();
    const int index = combo->findText(text);
    require(index >= 0, combo->objectName() + " lists " + itemTexts(combo).join(", ") + " but not " + text);
    // This only moves the highlight in the open list; the Return that follows makes the choice.
    combo->view()->setCurrentIndex(combo->model()->index(index, 0));
    press(combo->view(), Qt::Key_Return);
}

void choose(const QObject& root, const QString& name, const QString& text)
{
    choose(child<QComboBox>(root, name), text);
}

QAction* action(const QObject& root, const QString& nameOrCaption)
{
    if (auto* named = root.findChild<QAction*>(nameOrCaption))
        return named;

    QList<QAction*> actions = root.findChildren<QAction*>();
    // findChildren() gives only what the root owns; actions merely added to the root may belong to
    // another object.
    if (const auto* widget = qobject_cast<const QWidget*>(&root))
        actions = widget->actions() + actions;
    const auto found = std::ranges::find(actions, nameOrCaption, &QAction::text);
    require(found != actions.end(), "There is no action " + nameOrCaption);
    return *found;
}

void trigger(const QObject& root, const QString& nameOrCaption)
{
    QAction* item = action(root, nameOrCaption);
    require(item->isEnabled() && item->isVisible(), nameOrCaption + " is disabled or hidden");
    item->trigger();
}

QStringList itemTexts(const QComboBox* combo)
{
    QStringList texts;
    for (int index = 0; index < combo->count(); ++index)
        texts.append(combo->itemText(index));
    return texts;
}

QStringList itemTexts(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* item : menu->actions()) {
        if (item->isVisible() && !item->isSeparator())
            texts.append(item->text());
    }
    return texts;
}

QWidget* topLevel(const QString& name)
{
    QWidget* found = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name)
            found = widget;
    }
    return found;
}

void inDialog(QObject& owner, const QString& name, std::function<void(QDialog&)> work)
{
    auto* watch = new QTimer(&owner);
    QObject::connect(watch, &QTimer::timeout, [=] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != name)
            return;
        // Stopped before the work, which may run an event loop of its own in which the timer would
        // fire again.
        watch->stop();
        work(*dialog);
    });
    watch->start(1);
}
