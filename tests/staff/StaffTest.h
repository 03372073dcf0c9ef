#pragma once

#include "staff/PEOPLEU_NEW.h"

#include "support/Drivers.h"
#include "support/GridDriver.h"
#include "support/Screenshot.h"
#include "support/SessionTest.h"

#include <QTabWidget>

#include <gmock/gmock.h>

#include <memory>

/// The staff window of a logged-in user.
class StaffTest : public SessionTest {
protected:
    void open(const QString& user, const QString& page = "CTS_PEOPLE0")
    {
        logIn(user);
        create();
        showPage(page);
    }

    void create()
    {
        window = std::make_unique<TFRM_PEOPLE_NEW>();
        window->resize(1130, 680);
        window->show();
    }

    QTabWidget* tabs() const { return child<QTabWidget>(*window, "CPC_PEOPLE"); }
    void showPage(const QString& name) const { tabs()->setCurrentWidget(child(*window, name)); }
    GridDriver grid(const QString& name) const { return {*window, name}; }

    /// Presses the search button and returns the grid that it fills.
    GridDriver search(const QString& button, const QString& gridName) const
    {
        click(*window, button);
        return grid(gridName);
    }

    void filterBy(const QString& box, const QString& text) const
    {
        type(*window, box, text);
        press(*window, box, Qt::Key_Return);
    }

    bool isOpen(const QString& popup) const
    {
        const auto* found = window->findChild<QWidget*>(popup);
        return found && found->isVisible();
    }

    QString sent(const QString& id) { return server.lastRequest(id).val; }
    void loseNext(const QString& id) { server.fault(id, {.requestLost = true}); }

    /// A reply row that is empty but for the given positions.
    static QStringList row(int width, const QMap<int, QString>& values)
    {
        QStringList fields(width);
        for (auto value = values.begin(); value != values.end(); ++value)
            fields[value.key()] = *value;
        return fields;
    }

    std::unique_ptr<TFRM_PEOPLE_NEW> window;
};

inline const QString NoReplyText = "인터넷 연결이 원활하지 정보 요청에 실패했습니다.";
