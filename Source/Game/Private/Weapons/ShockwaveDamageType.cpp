#include "Weapons/ShockwaveDamageType.h"
