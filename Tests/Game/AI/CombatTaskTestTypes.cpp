#include "CombatTaskTestTypes.h"

int32 UCombatTaskTestRefusingDeath::Asked = 0;
int32 UCombatTaskTestAcceptingDeath::Asked = 0;
