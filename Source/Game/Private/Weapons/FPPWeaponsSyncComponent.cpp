/*
 * Groups the owner's weapon components into sets by weapon class and drives the current set as if
 * it were one weapon. BeginPlay sorts the holders into sets, and the first controller to arrive
 * selects one. ShootingState is idle, shooting or switching, and a switch in progress blocks both
 * firing and another switch. Fire goes to the whole set at once or walks round its holders on a
 * looping timer. The selected rifles' delegates come back here and leave as broadcasts for the set
 * as a whole.
 */
#include "Weapons/FPPWeaponsSyncComponent.h"

#include "Characters/Components/WeaponComponent.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "Kismet/GameplayStatics.h"
#include "Sound/SoundBase.h"
#include "TimerManager.h"
#include "Weapons/CharacterBaseAnimSet.h"
#include "Weapons/Firearms/Rifle.h"
#include "Weapons/Weapon.h"

namespace FPPWeaponsSyncComponentPrivate
{
// The values ShootingState takes. SelectWeaponSet enters Switching, and StartShooting refuses to
// run until that state is left.
constexpr uint8 Idle = 0;
constexpr uint8 Shooting = 1;
constexpr uint8 Switching = 2;

// Null covers a missing holder, an empty one and one whose weapon is not a rifle, so callers need
// a single test.
ARifle* RifleOf(const UWeaponComponent* Holder)
{
	return Holder ? Cast<ARifle>(Holder->GetCurrentWeapon()) : nullptr;
}
}

UFPPWeaponsSyncComponent::UFPPWeaponsSyncComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Active from the start; blocking the robot's shooting switches it off.
	bAutoActivate = true;
}

// ---- Life cycle ----

void UFPPWeaponsSyncComponent::BeginPlay()
{
	Super::BeginPlay();
	AActor* Owner = GetOwner();
	// A component that is inactive at this point sorts no holders and does not listen for
	// controllers.
	if (!IsActive() || !Owner)
	{
		return;
	}
	TArray<UWeaponComponent*> Holders;
	Owner->GetComponents(Holders);
	for (UWeaponComponent* Holder : Holders)
	{
		const TSubclassOf<AWeapon> WeaponClass = Holder->InitialWeaponClass;
		if (!WeaponClass)
		{
			continue;
		}
		// Only the current set shows its weapons.
		if (AWeapon* Held = Holder->GetCurrentWeapon())
		{
			Held->SetActorHiddenInGame(true);
		}
		// Sets are keyed by the holder's initial class, not by the weapon it holds now. Starting
		// with no sets, holders of classes A, B and A give set 0 with the first and third holder
		// and set 1 with the second.
		FWeaponContainer* Set = WeaponSets.FindByPredicate([&WeaponClass](const FWeaponContainer& Each) { return Each.WeaponClass == WeaponClass; });
		if (!Set)
		{
			// Growing the array can move the sets in memory, so this pointer is used only within
			// the current pass of the loop.
			Set = &WeaponSets.AddDefaulted_GetRef();
			Set->WeaponClass = WeaponClass;
		}
		Set->WeaponComponents.Add(Holder);
	}
	if (APawn* Pawn = Cast<APawn>(Owner))
	{
		Pawn->ReceiveControllerChangedDelegate.AddUniqueDynamic(this, &UFPPWeaponsSyncComponent::OnControllerAssigned);
		// A pawn possessed before it began play (a level's or the game's default pawn) announced its
		// controller before anyone listened: without this it would never select a set and never fire.
		if (AController* Controller = Pawn->GetController())
		{
			OnControllerAssigned(Pawn, nullptr, Controller);
		}
	}
}

void UFPPWeaponsSyncComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (FTimerManager* Timers = GetTimerManager())
	{
		// The alternate fire timer loops, so it has to be stopped here or it could go on taking
		// turns after play has ended for this component.
		Timers->ClearTimer(AlternateCooldownTimer);
		Timers->ClearTimer(AlternateFireTimer);
	}
	Super::EndPlay(EndPlayReason);
}

void UFPPWeaponsSyncComponent::OnControllerAssigned(APawn* /*Pawn*/, AController* /*OldController*/, AController* NewController)
{
	if (NewController && IsActive())
	{
		// The first possession shows set 0; a later one keeps the set.
		SelectWeaponSet(CurrentWeaponSetIndex < 0 ? 0 : CurrentWeaponSetIndex);
	}
}

