#pragma once

// UThrowingMechanicReceiverComponent: the side of a grab-and-throw that is grabbed and thrown.

#include "CoreMinimal.h"
#include "Interaction/Throwing/ThrowingMechanic.h"
#include "Templates/SubclassOf.h"

#include "ThrowingMechanicReceiverComponent.generated.h"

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

public:
	// The throw sequence of this receiver ended.
	UPROPERTY(BlueprintAssignable, Category = "Throwing")
	FOnThrowingSequenceEnded OnSequenceEnded;
};
