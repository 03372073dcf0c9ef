#pragma once

#include <QString>

// What the running program knows beside its records.

/// This process took the first-instance lock; only it polls the caller-ID server.
inline bool GB_FIRST_INSTANCE = false;

/// False until the start-up has ended, and during a re-synchronisation: the board does not poll meanwhile.
inline bool GB_INIT_DONE = false;

/// The saved messages have been replayed; only a message that comes later may end the program.
inline bool GB_MSG_READY = false;

/// The server's time in the last login reply.
inline QString GS_LOGIN_TIME;

/// Where the messages of this login are kept.
inline QString GS_MSG_FILE;

/// The name of the page that the main window shows, such as "FRM_ORD".
inline QString GS_ACTIVE_FORM;

// The periods of the message poll and of the delivery-group poll in board ticks, and their counters.
inline int GI_MSG_CHK_TICKS = 5;
inline int GI_MSG_CHK_CNT = -1;
inline int GI_DVRY_INFO_TICKS = 10;
inline int GI_DVRY_INFO_CNT = -1;

// The control maps.
inline bool GB_WORK_CONTROL_OPEN = false;
inline bool GB_WORK_CONTROL_O_OPEN = false;
inline QString GS_MAP_LEVEL1;
inline QString GS_MAP_LEVEL2;
inline QString GS_MAP_O_LEVEL1;
inline QString GS_MAP_O_LEVEL2;

// The distance filters of the board and of the past orders, in kilometres.
constexpr double NoDistanceLimit = 9999;
inline double ORD_DIST_LIMIT = 10;
inline double ORD_OLD_DIST_LIMIT = 10;

// Values of the server's configuration.
inline QString GS_DEVICE_CFG;
inline QString GS_CALOG;
inline QString GS_ATIM_FROM; // "hhnn": statistics are not served from this time to GS_ATIM_TO
inline QString GS_ATIM_TO;

// The web pages and services: defaults by run mode, which the server's configuration replaces.
inline QString GS_URL_ADMIN_PAGE;
inline QString GS_URL_WORK_ATTEND;
inline QString GS_URL_ADDR_MAP;
inline QString GS_URL_ADDR_WK_VIEW;
inline QString GS_URL_STORE_AROUND_DELIVERY;
inline QString GS_URL_WORK_CONTROL;
inline QString GS_URL_MAIN_HOME;
inline QString GS_URL_ADDR;
inline QString GS_URL_POLYGON_VIEW;
inline QString GS_URL_POLYGON_DRAW;
inline QString GS_URL_ADDR_SEARCH2;
inline QString GS_URL_ADDR_WORD_ADD;
inline QString GS_URL_IMAGE_FILE_DEL;
inline QString GS_URL_IMAGE_FILE_UP;
inline QString GS_URL_IMAGE_FILE_DOWN;
inline QString GS_URL_WK_GRP_SET;
inline QString GS_URL_PAY_SEND;

/// Puts what a login and the reference loads fill back as it was before the first login: the records of the
/// organisation, stores, riders, codes, addresses and messages, the user's session fields, and the flags, counters and
/// server values above, and the server's offset of the clock. The settings read from the file, the edition, the folders
/// and the first-instance lock stay.
void resetSessionState();
