#pragma once

#include <QList>
#include <QWidget>

class QBoxLayout;
class QFrame;
class QGridLayout;
class QLabel;
class QStackedWidget;
class QToolButton;
class ToggleGroup;

/// A rail of tabs to the left of some content. A tab rolls its panel out over the content; a second click, or a click
/// on the content, rolls it in. A locked panel stands beside the content and stays.
class SidePanel : public QWidget {
    Q_OBJECT

public:
    explicit SidePanel(QWidget* content, QWidget* parent = nullptr);

    /// Appends a panel and returns its index. Its tab is named after it, with "Tab" appended.
    int addPanel(QWidget* panel, const QString& caption, const QString& icon, int width = 360);

    void setPanelVisible(int index, bool visible);

    /// Hides or shows the rail with all its panels; the content stays.
    void setRailVisible(bool visible);

    void rollOut(int index);
    void rollIn();

    /// The index of the panel that is rolled out, or -1.
    int currentIndex() const;

    void setLocked(bool locked);
    bool isLocked() const;

signals:
    /// The user clicked a tab, whether to open or to close it.
    void tabClicked(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void arrange();
    void placeOverContent();

    QWidget* m_content;
    QGridLayout* m_grid;
    QBoxLayout* m_tabColumn;
    QFrame* m_rail;
    ToggleGroup* m_tabs;
    QLabel* m_title;
    QToolButton* m_lock;
    QStackedWidget* m_panels;
    QFrame* m_drawer;
    QList<int> m_widths;
};
