#pragma once

#include "widgets/grid/CodeTable.h"

#include <QColor>
#include <QString>
#include <QStringList>

// No two of these enums share a name, so that a table of columns can be written under `using enum` of them all.

enum class ColumnKind {
    Text,
    Number,
    Amount,  ///< A number whose format is ",0" unless another is given.
    Code,    ///< Holds a code and shows its name from the column's code table.
    Check,   ///< Holds a bool, or "Y" and "N".
    Picture, ///< Holds a QPixmap.
    Button,  ///< Holds the button's caption; an empty cell has no button.
};

/// What a column's footer shows. Figures cover the rows that pass the filters; see GridView::setFooter for Custom.
enum class ColumnSummary { Blank, Sum, Count, Average, Custom };

enum class ColumnVisibility {
    Shown,
    Hidden,
    Never, ///< Serves sorting, filtering and reading only, and ignores every request to show it.
};

/// The edge at which a column stays while the others scroll.
enum class FrozenEdge { None, Left, Right };

/// The declaration of one column of a grid.
struct GridColumn {
    QString name;
    QString caption; ///< May hold line breaks.
    ColumnKind kind = ColumnKind::Text;
    QString format; ///< See NumberFormat.
    int width = 90;
    bool stretch = false; ///< Takes a share of the width that the columns leave unused.
    QStringList band;     ///< The captions above this one, outermost first. Neighbours share equal bands.
    FrozenEdge frozen = FrozenEdge::None;
    ColumnSummary summary = ColumnSummary::Blank;
    QString summaryFormat; ///< The column's own format when empty.
    ColumnVisibility visibility = ColumnVisibility::Shown;
    bool editable = false;
    Qt::Alignment alignment; ///< When not given, numbers stand right, texts left and all else in the middle.
    CodeTable codes;
    bool hint = false;        ///< Shows the text as a tool tip even when it fits its cell.
    int lines = 1;            ///< The lines of text that a cell has room for.
    bool stacked = false;     ///< Each of those lines is a value of its own: ruled off, and exported in its own row.
    bool startsGroup = false; ///< Draws a strong line along the left edge.
    QColor captionColor;      ///< Also colours a band that spans this column alone.
    bool readsClock = false;  ///< Its values move as time passes, with no change of the record; see timePassed().

    bool isShown() const { return visibility == ColumnVisibility::Shown; }
    bool isNumeric() const { return kind == ColumnKind::Number || kind == ColumnKind::Amount; }
    bool holdsData() const { return kind != ColumnKind::Picture && kind != ColumnKind::Button; }
    bool showsText() const { return kind == ColumnKind::Text || kind == ColumnKind::Code || isNumeric(); }
};

/// Names a column by its name or by its index in the declaration, which moving columns does not change.
struct ColumnId {
    ColumnId(int declaredIndex) { index = declaredIndex; }
    ColumnId(const char* declaredName) { name = declaredName; }
    ColumnId(const QString& declaredName) { name = declaredName; }

    int index = -1;
    QString name;
};

/// One position of a saved column layout.
struct ColumnPlacement {
    QString name;
    int width = 0;

    bool operator==(const ColumnPlacement&) const = default;
};

struct SortKey {
    ColumnId column;
    Qt::SortOrder order = Qt::AscendingOrder;
};

/// The look of a row or a cell. Colours that are not set stay the grid's own; its text is white on a dark background.
struct CellStyle {
    QColor background;
    QColor foreground;
    bool bold = false;
    bool strikeOut = false;
    bool boldFirstLine = false; ///< For a text of several lines whose first is a heading.
};
