#include "core/SessionState.h"

#include "core/records/AddressTree.h"
#include "core/records/CommonCode.h"
#include "core/records/DeliveryGroup.h"
#include "core/records/Goods.h"
#include "core/records/Message.h"
#include "core/records/Organisation.h"
#include "core/records/Store.h"
#include "core/records/User.h"
#include "core/records/Worker.h"
#include "platform/Clock.h"

namespace {

/// Of the user, what the settings file and the machine give before any login.
TUSER_INFO userBeforeLogin(const TUSER_INFO& user)
{
    TUSER_INFO fresh;
    fresh.ID = user.ID;
    fresh.PW = user.PW;
    fresh.MC = user.MC;
    fresh.GUBUN = user.GUBUN;
    fresh.GUBUN_MODE = user.GUBUN_MODE;
    fresh.TRS_APP_USE = user.TRS_APP_USE;
    fresh.CHARGE_POS_YN = user.CHARGE_POS_YN;
    return fresh;
}

template <class... Holders>
void makeEmpty(Holders&... holders)
{
    ((holders = Holders()), ...);
}

} // namespace

void resetSessionState()
{
    platform::setServerOffset(std::chrono::milliseconds::zero());
    GB_INIT_DONE = false;
    GB_MSG_READY = false;
    makeEmpty(GS_LOGIN_TIME, GS_MSG_FILE, GS_ACTIVE_FORM, GS_MAP_LEVEL1, GS_MAP_LEVEL2, GS_MAP_O_LEVEL1,
              GS_MAP_O_LEVEL2, GS_DEVICE_CFG, GS_CALOG, GS_ATIM_FROM, GS_ATIM_TO);
    makeEmpty(GS_URL_ADMIN_PAGE, GS_URL_WORK_ATTEND, GS_URL_ADDR_MAP, GS_URL_ADDR_WK_VIEW, GS_URL_STORE_AROUND_DELIVERY,
              GS_URL_WORK_CONTROL, GS_URL_MAIN_HOME, GS_URL_ADDR, GS_URL_POLYGON_VIEW, GS_URL_POLYGON_DRAW,
              GS_URL_ADDR_SEARCH2, GS_URL_ADDR_WORD_ADD, GS_URL_IMAGE_FILE_DEL, GS_URL_IMAGE_FILE_UP,
              GS_URL_IMAGE_FILE_DOWN, GS_URL_WK_GRP_SET, GS_URL_PAY_SEND);
    GI_MSG_CHK_TICKS = 5;
    GI_MSG_CHK_CNT = -1;
    GI_DVRY_INFO_TICKS = 10;
    GI_DVRY_INFO_CNT = -1;
    GB_WORK_CONTROL_OPEN = GB_WORK_CONTROL_O_OPEN = false;
    ORD_DIST_LIMIT = ORD_OLD_DIST_LIMIT = 10;

    USER_INFO = userBeforeLogin(USER_INFO);
    makeEmpty(DVRY_LIST2, SHARE_GROUP, DVRY_GRP_INFO, COM_CODE_LIST, CONFIG_CODE_LIST, GRP_PRINT, HD_LIST, GSL_BRMST,
              GSL_MY_BR, GSL_SEL_BR_CODE, GSL_SEL_DVRY_TYPE, GSL_SEL_BR_ST, GSL_SEL_BRST_CODE, MSG_LIST, NOTICE_LIST,
              NOTICE_LIST2, MY_WORKER, WK_TEL_LIST, ST_LIST, ST_TEL_LIST, ADDR_LIST);
    GI_SEL_BR_CNT = GI_BR_FILTER_FIRST = 0;
    GB_DVRY_ST_EXIST = GB_QUICK_ST_EXIST = false;
}
