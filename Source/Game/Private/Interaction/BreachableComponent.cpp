/*
 * Runs a breach from start to end and tells listeners about it. StartBreachTimers announces the
 * start and arms the timers, OnBreached announces the hit, and PostAnimActions closes the breach.
 * The side flag is read at each broadcast, so it must be set before the start.
 */
#include "Interaction/BreachableComponent.h"

#include "Animation/AnimSequence.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "TimerManager.h"

UBreachableComponent::UBreachableComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = false;
}

void UBreachableComponent::BeginPlay()
{
	Super::BeginPlay();
	Meshes.Reset();
	if (AActor* Owner = GetOwner())
	{
		TArray<USkeletalMeshComponent*> Found;
		Owner->GetComponents<USkeletalMeshComponent>(Found);
		for (USkeletalMeshComponent* Mesh : Found)
		{
			Meshes.Add(Mesh);
		}
	}
}

void UBreachableComponent::OnBreached()
{
	OnBreachedAnimHit.Broadcast(bBreachedFrontside);
}

void UBreachableComponent::StartBreachTimers()
{
	OnBreachBegin.Broadcast(bBreachedFrontside);
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	float EndDelay = OnPostAnimDelay;
	if (ChosenBreachAnimation)
	{
		// The animation's own breached notify brings the hit.
		ChosenBreachAnimation->RateScale = BreachAnimationPlayrate;
		// The play length ignores the rate, so it is divided below: 3 s at rate 1.5 ends after 2
		// s. A rate of zero or less leaves the length undivided.
		EndDelay = ChosenBreachAnimation->GetPlayLength();
		if (BreachAnimationPlayrate > 0.f)
		{
			EndDelay /= BreachAnimationPlayrate;
		}
	}
	else
	{
		World->GetTimerManager().SetTimer(OnBreachedTimer, this, &UBreachableComponent::OnBreached, OnBreachedDelay, false);
	}
	World->GetTimerManager().SetTimer(PostAnimTimer, this, &UBreachableComponent::PostAnimActions, EndDelay, false);
}

void UBreachableComponent::PostAnimActions()
{
	// Listeners run before bBreached is set, so they still see its earlier value.
	OnBreachedAnimEnded.Broadcast(bBreachedFrontside);
	bBreached = true;
	for (const TWeakObjectPtr<USkeletalMeshComponent>& Weak : Meshes)
	{
		if (USkeletalMeshComponent* Mesh = Weak.Get())
		{
			Mesh->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
			Mesh->VisibilityBasedAnimTickOption = EVisibilityBasedAnimTickOption::OnlyTickPoseWhenRendered;
		}
	}
	if (UWorld* World = GetWorld())
	{
		// A direct call may come before the timer fires; clearing it keeps the end from being
		// announced again.
		World->GetTimerManager().ClearTimer(PostAnimTimer);
	}
}
