#pragma once

// UFPPWeaponComponent: the player's weapon holder. Besides holding weapons it carries the aim-assist
// tuning that the player controller hands to the camera modifiers, and counts the requests that
// want the weapon out of sight.

#include "CoreMinimal.h"
#include "Characters/Components/WeaponComponent.h"
#include "Weapons/AimAssistSettings.h"

#include "FPPWeaponComponent.generated.h"

class UParticleSystemComponent;

DECLARE_MULTICAST_DELEGATE(FOnFPPShootAnimEnded);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnFPPWeaponEvent, bool, bState);

UCLASS(Blueprintable, ClassGroup = "Weapons", meta = (BlueprintSpawnableComponent))
class UFPPWeaponComponent : public UWeaponComponent
{
	GENERATED_BODY()

public:
	UFPPWeaponComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AimAssist")
	float PanWalkingAimAssistScale = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AimAssist")
	float PanActivationTreshold = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AimAssist")
	FAimAssistSettings MegnetismSettings;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AimAssist")
	float MagnetismUnaimedMultiplier = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AimAssist")
	float MaxMagnetismSlowdown = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AimAssist")
	float MaxMagnetismAcceleration = 0.0f;

	// Targets nearer than this get no aim assist.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AimAssist")
	float MinSlowDownDistance = 0.0f;

	UPROPERTY(BlueprintReadWrite, Category = "Weapon")
	bool bStaringAtFriendly = false;

	// Broadcast when a shoot animation of the held weapon ends.
	FOnFPPShootAnimEnded OnShootAnimEnded;

	// Counted: true adds a request to keep the weapon hidden, false takes one back. The weapon is
	// hidden while any request stands.
	UFUNCTION(BlueprintCallable, Category = "Weapon")
	void SetWeaponHidden(bool bHide);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Weapon")
	bool IsWeaponHidden() const { return WeaponHiddenRequests > 0; }

	int32 GetWeaponHiddenRequestCount() const { return WeaponHiddenRequests; }

	// ---- Scripted disarm and the player context ----

	// Disarming holds AlternativeWeapon, ending it holds Weapon again; listeners hear the new state.
	UFUNCTION(BlueprintCallable, Category = "Weapon")
	void DisarmPlayer(bool bDisarm, AWeapon* Weapon, AWeapon* AlternativeWeapon);

	UPROPERTY(BlueprintAssignable, Category = "Weapon")
	FOnFPPWeaponEvent OnPlayerDisarm;

	// Melee attacks are refused while the player context has them switched off.
	bool bMeleeEnabled = true;

	// The player's weapon switching consults both: allowed, and not in the middle of a change.
	UFUNCTION(BlueprintCallable, Category = "Weapon")
	void SetWeaponCanBeChanged(bool bInCanChangeWeapon) { bCanChangeWeapon = bInCanChangeWeapon; }
	bool bCanChangeWeapon = true;
	bool bWeaponChanging = false;

	// The grenade trajectory preview; it runs only while a throw is aimed.
	void SetTrajectoryParticleComponent(UParticleSystemComponent* Component);
	UParticleSystemComponent* GetTrajectoryParticleComponent() const { return TrajectoryParticleComponent; }

private:
	int32 WeaponHiddenRequests = 0;
	UParticleSystemComponent* TrajectoryParticleComponent = nullptr;
};
