#pragma once

#include <QWidget>

#include <functional>

class QListWidget;
class QListWidgetItem;

namespace config {

/// The list "주문내역 컬럼 삭제" of the order grid's columns: a ticked column is hidden in all order grids.
class ColumnChoice : public QWidget {
    Q_OBJECT

public:
    /// The captions of the live order grid's columns that may be hidden, in their order.
    using Captions = std::function<QStringList()>;

    explicit ColumnChoice(Captions captions, QWidget* parent = nullptr);

    /// Lists the columns anew and ticks those that the settings file hides.
    void proc_Ord_Grid_Load();

signals:
    void columnShown(const QString& caption, bool shown);

    /// The user left the list: the grids are to take their saved layouts again.
    void choiceLeft();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CHK_ORD_GRIDClickCheck();

    Captions m_captions;
    QListWidget* CHK_ORD_GRID;
};

} // namespace config
