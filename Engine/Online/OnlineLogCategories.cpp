/*
 * Defines the log categories that OnlineLogCategories.h declares, exactly once per program.
 */
#include "OnlineLogCategories.h"

DEFINE_LOG_CATEGORY(LogHttp);
DEFINE_LOG_CATEGORY(LogJson);
DEFINE_LOG_CATEGORY(LogOnline);
