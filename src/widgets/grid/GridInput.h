#pragma once

#include "widgets/grid/GridCell.h"
#include "widgets/grid/GridCellEditor.h"
#include "widgets/grid/RecordIndex.h"

#include <QObject>

#include <optional>

class QMouseEvent;

/// Turns the mouse and the keys on a grid's rows into focus moves, edits and signals, and reports any input of the user
/// on the rows and their scroll bars.
/// Any signal's handler may change the records, so the record concerned is looked up again after each.
class GridInput : public QObject {
    Q_OBJECT

public:
    GridInput(GridModel& model, GridTable& table);

    GridCellEditor& editor() { return m_editor; }

signals:
    void cellClicked(const GridCell& cell);
    void cellDoubleClicked(const GridCell& cell);
    void cellRightClicked(const GridCell& cell, const QPoint& globalPosition);
    void buttonClicked(const GridCell& cell);
    void recordActivated(int record);
    void userInput();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void press(const QMouseEvent& event);
    void release(const QMouseEvent& event);
    void doubleClick(const QMouseEvent& event);
    std::optional<GridCell> pressedCell(Qt::KeyboardModifiers modifiers) const;
    bool isOnPressedCell(const QMouseEvent& event) const;

    bool handleKey(const QKeyEvent& event);
    bool focusRow(int row);
    bool toggleCheck(int record);
    bool requestMenu(int record);

    GridModel& m_model;
    GridTable& m_table;
    GridCellEditor m_editor;
    RecordRef m_pressedRecord;
    int m_pressedColumn = -1;
    bool m_awaitingRelease = false;
};
