#pragma once

#include "intake/goods/GoodsLines.h"

#include <QWidget>

#include <optional>

template <typename Record>
class Grid;
struct GridCell;

namespace intake {

/// The goods lines of an order with their add-ons under them; its grid is CTL_GOODS. The lines must outlive it.
class GoodsTree : public QWidget {
    Q_OBJECT

public:
    enum class Mode {
        Editable, ///< names and unit prices are typed in place, and each row has "-" and "+"
        ReadOnly,
    };

    /// A row as the grid holds it.
    struct ShownRow : GoodsRow {
        RowPlace place;
        QString key;
    };

    explicit GoodsTree(GoodsLines& lines, Mode mode = Mode::Editable, QWidget* parent = nullptr);

    /// Shows the lines again, after anything else has changed or replaced them.
    void refresh();

    /// Stores what is being typed into a cell; call it before a save.
    void commitEdit();

    std::optional<RowPlace> focusedPlace() const;
    void focusLine(int line);

    /// Moves the focus by so many rows, from the first row when none has it.
    void moveFocus(int rows);

signals:
    /// The operator changed the lines here: run chargeEditedLines().
    void linesEdited();

private:
    void onButtonClicked(const GridCell& cell);
    void onCellDoubleClicked(const GridCell& cell);
    void storeEditedCell(const GridCell& cell);
    void finishEdit();

    GoodsLines& m_lines;
    Grid<ShownRow>* CTL_GOODS;
};

} // namespace intake
