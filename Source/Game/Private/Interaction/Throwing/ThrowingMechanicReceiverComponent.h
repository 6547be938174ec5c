#pragma once

// UThrowingMechanicReceiverComponent: the side of a grab-and-throw that is grabbed and thrown.

#include "CoreMinimal.h"
#include "Interaction/Throwing/ThrowingMechanic.h"
#include "Templates/SubclassOf.h"

#include "ThrowingMechanicReceiverComponent.generated.h"

class UThrowerComponent;

class AWeapon;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnThrowingSequenceEnded);

UCLASS(Blueprintable, ClassGroup = "Interaction", meta = (BlueprintSpawnableComponent))
class UThrowingMechanicReceiverComponent : public UThrowingMechanic
{
	GENERATED_BODY()

public:
	UThrowingMechanicReceiverComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

public:
	// The melee weapon the player hits with while this receiver is grabbed; none keeps the
	// backpack's own.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Throwing")
	TSubclassOf<AWeapon> OwnerMeleeWeaponClass;

	// The thrower may keep using melee while it throws this receiver.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Throwing")
	bool bCanInstigatorUseMelee = false;

	// Whether Thrower may throw this receiver now.
	virtual bool CanBeThrownBy(const UThrowerComponent* /*Thrower*/) const { return true; }

	// Idle, its owner alive (no health component counts as alive) and not fainted, and its
	// interaction not refused.
	virtual bool IsReadyToBeThrown() const;

	// Cleared when a throw of this receiver is refused, so the prompt stops offering it.
	bool bInteractionPossible = true;

public:
	// The throw sequence of this receiver ended.
	UPROPERTY(BlueprintAssignable, Category = "Throwing")
	FOnThrowingSequenceEnded OnSequenceEnded;
};
