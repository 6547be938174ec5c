#pragma once

// UFPPWeaponsSyncComponent: makes the weapon holders of one playable character act as one weapon.
// The holders are grouped into sets by the weapon class they start with; one set is shown at a
// time, its weapons fire together or in turns, aim together, reload together on a timer with a
// sound, and the first weapon's critical overheat is republished as the set's reload. The heavy
// robot's input calls it instead of the individual holders.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Engine/TimerHandle.h"
#include "Templates/SubclassOf.h"
#include "UObject/SoftObjectPtr.h"
#include "Weapons/WeaponContainer.h"
#include "Weapons/WeaponSyncMode.h"
#include "Weapons/WeaponSyncParams.h"

#include "FPPWeaponsSyncComponent.generated.h"

class AController;
class FTimerManager;
class APawn;
class ARifle;
class AWeapon;
class USoundBase;
class UWeaponComponent;
struct FCharacterBaseAnimSet;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnCurrentSyncWeaponsChanged, const FWeaponContainer&, NewWeapons);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnSyncWeaponsSwitchCompleted);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnCurrentWeaponsReloadStarted);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnCurrentWeaponsReloadFinished);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnCurrentWeaponShotTaken);

UCLASS(Blueprintable, ClassGroup = "Weapons", meta = (BlueprintSpawnableComponent))
class UFPPWeaponsSyncComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UFPPWeaponsSyncComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	// ---- Queries on the current set (none while the index is outside the sets) ----

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "WeaponSync")
	FWeaponContainer GetCurrentWeapons() const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "WeaponSync")
	AWeapon* GetFirstCurrentWeapon() const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "WeaponSync")
	float GetCurrentAimFoV() const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "WeaponSync")
	float GetCurrentOverheatMean() const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "WeaponSync")
	int32 GetTotalCurrentAmmo() const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "WeaponSync")
	bool AreCurrentWeaponsAbleToOverheat() const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "WeaponSync")
	bool IsAnyWeaponOverheated() const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "WeaponSync")
	bool IsReloadingOrOverheating() const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "WeaponSync")
	bool IsShooting() const;

	// ---- What the character's input calls ----

	void SelectWeaponSet(int32 Index);
	void SelectNextWeaponSet();
	void SelectPreviousWeaponSet();
	void ShootInputPressed();
	void StartShooting();
	void StopShooting();
	void SetIsAiming(bool bAiming);
	void ReloadCurrentWeapons();
	// The base animation set of the first current weapon; null without one.
	const FCharacterBaseAnimSet* GetWeaponAnimSet() const;

	int32 GetCurrentWeaponSetIndex() const { return CurrentWeaponSetIndex; }
	const TArray<FWeaponContainer>& GetWeaponSets() const { return WeaponSets; }
	// 0 idle, 1 shooting, 2 switching sets.
	uint8 GetShootingState() const { return ShootingState; }

	// ---- Handlers ----

	UFUNCTION()
	void OnControllerAssigned(APawn* Pawn, AController* OldController, AController* NewController);

	UFUNCTION()
	void OnRifleShotTaken();

	UFUNCTION()
	void TryAutoReload();

	UFUNCTION()
	void OnFirstWeaponCriticalOverheatReached(ARifle* Rifle);

	UFUNCTION()
	void OnFirstWeaponCriticalOverheatFinished(ARifle* Rifle);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "WeaponSync")
	EWeaponSyncMode WeaponSyncMode = EWeaponSyncMode::Alternate;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "WeaponSync")
	TMap<TSubclassOf<AWeapon>, FWeaponSyncParams> WeaponSyncParams;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "WeaponSync")
	TSoftObjectPtr<USoundBase> AimOnSound;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "WeaponSync")
	TSoftObjectPtr<USoundBase> AimOffSound;

	UPROPERTY(BlueprintAssignable, Category = "WeaponSync")
	FOnCurrentSyncWeaponsChanged OnCurrentSyncWeaponsChanged;

	UPROPERTY(BlueprintAssignable, Category = "WeaponSync")
	FOnSyncWeaponsSwitchCompleted OnSyncWeaponsSwitchCompleted;

	UPROPERTY(BlueprintAssignable, Category = "WeaponSync")
	FOnCurrentWeaponsReloadStarted OnCurrentWeaponsReloadStarted;

	UPROPERTY(BlueprintAssignable, Category = "WeaponSync")
	FOnCurrentWeaponsReloadFinished OnCurrentWeaponsReloadFinished;

	UPROPERTY(BlueprintAssignable, Category = "WeaponSync")
	FOnCurrentWeaponShotTaken OnCurrentWeaponShotTaken;

private:
	// The set at Index, when there is one.
	FWeaponContainer* GetCurrentSet();
	const FWeaponContainer* GetCurrentSet() const;
	FTimerManager* GetTimerManager() const;

	void StartAlternateShooting();
	void AlternateStep();
	void OnSwitchTimerElapsed();
	void CompleteSwitch();
	void OnReloadTimerElapsed(int32 SetIndex);
	void PlaySound2D(const TSoftObjectPtr<USoundBase>& Sound) const;

	int32 CurrentWeaponSetIndex = -1;
	TArray<FWeaponContainer> WeaponSets;
	uint8 ShootingState = 0;
	bool bShootInputHeld = false;
	bool bIsAiming = false;
	FTimerHandle AlternateCooldownTimer;
	FTimerHandle AlternateFireTimer;
	FTimerHandle SwitchTimer;
};
