/*
 * Keeps one burst and pause clock for the rifles held by a group of weapon components. Equipping
 * and unequipping update a map from component to rifle, then recount the rifles to decide whether
 * synchronisation runs at all. Rifles report when they start and stop shooting, which opens a
 * burst or returns to the pause, while the tick ends a burst by time and pushes idle and burst
 * times into the rifles. The component list is read once, in InitializeComponent, so it must be
 * filled before then.
 */
#include "Characters/Components/AI/WeaponsSynchronizationComponent.h"

#include "Characters/Components/WeaponComponent.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Math/UnrealMathUtility.h"
#include "Weapons/Firearms/AIRifle.h"
#include "Weapons/Firearms/WeaponSynchronizationInterface.h"

namespace WeaponsSynchronizationPrivate
{
// "Without end" for a burst or a pause.
constexpr float Endless = 3.4028235e38f;
} // namespace WeaponsSynchronizationPrivate

UWeaponsSynchronizationComponent::UWeaponsSynchronizationComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	bWantsInitializeComponent = true;
}

void UWeaponsSynchronizationComponent::InitializeComponent()
{
	Super::InitializeComponent();
	if (!bUseSynchronization)
	{
		return;
	}
	if (SynchronizedWeaponComponents.IsEmpty())
	{
		bSynchronizationActive = false;
		return;
	}
	for (UWeaponComponent* WeaponComponent : SynchronizedWeaponComponents)
	{
		if (!WeaponComponent)
		{
			continue;
		}
		// AddUnique keeps a component listed twice from being bound twice. A weapon equipped
		// before this binding sent its event unheard, so the current weapon is read directly
		// below.
		WeaponComponent->OnWeaponEquipped.AddUniqueDynamic(this, &UWeaponsSynchronizationComponent::OnWeaponEquiped);
		WeaponComponent->OnWeaponUnequipped.AddUniqueDynamic(this, &UWeaponsSynchronizationComponent::OnWeaponUnequiped);
		RifleByWeaponComponent.Add(WeaponComponent, nullptr);
		if (ARifle* Rifle = Cast<ARifle>(WeaponComponent->GetCurrentWeapon()))
		{
			SetWeaponForComponent(WeaponComponent, Rifle);
		}
	}
}

void UWeaponsSynchronizationComponent::OnWeaponEquiped(UWeaponComponent* WeaponComponent, AWeapon* Weapon)
{
	SetWeaponForComponent(WeaponComponent, Cast<ARifle>(Weapon));
}

void UWeaponsSynchronizationComponent::OnWeaponUnequiped(UWeaponComponent* WeaponComponent, AWeapon* Weapon)
{
	if (IWeaponSynchronizationInterface* Synchronized = Cast<IWeaponSynchronizationInterface>(Weapon))
	{
		Synchronized->ClearSynchronizationComponent();
	}
	// The key stays in the map with a null rifle, and the recount then leaves this component out.
	RifleByWeaponComponent.Add(WeaponComponent, nullptr);
	RefreshSynchronization();
}

void UWeaponsSynchronizationComponent::SetWeaponForComponent(UWeaponComponent* WeaponComponent, ARifle* Rifle)
{
	// Only rifles of the burst-time type take part. Add overwrites the component's former entry,
	// so swapping weapons needs no removal first.
	if (Rifle && Rifle->GetWeaponConfig().ShootingTypeEnum == EShootingType::VE_BurstTime)
	{
		RifleByWeaponComponent.Add(WeaponComponent, Cast<AAIRifle>(Rifle));
		Rifle->SetSynchronizationComponent(this);
	}
	else
	{
		RifleByWeaponComponent.Add(WeaponComponent, nullptr);
	}
	RefreshSynchronization();
}

void UWeaponsSynchronizationComponent::RefreshSynchronization()
{
	const AAIRifle* First = nullptr;
	int32 Count = 0;
	for (const TPair<UWeaponComponent*, AAIRifle*>& Pair : RifleByWeaponComponent)
	{
		if (Pair.Value)
		{
			First = First ? First : Pair.Value;
			++Count;
		}
	}
	// A single rifle has nothing to keep in step with, so the clock runs from two upwards.
	bSynchronizationActive = Count >= 2;
	if (!bSynchronizationActive)
	{
		return;
	}
	// The first non-null rifle in map order supplies the ranges and the warm-up for all of them,
	// even when the others are configured differently.
	const FAIRifleParameters& Config = First->AIWeaponConfig;
	if (const FAIDifficultyParameters* Settings = Config.AIDifficultySettings.Find(UGlobalFunctionLibrary::GetDifficultyLevel(this)))
	{
		MinBurstTime = Settings->AIMinBurstTime;
		MaxBurstTime = Settings->AIMaxBurstTime;
		MinIdleTime = Settings->AIMinIdleTime;
		MaxIdleTime = Settings->AIMaxIdleTime;
	}
	else
	{
		MinBurstTime = 1.f;
		MaxBurstTime = 2.f;
		MinIdleTime = 1.f;
		MaxIdleTime = 2.f;
	}
	WarmUpTime = Config.WarmUpTime;
	// SetSyncState zeroes the elapsed time, so the assignment below has to follow it. With a
	// maximum of 2 and a drawn pause of 1.4, the elapsed 2 already exceeds the pause and the next
	// tick releases the rifles.
	SetSyncState(EWeaponSyncState::Idle);
	// The first pause is over at once.
	PhaseElapsedTime = MaxIdleTime;
}

