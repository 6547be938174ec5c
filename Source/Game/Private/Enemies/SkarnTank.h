#pragma once

// ASkarnTank: the tracked heavy machine. It carries two plasma guns, each held by its own AI weapon
// component and aimed by its own look-at component; the tank guns' barrels are named after the
// socket the gun is configured with. Still partial: tracks, lights, rockets and damage areas come
// with the machine's own behaviour.
// Its turret is the body look-at component.

#include "CoreMinimal.h"
#include "Characters/AICharacter.h"

#include "SkarnTank.generated.h"

class AWeapon;
class UAIWeaponComponent;
class ULookAtComponent;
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

	void PostInitializeComponents() override;

protected:
	// A gun drawn by either weapon component learns the base name of its two barrels' sockets.
	UFUNCTION()
	void OnGunEquipped(UWeaponComponent* WeaponComponent, AWeapon* Weapon);
};
