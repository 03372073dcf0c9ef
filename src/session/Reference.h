#pragma once

#include "session/Events.h"

class RowLayout;

// The loaders of the reference data. A failure only goes to the log, and a loader that gets no reply leaves its lists
// as they were (but for the phone lists, which are then empty).

namespace session {

/// The start-up load from the common codes to the branch masters, with a progress step after each loader. The shell
/// then prepares the board and calls proc_Load_Config.
void loadReferenceData();

/// The loaders of a re-synchronisation, with progress steps; emits Events::referenceReloaded at the end.
void reloadReferenceData(SyncScope scope);

void proc_Load_ComCode();
void proc_Load_HdList();
void proc_Load_BrList();
void proc_Load_DvryGroup();
void proc_Load_ShareGroup();
void proc_Load_Store();
void proc_Load_GoodsGroup();
void proc_Load_StTel();
void proc_Load_WkTel();
void proc_Load_Worker();
void proc_Load_BrMaster();

/// Builds ADDR_LIST from the files in DOC, for the areas of GS_AREA. Shows an error box when there is no such area.
void proc_Load_AddrFile();

/// Adds the server's addresses that are newer than those held.
void proc_Sys_Addr();

// The positional rows that these loaders read; the phone lists and the sharing rules hold no text that could split.
const RowLayout& commonCodeLayout();
const RowLayout& storeLayout();
const RowLayout& workerLayout();
const RowLayout& headOfficeLayout();
const RowLayout& branchLayout();
const RowLayout& deliveryGroupLayout();
const RowLayout& systemAddressLayout();

} // namespace session
