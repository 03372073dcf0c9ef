#include "e2e/LookCheck.h"

#include "widgets/CheckCombo.h"
#include "widgets/Overlay.h"
#include "widgets/Theme.h"
#include "widgets/grid/GridView.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMovie>
#include <QPicture>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionMenuItem>
#include <QTabBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace {

/// The widest band of bare ground that may lie between two boxes, or between a box and what it holds.
constexpr int WidestBand = 40;

/// The text as it is drawn: without the marks of its keyboard shortcut.
QString drawnText(QString text)
{
    return text.replace("&&", QChar(1)).remove(u'&').replace(QChar(1), u'&');
}

int widthOf(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : drawnText(text).split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

QString nameOf(const QWidget& widget)
{
    return widget.objectName().isEmpty() ? QString(widget.metaObject()->className()) : widget.objectName();
}

/// A text that the widget shortens on purpose keeps the whole of it in its tooltip.
bool shortenedOnPurpose(const QWidget& widget, const QString& text)
{
    return !widget.toolTip().isEmpty() && widget.toolTip() != text && text.contains(u'…');
}

/// A figure, a date-time or a number, with or without its unit: "12.345Km", "0분", "1,234 원", "15%",
/// "2026-03-02 12:34", "1시간 20분". Such a text, cut, reads as another value. A name, an address or a memo
/// ("24시 편의점", "역삼동 608-2") shows whole as its cell's tooltip.
bool isValue(const QString& text)
{
    // Each word is a number, perhaps after a sign or a currency and right before its unit; the unit may also stand
    // apart: one of the Korean units and counters anywhere ("3 건", "1 시간 20 분"), which a word of a name is not,
    // or a last one in Latin letters or signs ("12 km"), so "12 Main St" stays a name.
    static const QString word = R"([^\s\d\p{L}]?\d[\d.,:/~-]*[^\s\d]{0,4})";
    static const QString korean = R"(원|건|개|개월|곳|명|번|분|초|시|시간|일|주|월|년|회|대|층|호|콜|세)";
    static const QString latin = R"([^\s\d\p{Hangul}]{1,4})";
    static const QRegularExpression value(QString(R"(^\s*%1(\s+(%1|%2))*(\s+%3)?\s*$)").arg(word, korean, latin));
    return value.match(text).hasMatch();
}

/// QMenu lays an item out from its style option, which it keeps to itself.
struct MenuItems : QMenu {
    using QMenu::initStyleOption;
};

class Glance {
public:
    explicit Glance(QWidget& window)
        : m_window(window)
    {
    }

    void cut(const QWidget& widget, const QString& text, int needed, int room)
    {
        if (needed > room && !shortenedOnPurpose(widget, text))
            faults << QString("%1: %2 \"%3\" is cut: it needs %4 pixels and has %5")
                          .arg(nameOf(m_window), nameOf(widget), text)
                          .arg(needed)
                          .arg(room);
    }

    void label(const QLabel& label)
    {
        if (label.text().isEmpty() || Qt::mightBeRichText(label.text()))
            return;
        const QRect room =
            label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
        if (label.wordWrap()) {
            cut(label, label.text(), label.heightForWidth(label.width()), label.height());
            wrapped(label, room.width());
            return;
        }
        cut(label, label.text(), widthOf(label.fontMetrics(), label.text()), room.width());
        const int lines = static_cast<int>(label.text().count(u'\n')) + 1;
        cut(label, label.text(), lines * label.fontMetrics().height() - 4, room.height());
    }

    /// A word-wrapped label breaks its text at blanks only: a word wider than its room is cut, and a caption that it
    /// wraps one character to a line, for want of width, reads as no word at all.
    void wrapped(const QLabel& label, int width)
    {
        QTextLayout layout(drawnText(label.text()).replace(u'\n', QChar::LineSeparator), label.font());
        layout.beginLayout();
        int lines = 0;
        qreal widest = 0;
        bool eachOneCharacter = true;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine(), ++lines) {
            line.setLineWidth(width);
            widest = std::max(widest, line.naturalTextWidth());
            eachOneCharacter &= layout.text().mid(line.textStart(), line.textLength()).trimmed().size() <= 1;
        }
        layout.endLayout();
        cut(label, label.text(), static_cast<int>(std::ceil(widest)), width);
        if (lines > 1 && eachOneCharacter)
            faults << QString("%1: %2 \"%3\" is wrapped one character to a line in its %4 pixels")
                          .arg(nameOf(m_window), nameOf(label), label.text())
                          .arg(width);
    }

    void button(const QAbstractButton& button)
    {
        if (button.text().isEmpty())
            return;
        const int icon = button.icon().isNull() ? 0 : button.iconSize().width() + 4;
        const int text = widthOf(button.fontMetrics(), button.text());
        if (qobject_cast<const QCheckBox*>(&button) || qobject_cast<const QRadioButton*>(&button)) {
            cut(button, button.text(), button.sizeHint().width(), button.width());
        } else if (const auto* tool = qobject_cast<const QToolButton*>(&button)) {
            switch (tool->toolButtonStyle()) {
            case Qt::ToolButtonIconOnly:
                return;
            case Qt::ToolButtonTextUnderIcon:
                cut(button, button.text(), text, button.width() - 4);
                return;
            default:
                cut(button, button.text(), text + icon, button.width() - 8);
            }
        } else {
            QStyleOptionButton option;
            option.initFrom(&button);
            option.text = button.text();
            option.icon = button.icon();
            option.iconSize = button.iconSize();
            const QRect room = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
            cut(button, button.text(), text + icon, room.width());
        }
    }

    /// A combo box draws its current text in its edit field, an editable one in the line edit that fills it; a box
    /// of ticks draws the names it has ticked.
    void combo(const QComboBox& box)
    {
        if (const auto* ticks = qobject_cast<const CheckCombo*>(&box)) {
            const QString summary = ticks->summary();
            // Cut on purpose, the names show whole as the box's tooltip.
            if (!summary.isEmpty() && !(ticks->shownSummary() != summary && ticks->toolTip() == summary))
                cut(box, summary, widthOf(box.fontMetrics(), summary), ticks->summaryRoom().width());
            return;
        }
        if (box.currentText().isEmpty())
            return;
        if (const QLineEdit* edit = box.lineEdit()) {
            edited(*edit, box);
            return;
        }
        QStyleOptionComboBox option;
        option.initFrom(&box);
        option.editable = false;
        option.frame = box.hasFrame();
        option.currentText = box.currentText();
        option.currentIcon = box.itemIcon(box.currentIndex());
        option.iconSize = box.iconSize();
        const QRect field =
            box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box);
        const int icon = option.currentIcon.isNull() ? 0 : option.iconSize.width() + 4;
        // The label keeps a pixel from either side of the field.
        cut(box, box.currentText(), widthOf(box.fontMetrics(), box.currentText()) + icon, field.width() - 2);
    }

    /// A read-only line edit shows a value as a label does; the user cannot move through it to read its end.
    void readOnly(const QLineEdit& edit)
    {
        if (edit.isReadOnly() && edit.echoMode() == QLineEdit::Normal)
            edited(edit, edit);
    }

    /// The line edit draws its text inside its contents, its text margins, the room of its actions' icons and two
    /// pixels on either side.
    void edited(const QLineEdit& edit, const QWidget& shown)
    {
        if (edit.text().isEmpty())
            return;
        QStyleOptionFrame option;
        option.initFrom(&edit);
        option.lineWidth =
            edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
        option.features = QStyleOptionFrame::None;
        const QRect contents = edit.style()
                                   ->subElementRect(QStyle::SE_LineEditContents, &option, &edit)
                                   .marginsRemoved(edit.textMargins());
        cut(shown, edit.text(), edit.fontMetrics().horizontalAdvance(edit.text()),
            contents.width() - 4 - iconsRoom(edit));
    }

    /// Each shown icon of an action added to the edit keeps its margin and a button around the icon from the text.
    static int iconsRoom(const QLineEdit& edit)
    {
        const int each = edit.style()->pixelMetric(QStyle::PM_LineEditIconMargin, nullptr, &edit)
                         + edit.style()->pixelMetric(QStyle::PM_LineEditIconSize, nullptr, &edit) + 6;
        int room = 0;
        for (const QAction* action : edit.actions()) {
            for (const QObject* shown : action->associatedObjects()) {
                const auto* button = qobject_cast<const QWidget*>(shown);
                if (button && button != &edit && button->parentWidget() == &edit && button->isVisibleTo(&edit))
                    room += each;
            }
        }
        return room;
    }

    void tabs(const QTabBar& bar)
    {
        const bool upright = bar.shape() == QTabBar::RoundedWest || bar.shape() == QTabBar::RoundedEast
                             || bar.shape() == QTabBar::TriangularWest || bar.shape() == QTabBar::TriangularEast;
        for (int index = 0; index < bar.count(); ++index) {
            if (!bar.isTabVisible(index))
                continue;
            const QRect tab = bar.tabRect(index);
            const QString text = bar.tabText(index);
            if (!bar.rect().contains(tab)) {
                faults
                    << QString("%1: the tab \"%2\" of %3 is out of its bar").arg(nameOf(m_window), text, nameOf(bar));
                continue;
            }
            const int icon = bar.tabIcon(index).isNull() ? 0 : bar.iconSize().width() + 4;
            cut(bar, text, widthOf(bar.fontMetrics(), text) + icon, (upright ? tab.height() : tab.width()) - 8);
        }
    }

    void group(const QGroupBox& box)
    {
        if (!box.title().isEmpty())
            cut(box, box.title(), widthOf(box.fontMetrics(), box.title()) + 16, box.width());
    }

    void grid(const GridView& grid)
    {
        for (const QString& text : grid.cutTexts())
            faults << QString("%1: %2 shows \"%3\" cut").arg(nameOf(m_window), nameOf(grid), text);
        QStringList values = grid.cutCellTexts();
        values.removeIf([](const QString& text) { return !isValue(text); });
        if (!values.isEmpty())
            faults << QString("%1: %2 shows %3 values cut, such as \"%4\"")
                          .arg(nameOf(m_window), nameOf(grid))
                          .arg(values.size())
                          .arg(values.first());
    }

    /// A popup menu lays each of its items out in a row as wide as its widest item and the room it keeps for
    /// shortcuts, and shows of it what lies inside its frame and margins. The style draws an item's text from the
    /// row's start, and lets it run on into the room for shortcuts: a plain item needs what the style makes of its
    /// text (its padding, the column of icons and checks). A shortcut is drawn at the start of that room, so its item
    /// needs the row up to the shortcut's end; a submenu's arrow stands at the row's end.
    void menu(const QMenu& menu)
    {
        const int frame = menu.style()->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, &menu)
                          + menu.style()->pixelMetric(QStyle::PM_MenuHMargin, nullptr, &menu);
        const QRect inside =
            menu.rect().adjusted(frame + menu.contentsMargins().left(), 0, -frame - menu.contentsMargins().right(), 0);
        for (QAction* item : menu.actions()) {
            if (!item->isVisible() || item->isSeparator() || item->text().isEmpty())
                continue;
            QStyleOptionMenuItem option;
            (menu.*&MenuItems::initStyleOption)(&option, item);
            const QString text = option.text.section(u'\t', 0, 0);
            QSize size(
                option.fontMetrics.boundingRect(QRect(), Qt::TextSingleLine | Qt::TextShowMnemonic, text).width(),
                std::max(option.fontMetrics.height(), menu.fontMetrics().height()));
            size = menu.style()->sizeFromContents(QStyle::CT_MenuItem, &option, size, &menu);
            const QRect row = menu.actionGeometry(item);
            int needed = size.width();
            if (option.text.contains(u'\t'))
                needed = std::max(needed, row.width() - option.reservedShortcutWidth
                                              + option.fontMetrics.horizontalAdvance(option.text.section(u'\t', 1)));
            if (item->menu())
                needed = std::max(needed, row.width());
            cut(menu, item->text(), needed, row.intersected(inside).width());
        }
    }

    /// The part of the widget that its parents leave in view, in the window's coordinates.
    QRect shownRect(const QWidget& widget) const
    {
        QRect shown(widget.mapTo(&m_window, QPoint()), widget.size());
        for (const QWidget* parent = widget.parentWidget(); parent && parent != &m_window;
             parent = parent->parentWidget())
            shown &= QRect(parent->mapTo(&m_window, QPoint()), parent->size());
        return shown;
    }

    static bool isControl(const QWidget& widget)
    {
        return qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QLabel*>(&widget)
               || qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QComboBox*>(&widget)
               || qobject_cast<const QAbstractSpinBox*>(&widget) || qobject_cast<const QTextEdit*>(&widget)
               || qobject_cast<const QPlainTextEdit*>(&widget) || qobject_cast<const QTabBar*>(&widget)
               || qobject_cast<const GridView*>(&widget);
    }

    /// A control within another (the field of a combo box, an editor in a grid) is a part of it.
    bool isPartOfControl(const QWidget& widget) const
    {
        for (const QWidget* parent = widget.parentWidget(); parent && parent != &m_window;
             parent = parent->parentWidget()) {
            if (isControl(*parent))
                return true;
        }
        return false;
    }

    /// The innermost overlay that the widget lies on, or none.
    const QWidget* overlayOf(const QWidget& widget) const
    {
        for (const QWidget* up = &widget; up && up != &m_window; up = up->parentWidget()) {
            if (isOverlay(*up))
                return up;
        }
        return nullptr;
    }

    /// An overlay lies whole in its window and in front of the controls it covers; the controls on it are seen
    /// among themselves.
    void overlay(const QWidget& overlay)
    {
        const QRect whole(overlay.mapTo(&m_window, QPoint()), overlay.size());
        if (!(shownRect(overlay) & m_window.rect()).contains(whole))
            faults << QString("%1: %2 lies over its window's edge at %3,%4 %5x%6")
                          .arg(nameOf(m_window), nameOf(overlay))
                          .arg(whole.x())
                          .arg(whole.y())
                          .arg(whole.width())
                          .arg(whole.height());
        // Whatever comes later than the overlay or than one of its containers is drawn in front of it.
        const QRect shown = shownRect(overlay);
        for (const QWidget* level = &overlay; level != &m_window; level = level->parentWidget()) {
            const QObjectList& siblings = level->parentWidget()->children();
            for (qsizetype index = siblings.indexOf(level) + 1; index < siblings.size(); ++index) {
                const auto* above = qobject_cast<const QWidget*>(siblings[index]);
                if (above && !above->isWindow() && above->isVisibleTo(&m_window) && !isOverlay(*above)
                    && crosses(shownRect(*above), shown))
                    faults
                        << QString("%1: %2 lies in front of %3").arg(nameOf(m_window), nameOf(*above), nameOf(overlay));
            }
        }
    }

    /// Two overlays are not laid over each other, unless one is on the other.
    void overlaysOverEachOther(const QList<const QWidget*>& overlays)
    {
        for (qsizetype first = 0; first < overlays.size(); ++first) {
            for (qsizetype second = first + 1; second < overlays.size(); ++second) {
                const QWidget& one = *overlays[first];
                const QWidget& other = *overlays[second];
                if (!one.isAncestorOf(&other) && !other.isAncestorOf(&one) && crosses(shownRect(one), shownRect(other)))
                    faults << QString("%1: %2 and %3 lie over each other")
                                  .arg(nameOf(m_window), nameOf(one), nameOf(other));
            }
        }
    }

    /// A widget that draws nothing of its own: an empty label without a frame, or a plain widget (a spacer, a holder)
    /// without a ground of its own. It lies in a band without filling it.
    static bool showsNothing(const QWidget& widget)
    {
        if (widget.autoFillBackground() || widget.testAttribute(Qt::WA_StyledBackground))
            return false;
        if (const auto* label = qobject_cast<const QLabel*>(&widget))
            return label->text().trimmed().isEmpty() && label->pixmap().isNull() && label->picture().isNull()
                   && !label->movie() && label->frameShape() == QFrame::NoFrame;
        return typeid(widget) == typeid(QWidget);
    }

    bool hasShownChildren(const QWidget& widget) const
    {
        return std::ranges::any_of(widget.children(), [this](const QObject* child) {
            const auto* each = qobject_cast<const QWidget*>(child);
            return each && !each->isWindow() && each->isVisibleTo(&m_window);
        });
    }

    static bool crosses(const QRect& one, const QRect& other)
    {
        const QRect common = one & other;
        return common.width() > 1 && common.height() > 1;
    }

    void overlaps(const QList<QWidget*>& controls)
    {
        std::vector<std::pair<QWidget*, QRect>> shown;
        for (QWidget* control : controls) {
            const QRect rect = shownRect(*control);
            if (rect.width() > 0 && rect.height() > 0)
                shown.emplace_back(control, rect);
        }
        for (size_t first = 0; first < shown.size(); ++first) {
            for (size_t second = first + 1; second < shown.size(); ++second) {
                // What an overlay covers lies beneath it on purpose.
                if (overlayOf(*shown[first].first) != overlayOf(*shown[second].first))
                    continue;
                if (crosses(shown[first].second, shown[second].second))
                    faults << QString("%1: %2 and %3 overlap")
                                  .arg(nameOf(m_window), nameOf(*shown[first].first), nameOf(*shown[second].first));
            }
        }
    }

    /// A form or a panel that its view leaves too narrow: the user would have to scroll it sideways to reach its end,
    /// or could not reach it at all where the area turns its sideways bar off. A grid scrolls through its columns on
    /// purpose, and is no scroll area; another view that turns the bar off, such as a calendar's table, draws what it
    /// has room for.
    void sideways(const QAbstractScrollArea& area)
    {
        const QScrollBar& bar = *area.horizontalScrollBar();
        const int view = area.viewport()->width();
        const auto* scrolled = qobject_cast<const QScrollArea*>(&area);
        const int content = std::max(view + bar.maximum() - bar.minimum(),
                                     scrolled && scrolled->widget() ? scrolled->widget()->width() : 0);
        if (bar.isVisibleTo(&m_window) || (scrolled && content > view))
            faults << QString("%1: %2 needs a sideways scroll bar: its content is %3 pixels wide in a view of %4")
                          .arg(nameOf(m_window), nameOf(area))
                          .arg(content)
                          .arg(view);
    }

    /// What the user sees as one box: a card, a strip, a grey inset, a group box, a grid, the pages of a tab widget.
    static bool isBox(const QWidget& widget)
    {
        return qobject_cast<const QGroupBox*>(&widget) || qobject_cast<const QTabWidget*>(&widget)
               || qobject_cast<const GridView*>(&widget) || hasLook(&widget, Look::Card)
               || hasLook(&widget, Look::Inset) || hasLook(&widget, Look::Bar) || hasLook(&widget, Look::Footer);
    }

    /// A box that lays out what it holds inside its padding.
    static bool holdsFields(const QWidget& widget)
    {
        return widget.layout()
               && (qobject_cast<const QGroupBox*>(&widget) || hasLook(&widget, Look::Card)
                   || hasLook(&widget, Look::Inset));
    }

    /// The innermost box that the widget lies in, or none.
    const QWidget* boxOf(const QWidget& widget) const
    {
        for (const QWidget* up = widget.parentWidget(); up && up != &m_window; up = up->parentWidget()) {
            if (isBox(*up))
                return up;
        }
        return nullptr;
    }

    /// A box by its name, and by where it stands where it has none.
    static QString describe(const QWidget& box, const QRect& shown)
    {
        if (!box.objectName().isEmpty())
            return box.objectName();
        return QString("%1 at %2,%3 %4x%5")
            .arg(box.metaObject()->className())
            .arg(shown.x())
            .arg(shown.y())
            .arg(shown.width())
            .arg(shown.height());
    }

    using Shown = std::vector<std::pair<const QWidget*, QRect>>;

    /// Two neighbouring boxes, side by side or one above the other, that face each other along at least half of the
    /// shorter one, with nothing between them: the band between their facing edges is bare ground.
    void bands(const Shown& boxes, const Shown& shown)
    {
        for (const auto& [one, a] : boxes) {
            for (const auto& [other, b] : boxes) {
                if (one->isAncestorOf(other) || other->isAncestorOf(one))
                    continue;
                QRect band;
                int facing = 0;
                int shorter = 0;
                int across = 0;
                if (a.right() < b.left()) {
                    band = QRect(QPoint(a.right() + 1, std::max(a.top(), b.top())),
                                 QPoint(b.left() - 1, std::min(a.bottom(), b.bottom())));
                    facing = band.height();
                    shorter = std::min(a.height(), b.height());
                    across = band.width();
                } else if (a.bottom() < b.top()) {
                    band = QRect(QPoint(std::max(a.left(), b.left()), a.bottom() + 1),
                                 QPoint(std::min(a.right(), b.right()), b.top() - 1));
                    facing = band.width();
                    shorter = std::min(a.width(), b.width());
                    across = band.height();
                }
                if (across <= WidestBand || facing * 2 < shorter)
                    continue;
                // The boxes that hold both lie behind the band; anything else in it is what the band holds.
                const bool holds = std::ranges::any_of(shown, [&](const auto& item) {
                    const QWidget* widget = item.first;
                    return widget != one && widget != other && !showsNothing(*widget)
                           && !(widget->isAncestorOf(one) && widget->isAncestorOf(other)) && crosses(item.second, band);
                });
                if (!holds)
                    faults << QString("%1: %2 and %3 leave an empty band of %4 pixels between them")
                                  .arg(nameOf(m_window), describe(*one, a), describe(*other, b))
                                  .arg(across);
            }
        }
    }

    /// A box that its column stretched around what it holds: more of it stands bare above and below its content
    /// than the content takes, in a band wider than the widest allowed. A row of fields may end short of its box's
    /// right edge, as filters do in a strip across the page.
    void stretched(const QWidget& box, const QRect& shown, const Shown& content)
    {
        QRect held;
        for (const auto& [widget, rect] : content) {
            if (boxOf(*widget) == &box)
                held |= rect;
        }
        if (held.isEmpty())
            return;
        // A group box keeps its title out of its contents.
        const QRect inside = box.contentsRect().marginsRemoved(box.layout()->contentsMargins());
        const QRect room = QRect(box.mapTo(&m_window, inside.topLeft()), inside.size()) & shown;
        const int above = held.top() - room.top();
        const int below = room.bottom() - held.bottom();
        if (std::max(above, below) > WidestBand && above + below > held.height())
            faults << QString("%1: %2 is stretched around what it holds: it leaves %3 pixels bare above and %4 below "
                              "its %5 pixels of content")
                          .arg(nameOf(m_window), describe(box, shown))
                          .arg(above)
                          .arg(below)
                          .arg(held.height());
    }

    void walk()
    {
        const QRect room = m_window.screen()->availableGeometry();
        if (!room.contains(m_window.frameGeometry()))
            faults << QString("%1 lies at %2,%3 %4x%5 with its frame, outside the screen's available area %6x%7")
                          .arg(nameOf(m_window))
                          .arg(m_window.frameGeometry().x())
                          .arg(m_window.frameGeometry().y())
                          .arg(m_window.frameGeometry().width())
                          .arg(m_window.frameGeometry().height())
                          .arg(room.width())
                          .arg(room.height());
        if (const auto* box = qobject_cast<const QGroupBox*>(&m_window))
            group(*box);
        if (const auto* popup = qobject_cast<const QMenu*>(&m_window))
            menu(*popup);

        QList<QWidget*> controls;
        QList<const QWidget*> overlays;
        Shown boxes;
        Shown content;
        for (QWidget* widget : m_window.findChildren<QWidget*>()) {
            if (widget->window() != &m_window || !widget->isVisibleTo(&m_window) || isPartOfControl(*widget))
                continue;
            if (const auto* each = qobject_cast<const QLabel*>(widget))
                label(*each);
            else if (const auto* each = qobject_cast<const QAbstractButton*>(widget))
                button(*each);
            else if (const auto* each = qobject_cast<const QTabBar*>(widget))
                tabs(*each);
            else if (const auto* each = qobject_cast<const QComboBox*>(widget))
                combo(*each);
            else if (const auto* each = qobject_cast<const QLineEdit*>(widget))
                readOnly(*each);
            else if (const auto* each = qobject_cast<const QGroupBox*>(widget))
                group(*each);
            else if (const auto* each = qobject_cast<const GridView*>(widget))
                grid(*each);
            if (isOverlay(*widget)) {
                overlay(*widget);
                overlays << widget;
            }
            if (const auto* each = qobject_cast<const QAbstractScrollArea*>(widget))
                sideways(*each);
            if (isControl(*widget))
                controls << widget;
            // What fills a box: its controls, the boxes in it, and what shows a page or a picture; a scroll bar
            // only moves what is there.
            const QRect rect = shownRect(*widget);
            if (!rect.isEmpty() && !qobject_cast<const QScrollBar*>(widget)
                && (isControl(*widget) || isBox(*widget) || !hasShownChildren(*widget)))
                content.emplace_back(widget, rect);
            if (!rect.isEmpty() && isBox(*widget))
                boxes.emplace_back(widget, rect);
        }
        overlaps(controls);
        overlaysOverEachOther(overlays);
        bands(boxes, content);
        for (const auto& [box, rect] : boxes) {
            if (holdsFields(*box))
                stretched(*box, rect, content);
        }
    }

    QStringList faults;

private:
    QWidget& m_window;
};

} // namespace

QStringList faultsOfShownWindows()
{
    QStringList faults;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window->windowType() == Qt::ToolTip)
            continue;
        // Painting them is what shows which texts a grid had to cut.
        window->grab();
        Glance glance(*window);
        glance.walk();
        faults << glance.faults;
    }
    return faults;
}
