#pragma once

#include "widgets/grid/CodeTable.h"

#include <QList>
#include <QStringList>

#include <functional>

class QMenu;

namespace session {

// From the common codes; see Events::codesLoaded.
inline CodeTable CCB_O1;   // service kinds
inline CodeTable CCB_O2;   // order statuses
inline CodeTable CCB_O3;   // order paths
inline CodeTable CCB_O4;   // cancel reasons
inline CodeTable CCB_O4_1; // those of them whose value is "1"
inline CodeTable CCB_O7;   // pay methods
inline CodeTable CCB_O8;   // delivery groups
inline CodeTable CCB_WA;   // riders' working states
inline CodeTable CCB_UT;   // user kinds
inline CodeTable CCB_BK;   // banks
inline CodeTable CCB_VAN;  // card networks
inline CodeTable CCB_MT;   // message kinds

inline const CodeTable cicbDvryCnt{{"1", "1"}, {"2", "3"}, {"3", "5건 이상"}};

/// The caller-ID servers of the configuration, by address. Two may share one.
inline QList<CodeTable::Entry> CCB_CID;

// From the stores; see Events::storesLoaded.
inline CodeTable CCB_STNO;
/// The codes that the past-orders filter offers, each behind a comma.
inline QString GS_CHK_STNO;
/// The stores' delivery groups, sorted and without the user's own. Position + 1 is the index in DVRY_GRP_INFO.
inline QStringList gsl_Out_DVRY;

struct CancelReason {
    QString code;
    int number = 0; // the code as a number; 1001 when it is none
};

/// Makes the menu list the reasons of CCB_O4, now and whenever the codes are loaded. The handler runs guarded.
void offerCancelReasons(QMenu* menu, const std::function<void(const CancelReason&)>& onChosen);

} // namespace session
