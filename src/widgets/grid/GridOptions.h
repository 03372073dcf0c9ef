#pragma once

/// The sizes of a grid and what the user may do with it.
struct GridOptions {
    int rowHeight = 25;
    int headerHeight = 30; ///< Of one level of the header; 0 hides the header.
    bool sortable = true;  ///< A click on a caption sorts; Shift+click adds the second key.
    bool movableColumns = true;
    bool filterButtons = false;       ///< Each caption offers the column's values to choose from.
    bool filterButtonsPinned = false; ///< They show without the mouse over them.
    bool findPanel = false;           ///< Ctrl+F opens a search through all shown columns.
    bool filterRow = false;           ///< A row of search edits stands under the header.
    bool footerRow = false;           ///< A footer row stands under the rows even when no column has a footer.
};
