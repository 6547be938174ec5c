#pragma once

// ASkarnTank: the tracked heavy machine. It carries two plasma guns, each held by its own AI weapon
// component and aimed by its own look-at component; the tank guns' barrels are named after the
// socket the gun is configured with. Its tuning record's rocket salvos go to its rockets component. Still partial:
// lights and damage areas come with the machine's own behaviour.
// Its turret is the body look-at component.

#include "CoreMinimal.h"
#include "Characters/AICharacter.h"
#include "Enemies/SkarnTankProperties.h"

#include "SkarnTank.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnSkarnTankOverloaded);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnSkarnTankOverloadFinished);

class AWeapon;
class UAIWeaponComponent;
class ULookAtComponent;
class UMySensingComponent;
class UPivotComponent;
class URadialDamageAreaComponent;
class USkarnTankHealthComponent;
class UTankTrackPlacementComponent;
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

	// Keeps the body and tracks on the ground, from the pivots below.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Tank")
	TObjectPtr<UTankTrackPlacementComponent> TrackPlacementComponent;

	// Body pivots the tilt is traced from, and one pivot per track; all hang from the mesh.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Tank")
	TObjectPtr<UPivotComponent> TracePivotFront;
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Tank")
	TObjectPtr<UPivotComponent> TracePivotBack;
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Tank")
	TObjectPtr<UPivotComponent> TracePivotLeft;
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Tank")
	TObjectPtr<UPivotComponent> TracePivotRight;
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Tank")
	TObjectPtr<UPivotComponent> TracePivotFrontLeft;
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Tank")
	TObjectPtr<UPivotComponent> TracePivotFrontRight;
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Tank")
	TObjectPtr<UPivotComponent> TracePivotBackLeft;
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Tank")
	TObjectPtr<UPivotComponent> TracePivotBackRight;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Tank")
	TObjectPtr<USkarnTankHealthComponent> HealthComponent;

	// The two searchlights and the head, each turned by its own look-at.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Tank")
	TObjectPtr<ULookAtComponent> LLightLookAtComponent;
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Tank")
	TObjectPtr<ULookAtComponent> RLightLookAtComponent;
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Tank")
	TObjectPtr<ULookAtComponent> HeadLookAtComponent;

	// The machine sees with its searchlights.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Tank")
	TObjectPtr<UMySensingComponent> LLightSensingComponent;
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Tank")
	TObjectPtr<UMySensingComponent> RLightSensingComponent;

	// A heavy hit on the head freezes the machine for a while.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Tank")
	TObjectPtr<URadialDamageAreaComponent> HeadDamageArea;

	UPROPERTY(BlueprintReadWrite, Category = "Tank")
	bool bLeftFrontTrackDestroyed = false;
	UPROPERTY(BlueprintReadWrite, Category = "Tank")
	bool bLeftBackTrackDestroyed = false;
	UPROPERTY(BlueprintReadWrite, Category = "Tank")
	bool bRightFrontTrackDestroyed = false;
	UPROPERTY(BlueprintReadWrite, Category = "Tank")
	bool bRightBackTrackDestroyed = false;
	UPROPERTY(BlueprintReadWrite, Category = "Tank")
	bool bRightGunDestroyed = false;
	UPROPERTY(BlueprintReadWrite, Category = "Tank")
	bool bLeftGunDestroyed = false;
	// The searchlights play their own patrol animation instead of following the look-ats.
	UPROPERTY(BlueprintReadWrite, Category = "Tank")
	bool bForcedLightAnim = false;

	UPROPERTY(BlueprintAssignable, Category = "Tank")
	FOnSkarnTankOverloaded OnTankOverloaded;
	UPROPERTY(BlueprintAssignable, Category = "Tank")
	FOnSkarnTankOverloadFinished OnTankOverloadFinished;

	bool HasDestroyedTrack() const
	{
		return bLeftFrontTrackDestroyed || bLeftBackTrackDestroyed || bRightFrontTrackDestroyed || bRightBackTrackDestroyed;
	}

	// The searchlights on (switched on) or off (switched off).
	void TurnOnLights();
	void TurnOffLights();

	void PostInitializeComponents() override;

protected:
	// A gun drawn by either weapon component learns the base name of its two barrels' sockets.
	UFUNCTION()
	void OnGunEquipped(UWeaponComponent* WeaponComponent, AWeapon* Weapon);
};
