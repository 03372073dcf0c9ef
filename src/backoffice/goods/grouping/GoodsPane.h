#pragma once

#include "backoffice/common/WordSearch.h"
#include "core/records/Goods.h"
#include "widgets/Layouts.h"
#include "widgets/grid/Grid.h"

#include <array>

namespace goods {

/// A list of goods that can be ticked, searched and put in order: those of a group, or all of the store's.
class GoodsPane : public QWidget {
    Q_OBJECT

public:
    /// The object names of its controls.
    struct Names {
        QString grid;
        QString columnPrefix;
        QString checkAll;
        QString searchEdit;
        QString searchButton;
        std::array<QString, 4> moveButtons;
    };

    GoodsPane(const QString& title, const Names& names, const LayoutItems& tools = {});

    /// Lists the goods with none ticked.
    void setGoods(const std::vector<const TGOODS_LIST*>& goodsList);
    void clearSearch() { m_search->clear(); }

    QStringList numbers() const;

    /// The numbers of the ticked goods, which are unticked.
    QStringList takeTicked();

signals:
    void moved();

private:
    struct Line {
        QString number;
        QString name;
        bool ticked = false;
    };

    Grid<Line>* m_grid = nullptr;
    QCheckBox* m_checkAll;
    backoffice::WordSearch* m_search = nullptr;
};

} // namespace goods