// ---- Helpers ----

FWeaponContainer* UFPPWeaponsSyncComponent::GetCurrentSet()
{
	// Null until a set has been chosen, as the index is negative then. The pointer leads into the
	// array and does not outlast a change to it.
	return WeaponSets.IsValidIndex(CurrentWeaponSetIndex) ? &WeaponSets[CurrentWeaponSetIndex] : nullptr;
}

const FWeaponContainer* UFPPWeaponsSyncComponent::GetCurrentSet() const
{
	return WeaponSets.IsValidIndex(CurrentWeaponSetIndex) ? &WeaponSets[CurrentWeaponSetIndex] : nullptr;
}

FTimerManager* UFPPWeaponsSyncComponent::GetTimerManager() const
{
	UWorld* World = GetWorld();
	return World ? &World->GetTimerManager() : nullptr;
}

void UFPPWeaponsSyncComponent::PlaySound2D(const TSoftObjectPtr<USoundBase>& Sound) const
{
	// An unset sound is skipped quietly. Loading is synchronous, so the first use of a sound that
	// is not in memory holds up the game thread until it is there.
	if (USoundBase* Loaded = Sound.IsNull() ? nullptr : Sound.LoadSynchronous())
	{
		UGameplayStatics::PlaySound2D(this, Loaded, 1.f, 1.f);
	}
}

// ---- Queries ----

FWeaponContainer UFPPWeaponsSyncComponent::GetCurrentWeapons() const
{
	const FWeaponContainer* Set = GetCurrentSet();
	// Returns a copy, so a caller's changes do not reach the set kept here.
	return Set ? *Set : FWeaponContainer();
}

AWeapon* UFPPWeaponsSyncComponent::GetFirstCurrentWeapon() const
{
	const FWeaponContainer* Set = GetCurrentSet();
	if (!Set)
	{
		return nullptr;
	}
	for (const UWeaponComponent* Holder : Set->WeaponComponents)
	{
		// Holders with empty hands are passed over, so the result may come from a later holder
		// than the first.
		if (AWeapon* Weapon = Holder ? Holder->GetCurrentWeapon() : nullptr)
		{
			return Weapon;
		}
	}
	return nullptr;
}

float UFPPWeaponsSyncComponent::GetCurrentAimFoV() const
{
	const AWeapon* Weapon = GetFirstCurrentWeapon();
	return Weapon ? Weapon->AimFovValue : 0.f;
}

float UFPPWeaponsSyncComponent::GetCurrentOverheatMean() const
{
	const FWeaponContainer* Set = GetCurrentSet();
	if (!Set || Set->WeaponComponents.Num() == 0)
	{
		return 0.f;
	}
	float Sum = 0.f;
	for (const UWeaponComponent* Holder : Set->WeaponComponents)
	{
		if (const ARifle* Rifle = FPPWeaponsSyncComponentPrivate::RifleOf(Holder))
		{
			// With three holders, two rifles at 0.6 and 0.9 and one holder without a rifle, the
			// sum of 1.5 is divided by 3 and gives 0.5.
			Sum += Rifle->OverheatLevel;
		}
	}
	// A holder without a rifle still counts: it has no heat.
	return Sum / float(Set->WeaponComponents.Num());
}

int32 UFPPWeaponsSyncComponent::GetTotalCurrentAmmo() const
{
	const FWeaponContainer* Set = GetCurrentSet();
	int32 Total = 0;
	if (Set)
	{
		for (const UWeaponComponent* Holder : Set->WeaponComponents)
		{
			if (const ARifle* Rifle = FPPWeaponsSyncComponentPrivate::RifleOf(Holder))
			{
				Total += Rifle->GetCurrentAmmoInClip();
			}
		}
	}
	return Total;
}

bool UFPPWeaponsSyncComponent::AreCurrentWeaponsAbleToOverheat() const
{
	const ARifle* Rifle = Cast<ARifle>(GetFirstCurrentWeapon());
	// The first weapon answers for the whole set, which holds together because sets are built by
	// class.
	return Rifle && Rifle->CanOverheat();
}

