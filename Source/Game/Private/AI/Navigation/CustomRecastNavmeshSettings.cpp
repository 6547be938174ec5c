#include "AI/Navigation/CustomRecastNavmeshSettings.h"
