/*
 * Keeps one pawn's scripted aiming and pretend shooting. A timed request looks or fires at a
 * target or a location, or fires with a gun offset; beside it stands a list of precise entries
 * that count shots per weapon. Shooting requests save the control schemes of the weapons and their
 * look-at components and switch them to scripts. The timed request keeps its saves in
 * SavedWeaponSettings, while a precise entry carries its own. Tick ends the timed request, removes
 * the entries that ShotFired has queued and runs the shot timers down.
 */
#include "AI/IdleLookAtData.h"

#include "AI/BaseAIController.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "AI/PawnFunctionLibrary.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/Pawn.h"
#include "Weapons/Firearms/Rifle.h"
#include "Weapons/Weapon.h"

namespace IdleLookAtDataPrivate
{
// Null when there is no component, no current weapon or a weapon that is not a rifle, so callers
// need just one check.
ARifle* CurrentRifle(const UWeaponComponent* WeaponComponent)
{
	return WeaponComponent ? Cast<ARifle>(WeaponComponent->GetCurrentWeapon()) : nullptr;
}

// A precise entry's weapon goes back to its own aim and stops its scripted fire.
void ReleasePreciseWeapon(UWeaponComponent& WeaponComponent, bool bSavedPerfectAim)
{
	if (AWeapon* Weapon = WeaponComponent.GetCurrentWeapon())
	{
		Weapon->bHasPerfectAim = bSavedPerfectAim;
	}
	if (ARifle* Rifle = CurrentRifle(&WeaponComponent))
	{
		Rifle->StopMuzzleEffects();
		Rifle->PrepareFakeShooting(false);
	}
}
}

// Null for Only means every weapon component of the pawn. Without a pawn the list is empty and the
// callers' loops do nothing.
TArray<UWeaponComponent*> FIdleLookAtData::GetWeaponComponents(UWeaponComponent* Only) const
{
	TArray<UWeaponComponent*> Result;
	if (Only)
	{
		Result.Add(Only);
	}
	else if (const APawn* Pawn = ControlledPawn.Get())
	{
		Pawn->GetComponents<UWeaponComponent>(Result);
	}
	return Result;
}

// A forced look-at alone does not count. Gun offset mode is asked separately because it leaves
// RequestState as it was.
bool FIdleLookAtData::IsActive() const
{
	return RequestState == EIdleLookAtRequestState::FakeShooting || bGunOffsetMode || PreciseEntries.Num() > 0;
}

// ---- Weapon settings ----

void FIdleLookAtData::PrepareWeapons(EShootingType ShootingType, UWeaponComponent* Only, bool bDefaultRotationInPlace)
{
	for (UWeaponComponent* WeaponComponent : GetWeaponComponents(Only))
	{
		// The old values are read before the first write below; read later, they would be the
		// request's own settings.
		FFakeShootSavedWeaponSettings Saved;
		Saved.WeaponControlScheme = WeaponComponent->WeaponControlScheme;
		ULookAtComponent* LookAt = WeaponComponent->GetAssociatedLookAtComponent();
		if (LookAt)
		{
			Saved.LookAtControlScheme = LookAt->LookAtControlScheme;
			Saved.RotationInPlaceBehavior = LookAt->RotationInPlaceBehavior;
		}
		// VE_NotDefined leaves the rifle's shooting type alone: Rifle stays null, so the type is
		// neither read nor overwritten.
		ARifle* Rifle = ShootingType != EShootingType::VE_NotDefined ? IdleLookAtDataPrivate::CurrentRifle(WeaponComponent) : nullptr;
		if (Rifle)
		{
			Saved.ShootingType = Rifle->GetWeaponConfig().ShootingTypeEnum;
		}

		WeaponComponent->WeaponControlScheme = EGameplaySystemControlScheme::Scripts;
		if (LookAt)
		{
			LookAt->LookAtControlScheme = EGameplaySystemControlScheme::Scripts;
			LookAt->RotationInPlaceBehavior = bDefaultRotationInPlace ? ERotationInPlaceBehavior::Default : ERotationInPlaceBehavior::OffsetOnly;
		}
		if (Rifle)
		{
			Rifle->GetWeaponConfig().ShootingTypeEnum = ShootingType;
		}
		SavedWeaponSettings.Add(WeaponComponent, Saved);
	}
}

