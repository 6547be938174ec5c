#pragma once

// UAIWeaponComponent: the weapon holder of AI pawns. So far it only carries the factor by which
// the pawn's melee hits are scaled (difficulty and tuning set it).

#include "CoreMinimal.h"
#include "Characters/Components/WeaponComponent.h"

#include "AIWeaponComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "Weapons", meta = (BlueprintSpawnableComponent))
class UAIWeaponComponent : public UWeaponComponent
{
	GENERATED_BODY()

public:
	UAIWeaponComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Multiplies every melee hit dealt by this holder's weapons; the weapon's own damage stays.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapons")
	float DamageDealtMultiplier = 1.f;
};
