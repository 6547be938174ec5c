#pragma once

// ADroneArmoured: the armoured drone. Its damage chaining tells it when the player keeps hurting
// it; its armour can be put on, and once in its life it turns into the scout form with the scout
// weapon and mesh.

#include "CoreMinimal.h"
#include "Enemies/Drones/Drone.h"
#include "Templates/SubclassOf.h"

#include "DroneArmoured.generated.h"

class AWeapon;
class UDamageChainingComponent;
class USkeletalMesh;

UCLASS(Blueprintable)
class ADroneArmoured : public ADrone
{
	GENERATED_BODY()

public:
	ADroneArmoured(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PostInitializeComponents() override;

	// The chaining component's event: the player wore the drone down. An armour in use is spent.
	UFUNCTION(BlueprintCallable, Category = "Drone|Armour")
	void HandleDamageChaining();

	// Once only: the scout weapon (when set) replaces the current one, which stays behind where it
	// is, and the mesh becomes ScoutMesh (kept without one).
	UFUNCTION(BlueprintCallable, Category = "Drone|Armour")
	void TransformToScout(USkeletalMesh* ScoutMesh);

	// The armour takes the hits from now on.
	UFUNCTION(BlueprintCallable, Category = "Drone|Armour")
	void UseArmour();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Drone|Armour")
	TSubclassOf<AWeapon> ScoutWeapon;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Drone|Armour")
	TObjectPtr<UDamageChainingComponent> DamageChainingComponent;

	bool IsArmourInUse() const { return bArmourInUse; }
	bool IsTransformedToScout() const { return bTransformedToScout; }

private:
	bool bArmourInUse = false;
	bool bTransformedToScout = false;
};
