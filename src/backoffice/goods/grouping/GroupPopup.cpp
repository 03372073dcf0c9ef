#include "backoffice/goods/grouping/GroupPopup.h"

#include "backoffice/goods/Catalogue.h"
#include "backoffice/goods/grouping/StoreGroups.h"
#include "core/Codes.h"
#include "core/MessageBox.h"
#include "core/text/Language.h"

TFRM_PROD_ADMIN_GROUP::TFRM_PROD_ADMIN_GROUP(QWidget* parent)
    : TFRM_PROD_ADMIN_GROUP(parent, makeCodeCombo("CCB_GROUP_TYPE"))
{
}

TFRM_PROD_ADMIN_GROUP::TFRM_PROD_ADMIN_GROUP(QWidget* parent, CodeCombo* kinds)
    : GroupDialog("상품그룹", parent, Centre::OnParent, {{"그룹구분", kinds}})
    , CCB_GROUP_TYPE(kinds)
{
    setObjectName("FRM_PROD_ADMIN_GROUP");
}

void TFRM_PROD_ADMIN_GROUP::proc_SetBaseInfo(const QString& storeCode, const groups::Group& group)
{
    FS_ST_CODE = storeCode;
    goods::fillGroupKinds(CCB_GROUP_TYPE, storeCode);
    if (!group.number.isEmpty())
        CCB_GROUP_TYPE->setValue(group.kind);
    setWindowTitle(LAN_GROUP + (group.number.isEmpty() ? LAN_ADD : LAN_EDIT));
    setGroup(group.number, group.name);
}

bool TFRM_PROD_ADMIN_GROUP::checkFields()
{
    const bool barred = kind() == GoodsGroupType::Delivery && goods::isConvenienceStore(FS_ST_CODE);
    if (barred)
        ShowMsgBox("등록/수정 할 수 없는 그룹구분입니다.");
    return !barred;
}
