#pragma once

// ASkarnTank: the tracked heavy machine. It carries two plasma guns, each held by its own AI weapon
// component and aimed by its own look-at component; the tank guns' barrels are named after the
// socket the gun is configured with. Its tuning record's rocket salvos go to its rockets component. Still partial:
// tracks, lights and damage areas come with the machine's own behaviour.
// Its turret is the body look-at component.

#include "CoreMinimal.h"
#include "Characters/AICharacter.h"
#include "Enemies/SkarnTankProperties.h"

#include "SkarnTank.generated.h"

class AWeapon;
class UAIWeaponComponent;
class ULookAtComponent;
class URocketsShootingComponent;
class UWeaponComponent;

UCLASS(Blueprintable)
class ASkarnTank : public AAICharacter
{
	GENERATED_BODY()

public:
	ASkarnTank(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Tank")
	TObjectPtr<UAIWeaponComponent> LeftWeaponComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Tank")
	TObjectPtr<UAIWeaponComponent> RightWeaponComponent;

	// The turret on the body; the guns' look-ats aim from it.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Tank")
	TObjectPtr<ULookAtComponent> BodyLookAtComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Tank")
	TObjectPtr<ULookAtComponent> LGunLookAtComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Tank")
	TObjectPtr<ULookAtComponent> RGunLookAtComponent;

	// The look-at component that aims the left (else the right) gun.
	ULookAtComponent* GetGunLookAtComponent(bool bLeftGun) const { return bLeftGun ? LGunLookAtComponent : RGunLookAtComponent; }

	// The machine's tuning record; its rocket salvos go to the rockets component.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Tank")
	FSkarnTankProperties SkarnTankParams;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Tank")
	TObjectPtr<URocketsShootingComponent> RocketsShootingComponent;

	// The weapon component the rockets fire from.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Tank")
	TObjectPtr<UWeaponComponent> RocketsWeaponComponent;

	void PostInitializeComponents() override;

protected:
	// A gun drawn by either weapon component learns the base name of its two barrels' sockets.
	UFUNCTION()
	void OnGunEquipped(UWeaponComponent* WeaponComponent, AWeapon* Weapon);
};
