/*
 * Sends a dying pawn toward a friend and ends the death when the move ends or time runs out.
 * StartDeathProcedure saves its arguments, picks the goal and starts both the move and a timer;
 * whichever reports first cancels the other and calls Finalize. If there is nothing to run to,
 * Finalize is called at once.
 */
#include "AI/DeathStrategies/MoveToClosestAI.h"

#include "AI/AIManager.h"
#include "AIController.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Characters/Components/Locomotion/MyFloatingPawnMovement.h"
#include "CollisionQueryParams.h"
#include "Core/Framework/MyGameMode.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Engine/OverlapResult.h"
#include "Engine/World.h"
#include "GameFramework/PawnMovementComponent.h"
#include "TimerManager.h"

UMoveToClosestAI::UMoveToClosestAI(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UMoveToClosestAI::StartDeathProcedure(APawn* Pawn, UHealthComponent* HealthComponent, const FDamageInfo& DamageInfo)
{
	// Saved before the early exits because Finalize takes no arguments and works from these
	// fields.
	SavedPawn = Pawn;
	SavedHealthComponent = HealthComponent;
	SavedDamageInfo = DamageInfo;
	UWorld* World = Pawn != nullptr ? Pawn->GetWorld() : nullptr;
	if (World == nullptr)
	{
		Finalize();
		return;
	}
	const FVector Location = Pawn->GetActorLocation();
	FCollisionQueryParams Params(SCENE_QUERY_STAT(MoveToClosestAI), false, Pawn);
	TArray<FOverlapResult> Overlaps;
	World->OverlapMultiByObjectType(Overlaps, Location, FQuat::Identity, FCollisionObjectQueryParams(ECC_Pawn), FCollisionShape::MakeSphere(Radius), Params);

	const AMyGameMode* GameMode = UGlobalFunctionLibrary::GetMyGameMode(Pawn);
	const AAIManager* Manager = GameMode != nullptr ? GameMode->AIManager.Get() : nullptr;
	AActor* Best = nullptr;
	double BestDistanceSquared = TNumericLimits<double>::Max();
	for (const FOverlapResult& Overlap : Overlaps)
	{
		AActor* Candidate = Overlap.GetActor();
		// Without a manager there is no way to tell friend from foe, so every candidate is
		// dropped.
		if (Candidate == nullptr || Manager == nullptr || Manager->GetTeamAttitude(Pawn, Candidate) != ETeamAttitude::Friendly)
		{
			continue;
		}
		const double DistanceSquared = FVector::DistSquared(Candidate->GetActorLocation(), Location);
		// The distance check comes before the trace, so only a candidate nearer than the best so
		// far costs a line trace. With visible friends at 800 and then 500, the second replaces
		// the first; a blocked one leaves the best unchanged.
		if (DistanceSquared >= BestDistanceSquared)
		{
			continue;
		}
		FCollisionQueryParams TraceParams(SCENE_QUERY_STAT(MoveToClosestAIVisibility), false, Pawn);
		// Both ends of the trace are ignored, otherwise the friend's own body could block the
		// view.
		TraceParams.AddIgnoredActor(Candidate);
		if (World->LineTraceTestByChannel(Candidate->GetActorLocation(), Location, ECC_Visibility, TraceParams))
		{
			continue;
		}
		Best = Candidate;
		BestDistanceSquared = DistanceSquared;
	}
	if (Best == nullptr)
	{
		Finalize();
		return;
	}
	AAIController* Controller = Cast<AAIController>(Pawn->GetController());
	if (Controller == nullptr)
	{
		Finalize();
		return;
	}
	EPathFollowingRequestResult::Type Result;
	// A floating pawn gets the friend's position at this moment as its goal; other pawns get the
	// friend itself.
	if (Cast<UMyFloatingPawnMovement>(Pawn->GetMovementComponent()) != nullptr)
	{
		Result = Controller->MoveToLocation(Best->GetActorLocation(), -1.f, true, true, false, true, nullptr, true);
	}
	else
	{
		Result = Controller->MoveToActor(Best, -1.f, true, false, true, nullptr, true);
	}
	// AlreadyAtGoal also lands here, so a pawn standing at its friend finishes immediately.
	if (Result != EPathFollowingRequestResult::RequestSuccessful)
	{
		Finalize();
		return;
	}
	Controller->ReceiveMoveCompleted.AddUniqueDynamic(this, &UMoveToClosestAI::MoveCompleted);
	MovingController = Controller;
	TimerWorld = World;
	World->GetTimerManager().SetTimer(MovementTimeoutHandle, this, &UMoveToClosestAI::MovementTimeout, MaxMovementTime, false);
}

// Must run before Finalize on both paths: after a timeout the move may still complete, and a
// listener left bound would finalize a second time.
void UMoveToClosestAI::StopListening()
{
	if (AAIController* Controller = MovingController.Get())
	{
		Controller->ReceiveMoveCompleted.RemoveDynamic(this, &UMoveToClosestAI::MoveCompleted);
	}
	MovingController.Reset();
}

// The result is ignored, so a failed or aborted move ends the death just as an arrival does.
void UMoveToClosestAI::MoveCompleted(FAIRequestID /*RequestID*/, EPathFollowingResult::Type /*Result*/)
{
	StopListening();
	if (UWorld* World = SavedPawn != nullptr ? SavedPawn->GetWorld() : nullptr)
	{
		World->GetTimerManager().ClearTimer(MovementTimeoutHandle);
	}
	Finalize();
}

void UMoveToClosestAI::MovementTimeout()
{
	StopListening();
	Finalize();
}

void UMoveToClosestAI::Finalize()
{
	// The exploding branch returns early; the ragdoll and the finish broadcast below belong to the
	// branch without an explosion.
	if (bExplosionOnFinish)
	{
		Explode(SavedPawn, SavedHealthComponent, SavedDamageInfo);
		return;
	}
	if (UAiHealthComponent* Health = Cast<UAiHealthComponent>(SavedHealthComponent))
	{
		Health->ActivateRagdollLastDamage();
	}
	OnDeathStrategyFinished.Broadcast();
}

void UMoveToClosestAI::BeginDestroy()
{
	if (UWorld* World = TimerWorld.Get())
	{
		World->GetTimerManager().ClearTimer(MovementTimeoutHandle);
	}
	Super::BeginDestroy();
}
