#pragma once

// The gameplay tags the game's code names: ability triggers and activation tags, the passive perks
// and upgrades that perk effects grant, and the player's state tags. Defined once, registered with
// the tags manager when the module starts, so content and code name the same tags.

#include "CoreMinimal.h"
#include "NativeGameplayTags.h"

// Trigger of the armour ricochet.
UE_DECLARE_GAMEPLAY_TAG_EXTERN(TAG_Ability_ArmorRicochet_Trigger);
// The dash ability's own tag; door breaching lets it through.
UE_DECLARE_GAMEPLAY_TAG_EXTERN(TAG_Ability_Dash_Ability);
// Passive: the targeting mode scans enemies at once.
UE_DECLARE_GAMEPLAY_TAG_EXTERN(TAG_Ability_Passive_InstantEnemyScan);
// Passive: a melee hit that lands reloads the weapon.
UE_DECLARE_GAMEPLAY_TAG_EXTERN(TAG_Ability_Passive_ReloadWhilePunch);
// Passive: the map shows its important points.
UE_DECLARE_GAMEPLAY_TAG_EXTERN(TAG_Ability_Passive_ShowImportantMapPoints);
// Passive: dialogue options the player cannot pick are shown greyed out instead of hidden.
UE_DECLARE_GAMEPLAY_TAG_EXTERN(TAG_Ability_Passive_UnlockUnavailableOptionsAsGrayedOut);
// Activation tag of the repair kit.
UE_DECLARE_GAMEPLAY_TAG_EXTERN(TAG_Ability_RepairKit_Ability);
// Shock-wave upgrade: the wave kills what it hits.
UE_DECLARE_GAMEPLAY_TAG_EXTERN(TAG_Ability_ShockWave_Upgrades_LethalOnHit);
// Bullet-time upgrade: a kill gives bullet time back.
UE_DECLARE_GAMEPLAY_TAG_EXTERN(TAG_Ability_Slomo_Upgrade_GainSlomoAfterKill);
// Activation tag of the stomp.
UE_DECLARE_GAMEPLAY_TAG_EXTERN(TAG_Ability_Stomp_Ability);
// Activation tag of the takedown.
UE_DECLARE_GAMEPLAY_TAG_EXTERN(TAG_Ability_Takedown_Ability);
// Activation tag of the throwing ability.
UE_DECLARE_GAMEPLAY_TAG_EXTERN(TAG_Ability_Throwing_Ability);
// Loose tag on the player while a dialogue scene plays.
UE_DECLARE_GAMEPLAY_TAG_EXTERN(TAG_PlayerState_Dialogue);
// Loose tag on the player while its weapon holder is in no-weapon mode.
UE_DECLARE_GAMEPLAY_TAG_EXTERN(TAG_PlayerState_NoWeaponMode);
