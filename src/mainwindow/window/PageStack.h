#pragma once

#include "mainwindow/window/TopBar.h"

#include <QStackedWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace shell {

enum class Page { Home, Intake, Board, PastOrders, Goods, Settings, Settlement, Staff, StoreInfo, Statistics };

/// The button that is down while the page is in front.
TopButton buttonOf(Page page);

/// The page that GS_ACTIVE_FORM names.
std::optional<Page> activePage();

/// The main window's board panel, in which one page is in front.
class PageStack : public QStackedWidget {
    Q_OBJECT

public:
    using Factory = std::function<std::unique_ptr<QWidget>()>;

    using QStackedWidget::QStackedWidget;

    /// Docks a page that its owner keeps.
    void dock(Page page, QWidget& widget);

    /// The page is made when it is first brought to the front, and lives until proc_SubFormClose.
    void dockOnFirstUse(Page page, Factory create);

    /// Null while the page does not exist.
    QWidget* find(Page page) const;

    /// Also names the page in GS_ACTIVE_FORM.
    void bringToFront(Page page);

    /// Frees the pages that were made on first use.
    void proc_SubFormClose();

signals:
    void broughtToFront(shell::Page page);

private:
    std::map<Page, QWidget*> m_pages;
    std::map<Page, Factory> m_factories;
    std::map<Page, std::unique_ptr<QWidget>> m_created;
};

} // namespace shell
