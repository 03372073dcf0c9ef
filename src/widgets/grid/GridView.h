#pragma once

#include "widgets/grid/CellValue.h"
#include "widgets/grid/GridCell.h"
#include "widgets/grid/GridColumn.h"
#include "widgets/grid/GridExport.h"
#include "widgets/grid/GridFilter.h"
#include "widgets/grid/GridOptions.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <span>
#include <vector>

class GridFindPanel;
class GridInput;
class GridModel;
class GridTable;
class RecordSource;

/// All of a grid that does not depend on its record type; Grid<Record> is the class to create.
///
/// A "record" is an index in the order of storage, which sorting and filtering do not change. A record or column that
/// does not exist throws std::out_of_range.
class GridView : public QWidget {
    Q_OBJECT

public:
    /// Joins all changes made during its life into one. If the focused record is removed and one with the same key is
    /// added meanwhile, the focus stays on that.
    class Update {
    public:
        [[nodiscard]] explicit Update(GridView& grid);
        ~Update();
        Q_DISABLE_COPY_MOVE(Update)

    private:
        GridModel& m_model;
    };

    ~GridView() override;

    int recordCount() const;
    CellValue value(int record, const ColumnId& column) const;
    QString displayText(int record, const ColumnId& column) const;
    CellStyle cellStyle(int record, const ColumnId& column) const;
    void setValue(int record, const ColumnId& column, const CellValue& value);

    /// Moves the record so that its index becomes `to`.
    void moveRecord(int from, int to);

    /// The record with this key (see Grid::setKey) in constant time, or -1.
    int indexOf(const QString& key) const;

    /// The records that pass the filters, from top to bottom.
    std::vector<int> shownRecords() const;
    int shownCount() const;
    bool isRecordShown(int record) const;

    /// -1 when none is focused. The focus follows its record, and ends when that is removed or filtered out.
    int focusedRecordIndex() const;

    /// Focuses the record, if it is shown, and scrolls to it; -1 clears the focus.
    void focusRecord(int record);
    int topRow() const;
    void scrollByRows(int rows);

    int columnCount() const;

    /// -1 for an unknown name.
    int columnIndex(const QString& name) const;
    const GridColumn& column(const ColumnId& column) const;

    /// Changes anything in the column's declaration but its name.
    void changeColumn(const ColumnId& column, const std::function<void(GridColumn&)>& change);
    void setCaption(const ColumnId& column, const QString& caption);
    void setCodes(const ColumnId& column, const CodeTable& codes);
    void setColumnVisible(const ColumnId& column, bool visible);
    void setColumnWidth(const ColumnId& column, int width);

    /// Positions count hidden columns too.
    void moveColumn(const ColumnId& column, int position);

    /// All columns, hidden ones too, in their present order.
    QList<ColumnPlacement> columnLayout() const;

    /// Moves each named column to its position in the list, first to last. Unknown names and widths of 0 are skipped.
    void setColumnLayout(const QList<ColumnPlacement>& layout);

    /// Equal records keep their order of storage.
    void sortBy(const ColumnId& column, Qt::SortOrder order = Qt::AscendingOrder);
    void sortBy(const SortKey& first, const SortKey& second);
    void clearSort();
    /// The keys that the rows are sorted by, first key first; each names its column by its declared index.
    const std::vector<SortKey>& sortKeys() const;

    /// Applies together with Grid::setRecordFilter and with what the user chose in the grid.
    void setFilter(const GridFilter& filter);

    /// Lifts what the user chose with the filter buttons.
    void clearColumnFilters();
    /// Tests every record again, for a filter that depends on more than the record (the time, say).
    void refilter();
    /// Tests only the search of Grid::setRecordSearch again.
    void research();
    /// Whether the user or the program filter by columns, besides Grid::setRecordFilter.
    bool hasFilters() const;

    /// Repaints, for styles that depend on more than the record.
    void restyle();
    /// Repaints the record's row, if it is on screen, for a style that depends on more than the record.
    void restyleRecord(int record);

    /// Shows the columns that read the clock as they are now: sorts and totals by them anew where they take part,
    /// and paints their cells on screen. Filters are the caller's to test again.
    void timePassed();

    /// The sum, count or average that the column declares.
    CellValue summary(const ColumnId& column) const;
    QString footerText(const ColumnId& column) const;

    /// A text too long for its column spreads over empty footers beside it.
    void setFooterText(const ColumnId& column, const QString& text);

    /// The function is asked whenever the footer is shown, so it may build on summary().
    void setFooter(const ColumnId& column, std::function<QString()> text);

    void setFontSize(int points);
    void setRowHeight(int height);
    void setHeaderHeight(int height);

    /// The header captions and footer texts that were cut when the grid was last painted, as a look at it would find.
    QStringList cutTexts() const;
    /// The texts of the cells in view that are drawn cut; their whole text is the cell's tooltip.
    QStringList cutCellTexts() const;

    /// Stores what the user has typed into an open cell editor.
    void commitEdit();

    /// Writes the shown columns with their bands and footers. Throws platform::IoError when that fails.
    void exportToXlsx(const QString& path, const GridExportOptions& options = {}) const;

signals:
    void focusedRecordChanged(int record);

    // The cell's record has the focus by the time that these come.
    void cellClicked(const GridCell& cell);
    void cellDoubleClicked(const GridCell& cell);
    void cellRightClicked(const GridCell& cell, const QPoint& globalPosition);
    void buttonClicked(const GridCell& cell);

    /// Enter was pressed on the focused record.
    void recordActivated(int record);
    /// The user pressed a mouse button on the rows, a key while the grid had the focus, turned the wheel over the rows
    /// or moved a scroll bar. It comes before a press, a key or a wheel takes effect, and as a bar moves, before the
    /// rows scroll.
    void userInput();

    // These report the user's changes only.
    void cellEdited(const GridCell& cell);
    void columnMoved();
    void columnResized();

protected:
    GridView(std::vector<GridColumn> columns, std::unique_ptr<RecordSource> source, const GridOptions& options,
             QWidget* parent);

    RecordSource& source() const;

    // The subclass reports here what it has done to the records.
    void recordsInserted(int at, int count);
    /// Room for so many records in all, before they are inserted.
    void reserveRecords(int count);
    void recordChanged(int record);
    void recordsRemoved(std::span<const int> ascendingRecords);
    void recordsReplaced(int count);
    void allRecordsChanged();

    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void forwardSignals();
    int resolve(const ColumnId& column) const;

    // Owned here, not by the Qt parent, so that the widgets go before the model that they show.
    std::unique_ptr<GridModel> m_model;
    std::unique_ptr<GridTable> m_table;
    std::unique_ptr<GridInput> m_input;
    std::unique_ptr<GridFindPanel> m_findPanel;
};
