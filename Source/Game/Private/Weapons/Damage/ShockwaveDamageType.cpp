#include "Weapons/Damage/ShockwaveDamageType.h"
