/*
 * Steers where the AI looks while its branch runs. Each tick picks the current target and, if
 * facing it is allowed and it is within look range, looks at it when visible or at its last known
 * location when not. Node memory remembers whether this service has a look-at running and whether
 * the target went out of range, so a reset is issued once and not on every tick. Leaving the
 * branch restores the precision setting and may reset the look-at.
 */
#include "AI/BehaviorTree/BTS_LookAt.h"

#include "AI/AILookAtControlComponent.h"
#include "AI/BaseAIController.h"
#include "AI/PawnFunctionLibrary.h"
#include "AI/Perception/AITargetsComponent.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "GameFramework/Pawn.h"

UBTS_LookAt::UBTS_LookAt(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bNotifyBecomeRelevant = true;
	bNotifyCeaseRelevant = true;
	bNotifyTick = true;
}

void UBTS_LookAt::OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	Super::OnBecomeRelevant(OwnerComp, NodeMemory);
	FBTLookAtMemory* Memory = reinterpret_cast<FBTLookAtMemory*>(NodeMemory);
	*Memory = FBTLookAtMemory();
	if (UBlackboardComponent* Board = OwnerComp.GetBlackboardComponent())
	{
		// Success is assumed at the start; the tick corrects it when the pawn's look-at component
		// reports a change.
		Board->SetValueAsBool(LookAtSuccessfulKey, true);
	}
	const ABaseAIController* Controller = Cast<ABaseAIController>(OwnerComp.GetOwner());
	if (Controller && Controller->AILookAtControlComponent)
	{
		Controller->AILookAtControlComponent->SetSingleLookAtPrecision(false);
	}
}

void UBTS_LookAt::OnCeaseRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	ABaseAIController* Controller = Cast<ABaseAIController>(OwnerComp.GetOwner());
	if (Controller)
	{
		const APawn* Pawn = Controller->GetPawn();
		const UHealthComponent* Health = Pawn ? Pawn->FindComponentByClass<UHealthComponent>() : nullptr;
		// The reset needs a living pawn. One without a health component is not reset either.
		if (bResetLookAt && Health && Health->IsAlive())
		{
			Controller->ResetLookAt(true, EGameplaySystemControlScheme::AI);
		}
		if (Controller->AILookAtControlComponent)
		{
			// Undoes the setting made on activation, whether or not the look-at was reset.
			Controller->AILookAtControlComponent->SetSingleLookAtPrecision(true);
		}
	}
	Super::OnCeaseRelevant(OwnerComp, NodeMemory);
}

void UBTS_LookAt::TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	FBTLookAtMemory* Memory = reinterpret_cast<FBTLookAtMemory*>(NodeMemory);
	ABaseAIController* Controller = Cast<ABaseAIController>(OwnerComp.GetOwner());
	UAILookAtControlComponent* Control = Controller ? Controller->AILookAtControlComponent.Get() : nullptr;
	APawn* Pawn = Controller ? Controller->GetPawn() : nullptr;
	if (!Control || !Pawn)
	{
		// Every early exit still calls the base tick, which schedules the next run of the service.
		Super::TickNode(OwnerComp, NodeMemory, DeltaSeconds);
		return;
	}
	const auto Reset = [Controller, Memory]()
	{
		Controller->ResetLookAt(true, EGameplaySystemControlScheme::AI);
		Memory->bLookAtActive = false;
	};
	APawn* Target = Controller->AITargetsComponent ? Controller->AITargetsComponent->GetTargetCharacter() : nullptr;
	if (!Target || !Controller->IsFacingTargetAllowed())
	{
		// Resets only a look-at this service started, so one set elsewhere is left alone when
		// there is no target.
		if (Memory->bLookAtActive)
		{
			Reset();
		}
		Super::TickNode(OwnerComp, NodeMemory, DeltaSeconds);
		return;
	}

	bool bEnd = false;
	if (bResetLookAtOnTargetsNotInLookAtRange)
	{
		// Leaving and returning use different tests: an active look-at is checked with
		// LookAtRangeOffset, a lost target with an offset of 0, so the offset can keep the state
		// from flickering at the edge of the range.
		if (Memory->bLookAtActive && !Control->IsLookAtLocationInLookAtRange(LookAtRangeOffset))
		{
			Reset();
			Memory->bOutOfRange = true;
			// Ends this tick's work, as looking again below would undo the reset at once.
			bEnd = true;
		}
		else if (Memory->bOutOfRange)
		{
			// Reached on later ticks, because the reset cleared the active mark. Once the aim
			// point is back in range, bEnd is false and looking resumes in this same tick.
			const FVector AimPoint = UPawnFunctionLibrary::GetTargetPoint(Target, Pawn, true);
			Memory->bOutOfRange = !Control->IsLocationInLookAtRange(AimPoint, 0.f);
			bEnd = Memory->bOutOfRange;
		}
	}
	else
	{
		bEnd = Memory->bOutOfRange;
	}

	if (!bEnd)
	{
		if (Controller->IsTargetVisible())
		{
			if (bLookAtLocation)
			{
				Controller->LookAtLocation(UPawnFunctionLibrary::GetTargetPoint(Target, Pawn, true), false, EGameplaySystemControlScheme::AI);
			}
			else
			{
				Controller->LookAtTarget(Target, EGameplaySystemControlScheme::AI);
			}
			Memory->bLookAtActive = true;
			const ULookAtComponent* LookAt = Pawn->FindComponentByClass<ULookAtComponent>();
			// The key is written only when the outcome changes, not on every tick.
			if (LookAt && LookAt->bRotationSuccessful != Memory->bLastSuccessful)
			{
				Memory->bLastSuccessful = LookAt->bRotationSuccessful;
				if (UBlackboardComponent* Board = OwnerComp.GetBlackboardComponent())
				{
					Board->SetValueAsBool(LookAtSuccessfulKey, Memory->bLastSuccessful);
				}
			}
		}
		else if (!Control->HasLookAtTarget())
		{
			// The component needs no null check here, since Target could only have come from it.
			const FVector LastKnown = Controller->AITargetsComponent->GetLastKnownLocation(Target);
			// A zero vector is taken as no known location, and a look-at still marked active is
			// then reset.
			if (!LastKnown.IsZero())
			{
				Controller->LookAtLocation(LastKnown, false, EGameplaySystemControlScheme::AI);
				Memory->bLookAtActive = true;
			}
			else if (Memory->bLookAtActive)
			{
				Reset();
			}
		}
	}
	Super::TickNode(OwnerComp, NodeMemory, DeltaSeconds);
}
