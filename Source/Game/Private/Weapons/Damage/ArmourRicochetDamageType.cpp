#include "Weapons/Damage/ArmourRicochetDamageType.h"
