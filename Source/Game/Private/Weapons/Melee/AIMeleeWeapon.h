#pragma once

// AAIMeleeWeapon: an enemy's claws, blade or bite. A swing plays one of the attack animations and
// cools down for its length. A named collision shape on the weapon damages what it touches while
// the attack animation holds the damage window open, each actor once per swing. Outside the window
// the shape generates no overlap events.

#include "CoreMinimal.h"
#include "Weapons/Melee/MeleeWeapon.h"
#include "Templates/SubclassOf.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "AIMeleeWeapon.generated.h"

class UAIWeaponComponent;
class UCameraShakeBase;
class UDamageType;
class UPrimitiveComponent;
struct FHitResult;

UCLASS(Blueprintable)
class AAIMeleeWeapon : public AMeleeWeapon
{
	GENERATED_BODY()

public:
	AAIMeleeWeapon(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Finds the damaging shape and closes it.
	void PostInitializeComponents() override;

	// A swing unless one cools down: a random attack animation, then the cooldown of its length.
	void StartShooting_Implementation() override;

	// Only the wish to attack ends; a running swing and its cooldown go on.
	void StopShooting_Implementation(bool bImmediately) override;

	// Remembers an AI holder, whose multiplier scales the hits.
	void AssignWeaponComponent(UWeaponComponent* WeaponComponent) override;

	// The cooldown is over.
	UFUNCTION()
	void ClearCooldown();

	bool IsCoolingDown() const { return bCooldown; }
	UAIWeaponComponent* GetAIWeaponComponent() const { return AIWeaponComponent.Get(); }

	// Opens the damage window: the shape's overlaps reach DamagingShapeOverlap (bound once however
	// often the window opens). Nothing without a shape.
	void ActivateDamaging();

	// Closes the window and forgets who was hit, so the next window can hit them again.
	void DeactivateDamaging();

	// Damages an overlapped actor with a health component unless it holds this weapon or was hit
	// in this window already.
	UFUNCTION()
	void DamagingShapeOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

	UPrimitiveComponent* GetDamagingShape() const { return DamagingShape.Get(); }
	const TArray<TWeakObjectPtr<AActor>>& GetHitActors() const { return HitActors; }

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Melee")
	TSubclassOf<UDamageType> DamageTypeClass;

	// The weapon's component that deals the damage.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Melee")
	FName DamaginingShapeName;

	// A world camera shake at each hit.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Melee")
	bool bApplyCameraShake = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Melee")
	TSubclassOf<UCameraShakeBase> CameraShake;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Melee")
	float CameraShakeInnerRadius = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Melee")
	float CameraShakeOuterRadius = 200.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Melee")
	float CameraShakeFalloff = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Melee")
	bool bOrientShakeTowardsEpicenter = true;

protected:
	bool bCooldown = false;
	FTimerHandle CooldownTimer;
	TWeakObjectPtr<UPrimitiveComponent> DamagingShape;
	TWeakObjectPtr<UAIWeaponComponent> AIWeaponComponent;
	// Who the current swing has damaged.
	TArray<TWeakObjectPtr<AActor>> HitActors;
};
