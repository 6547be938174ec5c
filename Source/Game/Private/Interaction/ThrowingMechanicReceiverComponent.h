#pragma once

// UThrowingMechanicReceiverComponent: the side of a grab-and-throw that is grabbed and thrown.

#include "CoreMinimal.h"
#include "Interaction/ThrowingMechanic.h"
#include "Templates/SubclassOf.h"

#include "ThrowingMechanicReceiverComponent.generated.h"

class AWeapon;

UCLASS(Blueprintable, ClassGroup = "Interaction", meta = (BlueprintSpawnableComponent))
class UThrowingMechanicReceiverComponent : public UThrowingMechanic
{
	GENERATED_BODY()

public:
	UThrowingMechanicReceiverComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// ---- pweapon2 ----
public:
	// The melee weapon the player hits with while this receiver is grabbed; none keeps the
	// backpack's own.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Throwing")
	TSubclassOf<AWeapon> OwnerMeleeWeaponClass;
};