bool UFPPWeaponsSyncComponent::IsAnyWeaponOverheated() const
{
	const FWeaponContainer* Set = GetCurrentSet();
	if (!Set)
	{
		return false;
	}
	for (const UWeaponComponent* Holder : Set->WeaponComponents)
	{
		const ARifle* Rifle = FPPWeaponsSyncComponentPrivate::RifleOf(Holder);
		// An exact comparison: a level of 0.99 does not count unless the critical flag is set.
		if (Rifle && (Rifle->OverheatLevel == 1.f || Rifle->bCriticalOverheated))
		{
			return true;
		}
	}
	return false;
}

bool UFPPWeaponsSyncComponent::IsReloadingOrOverheating() const
{
	const FWeaponContainer* Set = GetCurrentSet();
	if (!Set)
	{
		return false;
	}
	const FTimerManager* Timers = GetTimerManager();
	return (Timers && Timers->IsTimerActive(Set->ReloadTimer)) || IsAnyWeaponOverheated();
}

bool UFPPWeaponsSyncComponent::IsShooting() const
{
	return ShootingState == FPPWeaponsSyncComponentPrivate::Shooting;
}

const FCharacterBaseAnimSet* UFPPWeaponsSyncComponent::GetWeaponAnimSet() const
{
	const AWeapon* Weapon = GetFirstCurrentWeapon();
	// Points into the weapon itself, so it must not be kept beyond the weapon's life.
	return Weapon ? &Weapon->BaseAnimSet : nullptr;
}

// ---- Sets ----

void UFPPWeaponsSyncComponent::SelectWeaponSet(int32 Index)
{
	using namespace FPPWeaponsSyncComponentPrivate;
	// A negative index names no set (a saved robot that never chose one holds -1): refused, so the
	// next possession still picks the first set.
	if (ShootingState == Switching || WeaponSets.Num() == 0 || Index < 0 || Index == CurrentWeaponSetIndex)
	{
		return;
	}
	// Set before the broadcast below, so a listener that asks for another set or for fire during
	// the change is refused.
	ShootingState = Switching;
	if (FWeaponContainer* Old = GetCurrentSet())
	{
		for (UWeaponComponent* Holder : Old->WeaponComponents)
		{
			if (!Holder)
			{
				continue;
			}
			if (ARifle* Rifle = RifleOf(Holder))
			{
				// RemoveAll drops both shot bindings at once. Without this the hidden set would
				// still report, and choosing it again would bind it twice and double its
				// broadcasts.
				Rifle->OnShotTaken.RemoveAll(this);
				Rifle->OnCriticalOverheatReached.RemoveAll(this);
				Rifle->OnCriticalOverheatFinished.RemoveAll(this);
			}
			if (AWeapon* Held = Holder->GetCurrentWeapon())
			{
				Held->SetActorHiddenInGame(true);
			}
			Holder->StopShooting(false);
			Holder->StopAimingAndClearRequest();
		}
	}

	// Brings the index that SelectNextWeaponSet builds back into range.
	CurrentWeaponSetIndex = Index % WeaponSets.Num();
	FWeaponContainer& Set = WeaponSets[CurrentWeaponSetIndex];
	bool bFirstRifle = true;
	for (UWeaponComponent* Holder : Set.WeaponComponents)
	{
		if (!Holder)
		{
			continue;
		}
		if (AWeapon* Held = Holder->GetCurrentWeapon())
		{
			Held->SetActorHiddenInGame(false);
		}
		// The aim belongs to this component and outlives the switch: the old holders had their
		// requests cleared above, and the new ones take the aim up here.
		if (bIsAiming)
		{
			Holder->RequestAiming();
		}
		ARifle* Rifle = RifleOf(Holder);
		if (!Rifle)
		{
			continue;
		}
		Rifle->OnShotTaken.AddUObject(this, &UFPPWeaponsSyncComponent::OnRifleShotTaken);
		const FRifleParameters* Config = &Rifle->GetWeaponConfig();
		if (Config && Config->bAutomaticReload)
		{
			// Bound on each rifle that reloads by itself, but the handler looks at the ammunition
			// of the whole set.
			Rifle->OnShotTaken.AddUObject(this, &UFPPWeaponsSyncComponent::TryAutoReload);
		}
		// The first rifle's heat stands for the set's.
		if (bFirstRifle && Config && Config->bCanOverheat)
		{
			Rifle->OnCriticalOverheatReached.AddUObject(this, &UFPPWeaponsSyncComponent::OnFirstWeaponCriticalOverheatReached);
			Rifle->OnCriticalOverheatFinished.AddUObject(this, &UFPPWeaponsSyncComponent::OnFirstWeaponCriticalOverheatFinished);
		}
		// Cleared after the first rifle even if it cannot overheat, so later rifles never take
		// over the heat reports.
		bFirstRifle = false;
	}
	OnCurrentSyncWeaponsChanged.Broadcast(Set);

	// The old set's turns end before the switch can complete: a switch that completes at once
	// with the trigger held starts the new set's turns, which must survive.
	FTimerManager* Timers = GetTimerManager();
	if (Timers)
	{
		Timers->ClearTimer(AlternateFireTimer);
	}
	// A class without an entry switches at once and without a sound.
	const FWeaponSyncParams* Params = WeaponSyncParams.Find(Set.WeaponClass);
	if (!Params)
	{
		CompleteSwitch();
		return;
	}
	PlaySound2D(Params->SwitchingSound);
	if (Timers && Params->SwitchingWeaponDuration > 0.f)
	{
		Timers->SetTimer(SwitchTimer, this, &UFPPWeaponsSyncComponent::OnSwitchTimerElapsed, Params->SwitchingWeaponDuration, false);
	}
	else
	{
		// A timer of no length never fires: the set would stay switching for good.
		CompleteSwitch();
	}
}

