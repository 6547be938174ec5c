/*
 * Sets robots against the player, then watches them. Begin sizes Watches to match Robots index by
 * index, and Tick hands each pair to Watch, which logs differences from the last frame and gives
 * the cover component the calls an animation would make. A robot without a cover goes through
 * AskForCover to an asynchronous query, whose answer OnQueryFinished writes to the blackboard as a
 * location. Nothing here claims the cover; Watch notices a claim once the robot's component holds
 * a point. WalkPlayer moves the player separately.
 */
#include "Dev/DevCoverFight.h"

#include "AI/BaseAIController.h"
#include "AI/Covers/CoverComponent.h"
#include "AI/Perception/AITargetsComponent.h"
#include "AI/ReferencePoints/ForceReleaseRefPointReason.h"
#include "AI/ReferencePoints/ReferencePointOnMap.h"
#include "AI/ReferencePoints/ReferencePointsManager.h"
#include "BehaviorTree/BTNode.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Engine/World.h"
#include "EnvironmentQuery/EnvQuery.h"
#include "EnvironmentQuery/EnvQueryRequest.h"
#include "EnvironmentQuery/EnvQueryTypes.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "Weapons/Weapon.h"

DEFINE_LOG_CATEGORY_STATIC(LogDevCoverFight, Log, All);

namespace DevCoverFightPrivate
{
// Both names have to match keys of the robots' blackboard: the first is written here, the second
// only read.
const FName CoverLocationKey(TEXT("CoverLocation"));
const FName ReasonKey(TEXT("ForceReleaseRefPointReason"));

UBlackboardComponent* BoardOf(const APawn& Robot)
{
	const ABaseAIController* Controller = Cast<ABaseAIController>(Robot.GetController());
	return Controller ? Controller->GetBrainBlackboard() : nullptr;
}
}

ADevCoverFight::ADevCoverFight(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
}

double ADevCoverFight::GetSeconds() const
{
	const UWorld* World = GetWorld();
	return World ? World->GetTimeSeconds() : 0.0;
}

void ADevCoverFight::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	if (!bBegun)
	{
		if (GetSeconds() >= StartDelay)
		{
			Begin();
		}
		return;
	}
	// Watches is sized once, in Begin; testing both lengths keeps a later change to Robots from
	// indexing past it.
	for (int32 Index = 0; Index < Robots.Num() && Index < Watches.Num(); ++Index)
	{
		if (APawn* Robot = Robots[Index].Get())
		{
			Watch(*Robot, Watches[Index]);
		}
	}
	if (GetSeconds() >= PlayerWalkStart)
	{
		WalkPlayer(DeltaSeconds);
	}
}

void ADevCoverFight::Begin()
{
	bBegun = true;
	// Sized to all entries, null ones included, so an index means the same robot in both arrays. A
	// robot skipped below gets no target but is still watched.
	Watches.SetNum(Robots.Num());
	const APlayerController* Player = GetWorld()->GetFirstPlayerController();
	APawn* PlayerPawn = Player ? Player->GetPawn() : nullptr;
	for (APawn* Robot : Robots)
	{
		const ABaseAIController* Controller = Robot ? Cast<ABaseAIController>(Robot->GetController()) : nullptr;
		if (!Controller || !Controller->AITargetsComponent || !PlayerPawn)
		{
			UE_LOG(LogDevCoverFight, Warning, TEXT("a robot of the cover fight has no AI controller, or there is no player"));
			continue;
		}
		Controller->AITargetsComponent->SetNewTarget(PlayerPawn, true, false, true, false);
		UE_LOG(LogDevCoverFight, Display, TEXT("%.2f s: %s fights the player"), GetSeconds(), *Robot->GetName());
	}
}

