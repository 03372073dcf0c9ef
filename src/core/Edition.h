#pragma once

#include <QString>

/// What differs between the editions built for partner firms. The defaults are those that most editions share.
struct Edition {
    QString EDITION_PROGRAM_ID;
    QString EDITION_ADMIN_TITLE;
    QString EDITION_UPDATER_EXE;
    QString EDITION_DEVICE_CD;
    QString EDITION_CAPTION;

    QString EDITION_LOGO1_RES;
    QString EDITION_LOGO1_TYPE;
    QString EDITION_LOGO2_RES;
    QString EDITION_LOGO3_RES;
    QString EDITION_LOGO4_RES;

    QString EDITION_PAY_WORD = "페이";
    QString EDITION_FEE_WORD = "배달료";
    QString EDITION_FEE_RATE_WORD = "배달수수료";
    QString EDITION_PAY_BALANCE_WORD = "페이잔액";

    // The entry windows.
    bool EDITION_ACP_SHOW1 = true;
    bool EDITION_ACP_SHOW2 = true;
    int EDITION_AMOUNT_LBL_LEFT = 200;
    int EDITION_AMOUNT_LBL_WIDTH = 70;
    int EDITION_AMOUNT_LEFT = 271;
    int EDITION_AMOUNT_WIDTH = 227;
    QString EDITION_ACP_CODE = "3";
    int EDITION_O3_DEFAULT = 0;

    // The login window's company, address and copyright lines.
    QString EDITION_FOOTER1;
    QString EDITION_FOOTER2;
    QString EDITION_FOOTER3;
};

namespace EditionIndex {
constexpr int Test = 0;
constexpr int OwnBrand = 2; // has words, a layout and web hosts of its own
constexpr int ThisBuild = 11;
} // namespace EditionIndex

inline int GI_EDITION = EditionIndex::ThisBuild;

// The running edition's identity, copied by setEdition.
inline QString GS_PROGRAM_ID;
inline QString GS_ADMIN_TITLE;
inline QString GS_UPDATER_EXE;
inline QString GS_DEVICE_CD;

/// A slot that no partner uses has empty names and the shared defaults.
const Edition& edition(int index = GI_EDITION);

void setEdition(int index);
