#include "AI/AIGroupLeader.h"

#include "AI/AIAlertComponent.h"
#include "AI/GroupBeginAttackManagerComponent.h"
#include "AI/BaseAIController.h"
#include "AI/Perception/AITargetsComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"

namespace AIGroupLeaderPrivate
{
// A target without a health component does not count as alive here: the group hands out fighters.
bool IsAliveTarget(const AActor* Target)
{
	const UHealthComponent* Health = Target ? Target->FindComponentByClass<UHealthComponent>() : nullptr;
	return Health && Health->IsAlive();
}
}

AAIGroupLeader::AAIGroupLeader(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	BeginAttackManager = CreateDefaultSubobject<UGroupBeginAttackManagerComponent>(TEXT("BeginAttackManager"));
}

void AAIGroupLeader::RegisterMember(APawn* Pawn)
{
	if (Pawn)
	{
		Members.Add(Pawn);
	}
}

void AAIGroupLeader::UnregisterMember(APawn* Pawn)
{
	Members.Remove(Pawn);
	MemberEvents.RemoveAll([Pawn](const FMemberEvent& Event) { return Event.Pawn.Get() == Pawn; });
	if (Members.IsEmpty())
	{
		Destroy();
	}
}

FLeaderTargetInfo& AAIGroupLeader::AddTarget(AActor* Target)
{
	FLeaderTargetInfo* Info = Targets.Find(Target);
	if (!Info)
	{
		Info = &Targets.Add(Target);
		Info->Target = Target;
	}
	++Info->Count;
	CurrentTarget = Target;
	return *Info;
}

void AAIGroupLeader::RemoveTarget(AActor* Target, bool bForce, APawn* /*Requester*/)
{
	FLeaderTargetInfo* Info = Targets.Find(Target);
	if (!Info)
	{
		return;
	}
	if (Info->Count > 0)
	{
		--Info->Count;
	}
	if (Info->Count > 0 && !bForce)
	{
		return;
	}
	Targets.Remove(Target);
	if (CurrentTarget.Get() == Target)
	{
		CurrentTarget = GetAnyAliveTarget();
	}
	OnLeaderRemovesTarget.Broadcast(Target, this);
}

void AAIGroupLeader::ProcessTargetDestroy(AActor* Target)
{
	RemoveTarget(Target, true, nullptr);
}

AActor* AAIGroupLeader::GetAnyAliveTarget() const
{
	if (Targets.IsEmpty())
	{
		return nullptr;
	}
	// From a random start to the end of the list only, as the group has always picked.
	const int32 Start = FMath::RandHelper(Targets.Num());
	int32 Index = 0;
	for (const TPair<TWeakObjectPtr<AActor>, FLeaderTargetInfo>& Pair : Targets)
	{
		if (Index++ < Start)
		{
			continue;
		}
		AActor* Target = Pair.Key.Get();
		if (Target && AIGroupLeaderPrivate::IsAliveTarget(Target))
		{
			return Target;
		}
	}
	return nullptr;
}

AActor* AAIGroupLeader::GetTargetFromMembers(APawn* Requester) const
{
	TArray<APawn*> Remaining;
	for (const TWeakObjectPtr<APawn>& Member : Members)
	{
		Remaining.Add(Member.Get());
	}
	while (!Remaining.IsEmpty())
	{
		const int32 Index = FMath::RandHelper(Remaining.Num());
		const APawn* Member = Remaining[Index];
		Remaining.RemoveAt(Index);
		if (!Member || Member == Requester)
		{
			continue;
		}
		const UAITargetsComponent* Targets = GetComponentByNameOrClass<UAITargetsComponent>(Member->GetController());
		if (!Targets || Targets->GetNumTargets() == 0 || !Targets->SimpleIsTargetVisible())
		{
			continue;
		}
		APawn* Target = Targets->GetTargetCharacter();
		if (AIGroupLeaderPrivate::IsAliveTarget(Target))
		{
			return Target;
		}
	}
	return nullptr;
}

void AAIGroupLeader::AlertGroupMembers(APawn* Alerter, APawn* Instigator, bool bWithInstigator)
{
	CurrentTarget = Instigator;
	if (!Instigator || !AIGroupLeaderPrivate::IsAliveTarget(Instigator))
	{
		return;
	}
	for (const TWeakObjectPtr<APawn>& Weak : Members)
	{
		APawn* Member = Weak.Get();
		ABaseAIController* Controller = Member && Member != Alerter ? Cast<ABaseAIController>(Member->GetController()) : nullptr;
		if (UAIAlertComponent* Alert = Controller ? Controller->AIAlertComponent.Get() : nullptr)
		{
			Alert->AlertController(Controller, Instigator, bWithInstigator);
		}
	}
}

void AAIGroupLeader::ReportMemberEvent(APawn* Member, EAIGroupMessageType Kind, float Delay)
{
	FMemberEvent Event;
	Event.Pawn = Member;
	Event.Kind = Kind;
	Event.Delay = Delay;
	MemberEvents.Insert(Event, 0);
}