// Writes back what PrepareWeapons saved and stops weapons that are still shooting. With nothing
// saved it does nothing, so it may be called whether or not a request prepared weapons.
void FIdleLookAtData::RestoreAllWeapons()
{
	// Emptied first: stopping a weapon may reach scripts that ask the record again.
	TMap<TWeakObjectPtr<UWeaponComponent>, FFakeShootSavedWeaponSettings> Saved = MoveTemp(SavedWeaponSettings);
	SavedWeaponSettings.Reset();
	for (const TPair<TWeakObjectPtr<UWeaponComponent>, FFakeShootSavedWeaponSettings>& Pair : Saved)
	{
		UWeaponComponent* WeaponComponent = Pair.Key.Get();
		// The map holds its keys weakly, so a component destroyed during the request is passed
		// over.
		if (!WeaponComponent)
		{
			continue;
		}
		const FFakeShootSavedWeaponSettings& Settings = Pair.Value;
		WeaponComponent->WeaponControlScheme = Settings.WeaponControlScheme;
		if (ULookAtComponent* LookAt = WeaponComponent->GetAssociatedLookAtComponent())
		{
			LookAt->LookAtControlScheme = Settings.LookAtControlScheme;
			LookAt->RotationInPlaceBehavior = Settings.RotationInPlaceBehavior;
		}
		if (ARifle* Rifle = IdleLookAtDataPrivate::CurrentRifle(WeaponComponent); Rifle && Settings.ShootingType != EShootingType::VE_NotDefined)
		{
			Rifle->GetWeaponConfig().ShootingTypeEnum = Settings.ShootingType;
		}
		if (WeaponComponent->IsShooting())
		{
			WeaponComponent->StopShooting(false);
		}
	}
}

// ---- Requests ----

void FIdleLookAtData::SetLookAtLocation(const FVector& InLocation, float Time)
{
	// Fake shooting wins over a plain look-at: the new request is dropped whole, and the running
	// one keeps its aim and its time.
	if (RequestState == EIdleLookAtRequestState::FakeShooting)
	{
		return;
	}
	AimMode = EIdleLookAtAimMode::WorldLocation;
	Location = InLocation;
	RequestState = EIdleLookAtRequestState::ForcedLookAt;
	TimeLeft = Time;
	if (UCharacterMovementComponent* Movement = GetComponentByNameOrClass<UCharacterMovementComponent>(ControlledPawn.Get());
		Movement && Movement->MovementMode == MOVE_None)
	{
		// A pawn standing without movement would never turn to look.
		Movement->SetMovementMode(Movement->DefaultLandMovementMode, 0);
	}
}

// Works like SetLookAtLocation, but the target is held weakly and its position is worked out at
// each query, so the aim follows a moving actor.
void FIdleLookAtData::SetLookAtTarget(AActor* InTarget, float Time)
{
	if (RequestState == EIdleLookAtRequestState::FakeShooting)
	{
		return;
	}
	AimMode = EIdleLookAtAimMode::Target;
	Target = InTarget;
	RequestState = EIdleLookAtRequestState::ForcedLookAt;
	TimeLeft = Time;
	if (UCharacterMovementComponent* Movement = GetComponentByNameOrClass<UCharacterMovementComponent>(ControlledPawn.Get());
		Movement && Movement->MovementMode == MOVE_None)
	{
		Movement->SetMovementMode(Movement->DefaultLandMovementMode, 0);
	}
}

void FIdleLookAtData::SetFakeShootLocation(const FVector& InLocation, bool bLocalSpace, float Time, UWeaponComponent* WeaponComponent,
	EShootingType ShootingType)
{
	// Read before anything changes, since the writes below make IsActive true. A request that
	// replaces another shooting one therefore sends no second OnShootingActive(true).
	const bool bWasActive = IsActive();
	// A pawn-space location is stored as given and converted by GetFakeShootLocation at each
	// query, so the aim point moves and turns with the pawn.
	AimMode = bLocalSpace ? EIdleLookAtAimMode::PawnSpaceLocation : EIdleLookAtAimMode::WorldLocation;
	Location = InLocation;
	RequestState = EIdleLookAtRequestState::FakeShooting;
	TimeLeft = Time;
	PrepareWeapons(ShootingType, WeaponComponent, true);
	EndAllPreciseEntries(false);
	if (!bWasActive)
	{
		OnShootingActive.Broadcast(true);
	}
}

