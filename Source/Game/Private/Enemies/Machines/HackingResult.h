#pragma once

// EHackingResult: what hacking a turret did, by the number of hacking perks the player had.

#include "CoreMinimal.h"

#include "HackingResult.generated.h"

UENUM(BlueprintType)
enum class EHackingResult : uint8
{
	NotDefined = 0,
	DeactivateTurret = 1,
	ChangeTeam = 2,
	ChangeTeamAndBoost = 3,
};
