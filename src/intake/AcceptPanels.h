#pragma once

// The panels of TFRM_ACCEPT, for the files that implement it.

#include "intake/actions/ActionBar.h"
#include "intake/address/AddressFields.h"
#include "intake/address/AddressPage.h"
#include "intake/customer/CustomerPage.h"
#include "intake/customer/PhoneField.h"
#include "intake/customer/UsedAddressPanel.h"
#include "intake/form/AmountsBox.h"
#include "intake/form/FeeBreakdown.h"
#include "intake/form/OrderBox.h"
#include "intake/goods/GoodsTree.h"
#include "intake/goods/MenuPage.h"
#include "intake/groups/GroupPage.h"
#include "intake/history/HistoryPage.h"
#include "intake/memo/MemoField.h"
#include "intake/pay/PayTransferPage.h"
#include "intake/riders/RiderPage.h"
#include "intake/stores/StorePage.h"
