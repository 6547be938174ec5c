#pragma once

// UAIWeaponComponent: the weapon holder of AI pawns. So far it only carries the factor by which
// the pawn's melee hits are scaled (difficulty and tuning set it).

#include "CoreMinimal.h"
#include "Characters/Components/WeaponComponent.h"

#include "AIWeaponComponent.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnAIWeaponReload, bool, bReloaded, bool, bIsOwnerMoving);

UCLASS(Blueprintable, ClassGroup = "Weapons", meta = (BlueprintSpawnableComponent))
class UAIWeaponComponent : public UWeaponComponent
{
	GENERATED_BODY()

public:
	UAIWeaponComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Multiplies every melee hit dealt by this holder's weapons; the weapon's own damage stays.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapons")
	float DamageDealtMultiplier = 1.f;

	// A reload started (bReloaded) or ended, and whether the pawn moves meanwhile.
	UPROPERTY(BlueprintAssignable, Category = "Weapons")
	FOnAIWeaponReload OnAIWeaponReload;
};
