#pragma once

#include <QString>

class RowLayout;

namespace shell {

/// Keeps DVRY_GRP_INFO and the periods of the polls as the server has them.
class GroupPoll {
public:
    /// One poll. Failures are only logged.
    void proc_Dvry_info();

    /// Makes the next poll ask for everything, as records that were built anew need.
    void startOver() { GS_DVRY_INFO_SYNC.clear(); }

private:
    QString GS_DVRY_INFO_SYNC;
};

/// The state of a delivery group: its status text among flags, amounts and times.
const RowLayout& groupLayout();

} // namespace shell
