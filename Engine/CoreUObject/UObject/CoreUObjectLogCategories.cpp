/*
 * Gives each of the object system's log categories its one definition.
 */
#include "UObject/CoreUObjectLogCategories.h"

DEFINE_LOG_CATEGORY(LogUObjectGlobals);
DEFINE_LOG_CATEGORY(LogClass);
DEFINE_LOG_CATEGORY(LogProperty);
DEFINE_LOG_CATEGORY(LogGarbage);
DEFINE_LOG_CATEGORY(LogObj);
DEFINE_LOG_CATEGORY(LogScript);
