#pragma once

#include "backoffice/common/StorePicker.h"
#include "backoffice/goods/Host.h"
#include "backoffice/goods/matching/Matching.h"
#include "widgets/grid/Grid.h"

namespace goods {

/// "주문어플상품매칭": the names that a store's goods have in the ordering apps, edited in place or as a spreadsheet.
class MatchingTab : public QWidget {
    Q_OBJECT

public:
    explicit MatchingTab(Host host);

private:
    enum class OnSuccess { StaySilent, Tell };

    QLayout* makeAppChoice();
    void func_SetLinkType(int shownApp);
    void loadStore();
    void saveEdits();
    void download();
    void upload();
    void save(MatchTable table, OnSuccess onSuccess);

    Host m_host;
    backoffice::StorePicker* m_picker;
    Grid<MatchedGoods>* cxGridGoodsLink;
    QString FSGMP_SELECT_ST_CODE;
};

} // namespace goods