void FIdleLookAtData::SetFakeShootTarget(AActor* InTarget, float Time, UWeaponComponent* WeaponComponent, EShootingType ShootingType)
{
	const bool bWasActive = IsActive();
	AimMode = EIdleLookAtAimMode::Target;
	Target = InTarget;
	RequestState = EIdleLookAtRequestState::FakeShooting;
	TimeLeft = Time;
	PrepareWeapons(ShootingType, WeaponComponent, true);
	EndAllPreciseEntries(false);
	if (!bWasActive)
	{
		OnShootingActive.Broadcast(true);
	}
}

// Leaves RequestState and AimMode alone, so an earlier look-at request stays in place beside the
// offset. TimeLeft is shared: whichever request is made last sets the time for both.
void FIdleLookAtData::SetFakeShootWithGunOffset(const FRotator& InGunOffset, float Time, UWeaponComponent* WeaponComponent, bool bInWaitForLookAt,
	EShootingType ShootingType)
{
	const bool bWasActive = IsActive();
	GunOffset = InGunOffset;
	bGunOffsetMode = true;
	TimeLeft = Time;
	bWaitForLookAt = bInWaitForLookAt;
	PrepareWeapons(ShootingType, WeaponComponent, false);
	if (!bWasActive)
	{
		OnShootingActive.Broadcast(true);
	}
}

void FIdleLookAtData::SetPreciseFakeShootTarget(AActor* InTarget, bool bPerfectAim, int32 Shots, float DelayBetweenShots, UWeaponComponent* WeaponComponent)
{
	// Taken before the clearing below, so going from timed fake shooting to precise shooting does
	// not announce a new start.
	const bool bWasActive = IsActive();
	// Cleared first, so a running timed request has put its weapons back before the entries save
	// them: ending the entries then restores the weapons' own schemes.
	if (RequestState != EIdleLookAtRequestState::Cleared)
	{
		ClearIdleLookAtData();
	}
	// With perfect aim, a null component is spread out into one entry per weapon component.
	// Without it, a single entry with no component is added, which GetShootTarget offers to
	// weapons that have no usable entry of their own.
	if (!WeaponComponent && bPerfectAim)
	{
		for (UWeaponComponent* Each : GetWeaponComponents(nullptr))
		{
			AddPreciseEntry(Each, InTarget, bPerfectAim, Shots, DelayBetweenShots);
		}
	}
	else
	{
		AddPreciseEntry(WeaponComponent, InTarget, bPerfectAim, Shots, DelayBetweenShots);
	}
	if (!bWasActive)
	{
		OnShootingActive.Broadcast(true);
	}
}

void FIdleLookAtData::AddPreciseEntry(UWeaponComponent* WeaponComponent, AActor* InTarget, bool bPerfectAim, int32 Shots, float DelayBetweenShots)
{
	FPreciseFakeShootEntry Entry;
	Entry.Target = InTarget;
	Entry.WeaponComponent = WeaponComponent;
	Entry.ShotsLeft = Shots;
	Entry.DelayBetweenShots = DelayBetweenShots;
	Entry.bPerfectAim = bPerfectAim;
	if (WeaponComponent)
	{
		Entry.SavedWeaponControlScheme = WeaponComponent->WeaponControlScheme;
		WeaponComponent->WeaponControlScheme = EGameplaySystemControlScheme::Scripts;
		if (ULookAtComponent* LookAt = WeaponComponent->GetAssociatedLookAtComponent())
		{
			Entry.SavedLookAtControlScheme = LookAt->LookAtControlScheme;
			LookAt->LookAtControlScheme = EGameplaySystemControlScheme::Scripts;
		}
		if (AWeapon* Weapon = WeaponComponent->GetCurrentWeapon())
		{
			Entry.bSavedPerfectAim = Weapon->bHasPerfectAim;
			Weapon->bHasPerfectAim = bPerfectAim;
		}
		const ARifle* Rifle = IdleLookAtDataPrivate::CurrentRifle(WeaponComponent);
		const float WarmUp = Rifle ? Rifle->GetWeaponConfig().WarmUpTime : 0.f;
		// A WarmUpTime of 0.8 starts the timer at 0.8, which Tick counts down. Without warm-up it
		// is -1, which Tick leaves alone.
		Entry.ShotTimer = WarmUp > 0.f ? WarmUp : -1.f;
	}
	// Keeps one entry per component: a second request for the same weapon replaces the first
	// instead of standing beside it.
	FPreciseFakeShootEntry* Existing = PreciseEntries.FindByPredicate([WeaponComponent](const FPreciseFakeShootEntry& Each)
	{
		return Each.WeaponComponent.Get() == WeaponComponent;
	});
	// By now the component already has the scripts scheme and the first request's aim flag, so the
	// values read above are not the weapon's own.
	if (Existing)
	{
		// A repeated request keeps what the first one saved.
		Entry.bSavedPerfectAim = Existing->bSavedPerfectAim;
		Entry.SavedWeaponControlScheme = Existing->SavedWeaponControlScheme;
		Entry.SavedLookAtControlScheme = Existing->SavedLookAtControlScheme;
		*Existing = Entry;
	}
	else
	{
		PreciseEntries.Add(Entry);
	}
}