void ADevCoverFight::Watch(APawn& Robot, FRobotWatch& State)
{
	using namespace DevCoverFightPrivate;
	UCoverComponent* Cover = GetComponentByNameOrClass<UCoverComponent>(&Robot);
	if (!Cover)
	{
		return;
	}
	const FString Name = Robot.GetName();
	AReferencePointOnMap* Held = Cover->GetReferencePoint();
	// State.Held is a weak pointer: a point destroyed while held reads as null, so its release is
	// not logged by name. A swap of points logs the release and then the claim in one frame.
	if (Held != State.Held.Get())
	{
		if (AReferencePointOnMap* Before = State.Held.Get())
		{
			const UBlackboardComponent* Board = BoardOf(Robot);
			const uint8 Reason = Board ? Board->GetValueAsEnum(ReasonKey) : 0;
			UE_LOG(LogDevCoverFight, Display, TEXT("%.2f s: %s releases %s (reason %s)"), GetSeconds(), *Name, *Before->GetName(),
				*StaticEnum<EForceReleaseRefPointReason>()->GetNameStringByValue(Reason));
		}
		if (Held)
		{
			UE_LOG(LogDevCoverFight, Display, TEXT("%.2f s: %s claims %s"), GetSeconds(), *Name, *Held->GetName());
		}
		State.Held = Held;
	}
	if (!Held)
	{
		AskForCover(Robot, State);
	}

	// A leave plays no animation here: it ends at once, as the leave animation's notify would end it.
	if (Cover->GetCoverState() == ECoverActionState::LEAVE_COVER)
	{
		UE_LOG(LogDevCoverFight, Display, TEXT("%.2f s: %s leaves its cover"), GetSeconds(), *Name);
		Cover->SetCoverState(ECoverActionState::NONE);
	}
	// The tree's waits stand for the rise and the hide the animation would play.
	const ABaseAIController* Controller = Cast<ABaseAIController>(Robot.GetController());
	const UBehaviorTreeComponent* Tree = Controller ? Cast<UBehaviorTreeComponent>(Controller->GetBrainComponent()) : nullptr;
	const UBTNode* Active = Tree ? Tree->GetActiveNode() : nullptr;
	const FString ActiveName = Active ? Active->GetNodeName() : FString();
	if (ActiveName != State.ActiveNode)
	{
		// Stored before the names are tested, so each activation is acted on once; a robot not yet
		// in its cover when Rise begins does not rise later in that activation. Renaming the
		// tree's Rise or Hide node would stop the matching action.
		State.ActiveNode = ActiveName;
		if (ActiveName == TEXT("Rise") && Cover->IsInReferencePoint())
		{
			UE_LOG(LogDevCoverFight, Display, TEXT("%.2f s: %s may rise and shoot"), GetSeconds(), *Name);
			Cover->ShootFromCover();
			Cover->SetShootFromCoverTransitionStarted();
		}
		else if (ActiveName == TEXT("Hide") && Cover->IsInReferencePoint())
		{
			UE_LOG(LogDevCoverFight, Display, TEXT("%.2f s: %s may hide"), GetSeconds(), *Name);
			Cover->SetShootFromCoverState(true);
			Cover->HideInCover();
		}
	}

	const UWeaponComponent* Weapons = GetComponentByNameOrClass<UWeaponComponent>(&Robot);
	const AWeapon* Weapon = Weapons ? Weapons->GetCurrentWeapon() : nullptr;
	// A missing weapon counts as not shooting, so losing it in mid-burst ends the burst. The
	// number rises at the start only, which gives both lines of a burst the same one.
	const bool bShooting = Weapon && Weapon->IsShooting();
	if (bShooting != State.bShooting)
	{
		State.bShooting = bShooting;
		if (bShooting)
		{
			++State.Bursts;
			UE_LOG(LogDevCoverFight, Display, TEXT("%.2f s: %s burst %d starts"), GetSeconds(), *Name, State.Bursts);
		}
		else
		{
			UE_LOG(LogDevCoverFight, Display, TEXT("%.2f s: %s burst %d ends"), GetSeconds(), *Name, State.Bursts);
		}
	}
}