void UFPPWeaponsSyncComponent::OnSwitchTimerElapsed()
{
	if (ShootingState == FPPWeaponsSyncComponentPrivate::Switching)
	{
		CompleteSwitch();
	}
}

void UFPPWeaponsSyncComponent::CompleteSwitch()
{
	// Must come before StartShooting, which refuses to run in the switching state.
	ShootingState = FPPWeaponsSyncComponentPrivate::Idle;
	OnSyncWeaponsSwitchCompleted.Broadcast();
	if (bShootInputHeld)
	{
		StartShooting();
	}
}

void UFPPWeaponsSyncComponent::SelectNextWeaponSet()
{
	// With three sets and set 2 current, this passes 6, which wraps to set 0. With none chosen, at
	// -1, it passes 3, also set 0. Adding the number of sets keeps the index from being negative.
	SelectWeaponSet(WeaponSets.Num() + CurrentWeaponSetIndex + 1);
}

void UFPPWeaponsSyncComponent::SelectPreviousWeaponSet()
{
	// Set 0 steps back to the last set. With none chosen, -1 becomes -2, which SelectWeaponSet
	// refuses.
	SelectWeaponSet(CurrentWeaponSetIndex == 0 ? WeaponSets.Num() - 1 : CurrentWeaponSetIndex - 1);
}

// ---- Shooting ----

void UFPPWeaponsSyncComponent::ShootInputPressed()
{
	// Recorded even if StartShooting then refuses, so a trigger pressed during a switch starts
	// firing when CompleteSwitch sees it.
	bShootInputHeld = true;
	StartShooting();
}

void UFPPWeaponsSyncComponent::StartShooting()
{
	using namespace FPPWeaponsSyncComponentPrivate;
	FWeaponContainer* Set = GetCurrentSet();
	if (!IsActive() || !Set || ShootingState == Switching)
	{
		return;
	}
	// Has to be set before the first alternate step, which does nothing in another state.
	ShootingState = Shooting;
	if (WeaponSyncMode == EWeaponSyncMode::Simultaneously)
	{
		for (UWeaponComponent* Holder : Set->WeaponComponents)
		{
			if (Holder && !Holder->bMeleePending)
			{
				Holder->StartShooting();
			}
		}
		return;
	}
	StartAlternateShooting();
}

