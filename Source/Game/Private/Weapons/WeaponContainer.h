#pragma once

#include "CoreMinimal.h"
#include "Engine/TimerHandle.h"
#include "Templates/SubclassOf.h"

#include "WeaponContainer.generated.h"

class AWeapon;
class UWeaponComponent;

// One synchronised weapon set: the holders that start with the same weapon class.
USTRUCT(BlueprintType)
struct FWeaponContainer
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "WeaponSync")
	TSubclassOf<AWeapon> WeaponClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "WeaponSync")
	TArray<TObjectPtr<UWeaponComponent>> WeaponComponents;

	// The holder that fired last in alternate mode.
	int32 LastFiredIndex = -1;
	FTimerHandle ReloadTimer;
};
