#pragma once

// What the twin-weapon tests put in the world: a four-armed character whose holders start with
// machine guns and rocket launchers in turn (so the sets are not neighbours in component order),
// and rifles whose trigger fires one round per pull and notes its time.

#include "CoreMinimal.h"
#include "GameFramework/Character.h"
#include "UObject/Object.h"
#include "Weapons/Firearms/Rifle.h"
#include "Weapons/WeaponContainer.h"

#include "WeaponSyncTestTypes.generated.h"

class UPawnInteractionComponent;
class UWeaponComponent;
class UFPPWeaponsSyncComponent;

// One round per trigger pull while the clip holds one; every round is noted with the world time.
UCLASS()
class ASyncTestRifle : public ARifle
{
	GENERATED_BODY()

public:
	ASyncTestRifle(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	FRifleParameters& GetWeaponConfig() override { return Config; }
	const FRifleParameters& GetWeaponConfig() const override { return Config; }
	void StartShooting_Implementation() override;
	void StopShooting_Implementation(bool bImmediately) override;
	void Shoot() override;

	FRifleParameters Config;
	TArray<double> ShotTimes;
};

// 600 rounds a minute, clips of 10, reloads.
UCLASS()
class ASyncTestMachineGun : public ASyncTestRifle
{
	GENERATED_BODY()

public:
	ASyncTestMachineGun(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// Heats up instead of reloading.
UCLASS()
class ASyncTestRocketLauncher : public ASyncTestRifle
{
	GENERATED_BODY()

public:
	ASyncTestRocketLauncher(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// Holders in component order: machine gun, rocket launcher, machine gun, rocket launcher; then
// the sync component. The interaction component lets the holders aim.
UCLASS()
class ASyncTestRobot : public ACharacter
{
	GENERATED_BODY()

public:
	ASyncTestRobot(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TArray<TObjectPtr<UWeaponComponent>> Holders;

	UPROPERTY()
	TObjectPtr<UPawnInteractionComponent> Interaction;

	UPROPERTY()
	TObjectPtr<UFPPWeaponsSyncComponent> Sync;

protected:
	ASyncTestRobot(const FObjectInitializer& ObjectInitializer, UClass* HolderClass);
};

// The same arms as the player's weapon holders.
UCLASS()
class ASyncTestPlayerRobot : public ASyncTestRobot
{
	GENERATED_BODY()

public:
	ASyncTestPlayerRobot(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

struct FSyncEventCounts
{
	int32 Changed = 0;
	int32 SwitchCompleted = 0;
	int32 ReloadStarted = 0;
	int32 ReloadFinished = 0;
	int32 Shots = 0;
};

// Counts the sync component's events.
UCLASS()
class USyncEventCounter : public UObject
{
	GENERATED_BODY()

public:
	void Listen(UFPPWeaponsSyncComponent* Sync);

	UFUNCTION()
	void OnChanged(const FWeaponContainer& NewWeapons);
	UFUNCTION()
	void OnSwitchCompleted() { ++Events.SwitchCompleted; }
	UFUNCTION()
	void OnReloadStarted() { ++Events.ReloadStarted; }
	UFUNCTION()
	void OnReloadFinished() { ++Events.ReloadFinished; }
	UFUNCTION()
	void OnShot() { ++Events.Shots; }

	FSyncEventCounts Events;
	UClass* LastClass = nullptr;
};
