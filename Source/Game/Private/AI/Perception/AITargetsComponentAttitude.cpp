/*
 * Decides who counts as friend or enemy for this AI, keeps the set of friendlies in sight, and
 * reacts when that judgement changes. An override for a single actor takes precedence over the
 * team attitude from the AI manager. When a team or an attitude changes, stale targets and
 * friendlies are dropped with their delegates, and where a team changed, perception is told to
 * forget the pawn. Aggressors are tracked separately, with a blackboard flag that stays set until
 * the last one is gone.
 */
#include "AI/Perception/AITargetsComponent.h"

#include "AI/AIGroupComponent.h"
#include "AI/AIManager.h"
#include "AI/AggressorsInterface.h"
#include "AIController.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Engine/World.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "LevelFlow/GameplayComponent.h"

// The targets component's attitude overrides, friendlies in sight, team changes and aggressors.

namespace AITargetsAttitudePrivate
{
const FName TargetedByAggressorKey(TEXT("TargetedByAggressor"));
}

// ---- Attitude, friendlies and aggressors ----

bool UAITargetsComponent::IsFriendly(const AActor* Actor) const
{
	// An override settles the question, even a neutral one, which makes both IsFriendly and
	// IsHostile false. The const_cast just builds the map key; the actor is not modified.
	if (const ETeamAttitude::Type* Override = AttitudeOverrides.Find(TWeakObjectPtr<AActor>(const_cast<AActor*>(Actor))))
	{
		return *Override == ETeamAttitude::Friendly;
	}
	const AAIManager* Manager = AIManager.Get();
	// Without a manager and an override, an actor is neither friendly nor hostile.
	return Manager && Manager->GetGenericTeamAttitude(GetTeamAgent(), Actor) == ETeamAttitude::Friendly;
}

bool UAITargetsComponent::IsHostile(const AActor* Actor) const
{
	if (const ETeamAttitude::Type* Override = AttitudeOverrides.Find(TWeakObjectPtr<AActor>(const_cast<AActor*>(Actor))))
	{
		return *Override == ETeamAttitude::Hostile;
	}
	const AAIManager* Manager = AIManager.Get();
	return Manager && Manager->GetGenericTeamAttitude(GetTeamAgent(), Actor) == ETeamAttitude::Hostile;
}

void UAITargetsComponent::ChangeAIAttitudeTowardsTarget(APawn* Target, ETeamAttitude::Type Attitude)
{
	if (!Target)
	{
		return;
	}
	const AAIManager* Manager = AIManager.Get();
	const ETeamAttitude::Type TeamAttitude = Manager ? Manager->GetGenericTeamAttitude(Cast<IGenericTeamAgentInterface>(GetOwner()), Target) : ETeamAttitude::Neutral;
	// An override equal to the team attitude would be redundant, and would keep masking the team
	// attitude if that changed later, so it is removed instead of stored.
	if (Attitude == TeamAttitude)
	{
		AttitudeOverrides.Remove(Target);
		return;
	}
	// Stored before the clean-up below, so that code reached from there already sees the new
	// attitude.
	AttitudeOverrides.Add(Target, Attitude);
	if (Attitude != ETeamAttitude::Hostile)
	{
		if (FTargetInfo* Record = GetTargetInfoForActor(Target))
		{
			RemoveEnemy(*Record, true);
		}
	}
	else if (FriendliesInSightCone.Contains(Target))
	{
		// Out of the friendlies, so that the next sight report makes it a target.
		RemoveFriendlyFromSightCone(Target);
	}
}

