#include "backoffice/goods/PRODUCTU.h"

#include "backoffice/goods/catalogue/GoodsTab.h"
#include "backoffice/goods/grouping/GroupTab.h"
#include "backoffice/goods/matching/MatchingTab.h"
#include "widgets/Layouts.h"

using namespace goods;

TFRM_PRODUCT::TFRM_PRODUCT(const Host& host, QWidget* parent)
    : QWidget(parent)
{
    setObjectName("FRM_PRODUCT");
    setWindowTitle("상품");

    QTabWidget* tabs = makePageTabs("pcProduct", windowTitle());
    addTab(tabs, "tsGoods", "상품관리", new GoodsTab(host));
    addTab(tabs, "tsGroups", "상품그룹 및 순서", new GroupTab(host));
    addTab(tabs, "tsMatching", "주문어플상품매칭", new MatchingTab(host));
    fill(this, tabs);
}
