#pragma once

#include <QListWidget>
#include <QSet>

class GridModel;

/// The drop-down of a header's filter button: the column's texts, to be ticked. It deletes itself when it closes.
class GridValueList : public QListWidget {
    Q_OBJECT

public:
    GridValueList(const GridModel& model, int column, const QSet<QString>& ticked, QWidget* parent);

    void popUp(const QPoint& globalPosition);

signals:
    /// No texts means all.
    void chosen(const QSet<QString>& texts);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void addChoice(const QString& caption, const QString& text, bool ticked);
    void toggle(QListWidgetItem* choice);

    QSet<QString> m_ticked;
};
