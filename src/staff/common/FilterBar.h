#pragma once

#include "staff/common/Person.h"
#include "widgets/grid/GridFilter.h"

#include <QWidget>

class CodeCombo;
class TextEdit;

namespace staff {

/// A status list and search boxes, which narrow down the rows that a grid holds.
class FilterBar : public QWidget {
    Q_OBJECT

public:
    /// A control's object name and the column that it tests.
    struct Test {
        QString control;
        QString column;
        QString caption;
    };

    /// The first of the statuses lets every row pass.
    FilterBar(const Test& status, const QList<Test>& boxes, const CodeTable& statuses = StatusNames);

    GridFilter filter() const;

signals:
    void statusChosen();
    void textEntered();
    /// Follows either of the above.
    void changed();

private:
    CodeCombo* m_status;
    QString m_statusColumn;
    QList<std::pair<TextEdit*, QString>> m_columnOfBox;
};

} // namespace staff
