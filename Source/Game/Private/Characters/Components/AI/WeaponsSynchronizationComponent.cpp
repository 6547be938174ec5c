#include "Characters/Components/AI/WeaponsSynchronizationComponent.h"

#include "Math/UnrealMathUtility.h"

UWeaponsSynchronizationComponent::UWeaponsSynchronizationComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	bWantsInitializeComponent = true;
}

void UWeaponsSynchronizationComponent::NotifyShootingStarted(ARifle* /*Rifle*/)
{
	if (!bUseSynchronization)
	{
		return;
	}
	++ShootingWeaponCount;
	if (SyncState == EWeaponSyncState::Idle)
	{
		SetSyncState(EWeaponSyncState::Bursting);
	}
}

void UWeaponsSynchronizationComponent::NotifyShootingStopped(ARifle* /*Rifle*/)
{
	if (!bUseSynchronization || ShootingWeaponCount == 0)
	{
		return;
	}
	--ShootingWeaponCount;
	if (ShootingWeaponCount == 0 && SyncState != EWeaponSyncState::Idle)
	{
		SetSyncState(EWeaponSyncState::Idle);
	}
}

void UWeaponsSynchronizationComponent::SetSyncState(EWeaponSyncState State)
{
	SyncState = State;
	PhaseElapsedTime = 0.f;
	if (State == EWeaponSyncState::Idle)
	{
		IdleDuration = FMath::FRandRange(MinIdleTime, MaxIdleTime);
	}
	else if (State == EWeaponSyncState::Bursting)
	{
		BurstDuration = FMath::FRandRange(MinBurstTime, MaxBurstTime) + WarmUpTime;
	}
}