// Drops the current enemy and all target records, since they were judged under the old team, then
// moves friendlies that have become hostile out of the sight cone set. Pawns whose side has
// flipped are also forgotten in perception.
void UAITargetsComponent::OnTeamChanged(APawn* /*MyPawn*/)
{
	if (UAIGroupComponent* Group = GroupComponent.Get())
	{
		Group->LeaveGroup();
	}
	// No broadcasts and no blackboard writes; but the former enemy learns it is no longer fought.
	APawn* FormerEnemy = SpottedEnemy.Get();
	// Cleared before the records are walked, so that code called from the walk no longer finds a
	// current enemy.
	SpottedEnemy = nullptr;
	APawn* OwnerPawn = GetOwnerPawn();
	if (IAggressorsInterface* Aggressors = FormerEnemy && OwnerPawn ? Cast<IAggressorsInterface>(FormerEnemy->GetController()) : nullptr)
	{
		Aggressors->RemoveAggressor(OwnerPawn);
	}
	for (FTargetInfo& Record : Targets)
	{
		APawn* Target = Record.Target.Get();
		if (Target && IsFriendly(Target))
		{
			// Record is used again right after this, so RemoveEnemy must leave the node in the
			// list; the nodes go in EmptyTargets after the loop.
			RemoveEnemy(Record, false);
			ForgetInPerception(Target);
		}
		// Every dropped record lets go of its target, its death and its timers.
		ClearRecordTimers(Record);
		if (Target)
		{
			UnbindTargetDelegates(Target);
			if (UHealthComponent* Health = Target->FindComponentByClass<UHealthComponent>())
			{
				Health->OnDeath.RemoveAll(this);
			}
		}
	}
	EmptyTargets();
	// Gathered first because RemoveFriendlyFromSightCone changes the set being walked.
	TArray<APawn*> NowHostile;
	for (const TWeakObjectPtr<APawn>& Friendly : FriendliesInSightCone)
	{
		if (APawn* Pawn = Friendly.Get(); Pawn && IsHostile(Pawn))
		{
			NowHostile.Add(Pawn);
		}
	}
	for (APawn* Pawn : NowHostile)
	{
		RemoveFriendlyFromSightCone(Pawn);
		ForgetInPerception(Pawn);
	}
}

// Drops the pawn from whichever side currently holds it. Deactivation and invisibility are routed
// here too, as they need the same clean slate.
void UAITargetsComponent::OnTargetTeamChanged(APawn* Target)
{
	if (!Target)
	{
		return;
	}
	if (FriendliesInSightCone.Contains(Target))
	{
		RemoveFriendlyFromSightCone(Target);
	}
	else if (FTargetInfo* Record = GetTargetInfoForActor(Target))
	{
		// Forcing, the removal flag and attention are reset before RemoveEnemy, so that neither a
		// forced state nor leftover attention holds the record back.
		UnforceRecord(*Record);
		Record->bCanBeRemoved = true;
		Record->VisualAttention = 0.f;
		RemoveEnemy(*Record, true);
	}
	// The next perception judges it again.
	ForgetInPerception(Target);
}

void UAITargetsComponent::OnTargetGameplayDeactivated(AActor* Actor)
{
	// An actor that is not a pawn casts to null and is ignored.
	OnTargetTeamChanged(Cast<APawn>(Actor));
}

void UAITargetsComponent::OnTargetInvisibleForSensing(APawn* DeactivatedPawn)
{
	OnTargetTeamChanged(DeactivatedPawn);
}

// Runs again on repeated sightings of the same friendly; AddUniqueDynamic keeps those from binding
// a handler twice.
void UAITargetsComponent::BindFriendlyDelegates(APawn* Pawn)
{
	if (!Pawn)
	{
		return;
	}
	FriendliesInSightCone.Add(Pawn);
	// Listens to one end-of-life event, chosen by whether the pawn has a gameplay component.
	// UnbindFriendlyDelegates repeats the same choice, so the two must stay in step, or a binding
	// would be left behind.
	if (UGameplayComponent* Gameplay = Pawn->FindComponentByClass<UGameplayComponent>())
	{
		Gameplay->OnForceDestroyed.AddUniqueDynamic(this, &UAITargetsComponent::RemoveFriendlyFromSightCone);
	}
	else
	{
		Pawn->OnDestroyed.AddUniqueDynamic(this, &UAITargetsComponent::RemoveDestroyedActorFromSightCone);
	}
	if (UGameplayActivationComponent* Activation = Pawn->FindComponentByClass<UGameplayActivationComponent>())
	{
		Activation->OnDeactivatedOwner.AddUniqueDynamic(this, &UAITargetsComponent::OnTargetGameplayDeactivated);
	}
	if (UAIComponent* AI = Pawn->FindComponentByClass<UAIComponent>())
	{
		AI->OnChangeTeam.AddUniqueDynamic(this, &UAITargetsComponent::OnTargetTeamChanged);
	}
}

