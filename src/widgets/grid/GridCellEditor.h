#pragma once

#include "widgets/grid/CellValue.h"
#include "widgets/grid/GridCell.h"
#include "widgets/grid/RecordIndex.h"

#include <QObject>

class GridModel;
class GridTable;
class QKeyEvent;

/// Edits one cell in place. The editor stays with its record while others come and go, and closes when that is gone.
class GridCellEditor : public QObject {
    Q_OBJECT

public:
    GridCellEditor(GridModel& model, GridTable& table);

    /// Opens an editor on the cell; a check box is toggled at once.
    void edit(int record, int column);

    /// Opens the record's next editable text, number or code to the right of the column; the first one for -1.
    bool editNext(int record, int afterColumn);

    void commit();

signals:
    void edited(const GridCell& cell);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* createWidget(int column, const QString& text);
    QString enteredText() const;
    bool handleKey(const QKeyEvent& event);
    void store(int record, int column, const CellValue& value);
    void followCell();
    void close();

    GridModel& m_model;
    GridTable& m_table;
    QWidget* m_widget = nullptr;
    RecordRef m_record;
    int m_column = -1;
    QString m_initialText;
};
