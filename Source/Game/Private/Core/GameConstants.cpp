/*
 * Defines the accessors declared in GameConstants.h through the macros of ConstantAccessors.h, so
 * a new constant needs an entry in both places.
 */
#include "Core/GameConstants.h"

#include "Core/ConstantAccessors.h"

namespace GameTagNames
{
GAME_NAME_CONSTANT(SoundDecoy, "TAG_SoundDecoy")
GAME_NAME_CONSTANT(SoundExplosion, "TAG_SoundExplosion")
GAME_NAME_CONSTANT(ExplosionDamage, "TAG_ExplosionDamage")
}

namespace ComponentNames
{
// Lookups compare these texts with names set elsewhere, so a changed text finds nothing until the
// other side changes too. The space in "Beam End" is part of the name.
GAME_NAME_CONSTANT(OverlapAfterDeath, "OverlapAfterDeath")
GAME_NAME_CONSTANT(GroundMesh, "GroundMesh")
GAME_NAME_CONSTANT(IgnoreOverlapOnClose, "IgnoreOverlapOnClose")
GAME_NAME_CONSTANT(MainMesh, "MainMesh")
GAME_NAME_CONSTANT(SPChild, "SPChild")
GAME_NAME_CONSTANT(HeadBone, "head")
GAME_NAME_CONSTANT(EvidenceData, "EvidenceData")
GAME_NAME_CONSTANT(BeamEnd, "Beam End")
}

namespace GameStrings
{
GAME_STRING_CONSTANT(BadRequest, "400 Bad request.")
GAME_STRING_CONSTANT(InternalServerError, "500 Internal server error.")
GAME_STRING_CONSTANT(True, "true")
GAME_STRING_CONSTANT(False, "false")
GAME_STRING_CONSTANT(Invalid, "Invalid")
GAME_STRING_CONSTANT(AchievementQuelvar, "Quelvar")
GAME_STRING_CONSTANT(AchievementOstrelle, "Ostrelle")
}