// Undoes the weapon changes made by AddPreciseEntry; PreciseEntries itself is not touched here. An
// entry without a live component has nothing to undo.
void FIdleLookAtData::EndPreciseEntry(const FPreciseFakeShootEntry& Entry, bool bResetLookAt)
{
	UWeaponComponent* WeaponComponent = Entry.WeaponComponent.Get();
	if (!WeaponComponent)
	{
		return;
	}
	WeaponComponent->WeaponControlScheme = Entry.SavedWeaponControlScheme;
	if (ULookAtComponent* LookAt = WeaponComponent->GetAssociatedLookAtComponent())
	{
		if (bResetLookAt)
		{
			LookAt->ResetLookAt(true);
		}
		LookAt->LookAtControlScheme = Entry.SavedLookAtControlScheme;
	}
	IdleLookAtDataPrivate::ReleasePreciseWeapon(*WeaponComponent, Entry.bSavedPerfectAim);
}

void FIdleLookAtData::EndAllPreciseEntries(bool bResetLookAt)
{
	// The list is moved out first, so code reached while an entry ends finds it empty and cannot
	// disturb this loop.
	const TArray<FPreciseFakeShootEntry> Entries = MoveTemp(PreciseEntries);
	PreciseEntries.Reset();
	// The queued numbers are indices into the list just emptied; kept, they would make Tick remove
	// entries added later.
	PendingRemovals.Reset();
	for (const FPreciseFakeShootEntry& Entry : Entries)
	{
		EndPreciseEntry(Entry, bResetLookAt);
	}
}

void FIdleLookAtData::StopPreciseShooting(UWeaponComponent* WeaponComponent, bool bResetLookAt)
{
	if (WeaponComponent)
	{
		if (const FPreciseFakeShootEntry* Entry = FindPreciseEntry(WeaponComponent))
		{
			EndPreciseEntry(*Entry, bResetLookAt);
		}
		return;
	}
	EndAllPreciseEntries(bResetLookAt);
}

// With bResetLookAt everything is cleared and listeners get OnCleared. Without it the pawn goes on
// looking at the last aim, because Target, Location and AimMode stay, until TimeLeft runs out;
// listeners then get OnShootingActive(false).
void FIdleLookAtData::StopFakeShooting(bool bResetLookAt)
{
	EndAllPreciseEntries(bResetLookAt);
	if (bResetLookAt)
	{
		ClearIdleLookAtData();
		return;
	}
	RequestState = EIdleLookAtRequestState::ForcedLookAt;
	bGunOffsetMode = false;
	bWaitForLookAt = true;
	RestoreAllWeapons();
	OnShootingActive.Broadcast(false);
}

