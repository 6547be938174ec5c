#include "AI/GroupBeginAttackManagerComponent.h"

#include "GameFramework/Pawn.h"

UGroupBeginAttackManagerComponent::UGroupBeginAttackManagerComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
}

void UGroupBeginAttackManagerComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	RemainingDelay = FMath::Max(0.f, RemainingDelay - DeltaTime);
}

void UGroupBeginAttackManagerComponent::ReportStartedAttacking(APawn* Member)
{
	if (IsStaggerDelayRunning() || !IsOnWaitingList(Member))
	{
		return;
	}
	WaitingMembers.RemoveAll([Member](const TWeakObjectPtr<APawn>& Entry) { return Entry.Get() == Member; });
	RemainingDelay = FMath::Max(0.f, FMath::FRandRange(BaseDelay - DelayDeviation, BaseDelay + DelayDeviation));
}

void UGroupBeginAttackManagerComponent::AddWaitingMember(APawn* Member)
{
	if (Member && !IsOnWaitingList(Member))
	{
		WaitingMembers.Add(Member);
	}
}

bool UGroupBeginAttackManagerComponent::IsOnWaitingList(const APawn* Member) const
{
	return Member && WaitingMembers.ContainsByPredicate([Member](const TWeakObjectPtr<APawn>& Entry) { return Entry.Get() == Member; });
}
