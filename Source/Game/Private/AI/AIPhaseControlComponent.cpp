/*
 * Turns damage on the owner into phase changes: each damage event reads the health fraction once
 * and runs it through the visual thresholds, then the behaviour ones, so visual listeners hear of
 * a hit first.
 */
#include "AI/AIPhaseControlComponent.h"

#include "Characters/Components/Health/HealthComponent.h"
#include "GameFramework/Actor.h"

namespace
{
void AdvancePhases(const TArray<float>& Phases, uint8& Current, float HealthFraction, const FOnAIPhaseChanged& OnChanged)
{
	// The comparison is strict and starts after the current phase. With entries 1.0, 0.6, 0.3 in
	// phase 0, health 0.25 broadcasts 1, then 2; health of exactly 0.6 broadcasts nothing.
	for (int32 Index = Current + 1; Index < Phases.Num() && HealthFraction < Phases[Index]; ++Index)
	{
		Current = uint8(Index);
		OnChanged.Broadcast(Current);
	}
}
}

UAIPhaseControlComponent::UAIPhaseControlComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = false;
	bWantsInitializeComponent = true;
}

void UAIPhaseControlComponent::InitializeComponent()
{
	Super::InitializeComponent();
	const AActor* Owner = GetOwner();
	HealthComponent = Owner ? Owner->FindComponentByClass<UHealthComponent>() : nullptr;
	if (HealthComponent)
	{
		HealthComponent->OnDamageReceived.AddUniqueDynamic(this, &UAIPhaseControlComponent::ShouldChangePhase);
	}
}

void UAIPhaseControlComponent::ShouldChangePhase(const FDamageInfo& /*DamageInfo*/)
{
	if (!HealthComponent)
	{
		return;
	}
	const float HealthFraction = HealthComponent->GetHealthPercentage();
	AdvancePhases(AvailableVisualPhases, CurrentVisualPhase, HealthFraction, OnVisualPhaseChanged);
	AdvancePhases(AvailableBehaviorPhases, CurrentBehaviorPhase, HealthFraction, OnBehaviorPhaseChanged);
}
