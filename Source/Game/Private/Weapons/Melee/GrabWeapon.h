#pragma once

// AGrabWeapon: the player's grab "weapon". Its attack is the throw of the receiver the player's
// thrower has in hand; the attack lasts until the thrower is idle again.

#include "CoreMinimal.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "Weapons/Melee/PlayerMeleeWeapon.h"

#include "GrabWeapon.generated.h"

class UThrowerComponent;
class UThrowingMechanicReceiverComponent;

UCLASS(Blueprintable)
class AGrabWeapon : public APlayerMeleeWeapon
{
	GENERATED_BODY()

public:
	AGrabWeapon(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Grab")
	float ThrowRange = 250.f;

	// Also takes the owner's thrower.
	void AssignWeaponComponent(UWeaponComponent* WeaponComponent) override;

	// Uses the held target.
	void StartShooting_Implementation() override;

	// Busy while the thrower is, unless the thrown receiver lets the thrower use melee meanwhile.
	bool IsShooting() const override;

	// When the thrower is idle again the attack is over; a shot still asked for starts again.
	void Tick(float DeltaSeconds) override;

	// A busy thrower throws what it holds; an idle one grabs Target when it can be thrown now and
	// the weapon is free, else Target stops offering the interaction.
	virtual void TryToThrow(UThrowingMechanicReceiverComponent* Target);

	// The receiver the next attack is used on (handed over by the player's holder).
	void SetThrowTarget(UThrowingMechanicReceiverComponent* Target) { ThrowTarget = Target; }
	UThrowingMechanicReceiverComponent* GetThrowTarget() const { return ThrowTarget.Get(); }
	bool HasThrowTarget() const { return ThrowTarget.IsValid(); }

	UThrowerComponent* GetOwnerThrower() const { return OwnerThrower.Get(); }

private:
	TWeakObjectPtr<UThrowerComponent> OwnerThrower;
	TWeakObjectPtr<UThrowingMechanicReceiverComponent> ThrowTarget;
};
