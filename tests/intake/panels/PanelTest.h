#pragma once

#include "support/SessionTest.h"
#include "widgets/Layouts.h"

#include <QPushButton>
#include <QTest>

/// A logged-in session and a bare window for the panels under test.
class PanelTest : public SessionTest {
protected:
    PanelTest() { logIn("branch"); }

    /// Shows a side page at its size in an entry window, with the lines of a form beside it.
    void show(QWidget* page, const LayoutItems& form = {})
    {
        constexpr int PageSize = 560;
        LayoutItems cards{withWidth(makeCard(page), PageSize)};
        if (!form.isEmpty())
            cards.prepend(makeCard(makeColumn(form + LayoutItems{Stretch{}})));
        fill(&window, makeRow(cards), Spacing);
        window.resize(cards.size() * PageSize, PageSize);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QString text(const QString& name) const { return child(window, name)->property("text").toString(); }
    QString focused() const { return window.focusWidget()->objectName(); }

    /// The names of the widgets that Tab stops at, from the first up to the last. A list takes the focus on its table,
    /// inside the named grid.
    QStringList tabStops(const QString& first, const QString& last)
    {
        constexpr int MostStops = 20;
        child(window, first)->setFocus();
        QStringList stops;
        for (int step = 0; step < MostStops && !stops.contains(last); ++step) {
            QWidget* stop = window.focusWidget();
            while (stop->objectName().isEmpty())
                stop = stop->parentWidget();
            stops << stop->objectName();
            press(window.focusWidget(), Qt::Key_Tab);
        }
        return stops;
    }

    /// Clicks the visible buttons with these captions, one after another.
    void clickKeys(const QStringList& captions)
    {
        const auto buttons = window.findChildren<QPushButton*>();
        for (const QString& caption : captions) {
            const auto found = std::ranges::find_if(
                buttons, [&](const QPushButton* button) { return button->isVisible() && button->text() == caption; });
            ASSERT_NE(found, buttons.end());
            click(*found);
        }
    }

    const QString store = "S000004";
    QWidget window;
};
