/*
 * Keeps the registered controllers and, while bLimitShootingAI is on, decides in each tick which
 * of them may shoot. Registration caches their components and subscribes to the pawn's death and
 * change of controller and to the controller's dodges; the first two events lead back to removal,
 * which undoes the subscriptions. The tick groups the members by target, sorts each group by
 * distance and walks the groups twice, sharing one token count per target. A dodge by any member
 * closes one flag for all until a timer opens it again.
 */
#include "AI/AIAggressiveActivityManager.h"

#include "AI/AIShootingControlComponent.h"
#include "AI/AggressorsInterface.h"
#include "AI/Covers/AICoverControlComponent.h"
#include "AI/Perception/AITargetsComponent.h"
#include "AIController.h"
#include "Characters/Components/AI/DodgeComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "TimerManager.h"

namespace AIAggressiveActivityManagerPrivate
{
// A member aiming at one target and how far it stands from it.
struct FTokenCandidate
{
	// Points into AggressiveMembers, so the array must not grow or shrink while the candidates are
	// in use.
	FAggressiveMemberRecord* Record = nullptr;
	double DistanceSquared = 0.0;
};

// The members aiming at one target during one tick. TokensGiven lasts through both passes, so the
// second pass hands out only what the first left over.
struct FTargetTokens
{
	int32 TokensGiven = 0;
	TArray<FTokenCandidate> Candidates;
};

// An actor without a root component counts as standing at the origin.
FVector RootLocation(const AActor* Actor)
{
	const USceneComponent* Root = Actor ? Actor->GetRootComponent() : nullptr;
	return Root ? Root->GetComponentLocation() : FVector::ZeroVector;
}

bool IsInReferencePoint(const FAggressiveMemberRecord& Record)
{
	return Record.CoverControl && Record.CoverControl->IsInReferencePoint();
}
} // namespace AIAggressiveActivityManagerPrivate

UAIAggressiveActivityManager::UAIAggressiveActivityManager(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
}

void UAIAggressiveActivityManager::AddAggressiveMember(AAIController* AIController)
{
	if (!AIController)
	{
		return;
	}
	// A second record would put the same AI twice among the candidates of its target, where it
	// could use up two tokens.
	if (AggressiveMembers.ContainsByPredicate([AIController](const FAggressiveMemberRecord& Record) { return Record.Controller.Get() == AIController; }))
	{
		return;
	}
	FAggressiveMemberRecord& Record = AggressiveMembers.AddDefaulted_GetRef();
	Record.Controller = AIController;
	Record.ShootingControl = GetComponentByNameOrClass<UAIShootingControlComponent>(AIController);
	Record.TargetsComponent = GetComponentByNameOrClass<UAITargetsComponent>(AIController);
	Record.CoverControl = GetComponentByNameOrClass<UAICoverControlComponent>(AIController);
	// These two subscriptions belong to the pawn held at this moment. A controller without a pawn
	// is still registered, but without them.
	if (APawn* Pawn = AIController->GetPawn())
	{
		if (UHealthComponent* Health = Pawn->FindComponentByClass<UHealthComponent>())
		{
			Health->OnDeath.AddDynamic(this, &UAIAggressiveActivityManager::OnDeath);
		}
		Pawn->ReceiveControllerChangedDelegate.AddDynamic(this, &UAIAggressiveActivityManager::OnControllerChanged);
	}
	if (UDodgeComponent* Dodge = AIController->FindComponentByClass<UDodgeComponent>())
	{
		Dodge->OnDodgeActivated.AddDynamic(this, &UAIAggressiveActivityManager::OnDodgeActivated);
	}
	// Record must not be used past this point: a listener that adds another member can make the
	// array reallocate and leave the reference dangling.
	OnAggressiveMemberAdded.Broadcast(AIController);
}

void UAIAggressiveActivityManager::RemoveAggressiveMember(AAIController* AIController)
{
	if (!AIController)
	{
		return;
	}
	if (APawn* Pawn = AIController->GetPawn())
	{
		if (UHealthComponent* Health = Pawn->FindComponentByClass<UHealthComponent>())
		{
			Health->OnDeath.RemoveDynamic(this, &UAIAggressiveActivityManager::OnDeath);
		}
		if (Pawn->ReceiveControllerChangedDelegate.IsBound())
		{
			Pawn->ReceiveControllerChangedDelegate.RemoveDynamic(this, &UAIAggressiveActivityManager::OnControllerChanged);
		}
	}
	if (UDodgeComponent* Dodge = AIController->FindComponentByClass<UDodgeComponent>())
	{
		Dodge->OnDodgeActivated.RemoveDynamic(this, &UAIAggressiveActivityManager::OnDodgeActivated);
	}
	OnAggressiveMemberRemoved.Broadcast(AIController);
	AggressiveMembers.RemoveAll([AIController](const FAggressiveMemberRecord& Record) { return Record.Controller.Get() == AIController; });
}

