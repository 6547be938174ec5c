#include "Weapons/ArmourRicochetDamageType.h"
