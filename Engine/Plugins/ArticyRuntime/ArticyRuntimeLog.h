#pragma once

// The story runtime's log category.

#include "Logging/LogMacros.h"

DECLARE_LOG_CATEGORY_EXTERN(LogArticyRuntime, Log, All);