void UFPPWeaponsSyncComponent::StartAlternateShooting()
{
	const FWeaponContainer* Set = GetCurrentSet();
	const ARifle* Rifle = Cast<ARifle>(GetFirstCurrentWeapon());
	FTimerManager* Timers = GetTimerManager();
	if (!Set || Set->WeaponComponents.Num() == 0 || !Rifle || !Timers)
	{
		return;
	}
	// The first weapon's rate is multiplied by the number of holders, so each holder keeps its own
	// pace. Two rifles at 600 shots a minute make 1200 for the set, a turn every 0.05 seconds, and
	// each rifle fires every 0.1.
	const float ShotsPerMinute = Rifle->GetRateOfFire() * float(Set->WeaponComponents.Num());
	if (ShotsPerMinute <= 0.f)
	{
		// A rifle without a rate of fire has no turns to take.
		return;
	}
	const float Interval = 60.f / ShotsPerMinute;
	// The cooldown keeps a quick release and press from firing faster than the rate.
	if (!Timers->IsTimerActive(AlternateCooldownTimer))
	{
		AlternateStep();
		// This timer calls nothing; only whether it is still active is of interest.
		Timers->SetTimer(AlternateCooldownTimer, Interval, false);
	}
	// Restarts the turns from this press. With an interval of 0.05, a second press 0.02 seconds
	// after the first shot fires at 0.07 and not at once.
	Timers->SetTimer(AlternateFireTimer, this, &UFPPWeaponsSyncComponent::AlternateStep, Interval, true);
}

void UFPPWeaponsSyncComponent::AlternateStep()
{
	using namespace FPPWeaponsSyncComponentPrivate;
	FWeaponContainer* Set = GetCurrentSet();
	if (ShootingState != Shooting)
	{
		return;
	}
	const int32 Count = Set ? Set->WeaponComponents.Num() : 0;
	// Goes round the set: with two holders, index 1 is followed by index 0. The position is kept
	// in the set, so it survives a release of the trigger.
	const int32 Next = Count > 0 ? (Set->LastFiredIndex + 1) % Count : INDEX_NONE;
	UWeaponComponent* Holder = Next != INDEX_NONE ? Set->WeaponComponents[Next].Get() : nullptr;
	if (!Holder)
	{
		if (FTimerManager* Timers = GetTimerManager())
		{
			Timers->ClearTimer(AlternateFireTimer);
		}
		return;
	}
	// One overheated weapon holds up the whole set. The turn is dropped without moving
	// LastFiredIndex and the timer keeps running, so the same holder is tried again next time.
	if (IsAnyWeaponOverheated() || Holder->bMeleePending)
	{
		return;
	}
	Set->LastFiredIndex = Next;
	Holder->StartShooting();
}

void UFPPWeaponsSyncComponent::StopShooting()
{
	bShootInputHeld = false;
	ShootingState = FPPWeaponsSyncComponentPrivate::Idle;
	if (FTimerManager* Timers = GetTimerManager())
	{
		// AlternateCooldownTimer is left running on purpose of the rate limit: clearing it would
		// let the next press fire at once.
		Timers->ClearTimer(AlternateFireTimer);
	}
	if (const FWeaponContainer* Set = GetCurrentSet())
	{
		for (UWeaponComponent* Holder : Set->WeaponComponents)
		{
			if (Holder)
			{
				Holder->StopShooting(false);
			}
		}
	}
}

void UFPPWeaponsSyncComponent::OnRifleShotTaken()
{
	OnCurrentWeaponShotTaken.Broadcast();
}

// ---- Aiming ----

void UFPPWeaponsSyncComponent::SetIsAiming(bool bAiming)
{
	const FWeaponContainer* Set = GetCurrentSet();
	if (!Set || Set->WeaponComponents.Num() == 0)
	{
		return;
	}
	// Kept for SelectWeaponSet, which hands the aim to the next set. Without a set or holders the
	// flag keeps its old value.
	bIsAiming = bAiming;
	for (UWeaponComponent* Holder : Set->WeaponComponents)
	{
		if (!Holder)
		{
			continue;
		}
		if (bAiming)
		{
			Holder->RequestAiming();
		}
		else
		{
			Holder->StopAimingAndClearRequest();
		}
	}
	PlaySound2D(bAiming ? AimOnSound : AimOffSound);
}

// ---- Reload ----

