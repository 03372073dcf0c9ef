/*
 * Shows one of several panels in a drawer, either floating over the content or locked beside it in
 * a grid column. The pressed tab and the lock button hold the state; rollOut(), rollIn() and
 * setLocked() only change those buttons. Their toggled signals lead to arrange(), which rebuilds
 * the drawer from that state. While the drawer floats, the event filter keeps it aligned with the
 * content and rolls it in on a click there.
 */
#include "widgets/SidePanel.h"

#include "widgets/Controls.h"
#include "widgets/Layouts.h"
#include "widgets/Overlay.h"
#include "widgets/ToggleGroup.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGridLayout>
#include <QStackedWidget>

namespace {

enum Column { RailColumn, LockedColumn, ContentColumn };

} // namespace

SidePanel::SidePanel(QWidget* content, QWidget* parent)
    : QWidget(parent)
    , m_content(content)
    , m_grid(new QGridLayout)
    , m_tabColumn(makeColumn({}, Spacing / 2))
    , m_rail(makePanel({}, makeColumn({m_tabColumn, Stretch{}}), Look::Rail))
    , m_tabs(new ToggleGroup(this, {}, ToggleGroup::Mode::MayBeAllUp))
    , m_title(makeLabel({}, {}, Look::Heading))
    , m_lock(makeIconButton("sidePanelLock", "pin-angle", "고정"))
    , m_panels(new QStackedWidget)
    , m_drawer(makePanel("sidePanelDrawer", makeColumn({makeRow({grow(m_title), m_lock}), grow(m_panels)}), Look::Rail))
{
    m_rail->layout()->setContentsMargins(Spacing / 2, Spacing, Spacing / 2, Spacing);
    m_drawer->layout()->setContentsMargins(Spacing, Spacing, Spacing, Spacing);
    m_lock->setCheckable(true);

    m_grid->setSpacing(0);
    m_grid->addWidget(m_rail, 0, RailColumn);
    m_grid->addWidget(m_drawer, 0, LockedColumn);
    m_grid->addWidget(m_content, 0, ContentColumn);
    m_grid->setColumnStretch(ContentColumn, 1);
    fill(this, m_grid);
    m_content->installEventFilter(this);
    // No tab is pressed yet, so this hides the drawer that was just put in the grid.
    arrange();

    // arrange() reads the buttons instead of taking arguments, so it may run more than once for
    // one change, as when one tab goes up and another down.
    connect(m_tabs, &QButtonGroup::idToggled, this, &SidePanel::arrange);
    connect(m_tabs, &QButtonGroup::idClicked, this, &SidePanel::tabClicked);
    connect(m_lock, &QToolButton::toggled, this, &SidePanel::arrange);
}

int SidePanel::addPanel(QWidget* panel, const QString& caption, const QString& icon, int width)
{
    QToolButton* tab = makeTopButton(panel->objectName() + "Tab", caption.trimmed(), icon, Look::Rail);
    tab->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_tabColumn->addWidget(tab);
    m_tabs->add(tab);
    // One index serves the tab, the width and the stacked page, so the three lists must grow
    // together and in the same order.
    m_widths << width;
    return m_panels->addWidget(panel);
}

void SidePanel::setPanelVisible(int index, bool visible)
{
    // Rolled in first, or the drawer would stay out with no visible tab to close it.
    if (!visible && index == currentIndex())
        rollIn();
    m_tabs->button(index)->setVisible(visible);
}

void SidePanel::setRailVisible(bool visible)
{
    if (!visible)
        rollIn();
    m_rail->setVisible(visible);
}

void SidePanel::rollOut(int index)
{
    // Checking a button from code emits toggled but not clicked, so the panel opens without
    // tabClicked().
    m_tabs->button(index)->setChecked(true);
}

void SidePanel::rollIn()
{
    m_tabs->releaseAll();
}

int SidePanel::currentIndex() const
{
    return m_tabs->checkedId();
}

void SidePanel::setLocked(bool locked)
{
    m_lock->setChecked(locked);
}

bool SidePanel::isLocked() const
{
    return m_lock->isChecked();
}

bool SidePanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_content && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        placeOverContent();
    // The content itself is watched too, so a click counts only while the panel lies over it.
    if (event->type() == QEvent::MouseButtonPress && !isLocked()
        && m_content->isAncestorOf(qobject_cast<QWidget*>(watched)))
        rollIn();
    // The event is passed on, so the click that rolls the panel in still reaches the control under
    // it.
    return false;
}

void SidePanel::arrange()
{
    const int index = currentIndex();
    if (index >= 0) {
        m_title->setText(m_tabs->button(index)->text());
        m_panels->setCurrentIndex(index);
        m_drawer->setFixedWidth(m_widths[index]);
        // A locked panel takes its column of the layout; a rolled out one lies over the content, outside the layout.
        m_grid->removeWidget(m_drawer);
        if (isLocked())
            m_grid->addWidget(m_drawer, 0, LockedColumn, Qt::AlignLeft);
        setOverlay(m_drawer, !isLocked());
        placeOverContent();
        m_drawer->raise();
    }
    m_drawer->setVisible(index >= 0);

    // Watching the whole application has a cost, so it lasts only while a click can roll the panel in.
    if (index >= 0 && !isLocked())
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

void SidePanel::placeOverContent()
{
    // Drawer and content share this widget as parent, so their coordinates agree: content at (50,
    // 0) and 600 high with a drawer 360 wide gives a drawer at (50, 0), 360 by 600.
    if (!isLocked())
        m_drawer->setGeometry(m_content->x(), m_content->y(), m_drawer->width(), m_content->height());
}
