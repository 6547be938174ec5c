#pragma once

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"

#include "SyncedWeaponAmmo.generated.h"

class AWeapon;

// The magazine ammunition of one of the robot's weapon sets, kept by a save.
USTRUCT(BlueprintType)
struct FSyncedWeaponAmmo
{
	GENERATED_BODY()

	// The set's weapon class; an entry is given back only to a set of the same class.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = "Gorran")
	TSubclassOf<AWeapon> WeaponClass;

	// Per weapon holder of the set, in order: its rifle's magazine ammunition, -1 where the holder
	// held no rifle.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = "Gorran")
	TArray<int32> WeaponsAmmo;
};
