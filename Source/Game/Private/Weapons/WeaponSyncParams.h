#pragma once

#include "CoreMinimal.h"
#include "UObject/SoftObjectPtr.h"

#include "WeaponSyncParams.generated.h"

class USoundBase;

// Switch and reload timing and sounds of one weapon class in a synchronised set.
USTRUCT(BlueprintType)
struct FWeaponSyncParams
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "WeaponSync")
	float SwitchingWeaponDuration = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "WeaponSync")
	TSoftObjectPtr<USoundBase> SwitchingSound;

	// Spelled so in saved data and blueprints.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "WeaponSync")
	float RealoadDuration = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "WeaponSync")
	TSoftObjectPtr<USoundBase> ReloadSound;
};
