#include "AI/Perception/AITargetsComponent.h"

#include "GameFramework/Pawn.h"

UAITargetsComponent::UAITargetsComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

FTargetInfo* UAITargetsComponent::GetTargetInfo()
{
	return Targets.Num() > 0 ? &Targets.Last() : nullptr;
}

const FTargetInfo* UAITargetsComponent::GetTargetInfo() const
{
	return Targets.Num() > 0 ? &Targets.Last() : nullptr;
}

FTargetInfo* UAITargetsComponent::GetTargetInfoForActor(const AActor* Actor)
{
	if (!Actor)
	{
		return nullptr;
	}
	for (FTargetInfo& Info : Targets)
	{
		if (Info.Target.Get() == Actor)
		{
			return &Info;
		}
	}
	return nullptr;
}

APawn* UAITargetsComponent::GetTargetCharacter() const
{
	const FTargetInfo* Info = GetTargetInfo();
	return Info ? Info->Target.Get() : nullptr;
}

void UAITargetsComponent::SetNewTarget(APawn* Target, bool bSeen, bool bClose, bool bFullAttention, bool /*bAlert*/)
{
	if (!Target)
	{
		return;
	}
	FTargetInfo* Info = GetTargetInfoForActor(Target);
	if (!Info)
	{
		FTargetInfo NewInfo;
		NewInfo.Target = Target;
		Targets.Insert(MoveTemp(NewInfo), 0);
		Info = &Targets[0];
	}
	else if (Info->bAwaitingRemoval)
	{
		// A dead target's record only waits for its removal.
		return;
	}
	Info->bIsSeen = bSeen;
	Info->bIsClose = bClose;
	Info->bWasSeenAtLeastOnce |= bSeen || bClose;
	if (bFullAttention)
	{
		Info->VisualAttention = 100.f;
	}
}

void UAITargetsComponent::LoseEyeContactWithSeenTargets()
{
	for (FTargetInfo& Info : Targets)
	{
		if (Info.bIsSeen)
		{
			Info.bIsSeen = false;
			Info.bLostEyeContactWithEnemy = true;
		}
	}
}
