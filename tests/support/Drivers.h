#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <stdexcept>

class QAbstractButton;
class QAction;
class QComboBox;
class QDialog;
class QMenu;

// Work a window as its user would. What a user could not do (the control is missing, hidden or disabled) throws, which
// fails the test. Each takes the control, or a window and the control's object name.

template <class Type = QWidget>
Type* child(const QObject& root, const QString& name)
{
    if (auto* found = root.findChild<Type*>(name))
        return found;
    throw std::runtime_error("There is no " + std::string(Type::staticMetaObject.className()) + " named "
                             + name.toStdString());
}

void click(QAbstractButton* button);
void click(const QObject& root, const QString& name);

/// Gives the field the focus and replaces its text, key by key.
void type(QWidget* field, const QString& text);
void type(const QObject& root, const QString& name, const QString& text);

void press(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
void press(const QObject& root, const QString& name, Qt::Key key, Qt::KeyboardModifiers modifiers = {});

/// Opens the list and picks the item that shows the text.
void choose(QComboBox* combo, const QString& text);
void choose(const QObject& root, const QString& name, const QString& text);

/// An action by its object name or else its caption, from the root, its children or its sub-menus.
QAction* action(const QObject& root, const QString& nameOrCaption);
void trigger(const QObject& root, const QString& nameOrCaption);

QStringList itemTexts(const QComboBox* combo);

/// The window of that object name that stands on its own, such as a popup, or null; the last one if there are several.
QWidget* topLevel(const QString& name);
/// Works the modal dialog of that object name as soon as it is open, once; the watch ends with its owner.
void inDialog(QObject& owner, const QString& name, std::function<void(QDialog&)> work);
/// The captions of the visible items, without separators.
QStringList itemTexts(const QMenu* menu);
