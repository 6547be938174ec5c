#pragma once

// APlasmaDroneController: the controller of the drone with two plasma guns ("WeaponComponent" and
// "WeaponComponentL"): each fire request switches to the other gun.

#include "CoreMinimal.h"
#include "Enemies/Drones/DroneController.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "PlasmaDroneController.generated.h"

class UWeaponComponent;

UCLASS(Blueprintable)
class APlasmaDroneController : public ADroneController
{
	GENERATED_BODY()

public:
	APlasmaDroneController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Only requests for the main gun count, and not while it is drawn or put away.
	void StartFire(UAIWeaponComponent* WeaponComponent) override;

	// 0: the main gun fires next, 1: the left one.
	int32 GetNextGun() const { return NextGun; }

protected:
	void OnPossess(APawn* InPawn) override;

private:
	TWeakObjectPtr<UWeaponComponent> MainGun;
	TWeakObjectPtr<UWeaponComponent> LeftGun;
	int32 NextGun = 1;
};
