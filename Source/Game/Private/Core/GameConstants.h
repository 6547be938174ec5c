#pragma once

// The names and texts the whole game shares. Every value is a function-local static, so code
// running during static initialisation (other modules' registrations, console variables) can use
// them safely. Names that belong to one area live with it (locomotion names in Characters/, AI
// names in AI/, dialogue speaker names in Dialogue/).

#include "CoreMinimal.h"

// Noise and damage tags.
namespace GameTagNames
{
	const FName& SoundDecoy();
	const FName& SoundExplosion();
	const FName& ExplosionDamage();
}

// Component and collision names found by name.
namespace ComponentNames
{
	const FName& OverlapAfterDeath();
	const FName& GroundMesh();
	const FName& IgnoreOverlapOnClose();
	const FName& MainMesh();
	const FName& SPChild();
	// The lower-case head bone of dialogue and enemy meshes.
	const FName& HeadBone();
	const FName& EvidenceData();
	const FName& BeamEnd();
}

// Texts of the publisher account client, the dialogue runtime and the achievements.
namespace GameStrings
{
	const FString& BadRequest();
	const FString& InternalServerError();
	const FString& True();
	const FString& False();
	const FString& Invalid();
	// Achievement ids granted by code (rows of the achievements table and platform ids alike).
	const FString& AchievementQuelvar();
	const FString& AchievementOstrelle();
}
