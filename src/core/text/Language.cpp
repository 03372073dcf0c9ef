#include "core/text/Language.h"

void SetLanguage()
{
    if (GS_LANGUAGE == "0002")
        SetLangChn();
    else
        SetLangKor();
}

void SetLangKor()
{
    LAN_ALL = "전체";
    LAN_ST_NORMAL = "정상";
    LAN_ST_STOP = "정지";
    LAN_ST_RETIRED = "퇴직";
    LAN_ST_CASH_SHORT = "캐쉬부족";
    LAN_NO_RIDER = "배송가능한 배차원이 없습니다.";
}

void SetLangChn()
{
    LAN_ALL = "全部";
    LAN_ST_NORMAL = "正常";
    LAN_ST_STOP = "停止";
    LAN_ST_RETIRED = "退休";
    LAN_ST_CASH_SHORT = "余額不足";
    LAN_NO_RIDER = "배차가능한 배송원이 없습니다.";
}
