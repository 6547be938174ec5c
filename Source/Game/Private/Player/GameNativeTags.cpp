/*
 * Gives each native gameplay tag its one definition, pairing the C++ variable that code uses with
 * the tag name that content refers to. The string is the tag's identity: changing it leaves assets
 * and saved references pointing at the old name, even though the code still compiles.
 */
#include "Player/GameNativeTags.h"

UE_DEFINE_GAMEPLAY_TAG(TAG_Ability_ArmorRicochet_Trigger, "Ability.ArmorRicochet.Trigger");
UE_DEFINE_GAMEPLAY_TAG(TAG_Ability_Dash_Ability, "Ability.Dash.Ability");
UE_DEFINE_GAMEPLAY_TAG(TAG_Ability_Passive_InstantEnemyScan, "Ability.Passive.InstantEnemyScan");
UE_DEFINE_GAMEPLAY_TAG(TAG_Ability_Passive_ReloadWhilePunch, "Ability.Passive.ReloadWhilePunch");
UE_DEFINE_GAMEPLAY_TAG(TAG_Ability_Passive_ShowImportantMapPoints, "Ability.Passive.ShowImportantMapPoints");
UE_DEFINE_GAMEPLAY_TAG(TAG_Ability_Passive_UnlockUnavailableOptionsAsGrayedOut, "Ability.Passive.UnlockUnavailableOptionsAsGrayedOut");
UE_DEFINE_GAMEPLAY_TAG(TAG_Ability_RepairKit_Ability, "Ability.RepairKit.Ability");
// Dots build a hierarchy, so a non-exact match against the parent Ability.ShockWave also accepts
// this tag, while an exact match does not.
UE_DEFINE_GAMEPLAY_TAG(TAG_Ability_ShockWave_Upgrades_LethalOnHit, "Ability.ShockWave.Upgrades.LethalOnHit");
UE_DEFINE_GAMEPLAY_TAG(TAG_Ability_Slomo_Upgrade_GainSlomoAfterKill, "Ability.Slomo.Upgrade.GainSlomoAfterKill");
UE_DEFINE_GAMEPLAY_TAG(TAG_Ability_Stomp_Ability, "Ability.Stomp.Ability");
UE_DEFINE_GAMEPLAY_TAG(TAG_Ability_Takedown_Ability, "Ability.Takedown.Ability");
UE_DEFINE_GAMEPLAY_TAG(TAG_Ability_Throwing_Ability, "Ability.Throwing.Ability");
UE_DEFINE_GAMEPLAY_TAG(TAG_PlayerState_Dialogue, "PlayerState.Dialogue");
UE_DEFINE_GAMEPLAY_TAG(TAG_PlayerState_NoWeaponMode, "PlayerState.NoWeaponMode");
