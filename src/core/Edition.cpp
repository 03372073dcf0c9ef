/*
 * Holds the texts and settings of the program's editions in one table and makes one of them
 * current. edition looks an entry up by its index; setEdition stores the index and copies four of
 * the entry's texts into global variables. Those copies do not follow a change of GI_EDITION
 * alone, so switch editions through setEdition.
 */
#include "core/Edition.h"

#include <map>

const Edition& edition(int index)
{
    static const Edition unused;
    // Built once, on the first call, and not changed afterwards, so returned references stay valid
    // while the program runs. A member that an entry leaves out keeps the default Edition gives
    // it, and members must be named in the order Edition declares them.
    static const std::map<int, Edition> editions{
        {EditionIndex::Test,
         {
             .EDITION_PROGRAM_ID = "VesToPLOR_T",
             .EDITION_ADMIN_TITLE = "베스토관리자_테스트",
             .EDITION_UPDATER_EXE = "UpdaterPLOR_T",
             .EDITION_DEVICE_CD = "TAM",
             .EDITION_CAPTION = "베스토관리자_테스트",
             .EDITION_LOGO1_RES = "IMG1",
             .EDITION_LOGO1_TYPE = "JPEG",
             .EDITION_LOGO2_RES = "IMG12",
             .EDITION_FOOTER1 = "배달대행 관제 시스템",
             .EDITION_FOOTER2 = "테스트 전용 프로그램입니다.",
             .EDITION_FOOTER3 = "All rights reserved.",
         }},
        {EditionIndex::OwnBrand,
         {
             .EDITION_PROGRAM_ID = "JEVPLOR",
             .EDITION_ADMIN_TITLE = "제휴관리자",
             .EDITION_UPDATER_EXE = "UpdaterJEVPLOR",
             .EDITION_DEVICE_CD = "CA2",
             .EDITION_CAPTION = "제휴관리자",
             .EDITION_LOGO1_RES = "IMG_JEV1",
             .EDITION_LOGO1_TYPE = "JPEG",
             .EDITION_LOGO2_RES = "IMG_JEV2",
             .EDITION_PAY_WORD = "제휴페이",
             .EDITION_FEE_WORD = "전송료",
             .EDITION_FEE_RATE_WORD = "전송수수료",
             .EDITION_PAY_BALANCE_WORD = "제휴페이잔액",
             .EDITION_ACP_SHOW1 = false,
             .EDITION_ACP_SHOW2 = false,
             .EDITION_AMOUNT_LBL_LEFT = 2,
             .EDITION_AMOUNT_LBL_WIDTH = 89,
             .EDITION_AMOUNT_LEFT = 92,
             .EDITION_AMOUNT_WIDTH = 406,
             .EDITION_ACP_CODE = "2",
             .EDITION_O3_DEFAULT = 1,
         }},
        {EditionIndex::ThisBuild,
         {
             .EDITION_PROGRAM_ID = "HULPLOR",
             .EDITION_ADMIN_TITLE = "우르센",
             .EDITION_UPDATER_EXE = "UpdaterHULPLOR",
             .EDITION_DEVICE_CD = "CA4",
             .EDITION_CAPTION = "우르센",
             .EDITION_LOGO1_RES = "IMG_HUL1",
             .EDITION_LOGO1_TYPE = "JPEG",
             .EDITION_LOGO3_RES = "IMG_HUL3",
             .EDITION_LOGO4_RES = "IMG_HUL3",
             .EDITION_FOOTER1 = "우르센 배달대행 관제 서비스",
             .EDITION_FOOTER2 = "이용 문의는 소속 제휴본사 또는 총판으로 연락해 주세요.",
             .EDITION_FOOTER3 = "© 우르센. All rights reserved.",
         }},
    };
    // An index without an entry yields the default values of Edition instead of an error, so a
    // caller cannot tell from a failure that the index is unknown.
    const auto found = editions.find(index);
    return found == editions.end() ? unused : found->second;
}

void setEdition(int index)
{
    // Set before edition() is called without an index below; keep this order.
    GI_EDITION = index;
    GS_PROGRAM_ID = edition().EDITION_PROGRAM_ID;
    GS_ADMIN_TITLE = edition().EDITION_ADMIN_TITLE;
    GS_UPDATER_EXE = edition().EDITION_UPDATER_EXE;
    GS_DEVICE_CD = edition().EDITION_DEVICE_CD;
}