void UFPPWeaponsSyncComponent::ReloadCurrentWeapons()
{
	FWeaponContainer* Set = GetCurrentSet();
	FTimerManager* Timers = GetTimerManager();
	// Each set has its own reload timer, so one that is reloading in the background does not stop
	// another from starting.
	if (!Set || !Timers || Timers->IsTimerActive(Set->ReloadTimer) || Set->WeaponComponents.Num() == 0)
	{
		return;
	}
	// Sets that overheat cool down instead of reloading.
	const ARifle* First = Cast<ARifle>(GetFirstCurrentWeapon());
	// The first weapon decides for the set: if its clip is full, nobody reloads.
	if (!First || First->CanOverheat() || First->GetCurrentAmmoInClip() >= First->GetAmmoPerClip())
	{
		return;
	}
	const FWeaponSyncParams* Params = WeaponSyncParams.Find(First->GetClass());
	if (!Params)
	{
		return;
	}
	for (UWeaponComponent* Holder : Set->WeaponComponents)
	{
		if (ARifle* Rifle = FPPWeaponsSyncComponentPrivate::RifleOf(Holder))
		{
			Rifle->StartReloadingState();
		}
	}
	// The set is remembered by index because the player may switch before the timer ends; the
	// callback then fills the set that began the reload, not the one in hand.
	const int32 SetIndex = CurrentWeaponSetIndex;
	const bool bTimed = Params->RealoadDuration > 0.f;
	if (bTimed)
	{
		Timers->SetTimer(Set->ReloadTimer, FTimerDelegate::CreateUObject(this, &UFPPWeaponsSyncComponent::OnReloadTimerElapsed, SetIndex),
			Params->RealoadDuration, false);
	}
	PlaySound2D(Params->ReloadSound);
	OnCurrentWeaponsReloadStarted.Broadcast();
	// Decided only after the start broadcast, so listeners hear the start before the finish even
	// when the reload takes no time.
	if (!bTimed)
	{
		// A timer of no length never fires: the rifles would stay reloading for good.
		OnReloadTimerElapsed(SetIndex);
	}
}

void UFPPWeaponsSyncComponent::OnReloadTimerElapsed(int32 SetIndex)
{
	if (!WeaponSets.IsValidIndex(SetIndex))
	{
		return;
	}
	for (UWeaponComponent* Holder : WeaponSets[SetIndex].WeaponComponents)
	{
		if (ARifle* Rifle = FPPWeaponsSyncComponentPrivate::RifleOf(Holder))
		{
			Rifle->OnMagazineInsert();
			Rifle->EndReloadingState();
		}
	}
	// A set that is no longer current gets its ammunition without an announcement, as listeners
	// follow the weapons in hand.
	if (SetIndex == CurrentWeaponSetIndex)
	{
		OnCurrentWeaponsReloadFinished.Broadcast();
	}
}

void UFPPWeaponsSyncComponent::TryAutoReload()
{
	const FWeaponContainer* Set = GetCurrentSet();
	const FTimerManager* Timers = GetTimerManager();
	if (!Set || !Timers || Timers->IsTimerActive(Set->ReloadTimer))
	{
		return;
	}
	for (const UWeaponComponent* Holder : Set->WeaponComponents)
	{
		const ARifle* Rifle = FPPWeaponsSyncComponentPrivate::RifleOf(Holder);
		const FRifleParameters* Config = Rifle ? &Rifle->GetWeaponConfig() : nullptr;
		// At least one round counts as a shot, so a configured cost of 0 is treated as 1.
		const int32 OneShot = Config ? FMath::Max(Config->AmmoPerShot, 1) : 1;
		// One rifle with more than a single shot left keeps the whole set from reloading. At a
		// cost of 2, a clip of 3 holds the reload back and a clip of 2 does not. Holders without a
		// rifle have no say.
		if (Rifle && Rifle->GetCurrentAmmoInClip() > OneShot)
		{
			return;
		}
	}
	ReloadCurrentWeapons();
}

void UFPPWeaponsSyncComponent::OnFirstWeaponCriticalOverheatReached(ARifle* /*Rifle*/)
{
	// Cooling down is announced through the reload events, so listeners handle it like a reload.
	// ReloadCurrentWeapons itself turns away a set whose first weapon can overheat.
	OnCurrentWeaponsReloadStarted.Broadcast();
}

void UFPPWeaponsSyncComponent::OnFirstWeaponCriticalOverheatFinished(ARifle* /*Rifle*/)
{
	OnCurrentWeaponsReloadFinished.Broadcast();
}
