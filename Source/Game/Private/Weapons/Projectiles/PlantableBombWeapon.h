#pragma once

// APlantableBombWeapon: places a bomb on a wall instead of shooting. While equipped a ghost of the
// bomb shows where the aim meets a surface; a press plants it with an animation while the player's
// input is locked, and each plant uses one bomb item. The planted bomb itself is the asset's.

#include "CoreMinimal.h"
#include "Animation/AnimInstance.h"
#include "Templates/SubclassOf.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "Weapons/AccessoryWeaponInterface.h"
#include "Weapons/Weapon.h"

#include "PlantableBombWeapon.generated.h"

class UAnimMontage;
class UPrimitiveComponent;
class UStaticMeshComponent;

UCLASS(Blueprintable)
class APlantableBombWeapon : public AWeapon, public IAccessoryWeaponInterface
{
	GENERATED_BODY()

public:
	APlantableBombWeapon(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bomb")
	FWeaponAnim PlantAnim;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bomb")
	TObjectPtr<UAnimMontage> WeaponPlantAnim;

	// Reach of the aim trace.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bomb")
	float PlantRange = 0.f;

	// Largest vertical part of the surface normal that still counts as a wall.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bomb")
	float NormalTolerance = 0.05f;

	// Preview of the bomb where it would be planted.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Bomb")
	TObjectPtr<UStaticMeshComponent> GhostMesh;

	// The backpack item a plant uses.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bomb")
	TSubclassOf<ABackpackItem> BombClass;

	// The current aim allows planting.
	UPROPERTY(BlueprintReadOnly, Category = "Bomb")
	bool bCanBePlanted = false;

	// The component under the ghost.
	UPROPERTY(BlueprintReadOnly, Category = "Bomb")
	TWeakObjectPtr<UPrimitiveComponent> PlantedOnComponent;

	int32 GetAmountOfItems() const override;

	// While a bomb item is held.
	bool CanBeEquipped_Implementation() override;
	// Plants when the aim allows it.
	void StartShooting_Implementation() override;
	void StopShooting_Implementation(bool /*bImmediately*/) override {}
	// Hides the ghost first.
	float Unequip_Implementation(bool bUseSpecialAnimation) override;
	void PostInitializeComponents() override;
	// The aim after the weapon's own tick.
	void Tick(float DeltaSeconds) override;

	bool IsGhostShown() const { return bGhostShown; }
	bool IsPlanting() const { return bPlanting; }

private:
	void UpdatePlantAim();
	void ShowGhost(bool bShow);
	void OnPlantFinished(UAnimMontage* Montage, bool bInterrupted);

	bool bGhostShown = false;
	bool bPlanting = false;
	FOnMontageEnded PlantEndedDelegate;
};