void ADevCoverFight::AskForCover(APawn& Robot, FRobotWatch& State)
{
	if (!CoverQuery || State.bQueryRunning || GetSeconds() < State.NextQueryTime)
	{
		return;
	}
	State.bQueryRunning = true;
	// Timed from the request, not the answer: a query that takes 1.5 s lets the next one go on the
	// first tick after it finishes.
	State.NextQueryTime = GetSeconds() + 1.0;
	FEnvQueryRequest Request(CoverQuery, &Robot);
	// All matches are asked for, since the best point may name an occupied cover.
	Request.Execute(EEnvQueryRunMode::AllMatching, FQueryFinishedSignature::CreateUObject(this, &ADevCoverFight::OnQueryFinished));
}

void ADevCoverFight::OnQueryFinished(TSharedPtr<FEnvQueryResult> Result)
{
	using namespace DevCoverFightPrivate;
	APawn* Robot = Result.IsValid() ? Cast<APawn>(Result->Owner.Get()) : nullptr;
	const int32 Index = Robots.IndexOfByKey(Robot);
	if (!Robot || !Watches.IsValidIndex(Index))
	{
		return;
	}
	// Cleared before the result is judged; otherwise a failed query would leave the flag set and
	// the robot would never ask again.
	Watches[Index].bQueryRunning = false;
	UBlackboardComponent* Board = BoardOf(*Robot);
	if (!Result->IsSuccessful() || !Board)
	{
		return;
	}
	// The best points first: the first that names a free cover.
	for (int32 Item = 0; Item < Result->Items.Num(); ++Item)
	{
		FVector Location = Result->GetItemAsLocation(Item);
		bool bOccupied = false;
		if (FReferencePointsManager::GetCovers().IsAnyActorCloserThan(Location, CoverPickDistance, &bOccupied) && !bOccupied)
		{
			if (Board->GetValueAsVector(CoverLocationKey) != Location)
			{
				UE_LOG(LogDevCoverFight, Display, TEXT("%.2f s: %s's cover query (%d points) names the cover at (%.0f, %.0f)"), GetSeconds(),
					*Robot->GetName(), Result->Items.Num(), Location.X, Location.Y);
			}
			// Written even when unchanged; if no point passes, the key keeps its earlier value.
			Board->SetValueAsVector(CoverLocationKey, Location);
			return;
		}
	}
}

void ADevCoverFight::WalkPlayer(float DeltaSeconds)
{
	const APlayerController* Player = GetWorld()->GetFirstPlayerController();
	APawn* PlayerPawn = Player ? Player->GetPawn() : nullptr;
	if (!PlayerPawn)
	{
		return;
	}
	const FVector From = PlayerPawn->GetActorLocation();
	FVector Goal = PlayerWalkTo;
	Goal.Z = From.Z;
	// The clamp prevents overshoot: at a speed of 300 and 60 frames a second a step is 5 units,
	// and with 12 units left the steps are 5, 5 and 2. Goal took the player's own Z, so the walk
	// stays level.
	const FVector Step = (Goal - From).GetClampedToMaxSize(PlayerWalkSpeed * DeltaSeconds);
	if (Step.IsNearlyZero())
	{
		if (!bPlayerArrived)
		{
			bPlayerArrived = true;
			UE_LOG(LogDevCoverFight, Display, TEXT("%.2f s: the player stands at (%.0f, %.0f)"), GetSeconds(), From.X, From.Y);
		}
		return;
	}
	if (!bPlayerWalking)
	{
		bPlayerWalking = true;
		UE_LOG(LogDevCoverFight, Display, TEXT("%.2f s: the player walks up to (%.0f, %.0f)"), GetSeconds(), Goal.X, Goal.Y);
	}
	PlayerPawn->SetActorLocation(From + Step);
}
