/*
 * Defines the LogNavigation category that the header only declares.
 */
#include "NavigationLogCategories.h"

DEFINE_LOG_CATEGORY(LogNavigation);
