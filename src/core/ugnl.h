#pragma once

// Everything that the windows share for the life of the process: the records, their holders, the codes and the edition.
// There is one thread, so all of it is read and written without locks.

#include "core/Codes.h"
#include "core/Edition.h"
#include "core/Installation.h"
#include "core/SessionState.h"
#include "core/records/AddressTree.h"
#include "core/records/CommonCode.h"
#include "core/records/DeliveryGroup.h"
#include "core/records/Devices.h"
#include "core/records/Goods.h"
#include "core/records/Message.h"
#include "core/records/Organisation.h"
#include "core/records/Store.h"
#include "core/records/User.h"
#include "core/records/Worker.h"