// When a pawn had no controller before, OldController is null, the cast gives null and the removal
// does nothing.
void UAIAggressiveActivityManager::OnControllerChanged(APawn* /*Pawn*/, AController* OldController, AController* /*NewController*/)
{
	RemoveAggressiveMember(Cast<AAIController>(OldController));
}

void UAIAggressiveActivityManager::OnDeath(APawn* Pawn)
{
	RemoveAggressiveMember(Pawn ? Cast<AAIController>(Pawn->GetController()) : nullptr);
}

void UAIAggressiveActivityManager::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	using namespace AIAggressiveActivityManagerPrivate;
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	if (!bLimitShootingAI)
	{
		return;
	}

	// Built anew each tick, since targets and distances change. Members without a pawn or a target
	// stay out and keep their last token decision.
	TMap<AActor*, FTargetTokens> ByTarget;
	for (FAggressiveMemberRecord& Record : AggressiveMembers)
	{
		const AAIController* Controller = Record.Controller.Get();
		const APawn* Pawn = Controller ? Controller->GetPawn() : nullptr;
		APawn* Target = Pawn && Record.TargetsComponent ? Record.TargetsComponent->GetTargetCharacter() : nullptr;
		if (!Target)
		{
			continue;
		}
		// Only the order of the distances matters, so the square root is spared.
		const double DistanceSquared = FVector::DistSquared(RootLocation(Target), RootLocation(Pawn));
		ByTarget.FindOrAdd(Target).Candidates.Add({&Record, DistanceSquared});
	}

	for (TPair<AActor*, FTargetTokens>& Pair : ByTarget)
	{
		Pair.Value.Candidates.Sort([](const FTokenCandidate& A, const FTokenCandidate& B) { return A.DistanceSquared < B.DistanceSquared; });
	}
	// Members in the open are served before those holding a cover or another reference point.
	for (const bool bInReferencePoint : {false, true})
	{
		// With a limit of 3 and five aggressors, two in the open and three in cover, the first
		// pass grants both in the open, the second grants the nearest one in cover, and the other
		// two are refused.
		for (TPair<AActor*, FTargetTokens>& Pair : ByTarget)
		{
			for (const FTokenCandidate& Candidate : Pair.Value.Candidates)
			{
				if (IsInReferencePoint(*Candidate.Record) == bInReferencePoint)
				{
					TryAssignShootingToken(*Candidate.Record, Pair.Value.TokensGiven);
				}
			}
		}
	}
}

// Writes the decision to the record and, where there is one, to the shooting component. A target
// whose controller does not implement IAggressorsInterface leaves both flags as they were.
void UAIAggressiveActivityManager::TryAssignShootingToken(FAggressiveMemberRecord& Record, int32& TokensGiven) const
{
	const APawn* Target = Record.TargetsComponent ? Record.TargetsComponent->GetTargetCharacter() : nullptr;
	const IAggressorsInterface* Aggressors = Target ? Cast<IAggressorsInterface>(Target->GetController()) : nullptr;
	if (!Aggressors)
	{
		return;
	}
	bool bGranted = true;
	// Under the limit everyone fires and nothing is counted.
	if (Aggressors->GetAggressors().Num() > MaximumShootingTokensAgainstTarget)
	{
		// With a limit of 3 the counts 0, 1 and 2 grant a token and 3 refuses it.
		bGranted = TokensGiven < MaximumShootingTokensAgainstTarget;
		if (bGranted)
		{
			++TokensGiven;
		}
	}
	Record.bHasShootingToken = bGranted;
	if (Record.ShootingControl)
	{
		Record.ShootingControl->bHasShootingToken = bGranted;
	}
}

// Setting the timer again on the same handle restarts it, so a further dodge extends the wait:
// with a cooldown of 5 seconds, dodges at 0 and 3 seconds keep the flag closed until second 8.
void UAIAggressiveActivityManager::OnDodgeActivated(UDodgeComponent* DodgeComponent)
{
	LastDodgeComponent = DodgeComponent;
	bGlobalDodgeAvailable = false;
	if (UWorld* World = GetWorld())
	{
		// A non-positive cooldown starts no timer: dodging then stays unavailable.
		World->GetTimerManager().SetTimer(GlobalDodgeCooldownTimer, this, &UAIAggressiveActivityManager::OnGlobalDodgeCooldownFinished, GlobalDodgeCooldown, false);
	}
}

// When called before the cooldown has run out, it also stops the pending timer, which would
// otherwise fire later and could cut a newer wait short.
void UAIAggressiveActivityManager::OnGlobalDodgeCooldownFinished()
{
	bGlobalDodgeAvailable = true;
	if (UWorld* World = GetWorld())
	{
		FTimerManager& Timers = World->GetTimerManager();
		if (Timers.TimerExists(GlobalDodgeCooldownTimer))
		{
			Timers.ClearTimer(GlobalDodgeCooldownTimer);
		}
	}
	GlobalDodgeCooldownTimer.Invalidate();
}
