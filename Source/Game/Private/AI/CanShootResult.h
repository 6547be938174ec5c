#pragma once

// ECanShootResult: why an AI may or may not fire at its target now; the shooting control works it
// out per weapon and the controller keeps the latest one for target switching.

#include "CoreMinimal.h"

#include "CanShootResult.generated.h"

UENUM(BlueprintType)
enum class ECanShootResult : uint8
{
	CanShoot = 0,
	NoWeaponComponent = 1,
	Sprinting = 2,
	Action = 3,
	WeaponNotReady = 4,
	AllyOnShootingLine = 5,
	CanHurtOtherAlliesByAccident = 6,
	TargetNotInWeaponRange = 7,
	TargetNotInCone = 8,
	TargetNotValid = 9,
	TargetInviolable = 10,
	EyesLineOfSightFailed = 11,
	WeaponLineOfSightFailed = 12,
	AnotherTargetOnShootingLine = 13,
	ConditionalShootOverride = 14,
	BlockedByController = 15,
	LackOfShootingTokens = 16,
	Blinded = 17,
	ReloadingWeapon = 18,
	Other = 19,
};
