#pragma once

// USkarnTankLookAtControlComponent: the look-at control of the tracked heavy machine. A request
// drives every part of the machine its control scheme addresses (the body, the searchlights and
// the guns that still stand, a side only while the controller leaves it to the AI) and stops the
// searchlights' sweep. Out of a fight the turret turns back to face along the body, offset by the
// turret yaw it was left at.

#include "CoreMinimal.h"
#include "AI/AILookAtControlComponent.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "SkarnTankLookAtControlComponent.generated.h"

class ASkarnTank;
class ASkarnTankController;
class UAIStatesComponent;
class ULookAtComponent;

UCLASS(ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class USkarnTankLookAtControlComponent : public UAILookAtControlComponent
{
	GENERATED_BODY()

public:
	USkarnTankLookAtControlComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PostInitProperties() override;
	void LookAtLocation_Implementation(FVector Location, bool bSingleLookAt, EGameplaySystemControlScheme ControlScheme) override;
	void LookAtTarget_Implementation(AActor* Target, EGameplaySystemControlScheme ControlScheme) override;
	void ResetLookAt_Implementation(bool bUseInterpolation, EGameplaySystemControlScheme ControlScheme) override;
	// Every part aims precisely again.
	void OnTargetChanged() override;

	// The turret's yaw away from the body, degrees.
	float TurretYawOffset = 0.f;

	// The controller's states component, once the machine's controller hands it over.
	TWeakObjectPtr<UAIStatesComponent> StatesComponent;

	// The tracked machine's turret looks straight along the body's yaw plus TurretYawOffset, level,
	// turning at its own pace. Nothing for any other pawn.
	void LookAtDefaultRotation();

	ASkarnTankController* GetTankController() const { return TankController.Get(); }

private:
	// The machine's parts a request of ControlScheme drives, in order: body, left light, right
	// light, right gun, left gun. Guns of a side the controller holds and destroyed guns are left
	// out; with bSideLights the lights of a held side too.
	TArray<ULookAtComponent*> AddressedParts(const ASkarnTank& Tank, EGameplaySystemControlScheme ControlScheme, bool bSideLights) const;
	ASkarnTank* GetTank() const;

	TWeakObjectPtr<ASkarnTankController> TankController;
};
