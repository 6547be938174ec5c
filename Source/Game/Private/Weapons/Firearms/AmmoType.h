#pragma once

// EAmmoType: the ammunition families; the backpack keeps a limit per family.

#include "CoreMinimal.h"

#include "AmmoType.generated.h"

UENUM(BlueprintType)
enum class EAmmoType : uint8
{
	Undefined = 0,
	Tovik = 1,
	Pistol = 2,
	Smg = 3,
	Rifle = 4,
	Shotgun = 5,
	LMG = 6,
	Sniper = 7,
	Cobra = 8,
	Grenade = 9,
	Rocket = 10,
	GatlingGun = 11,
	Cryo = 12,
	MAX = 13
};
