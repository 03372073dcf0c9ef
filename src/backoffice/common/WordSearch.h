#pragma once

#include "widgets/Controls.h"

class GridView;

namespace backoffice {

/// A search box with "찾기", which steps through the rows of a grid whose column contains the text.
class WordSearch : public QWidget {
    Q_OBJECT

public:
    enum class OnEnter { Search, Nothing };

    WordSearch(const QString& editName, const QString& buttonName, GridView* grid, const QString& column,
               OnEnter onEnter = OnEnter::Search);

    /// The next search begins at the first row, as it does after each change of the text.
    void restart() { m_start = 0; }
    void clear() { m_text->clear(); }

private:
    TextEdit* m_text;
    int m_start = 0;
};

} // namespace backoffice
