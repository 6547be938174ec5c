#pragma once

// FIdleLookAtData: the AI controller's one record of forced look-at and scripted ("fake")
// shooting. Scripts and behaviour-tree tasks make an AI look at or fire at something that is not
// its combat target: a place or an actor for a while, along its aim with a fixed gun offset, or a
// counted number of precise shots per weapon component. While a request runs, the pawn's weapons
// and their look-ats are under script control; what they had before is saved per weapon component
// and put back when the request ends. The trigger itself is pulled by the weapon's users (tree
// services, dev actors); this record gives them targets, budgets, timers and the settings.

#include "CoreMinimal.h"
#include "Characters/Components/AI/RotationInPlaceBehavior.h"
#include "Characters/Components/GameplaySystemControlScheme.h"
#include "Containers/Map.h"
#include "Delegates/Delegate.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "Weapons/Firearms/RifleParameters.h"

class AActor;
class APawn;
class UWeaponComponent;

DECLARE_MULTICAST_DELEGATE(FOnIdleLookAtDataCleared);
DECLARE_MULTICAST_DELEGATE_OneParam(FOnFakeShootingActive, bool /*bActive*/);

// What the record aims at.
namespace EIdleLookAtAimMode
{
enum Type : int32
{
	Target = 0,
	WorldLocation = 1,
	PawnSpaceLocation = 2,
	None = 3,
};
}

// Which request runs.
namespace EIdleLookAtRequestState
{
enum Type : int32
{
	FakeShooting = 0,
	ForcedLookAt = 1,
	Cleared = 2,
};
}

// Precise shots of one weapon component at an actor.
struct FPreciseFakeShootEntry
{
	TWeakObjectPtr<AActor> Target;
	TWeakObjectPtr<UWeaponComponent> WeaponComponent;
	int32 ShotsLeft = 0;
	float DelayBetweenShots = 0.f;
	bool bPerfectAim = false;
	// Seconds until the next shot may go; -1 = none.
	float ShotTimer = -1.f;
	// What the first request for this component found, put back when the entry ends.
	bool bSavedPerfectAim = false;
	EGameplaySystemControlScheme SavedWeaponControlScheme = EGameplaySystemControlScheme::NotDefined;
	EGameplaySystemControlScheme SavedLookAtControlScheme = EGameplaySystemControlScheme::NotDefined;
};

// A weapon component's settings before a timed request took it.
struct FFakeShootSavedWeaponSettings
{
	EShootingType ShootingType = EShootingType::VE_NotDefined;
	EGameplaySystemControlScheme WeaponControlScheme = EGameplaySystemControlScheme::NotDefined;
	EGameplaySystemControlScheme LookAtControlScheme = EGameplaySystemControlScheme::NotDefined;
	ERotationInPlaceBehavior RotationInPlaceBehavior = ERotationInPlaceBehavior::Default;
};

struct FIdleLookAtData
{
	FOnIdleLookAtDataCleared OnCleared;
	FOnFakeShootingActive OnShootingActive;

	TWeakObjectPtr<APawn> ControlledPawn;
	TWeakObjectPtr<AActor> Target;
	FVector Location = FVector::ZeroVector;
	// Seconds; -1 = unlimited.
	float TimeLeft = 0.f;
	int32 AimMode = EIdleLookAtAimMode::None;
	int32 RequestState = EIdleLookAtRequestState::Cleared;
	bool bGunOffsetMode = false;
	bool bWaitForLookAt = true;
	bool bPreciseShootingPaused = false;
	bool bPointsOfInterestActive = false;
	// The weapons' look-ats were turned to the gun offset by the idle look-at service.
	bool bGunOffsetAimed = false;
	int32 CurrentPointOfInterest = 0;
	FRotator GunOffset = FRotator::ZeroRotator;
	TArray<FPreciseFakeShootEntry> PreciseEntries;
	TArray<int32> PendingRemovals;
	TMap<TWeakObjectPtr<UWeaponComponent>, FFakeShootSavedWeaponSettings> SavedWeaponSettings;

	// ---- Requests ----

	void SetLookAtLocation(const FVector& InLocation, float Time);
	void SetLookAtTarget(AActor* InTarget, float Time);
	// WeaponComponent none = every weapon component of the pawn; VE_NotDefined keeps each rifle's
	// own shooting type.
	void SetFakeShootLocation(const FVector& InLocation, bool bLocalSpace, float Time, UWeaponComponent* WeaponComponent, EShootingType ShootingType);
	void SetFakeShootTarget(AActor* InTarget, float Time, UWeaponComponent* WeaponComponent, EShootingType ShootingType);
	void SetFakeShootWithGunOffset(const FRotator& InGunOffset, float Time, UWeaponComponent* WeaponComponent, bool bInWaitForLookAt,
		EShootingType ShootingType);
	void SetPreciseFakeShootTarget(AActor* InTarget, bool bPerfectAim, int32 Shots, float DelayBetweenShots, UWeaponComponent* WeaponComponent);
	void StopFakeShooting(bool bResetLookAt);
	// With a weapon component only its entry ends (it stays listed until removed); with none every
	// entry ends and the list is emptied.
	void StopPreciseShooting(UWeaponComponent* WeaponComponent, bool bResetLookAt);
	void ClearIdleLookAtData();

	// ---- Queries and per-shot bookkeeping ----

	// A fake-shooting request, gun-offset mode or a precise entry runs.
	bool IsActive() const;
	FVector GetFakeShootLocation() const;
	// A precise entry aims at Actor with a living weapon component; OutLocation is where.
	bool IsShootingAtTarget(const AActor* Actor, FVector& OutLocation) const;
	// The target of WeaponComponent's entry; else the first entry whose component is gone (any
	// entry for none).
	AActor* GetShootTarget(const UWeaponComponent* WeaponComponent) const;
	// Where WeaponComponent's precise entry aims, when it has one with a living target.
	bool GetPreciseFakeShootLocation(const UWeaponComponent* WeaponComponent, FVector& OutLocation) const;
	const FPreciseFakeShootEntry* FindPreciseEntry(const UWeaponComponent* WeaponComponent) const;
	void SetShootingPaused(bool bPaused);
	void ShotFired(UWeaponComponent* WeaponComponent);
	// Returns the previous value; switching off starts the points over.
	bool SetPointsOfInterestActive(bool bActive);

	void Tick(float DeltaSeconds);

private:
	TArray<UWeaponComponent*> GetWeaponComponents(UWeaponComponent* Only) const;
	void PrepareWeapons(EShootingType ShootingType, UWeaponComponent* Only, bool bDefaultRotationInPlace);
	void RestoreAllWeapons();
	void AddPreciseEntry(UWeaponComponent* WeaponComponent, AActor* InTarget, bool bPerfectAim, int32 Shots, float DelayBetweenShots);
	void EndPreciseEntry(const FPreciseFakeShootEntry& Entry, bool bResetLookAt);
	void EndAllPreciseEntries(bool bResetLookAt);
};
