/*
 * Holds an AI back until it may start its next cover action. ExecuteTask draws the random times
 * into the AI's own node memory, and TickTask counts them down and asks for permission on each
 * tick. The queue and last permission time live in the node object itself, keyed by world, so AIs
 * running the same node share them. An AI leaves the queue when it is let through or when
 * AbortTask takes it out.
 */
#include "AI/BehaviorTree/BTT_WaitBeforeChangingCoverState.h"

#include "AI/AIShootingControlComponent.h"
#include "AI/BaseAIController.h"
#include "AI/ReferencePoints/ReferencePointsManager.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "Characters/Components/AI/AIWeaponComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "Math/UnrealMathUtility.h"

UBTT_WaitBeforeChangingCoverState::UBTT_WaitBeforeChangingCoverState(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bNotifyTick = true;
}

FString UBTT_WaitBeforeChangingCoverState::GetStaticDescription() const
{
	const FString Deviation = RandomDeviation > 0.1f ? FString::Printf(TEXT("+- %.1f"), RandomDeviation) : FString();
	FString State = UEnum::GetValueAsString(NextCoverState);
	int32 Separator = INDEX_NONE;
	// Cuts the enum's type name off: "ECoverActionState::SHOOT_FROM_COVER" is shown as
	// "SHOOT_FROM_COVER".
	if (State.FindLastChar(TEXT(':'), Separator))
	{
		State = State.RightChop(Separator + 1);
	}
	return FString::Printf(TEXT("MinWaitTime: %.1f %s\nNextCoverState: %s\nNextPermissionRandomRangeMin: %.1f\nNextPermissionRandomRangeMax: %.1f"),
		MinWaitTime, *Deviation, *State, NextPermissionRandomRangeMin, NextPermissionRandomRangeMax);
}

const FCoverPermissionState* UBTT_WaitBeforeChangingCoverState::GetPermissionState(const UWorld* World) const
{
	return PermissionStates.Find(TWeakObjectPtr<const UWorld>(World));
}

FCoverPermissionState& UBTT_WaitBeforeChangingCoverState::PermissionStateOf(const UWorld* World)
{
	for (auto It = PermissionStates.CreateIterator(); It; ++It)
	{
		if (!It->Key.IsValid())
		{
			It.RemoveCurrent();
		}
	}
	// The reference points into the map, so it must not be kept across another call, which may add
	// or remove entries.
	return PermissionStates.FindOrAdd(TWeakObjectPtr<const UWorld>(World));
}

EBTNodeResult::Type UBTT_WaitBeforeChangingCoverState::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	// Node memory is raw bytes, so the struct is constructed in place; this also clears what an
	// earlier run left there.
	FBTWaitBeforeChangingCoverStateMemory* Memory = new (NodeMemory) FBTWaitBeforeChangingCoverStateMemory();
	const ABaseAIController* Controller = Cast<ABaseAIController>(OwnerComp.GetOwner());
	APawn* Pawn = Controller ? Controller->GetPawn() : nullptr;
	Memory->CoverComponent = GetComponentByNameOrClass<UCoverComponent>(Pawn);
	Memory->ShootingControl = Controller ? Controller->AIShootingControlComponent.Get() : nullptr;
	Memory->WeaponComponent = GetComponentByNameOrClass<UAIWeaponComponent>(Pawn);
	// The lower bound is cut at zero: a minimum of 0.2 with a deviation of 0.5 gives a wait
	// between 0 and 0.7, while 1.0 with 0.5 gives 0.5 to 1.5.
	const float Low = FMath::Max(MinWaitTime - RandomDeviation, 0.0f);
	Memory->RemainingWait = Low + FMath::FRand() * (MinWaitTime + RandomDeviation - Low);
	Memory->PermissionInterval = NextPermissionRandomRangeMin + FMath::FRand() * (NextPermissionRandomRangeMax - NextPermissionRandomRangeMin);
	Memory->bQueued = false;
	return EBTNodeResult::InProgress;
}

void UBTT_WaitBeforeChangingCoverState::TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	FBTWaitBeforeChangingCoverStateMemory* Memory = reinterpret_cast<FBTWaitBeforeChangingCoverStateMemory*>(NodeMemory);
	if (Memory->RemainingWait > 0.0f)
	{
		Memory->RemainingWait -= DeltaSeconds;
	}
	const UAIWeaponComponent* Weapon = Memory->WeaponComponent.Get();
	const UAIShootingControlComponent* Shooting = Memory->ShootingControl.Get();
	// The wait above runs on during a reload, so both can pass at the same time. A missing weapon
	// component does not block, but a missing shooting control counts as having no token.
	if ((Weapon && Weapon->IsReloading()) || Memory->RemainingWait > 0.0f ||
		(NextCoverState == ECoverActionState::SHOOT_FROM_COVER && !(Shooting && Shooting->bHasShootingToken)))
	{
		return;
	}
	const UWorld* World = OwnerComp.GetWorld();
	if (!World)
	{
		return;
	}
	FCoverPermissionState& Shared = PermissionStateOf(World);
	UCoverComponent* Cover = Memory->CoverComponent.Get();
	const float Now = static_cast<float>(World->GetTimeSeconds());
	// IsCoverAnimationInUse answers whether the asker may start the animation now.
	const bool bAnimationFree = FReferencePointsManager::GetCovers().IsCoverAnimationInUse(NextCoverState, Cover);
	// With a last permission at 10.0 and an interval of 0.3, the next one is possible once the
	// time is past 10.3.
	if (bAnimationFree && Now > Shared.LastPermissionTime + Memory->PermissionInterval)
	{
		// Entries of destroyed components go first, because one at the front would otherwise block
		// everybody behind it.
		Shared.PermissionQueue.RemoveAll([](const TWeakObjectPtr<UCoverComponent>& Entry) { return !Entry.IsValid(); });
		if (!Shared.PermissionQueue.IsEmpty())
		{
			if (Shared.PermissionQueue[0].Get() != Cover)
			{
				return;
			}
			Shared.PermissionQueue.Remove(Cover);
		}
		// Restarts the interval for the other AIs sharing this state, each measuring it with its
		// own drawn length.
		Shared.LastPermissionTime = Now;
		Memory->bQueued = false;
		FinishLatentTask(OwnerComp, EBTNodeResult::Succeeded);
		return;
	}
	// The flag keeps an AI that is held up for many ticks from being queued more than once.
	if (!Memory->bQueued)
	{
		Shared.PermissionQueue.Add(Cover);
		Memory->bQueued = true;
	}
}

EBTNodeResult::Type UBTT_WaitBeforeChangingCoverState::AbortTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	FBTWaitBeforeChangingCoverStateMemory* Memory = reinterpret_cast<FBTWaitBeforeChangingCoverStateMemory*>(NodeMemory);
	if (Memory->bQueued)
	{
		if (const UWorld* World = OwnerComp.GetWorld())
		{
			// The component is usually still alive after an abort, so the removal of invalid
			// entries would not catch it and it would hold up the queue.
			PermissionStateOf(World).PermissionQueue.Remove(Memory->CoverComponent);
		}
		Memory->bQueued = false;
	}
	return EBTNodeResult::Aborted;
}
