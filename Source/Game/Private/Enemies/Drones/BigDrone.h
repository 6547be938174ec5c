#pragma once

// ABigDrone: the large drone: a second (right) minigun and a rocket launcher with its salvo
// component in place of the swarm component, so it never joins the swarm.

#include "CoreMinimal.h"
#include "Enemies/Drones/Drone.h"

#include "BigDrone.generated.h"

class UAIWeaponComponent;
class URocketsShootingComponent;

UCLASS(Blueprintable)
class ABigDrone : public ADrone
{
	GENERATED_BODY()

public:
	ABigDrone(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Salvos of the launcher's burst size, from the rocket weapon component.
	void BeginPlay() override;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Drone")
	TObjectPtr<UAIWeaponComponent> RightMinigunWeaponComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Rockets")
	TObjectPtr<URocketsShootingComponent> RocketsShootingComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Rockets")
	TObjectPtr<UAIWeaponComponent> RocketWeaponComponent;

	// Salvos go only at targets beyond this distance.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rockets")
	float RocketsTriggerDistance = 1000.f;
};
