#pragma once

// AAIMeleeWeapon: an enemy's claws, blade or bite. A named collision shape on the weapon damages
// what it touches while the attack animation holds the damage window open, each actor once per
// window. Outside the window the shape generates no overlap events.

#include "CoreMinimal.h"
#include "Weapons/Melee/MeleeWeapon.h"
#include "Templates/SubclassOf.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "AIMeleeWeapon.generated.h"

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

protected:
	TWeakObjectPtr<UPrimitiveComponent> DamagingShape;
	// Who the current window has damaged.
	TArray<TWeakObjectPtr<AActor>> HitActors;
};
