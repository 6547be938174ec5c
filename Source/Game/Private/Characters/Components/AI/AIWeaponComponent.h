#pragma once

// UAIWeaponComponent: the weapon holder of AI pawns. It carries the shooting cones the shooting
// decisions use, the factor that scales the damage of the pawn's AI weapons, and the tags of
// obstacles its shots pass.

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

	// Half-angle of the cone in which a target may be fired at, degrees.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapons")
	float EnemyShootingCone = 30.f;

	// Half-angle of the cone in which a friendly pawn blocks fire, degrees.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapons")
	float AllyShootingCone = 1.f;

	// Multiplies the damage of the pawn's AI rifle and melee hits; the weapon's own damage stays.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapons")
	float DamageDealtMultiplier = 1.f;

	// A failed eye line of sight does not stop the shooting decision; the traced line decides.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapons")
	bool bCanShootThroughPenetrableObjects = false;

	// Obstacles carrying one of these actor tags do not block fire.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapons")
	TArray<FName> ShootPenetrableActorTags;

	// The cosines of the two cones, as the shooting decisions compare them.
	float GetEnemyConeCos() const { return FMath::Cos(EnemyShootingCone * UE_PI / 180.f); }
	float GetAllyConeCos() const { return FMath::Cos(AllyShootingCone * UE_PI / 180.f); }

	// A reload started (bReloaded) or ended, and whether the pawn moves meanwhile.
	UPROPERTY(BlueprintAssignable, Category = "Weapons")
	FOnAIWeaponReload OnAIWeaponReload;
};