// Ends the timed request and the gun offset, but not the precise entries, which StopFakeShooting
// ends separately. OnCleared is sent even when nothing was active, and last, so listeners see the
// cleared record.
void FIdleLookAtData::ClearIdleLookAtData()
{
	Target = nullptr;
	Location = FVector::ZeroVector;
	RequestState = EIdleLookAtRequestState::Cleared;
	AimMode = EIdleLookAtAimMode::None;
	if (bGunOffsetMode)
	{
		for (UWeaponComponent* WeaponComponent : GetWeaponComponents(nullptr))
		{
			ULookAtComponent* LookAt = WeaponComponent->GetAssociatedLookAtComponent();
			// Must run before RestoreAllWeapons, which writes the saved scheme back: this test
			// looks for components still under script control, and others keep their look-at.
			if (LookAt && LookAt->LookAtControlScheme == EGameplaySystemControlScheme::Scripts)
			{
				LookAt->ResetLookAt(true);
			}
		}
		bGunOffsetMode = false;
		bWaitForLookAt = true;
	}
	RestoreAllWeapons();
	OnCleared.Broadcast();
}

// ---- Queries ----

FVector FIdleLookAtData::GetFakeShootLocation() const
{
	switch (AimMode)
	{
	case EIdleLookAtAimMode::Target:
		if (AActor* Aimed = Target.Get())
		{
			return UPawnFunctionLibrary::GetTargetPoint(Aimed, ControlledPawn.Get(), true);
		}
		// Zero stands for no aim, here because the target no longer exists.
		return FVector::ZeroVector;
	case EIdleLookAtAimMode::WorldLocation:
		return Location;
	case EIdleLookAtAimMode::PawnSpaceLocation:
	{
		const APawn* Pawn = ControlledPawn.Get();
		const USceneComponent* Root = Pawn ? Pawn->GetRootComponent() : nullptr;
		// With the pawn at (500, 0, 0) and a yaw of 90, a stored (100, 0, 0) turns into (0, 100,
		// 0) and gives (500, 100, 0).
		return Root ? Root->GetComponentLocation() + Root->GetComponentRotation().RotateVector(Location) : Location;
	}
	default:
		return FVector::ZeroVector;
	}
}

// The result points into PreciseEntries and holds only until that array changes. A null argument
// matches an entry with no component or one whose component is gone.
const FPreciseFakeShootEntry* FIdleLookAtData::FindPreciseEntry(const UWeaponComponent* WeaponComponent) const
{
	return PreciseEntries.FindByPredicate([WeaponComponent](const FPreciseFakeShootEntry& Each)
	{
		return Each.WeaponComponent.Get() == WeaponComponent;
	});
}

// Counts only entries whose weapon component still exists. OutLocation is written only when the
// result is true.
bool FIdleLookAtData::IsShootingAtTarget(const AActor* Actor, FVector& OutLocation) const
{
	if (!Actor)
	{
		return false;
	}
	const FPreciseFakeShootEntry* Entry = PreciseEntries.FindByPredicate([Actor](const FPreciseFakeShootEntry& Each)
	{
		return Each.Target.Get() == Actor && Each.WeaponComponent.IsValid();
	});
	if (!Entry)
	{
		return false;
	}
	const APawn* Pawn = ControlledPawn.Get();
	if (const ABaseAIController* Controller = Pawn ? Cast<ABaseAIController>(Pawn->GetController()) : nullptr)
	{
		OutLocation = Controller->GetAimTargetLocation(Actor);
	}
	else
	{
		OutLocation = Actor->GetTargetLocation(nullptr);
	}
	return true;
}

bool FIdleLookAtData::GetPreciseFakeShootLocation(const UWeaponComponent* WeaponComponent, FVector& OutLocation) const
{
	const FPreciseFakeShootEntry* Entry = WeaponComponent ? FindPreciseEntry(WeaponComponent) : nullptr;
	const AActor* Aimed = Entry ? Entry->Target.Get() : nullptr;
	// The entry found by IsShootingAtTarget may belong to another weapon with the same target;
	// that makes no difference, as the location depends on the actor and the pawn's controller.
	return IsValid(Aimed) && IsShootingAtTarget(Aimed, OutLocation);
}