void UWeaponsSynchronizationComponent::SetSyncState(EWeaponSyncState State)
{
	using namespace WeaponsSynchronizationPrivate;
	SyncState = State;
	if (State == EWeaponSyncState::Idle)
	{
		IdleDuration = FMath::FRandRange(MinIdleTime, MaxIdleTime);
		PhaseElapsedTime = 0.f;
		for (const TPair<UWeaponComponent*, AAIRifle*>& Pair : RifleByWeaponComponent)
		{
			if (Pair.Value)
			{
				Pair.Value->SetIdleTime(Endless);
				Pair.Value->SetBurstTime(0.f);
			}
		}
	}
	else if (State == EWeaponSyncState::Bursting)
	{
		// The warm-up is added so that the firing part keeps the drawn length: a draw of 1.5 with
		// a warm-up of 0.5 makes a phase of 2.0. The rifles get their new times from the next
		// tick.
		BurstDuration = FMath::FRandRange(MinBurstTime, MaxBurstTime) + WarmUpTime;
		PhaseElapsedTime = 0.f;
	}
}

void UWeaponsSynchronizationComponent::RegisterShootingWeapon(ARifle* /*Rifle*/)
{
	++ShootingWeaponCount;
	// A rifle that starts during a burst only raises the count and does not restart the clock.
	if (SyncState == EWeaponSyncState::Idle)
	{
		SetSyncState(EWeaponSyncState::Bursting);
	}
}

void UWeaponsSynchronizationComponent::UnregisterShootingWeapon(ARifle* /*Rifle*/)
{
	// The counter is an unsigned byte, so decrementing it at 0 would wrap to 255 and the pause
	// would not come back.
	if (ShootingWeaponCount == 0)
	{
		return;
	}
	--ShootingWeaponCount;
	if (ShootingWeaponCount == 0 && SyncState != EWeaponSyncState::Idle)
	{
		SetSyncState(EWeaponSyncState::Idle);
	}
}

void UWeaponsSynchronizationComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	using namespace WeaponsSynchronizationPrivate;
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	if (!bSynchronizationActive)
	{
		return;
	}
	PhaseElapsedTime += DeltaTime;
	switch (SyncState)
	{
	case EWeaponSyncState::Bursting:
	{
		const float Remaining = FMath::Max(BurstDuration - PhaseElapsedTime, 0.f);
		const bool bFinished = PhaseElapsedTime >= BurstDuration;
		if (bFinished)
		{
			// The state is set directly because no new phase starts yet. The loop below still runs
			// this once to stop the rifles.
			SyncState = EWeaponSyncState::BurstFinished;
		}
		for (const TPair<UWeaponComponent*, AAIRifle*>& Pair : RifleByWeaponComponent)
		{
			AAIRifle* Rifle = Pair.Value;
			if (!Rifle)
			{
				continue;
			}
			if (bFinished)
			{
				Rifle->SetBurstTime(0.f);
				Rifle->SetIdleTime(Endless);
				continue;
			}
			Rifle->SetBurstTime(Endless);
			// A rifle that would not finish warming up before the burst ends waits for the next.
			const bool bRunning = Rifle->ShootingState == ERifleShootingState::WarmingUp || Rifle->ShootingState == ERifleShootingState::Shooting;
			// With a burst of 2.0, a warm-up of 0.5 and 1.6 elapsed, 0.4 remains: a rifle not yet
			// running is held back, while one already warming up or shooting carries on.
			Rifle->SetIdleTime(bRunning || Remaining > WarmUpTime ? 0.f : Endless);
		}
		break;
	}
	case EWeaponSyncState::Idle:
		for (const TPair<UWeaponComponent*, AAIRifle*>& Pair : RifleByWeaponComponent)
		{
			if (Pair.Value)
			{
				// Once the pause is over the rifles may start, but the state stays Idle until one
				// of them registers.
				Pair.Value->SetIdleTime(PhaseElapsedTime >= IdleDuration ? 0.f : Endless);
				Pair.Value->SetBurstTime(0.f);
			}
		}
		break;
	// Nothing is timed here; the last rifle to unregister starts the next pause.
	case EWeaponSyncState::BurstFinished:
		break;
	}
}
