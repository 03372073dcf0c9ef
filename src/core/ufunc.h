#pragma once

// The small services that every window uses: log, message box, rights, and the text and time helpers.

#include "core/Guard.h"
#include "core/Log.h"
#include "core/MessageBox.h"
#include "core/Rights.h"
#include "core/SystemServices.h"
#include "core/text/Formats.h"
#include "core/text/Hangul.h"
#include "core/text/Language.h"
#include "core/text/Strings.h"
#include "core/text/Times.h"
