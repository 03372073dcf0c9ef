#pragma once

#include <QColor>
#include <QIcon>
#include <QObject>

class QWidget;

/// The program's appearance: its colours, font, icons and the style sheet resources/style.qss.
class Theme {
    Q_GADGET

public:
    /// Every colour of the program. The style sheet refers to them by name, as in "@Accent".
    enum class Color {
        Ground, ///< behind the panels
        Panel,
        Subtle, ///< read-only fields, footers of dialogs
        Hover,
        Border,
        ControlBorder,
        Text,
        MutedText,
        DisabledText,
        OnAccent, ///< text on Accent, Danger or TopBar
        Accent,
        AccentHover,
        AccentSoft,
        Danger,
        DangerSoft,
        Success,
        Warning,
        WarningSoft,
        TopBar,
        TopBarHover,
        TopBarText,
        Selection,
        SelectionText,
        GridHeader,
        GridHeaderText,
        GridLine,
        GridGroupLine, ///< between groups of columns, and beside frozen ones
        GridAlternateRow,
        GridFooter,
    };
    Q_ENUM(Color)

    /// The named looks of the style sheet.
    enum class Look {
        Normal,

        // Buttons
        Primary,   ///< the one main action of a window
        Secondary, ///< an action that stands out without being the main one
        Danger,    ///< an action that destroys; on a label, a warning text
        Quiet,     ///< no frame until hovered
        Segment,   ///< a toggle that stays down
        TopBar,    ///< the dark bar, and the buttons and labels on it

        // Frames
        Card,   ///< a white panel with a border
        Bar,    ///< a white strip with a line below it
        Inset,  ///< a grey box inside a card
        Footer, ///< a grey strip with a line above it
        Divider,
        Page, ///< the tabs of a whole page
        Rail, ///< the tabs of a side panel

        // Labels
        Title,   ///< of a page
        Heading, ///< of a card or a section
        Muted,
        Figure, ///< a number to be read at a glance; also for edits
        Badge,
        Notice, ///< a boxed remark
    };
    Q_ENUM(Look)

    /// Dresses the application. Calling it again does nothing.
    static void apply();

    static QColor color(Color color);

    /// An icon of the Bootstrap set by its name, such as "check-lg", sharp at every size.
    static QIcon icon(const QString& name, Color color = Color::Text);
    static QIcon icon(const QString& name, const QColor& color);

    /// The look that stands for a skin name such as "KWT_TOP_PLOR"; Normal for an unknown one.
    static Look lookOfSkin(const QString& skinName);
};

using Look = Theme::Look;

/// Gives the widget a named look, also while it is shown.
void setLook(QWidget* widget, Look look);
bool hasLook(const QWidget* widget, Look look);
