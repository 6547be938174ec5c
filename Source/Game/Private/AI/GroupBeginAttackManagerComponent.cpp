/*
 * Hands out attack turns to listed pawns: a granted turn takes the pawn off the list and starts a
 * random delay that blocks the rest until ticking brings it back to zero.
 */
#include "AI/GroupBeginAttackManagerComponent.h"

#include "GameFramework/Pawn.h"

UGroupBeginAttackManagerComponent::UGroupBeginAttackManagerComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	bAutoActivate = true;
	bWantsInitializeComponent = true;
}

void UGroupBeginAttackManagerComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	if (RemainingDelay > 0.f && !WaitingMembers.IsEmpty())
	{
		RemainingDelay -= DeltaTime;
		if (RemainingDelay <= 0.f)
		{
			// Set to exactly 0 because CanBeginAttack and StartMemberAttack compare with 0; a
			// leftover of -0.01 would keep blocking the waiting pawns.
			RemainingDelay = 0.f;
		}
	}
}

void UGroupBeginAttackManagerComponent::RegisterWaitingMember(APawn* Pawn)
{
	if (Pawn && !IsWaiting(Pawn))
	{
		WaitingMembers.Add(Pawn);
	}
}

bool UGroupBeginAttackManagerComponent::CanBeginAttack(const APawn* Pawn) const
{
	return RemainingDelay == 0.f || !IsWaiting(Pawn);
}

float UGroupBeginAttackManagerComponent::StartMemberAttack(APawn* Pawn)
{
	if (RemainingDelay != 0.f || !IsWaiting(Pawn))
	{
		return 0.f;
	}
	WaitingMembers.RemoveAll([Pawn](const TWeakObjectPtr<APawn>& Entry) { return Entry.Get() == Pawn; });
	// With the defaults 0.5 and 0.2 this draws 0.3 to 0.7 seconds.
	RemainingDelay += FMath::FRandRange(BaseDelay - DelayDeviation, BaseDelay + DelayDeviation);
	return RemainingDelay;
}

bool UGroupBeginAttackManagerComponent::IsWaiting(const APawn* Pawn) const
{
	return Pawn && WaitingMembers.ContainsByPredicate([Pawn](const TWeakObjectPtr<APawn>& Entry) { return Entry.Get() == Pawn; });
}