AActor* FIdleLookAtData::GetShootTarget(const UWeaponComponent* WeaponComponent) const
{
	if (WeaponComponent)
	{
		if (const FPreciseFakeShootEntry* Entry = FindPreciseEntry(WeaponComponent))
		{
			if (AActor* Aimed = Entry->Target.Get())
			{
				return Aimed;
			}
		}
	}
	for (const FPreciseFakeShootEntry& Entry : PreciseEntries)
	{
		// Reached when the weapon has no entry of its own or that entry's target is gone. An entry
		// without a live component then serves any weapon; a null query takes the first entry,
		// whatever its weapon.
		if (!WeaponComponent || !Entry.WeaponComponent.IsValid())
		{
			return Entry.Target.Get();
		}
	}
	return nullptr;
}

void FIdleLookAtData::SetShootingPaused(bool bPaused)
{
	const bool bWasPaused = bPreciseShootingPaused;
	bPreciseShootingPaused = bPaused;
	// Repeated calls with the same value touch no rifle; only the step from paused to unpaused
	// does.
	if (bWasPaused && !bPaused)
	{
		for (const FPreciseFakeShootEntry& Entry : PreciseEntries)
		{
			if (ARifle* Rifle = IdleLookAtDataPrivate::CurrentRifle(Entry.WeaponComponent.Get()))
			{
				Rifle->StopMuzzleEffects();
			}
		}
	}
}

// Counts one shot and starts the pause before the next. With 3 shots, the third call brings
// ShotsLeft to 0: aim and scripted fire are released at once, but the entry and its control
// schemes stay until the next Tick.
void FIdleLookAtData::ShotFired(UWeaponComponent* WeaponComponent)
{
	const int32 Index = PreciseEntries.IndexOfByPredicate([WeaponComponent](const FPreciseFakeShootEntry& Each)
	{
		return Each.WeaponComponent.Get() == WeaponComponent;
	});
	if (Index == INDEX_NONE)
	{
		return;
	}
	FPreciseFakeShootEntry& Entry = PreciseEntries[Index];
	--Entry.ShotsLeft;
	Entry.ShotTimer = Entry.DelayBetweenShots;
	if (Entry.ShotsLeft <= 0)
	{
		if (WeaponComponent)
		{
			IdleLookAtDataPrivate::ReleasePreciseWeapon(*WeaponComponent, Entry.bSavedPerfectAim);
		}
		// Queued instead of removed, so the array keeps its layout during this call. AddUnique
		// stops a further shot before the next Tick from queueing the entry twice.
		PendingRemovals.AddUnique(Index);
	}
}

// Returns the previous state, so a caller can put it back later. Switching off also rewinds to the
// first point, so the next activation starts from index 0.
bool FIdleLookAtData::SetPointsOfInterestActive(bool bActive)
{
	const bool bWasActive = bPointsOfInterestActive;
	bPointsOfInterestActive = bActive;
	if (!bActive)
	{
		CurrentPointOfInterest = 0;
	}
	return bWasActive;
}

void FIdleLookAtData::Tick(float DeltaSeconds)
{
	// Exactly -1 means no time limit. Any other value runs down: 0.2 less a frame of 0.3 gives
	// -0.1 and ends the request.
	if (TimeLeft != -1.f)
	{
		TimeLeft -= DeltaSeconds;
		if (TimeLeft < 0.f)
		{
			ClearIdleLookAtData();
			// ClearIdleLookAtData does not touch TimeLeft; left at -0.1, it would clear the record
			// again on the next tick.
			TimeLeft = -1.f;
		}
	}
	if (PendingRemovals.Num() > 0)
	{
		// In queue order; each removal moves the later entries up.
		const TArray<int32> Queue = MoveTemp(PendingRemovals);
		PendingRemovals.Reset();
		for (const int32 Index : Queue)
		{
			if (PreciseEntries.IsValidIndex(Index))
			{
				// A copy, so the data stays valid even if ending the entry leads to a change of
				// the array.
				const FPreciseFakeShootEntry Entry = PreciseEntries[Index];
				EndPreciseEntry(Entry, true);
				PreciseEntries.RemoveAt(Index);
			}
		}
	}
	for (FPreciseFakeShootEntry& Entry : PreciseEntries)
	{
		// Timers at or below zero are left as they are, so -1 does not drift.
		if (Entry.ShotTimer > 0.f)
		{
			Entry.ShotTimer -= DeltaSeconds;
		}
	}
}
