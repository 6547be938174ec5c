#pragma once

// UBreachingComponent: the player's side of a breach through a door or wall. The player's breach
// montages mark two moments with notifies: their start (BreachStart) and the hit that bursts the
// door (Breach), which gives the player back what the breach took away.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "BreachingComponent.generated.h"

class APlayerController;
class AWeapon;
class UAnimMontage;
class UBreachableComponent;
class UFPPWeaponComponent;

UCLASS(Blueprintable, ClassGroup = "Interaction", meta = (BlueprintSpawnableComponent))
class UBreachingComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UBreachingComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The player's body montage and the camera montage played with it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Breach")
	TObjectPtr<UAnimMontage> BodyBreachAnimation;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Breach")
	TObjectPtr<UAnimMontage> CameraBreachAnimation;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Breach")
	float MontagesPlayrate = 1.0f;

	// The start notify: the owner's first skeletal mesh plays both montages, the door starts the
	// timers of its own breach and the view turns to the breach position.
	void BreachStart();

	// The hit notify: input and the put-away weapon come back and the breach lets go of the door,
	// the controller and the weapon component.
	void Breach();

	// ---- The running breach, set when a door hands the breach over ----

	// The pitch and yaw of the door's breach position (roll 0).
	FRotator BlendTargetRotation = FRotator::ZeroRotator;
	TWeakObjectPtr<UBreachableComponent> Breachable;
	// The controller whose input the breach took away.
	TWeakObjectPtr<APlayerController> BreachingController;
	TWeakObjectPtr<UFPPWeaponComponent> WeaponComponent;
	// The weapon put away (its mesh hidden) for the breach.
	TWeakObjectPtr<AWeapon> EquippedWeapon;
	// The weapon component was in no-weapon mode already: the breach leaves the weapon alone.
	bool bNoWeaponModeWasOn = false;
};
