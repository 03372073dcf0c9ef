#pragma once

#include <QFrame>

class GridModel;
class GridSearchEdit;

/// The bar above a grid that keeps the rows in which any shown column contains a text.
class GridFindPanel : public QFrame {
    Q_OBJECT

public:
    GridFindPanel(GridModel& model, QWidget* parent);

    void open();

    /// Hides the panel and lifts its filter.
    void dismiss();

signals:
    /// The keyboard should go back to the rows.
    void finished();

private:
    void apply();

    GridModel& m_model;
    GridSearchEdit* m_edit;
};
