/*
 * Defines the native tags that the header declares, one of them with a developer comment.
 */
#include "GameplayTagTestTypes.h"

UE_DEFINE_GAMEPLAY_TAG(TAG_Refl_Weapon_Rifle, "Refl.Weapon.Rifle")
UE_DEFINE_GAMEPLAY_TAG(TAG_Refl_Weapon_Pistol, "Refl.Weapon.Pistol")
UE_DEFINE_GAMEPLAY_TAG_COMMENT(TAG_Refl_State_Aiming_Scoped, "Refl.State.Aiming.Scoped", "Looking down a scope")
