/*
 * Finds the way from the host to the entry window afresh at each call: sheets() gives the host's
 * own tab widget, window() the named widget on its current sheet, and pages() the tab widget
 * inside that window. After a change of sheet, the same calls therefore address the window now in
 * front. isShown() and buttons() go by isVisible(), which is false until the host is shown, so
 * showHost() comes first.
 */
#include "support/EntryHostTest.h"

#include "core/ugnl.h"
#include "intake/actions/ActionBar.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

EntryHostTest::EntryHostTest(const QString& windowName)
    : m_windowName(windowName)
{
}

void EntryHostTest::showHost(int width, int height)
{
    host.resize(width, height);
    host.show();
    host.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&host));
}

QTabWidget& EntryHostTest::sheets() const
{
    // The entry window holds a tab widget of the same object name, which pages() returns; a search
    // below the direct children could find that one.
    return *host.findChild<QTabWidget*>("cxPageControl1", Qt::FindDirectChildrenOnly);
}

QWidget& EntryHostTest::window() const
{
    // Lets events posted by the step before take effect, so that the sheet and its window are
    // current.
    QCoreApplication::processEvents();
    return *child(*sheets().currentWidget(), m_windowName);
}

QTabWidget& EntryHostTest::pages() const
{
    return *child<QTabWidget>(window(), "cxPageControl1");
}

QStringList EntryHostTest::openTabs() const
{
    QStringList captions;
    for (int sheet = 0; sheet < sheets().count(); ++sheet) {
        if (sheets().isTabVisible(sheet))
            captions << sheets().tabText(sheet);
    }
    return captions;
}

QString EntryHostTest::pageInFront() const
{
    return pages().tabText(pages().currentIndex());
}

void EntryHostTest::turnTo(const QString& page)
{
    for (int index = 0; index < pages().count(); ++index) {
        // A hidden tab does not count, so a page out of the user's reach ends in the exception.
        if (pages().tabText(index) == page && pages().isTabVisible(index))
            return pages().setCurrentIndex(index);
    }
    throw std::runtime_error("The window does not offer the page " + page.toStdString());
}

QString EntryHostTest::text(const QString& control) const
{
    const QWidget* widget = child(window(), control);
    // A combo box has no "text" property; what it shows is its "currentText".
    return widget->property(qobject_cast<const QComboBox*>(widget) ? "currentText" : "text").toString();
}

bool EntryHostTest::isShown(const QString& control) const
{
    return child(window(), control)->isVisible();
}

QString EntryHostTest::buttons() const
{
    QStringList captions;
    for (const QPushButton* button : window().findChild<intake::ActionBar*>()->findChildren<QPushButton*>()) {
        if (button->isVisible())
            captions << (button->isEnabled() ? button->text() : "(" + button->text() + ")");
    }
    return captions.join(' ');
}

QString EntryHostTest::keys(const QString& panel) const
{
    QList<QPushButton*> keys = child(window(), panel)->findChildren<QPushButton*>();
    // Rows first, then left to right: keys at (x, y) = (60, 0), (0, 30) and (0, 0) come out as (0,
    // 0), (60, 0), (0, 30).
    std::ranges::sort(keys, {}, [](const QPushButton* key) { return std::pair(key->y(), key->x()); });
    QStringList captions;
    for (const QPushButton* key : keys)
        captions << key->text();
    return captions.join(' ');
}

void EntryHostTest::chooseStore(const QString& store)
{
    turnTo("발주가맹점");
    GridDriver stores = grid("CTV_STNOLIST");
    stores.doubleClick(stores.rowOf(0, ST_LIST.find(store)->ST_NAME), 0);
}
