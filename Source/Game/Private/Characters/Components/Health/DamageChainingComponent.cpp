/*
 * Listens to the owner's health component and does all its work from those events, without
 * ticking. BeginPlay binds the two handlers; each received hit then runs HandleDamageChaining,
 * which may arm a one-shot timer and, in the same call, tests whether to broadcast. The timer's
 * sole effect is to set bChainingActive, the flag that this test needs. OnDeath and EndPlay both
 * clear the timer.
 */
#include "Characters/Components/Health/DamageChainingComponent.h"

#include "AI/Perception/AITargetsComponent.h"
#include "AI/BaseAIController.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Characters/Components/Health/HealthTypes.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "TimerManager.h"

UDamageChainingComponent::UDamageChainingComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = false;
}

void UDamageChainingComponent::BeginPlay()
{
	Super::BeginPlay();
	AActor* Owner = GetOwner();
	UHealthComponent* Health = Owner ? Owner->FindComponentByClass<UHealthComponent>() : nullptr;
	if (!Health)
	{
		return;
	}
	Health->OnDamageReceived.AddUniqueDynamic(this, &UDamageChainingComponent::HandleDamageChaining);
	Health->OnDeath.AddUniqueDynamic(this, &UDamageChainingComponent::OnDeath);
}

void UDamageChainingComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	Super::EndPlay(EndPlayReason);
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(ChainDelayTimer);
	}
}

void UDamageChainingComponent::HandleDamageChaining(const FDamageInfo& DamageInfo)
{
	UWorld* World = GetWorld();
	// Hits during the delay do not restart it: with a delay of 3, player hits at 0 s and 2 s still
	// open chaining at 3 s.
	if (World && Cast<APlayerController>(DamageInfo.InstigatedBy.Get()) && !World->GetTimerManager().IsTimerActive(ChainDelayTimer))
	{
		World->GetTimerManager().SetTimer(ChainDelayTimer, this, &UDamageChainingComponent::OnChainDelayElapsed, InitialDelayTime, false);
	}

	const APawn* Pawn = Cast<APawn>(GetOwner());
	const ABaseAIController* Controller = Pawn ? Cast<ABaseAIController>(Pawn->GetController()) : nullptr;
	const UAITargetsComponent* Targets = Controller ? Controller->FindComponentByClass<UAITargetsComponent>() : nullptr;
	if (!Targets)
	{
		return;
	}
	const FTargetInfo* TargetInfo = Targets->GetTargetInfo();
	// The comparison is strict: with a threshold of 300, a recorded 300 stays quiet and 301 fires.
	// Nothing here resets the record, so each later hit that finds it above the threshold
	// broadcasts again.
	if (bChainingActive && TargetInfo && TargetInfo->DamageReceived > DamageToAccumulate)
	{
		OnDamageChained.Broadcast();
	}
}

void UDamageChainingComponent::OnDeath(APawn* /*Pawn*/)
{
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(ChainDelayTimer);
	}
}

void UDamageChainingComponent::OnChainDelayElapsed()
{
	bChainingActive = true;
}

bool UDamageChainingComponent::IsChainDelayRunning() const
{
	const UWorld* World = GetWorld();
	return World && World->GetTimerManager().IsTimerActive(ChainDelayTimer);
}
