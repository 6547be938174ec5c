#include "Characters/Components/AI/DodgeComponent.h"

#include "Engine/World.h"
#include "TimerManager.h"

UDodgeComponent::UDodgeComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	bWantsInitializeComponent = true;
}

void UDodgeComponent::OnAggressorAdded(APawn* /*Aggressor*/)
{
	if (MinimumAimingTime <= 0.f)
	{
		bAimingPrerequisiteMet = true;
	}
	else if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().SetTimer(AimingTimer, this, &UDodgeComponent::OnAimingTimeReached, MinimumAimingTime, false);
	}
	if (State == EDodgeState::Inactive)
	{
		State = EDodgeState::CheckingDodgeConditions;
	}
}

void UDodgeComponent::OnAggressorRemoved(APawn* /*Aggressor*/)
{
	bAimingPrerequisiteMet = false;
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(AimingTimer);
	}
	AimingTimer.Invalidate();
	if (State == EDodgeState::CheckingDodgeConditions)
	{
		State = EDodgeState::Inactive;
	}
}

void UDodgeComponent::OnAimingTimeReached()
{
	bAimingPrerequisiteMet = true;
	AimingTimer.Invalidate();
}

void UDodgeComponent::OnDodgeMontageEnded()
{
	State = EDodgeState::Cooldown;
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().SetTimer(CooldownTimer, this, &UDodgeComponent::ClearDodgeCooldown, BasicDodgeConfig.DodgeCooldown, false);
	}
}

void UDodgeComponent::ClearDodgeCooldown()
{
	const bool bAimingWait = AimingTimer.IsValid();
	State = bAimingPrerequisiteMet || bAimingWait ? EDodgeState::CheckingDodgeConditions : EDodgeState::Inactive;
	if (UWorld* World = GetWorld())
	{
		FTimerManager& Timers = World->GetTimerManager();
		if (Timers.TimerExists(CooldownTimer))
		{
			Timers.ClearTimer(CooldownTimer);
		}
	}
	CooldownTimer.Invalidate();
}
