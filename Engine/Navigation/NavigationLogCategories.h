/*
 * Declares LogNavigation, which logs from Log verbosity up by default.
 */
#pragma once

#include "Logging/LogMacros.h"

DECLARE_LOG_CATEGORY_EXTERN(LogNavigation, Log, All);
