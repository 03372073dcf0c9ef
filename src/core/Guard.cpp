#include "core/Guard.h"

#include "core/Log.h"
#include "core/MessageBox.h"
#include "widgets/TextEdit.h"

#include <QAbstractButton>
#include <QScopedValueRollback>

#include <memory>

bool tryOrReport(const std::function<void()>& work, const std::function<void(const QString&)>& report)
{
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        report(QString::fromUtf8(error.what()));
        return false;
    }
}

bool guarded(const QString& name, const std::function<void()>& work)
{
    return tryOrReport(work, [&](const QString& error) { WriteLog(name + " Exception Err " + error); });
}

bool logErrorAs(const QString& prefix, const std::function<void()>& work)
{
    return tryOrReport(work, [&](const QString& error) { WriteLog(prefix + error); });
}

bool showErrorAs(const QString& prefix, const std::function<void()>& work)
{
    return tryOrReport(work, [&](const QString& error) { ShowMsgBox(prefix + error); });
}

void connectClick(QAbstractButton* button, QObject* receiver, std::function<void()> handler)
{
    const auto running = std::make_shared<bool>(false);
    QObject::connect(button, &QAbstractButton::clicked, receiver, [button, running, handler = std::move(handler)] {
        if (*running)
            return;
        const QScopedValueRollback busy(*running, true);
        commitInput();
        guarded(button->objectName() + "Click", handler);
    });
}
