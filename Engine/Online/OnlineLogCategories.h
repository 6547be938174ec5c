/*
 * Declares the shared log categories; their default verbosity is Log, and All compiles every level
 * in.
 */
#pragma once

#include "Logging/LogMacros.h"

DECLARE_LOG_CATEGORY_EXTERN(LogHttp, Log, All);
DECLARE_LOG_CATEGORY_EXTERN(LogJson, Log, All);
DECLARE_LOG_CATEGORY_EXTERN(LogOnline, Log, All);
