#pragma once

#include "orderboard/order/OrderFilter.h"

#include <QWidget>

#include <map>

class TextEdit;

namespace board {

/// A row of search fields of which one at a time holds a text.
class SearchEdits : public QWidget {
    Q_OBJECT

public:
    /// Takes the placeholder of every field. That of the customer's phone is hidden, and set only by setTerm().
    explicit SearchEdits(const std::map<SearchField, QString>& placeholders);

    SearchTerm term() const;
    void setTerm(const SearchTerm& term);

signals:
    void changed();
    void editingChanged(bool editing);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CTE_CU_NAMEEnter(TextEdit& edit, Qt::FocusReason reason);
    void CTE_CU_NAMEExit(TextEdit& edit);

    std::map<SearchField, TextEdit*> m_edits;
};

} // namespace board
