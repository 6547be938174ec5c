#pragma once

// URocketsShootingComponent: the rocket salvos of heavy enemies. So far it knows the weapon
// component it aims with and answers whether a target lies within its aim's horizontal angle; the
// salvo itself comes with the enemy types.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "RocketsShootingComponent.generated.h"

class AActor;
class UWeaponComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnRocketsShooting);
DECLARE_MULTICAST_DELEGATE(FOnRocketsNativeNotification);

// What a heavy enemy's controller hands the rocket component.
USTRUCT(BlueprintType)
struct FRocketsShootingParameters
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rockets")
	int32 RocketsInSalvo = 4;
};

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class URocketsShootingComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	URocketsShootingComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, Category = "Rockets")
	void Setup(FRocketsShootingParameters Parameters, UWeaponComponent* WeaponComponent);

	// The target lies within AcceptableHalfAngleToShootRocket of the aim's yaw.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Rockets")
	bool IsTargetInWeaponAngle(AActor* Target) const;

	UPROPERTY(BlueprintAssignable, Category = "Rockets")
	FOnRocketsShooting OnShootingStarted;

	UPROPERTY(BlueprintAssignable, Category = "Rockets")
	FOnRocketsShooting OnShootingStopped;

	// Degrees.
	UPROPERTY(EditAnywhere, Category = "Rockets")
	float AcceptableHalfAngleToShootRocket = 15.f;

	FOnRocketsNativeNotification OnNativeNotification;

private:
	FRocketsShootingParameters Parameters;
	TWeakObjectPtr<UWeaponComponent> WeaponComponent;
};