void UAITargetsComponent::UnbindFriendlyDelegates(AActor* Actor)
{
	if (!Actor)
	{
		return;
	}
	if (UGameplayComponent* Gameplay = Actor->FindComponentByClass<UGameplayComponent>())
	{
		Gameplay->OnForceDestroyed.RemoveDynamic(this, &UAITargetsComponent::RemoveFriendlyFromSightCone);
	}
	else
	{
		Actor->OnDestroyed.RemoveDynamic(this, &UAITargetsComponent::RemoveDestroyedActorFromSightCone);
	}
	if (UGameplayActivationComponent* Activation = Actor->FindComponentByClass<UGameplayActivationComponent>())
	{
		Activation->OnDeactivatedOwner.RemoveDynamic(this, &UAITargetsComponent::OnTargetGameplayDeactivated);
	}
	if (UAIComponent* AI = Actor->FindComponentByClass<UAIComponent>())
	{
		AI->OnChangeTeam.RemoveDynamic(this, &UAITargetsComponent::OnTargetTeamChanged);
	}
}

void UAITargetsComponent::RemoveFriendlyFromSightCone(APawn* Friendly)
{
	if (!Friendly)
	{
		return;
	}
	// Taken out of the set before unbinding, so the pawn is no longer listed as a friendly when
	// its delegates go.
	FriendliesInSightCone.Remove(Friendly);
	UnbindFriendlyDelegates(Friendly);
}

void UAITargetsComponent::RemoveDestroyedActorFromSightCone(AActor* Actor)
{
	if (APawn* Pawn = Cast<APawn>(Actor))
	{
		RemoveFriendlyFromSightCone(Pawn);
	}
}

void UAITargetsComponent::RemoveAllFriendliesFromSightCone()
{
	// Unbinds directly and empties the set afterwards, because removing entries one by one would
	// change it during the walk. Expired entries resolve to null and are skipped by the unbinding.
	for (const TWeakObjectPtr<APawn>& Friendly : FriendliesInSightCone)
	{
		UnbindFriendlyDelegates(Friendly.Get());
	}
	FriendliesInSightCone.Empty();
}

// Registers a pawn that is targeting this AI and watches for its end of play or deactivation, so
// that an aggressor that disappears without calling RemoveAggressor does not leave the blackboard
// flag set.
void UAITargetsComponent::AddAggressor(APawn* Pawn)
{
	if (!Pawn)
	{
		return;
	}
	TargetsManager.Aggressors.Add(Pawn);
	OnAggressorAdded.Broadcast(Pawn);
	WriteBlackboardBool(AITargetsAttitudePrivate::TargetedByAggressorKey, true);
	Pawn->OnEndPlay.AddUniqueDynamic(this, &UAITargetsComponent::OnAggressorEndPlay);
	if (UGameplayActivationComponent* Activation = Pawn->FindComponentByClass<UGameplayActivationComponent>())
	{
		Activation->OnDeactivatedOwner.AddUniqueDynamic(this, &UAITargetsComponent::OnAggressorDeactivated);
	}
}

void UAITargetsComponent::RemoveAggressor(APawn* Pawn)
{
	if (!Pawn)
	{
		return;
	}
	TargetsManager.Aggressors.Remove(Pawn);
	OnAggressorRemoved.Broadcast(Pawn);
	// With two aggressors, removing the first leaves the key true; removing the second empties the
	// collection and clears it.
	if (TargetsManager.Aggressors.IsEmpty())
	{
		WriteBlackboardBool(AITargetsAttitudePrivate::TargetedByAggressorKey, false);
	}
	// Undoes the bindings made in AddAggressor, so a later end of play or deactivation does not
	// announce the removal a second time.
	Pawn->OnEndPlay.RemoveDynamic(this, &UAITargetsComponent::OnAggressorEndPlay);
	if (UGameplayActivationComponent* Activation = Pawn->FindComponentByClass<UGameplayActivationComponent>())
	{
		Activation->OnDeactivatedOwner.RemoveDynamic(this, &UAITargetsComponent::OnAggressorDeactivated);
	}
}

void UAITargetsComponent::OnAggressorEndPlay(AActor* Actor, EEndPlayReason::Type /*EndPlayReason*/)
{
	RemoveAggressor(Cast<APawn>(Actor));
}

void UAITargetsComponent::OnAggressorDeactivated(AActor* Actor)
{
	RemoveAggressor(Cast<APawn>(Actor));
}
