/*
 * Turns reports of seen and close pawns into target records, raises or fades the visual attention
 * of those records between 0 and 100 as time passes, and picks the enemy to fight from the result.
 * The sense handlers create or update a record through SetNewTarget, and losing sight either
 * starts a timer or clears the sensing flags. The tick walks the target list first, then settles
 * the spotted enemy, then writes the blackboard, so the written values reflect removals and target
 * changes of the same frame. Calls made along the way can change the list, so record pointers are
 * looked up again instead of being kept across them.
 */
#include "AI/Perception/AITargetsComponent.h"

#include "AI/AIAlertComponent.h"
#include "AI/AILookAtControlComponent.h"
#include "AI/PawnFunctionLibrary.h"
#include "AI/Perception/AISensesControlComponent.h"
#include "AIController.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Characters/BaseCharacter.h"
#include "Characters/Components/AI/AIProperties.h"
#include "Characters/Components/AI/AIStatesComponent.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"

// The targets component's perception: the four sense handlers, the attention model and the tick.

namespace AITargetsAttentionPrivate
{
const FName AlertVisualLocationKey(TEXT("AlertVisualLocation"));
const FName CloseTargetKey(TEXT("CloseTarget"));
const FName VisualAttentionKey(TEXT("VisualAttention"));
const FName IsChasingKey(TEXT("IsChasing"));

// Upper clamp of VisualAttention. Other code compares against it with ==, which works because
// IncreaseVisualAttention assigns or clamps to this exact value.
constexpr float FullAttention = 100.f;
// Enough to tell a perceived target from a forgotten one.
constexpr float DetectionNudge = 0.01f;
// Sightings rank below noises (3) and position alerts (4).
constexpr int32 SightingAlertPriority = 2;
// A target beyond every visibility band still gains a little.
constexpr float BeyondBandsFactor = 0.01f;

// A target without a health component counts as alive.
bool IsAlive(const AActor* Actor)
{
	const UHealthComponent* Health = Actor ? Actor->FindComponentByClass<UHealthComponent>() : nullptr;
	return !Health || Health->IsAlive();
}

FString NameOf(const UObject* Object)
{
	return Object ? Object->GetName() : FString(TEXT("None"));
}
}

// ---- Perception ----

void UAITargetsComponent::OnSeePawn(APawn* SeenPawn)
{
	using namespace AITargetsAttentionPrivate;
	PostDebugMessage(FString::Printf(TEXT("See Pawn - %s -> %s"), *NameOf(GetOwnerPawn()), *NameOf(SeenPawn)), FColor::Yellow);
	const UAISensesControlComponent* Senses = SensesControlComponent.Get();
	if (!Senses || !Senses->ShouldSense() || !SeenPawn)
	{
		return;
	}
	// Anything not hostile, neutral pawns included, goes to the friendlies and gets no target
	// record from this handler.
	if (!IsHostile(SeenPawn))
	{
		BindFriendlyDelegates(SeenPawn);
		return;
	}
	SetNewTarget(SeenPawn, true, false, false, false);
	if (SeenPawn == GetTargetCharacter())
	{
		UpdateVisualBlackboard();
	}
	OnPawnDetected(SeenPawn);
	// Looked up after SetNewTarget and OnPawnDetected, because a pointer taken earlier might not
	// survive the changes those calls make to the list.
	FTargetInfo* Record = GetTargetInfoForActor(SeenPawn);
	if (!Record)
	{
		return;
	}
	// A forced record keeps its own removal rule; an ordinary one may be dropped by the tick once
	// it is neither seen nor close and its attention is zero.
	if (!Record->bForcedTarget)
	{
		Record->bCanBeRemoved = true;
	}
	UWorld* World = GetWorld();
	if (World && World->GetTimerManager().IsTimerActive(Record->ForcedTargetTimer))
	{
		// Seen now: a time limit or an alert's lifetime has done its work.
		World->GetTimerManager().ClearTimer(Record->ForcedTargetTimer);
		if (Record->bRemoveFlagForcedParameter)
		{
			UnforceRecord(*Record);
		}
		// Tested a second time because UnforceRecord may just have lifted the flag, in which case
		// the record now follows the ordinary removal rule.
		if (!Record->bForcedTarget)
		{
			Record->bCanBeRemoved = true;
		}
	}
}

// The counterpart of OnSeePawn for closeness: it ends a running forced-target timer in the same
// way, but also records who is responsible for ending the closeness and wakes an idle AI.
void UAITargetsComponent::OnPawnClose(APawn* SensedPawn, bool bAutoHandleCloseFlag)
{
	const UAISensesControlComponent* Senses = SensesControlComponent.Get();
	if (!Senses || !Senses->ShouldSense() || !SensedPawn)
	{
		return;
	}
	SetNewTarget(SensedPawn, false, true, false, false);
	OnPawnDetected(SensedPawn);
	FTargetInfo* Record = GetTargetInfoForActor(SensedPawn);
	if (!Record)
	{
		return;
	}
	if (!Record->bForcedTarget)
	{
		Record->bCanBeRemoved = true;
	}
	UWorld* World = GetWorld();
	if (World && World->GetTimerManager().IsTimerActive(Record->ForcedTargetTimer))
	{
		World->GetTimerManager().ClearTimer(Record->ForcedTargetTimer);
		if (Record->bRemoveFlagForcedParameter)
		{
			UnforceRecord(*Record);
		}
		if (!Record->bForcedTarget)
		{
			Record->bCanBeRemoved = true;
		}
	}
	// With true, the tick ends the closeness once the pawn is farther from the owner than
	// PawnCloseTreshold. With false, the tick leaves it alone and a call such as OnPawnNotClose
	// has to end it.
	Record->bAutoHandleCloseFlag = bAutoHandleCloseFlag;
	// The blackboard key describes the back record, so closeness of another target must not set
	// it.
	if (IsBackRecord(*Record))
	{
		WriteBlackboardBool(AITargetsAttentionPrivate::CloseTargetKey, true);
	}
	// Limited to IDLE so that an AI already in another state is not moved to AWARE.
	if (UAIStatesComponent* States = StatesComponent.Get(); States && States->IsState(EAIState::IDLE))
	{
		States->BP_SetAIState(EAIState::AWARE);
	}
}

void UAITargetsComponent::OnPawnNotClose(APawn* SensedPawn)
{
	if (FTargetInfo* Record = GetTargetInfoForActor(SensedPawn))
	{
		ClearTargetSensing(*Record, false, true);
	}
}

// Chooses between four outcomes. A friendly leaves the sight cone set. A living target at full
// attention is kept and gets a timer. A living target below full attention loses its seen state at
// once. A dead target is handed to TargetPawnDead, immediately if attention was below 100 and
// after a delay if it was full.
void UAITargetsComponent::OnLostEyeContact(APawn* SeenPawn)
{
	using namespace AITargetsAttentionPrivate;
	PostDebugMessage(FString::Printf(TEXT("Lost Eye Contact - %s -> %s"), *NameOf(GetOwnerPawn()), *NameOf(SeenPawn)), FColor::Green);
	if (!SeenPawn)
	{
		return;
	}
	if (!IsHostile(SeenPawn))
	{
		if (FriendliesInSightCone.Contains(SeenPawn))
		{
			RemoveFriendlyFromSightCone(SeenPawn);
		}
		return;
	}
	FTargetInfo* Record = GetTargetInfoForActor(SeenPawn);
	if (!Record)
	{
		return;
	}
	if (bDebugOnScreenMessage && Record->bLostEyeContactWithEnemy)
	{
		PostDebugMessage(TEXT("Lost Eye Contact twice - should not happen"), FColor::Green);
		return;
	}
	const bool bAlive = IsAlive(SeenPawn);
	if (Record->VisualAttention == FullAttention && bAlive)
	{
		StartLostTargetTimer(*Record);
		// Kept apart from bIsSeen: the blackboard location and the alert location test both flags,
		// so they stop following the target while its lost timer is still running.
		Record->bLostEyeContactWithEnemy = true;
		UpdateDeathBinding(*Record);
		if (SeenPawn == GetTargetCharacter())
		{
			UAILookAtControlComponent* LookAtControl = LookAtControlComponent.Get();
			if (LookAtControl && GetAIProperties()->bResetLookAtOnLostContact)
			{
				LookAtControl->ResetLookAt(true, EGameplaySystemControlScheme::NotDefined);
			}
			OnTargetUnseen.Broadcast(SeenPawn, GetOwnerPawn());
			UpdateVisualBlackboard();
			WriteBlackboardBool(IsChasingKey, true);
		}
		// Looked up again because the broadcast and the look-at reset above may have led to the
		// record's removal. A zero location means none is stored yet, so an earlier one is kept.
		if (Record = GetTargetInfoForActor(SeenPawn); Record && Record->LastShootingLocation.IsZero())
		{
			Record->LastShootingLocation = SeenPawn->GetTargetLocation(nullptr);
		}
		return;
	}
	if (bAlive)
	{
		// IncreaseVisualAttention fades only records with this flag, so without it partly gained
		// attention would stay and the record would not reach the zero needed for removal.
		Record->bWasSeenAtLeastOnce = true;
		ClearTargetSensing(*Record, true, false);
		return;
	}
	if (Record->VisualAttention < FullAttention)
	{
		TargetPawnDead(SeenPawn);
		return;
	}
	// Killed in sight: it stays the current target for a moment (and may still be shot at).
	Record->bCanBeRemoved = false;
	Record->bAwaitingRemoval = true;
	const FAIProperties* Properties = GetAIProperties();
	const bool bOverkill = bEnableOverkill && FMath::FRand() <= OverkillProbability;
	// The delay must be above zero: SetTimer with zero or less only clears the handle, and
	// TargetPawnDead would not be called.
	const float Delay = bOverkill ? OverkillDuration : Properties->DelayToChangeTargetAfterKill;
	if (UWorld* World = GetWorld())
	{
		// Held weakly because the dead pawn may be destroyed before the timer fires;
		// TargetPawnDead then receives null.
		const TWeakObjectPtr<APawn> WeakDead = SeenPawn;
		// Reuses the handle of the lost-target timer, so a pending LostTargetTimerExpired for this
		// record is replaced, not run alongside.
		World->GetTimerManager().SetTimer(Record->LostTargetTimer,
			FTimerDelegate::CreateWeakLambda(this, [this, WeakDead]() { TargetPawnDead(WeakDead.Get()); }), Delay, false);
	}
}

void UAITargetsComponent::LoseEyeContactWithSeenTargets()
{
	// Copied first because OnLostEyeContact removes the pawn from the set being walked. Expired
	// entries become null, which OnLostEyeContact ignores.
	TArray<APawn*> Friendlies;
	for (const TWeakObjectPtr<APawn>& Friendly : FriendliesInSightCone)
	{
		Friendlies.Add(Friendly.Get());
	}
	for (APawn* Friendly : Friendlies)
	{
		OnLostEyeContact(Friendly);
	}
	// Gathered first: losing a target changes the list.
	TArray<TPair<TWeakObjectPtr<APawn>, bool>> InSight;
	for (const FTargetInfo& Info : Targets)
	{
		// Skips records whose loss of sight is already being handled, by the lost timer or by the
		// delayed removal after a kill, so that neither timer is restarted.
		const bool bSeen = !Info.bAwaitingRemoval && !Info.bLostEyeContactWithEnemy && Info.bWasSeenAtLeastOnce && Info.bIsSeen;
		if (bSeen || Info.bIsClose)
		{
			InSight.Add({Info.Target, bSeen});
		}
	}
	UAISensesControlComponent* Senses = SensesControlComponent.Get();
	for (const TPair<TWeakObjectPtr<APawn>, bool>& Entry : InSight)
	{
		APawn* Target = Entry.Key.Get();
		if (Entry.Value)
		{
			// Goes through the senses component when there is one; the direct call is the fallback
			// without it.
			if (Senses)
			{
				Senses->OnLostEyeContact(Target);
			}
			else
			{
				OnLostEyeContact(Target);
			}
		}
		// The sight loss just handled may have removed the record or changed its flags, so
		// closeness is read from a new lookup and not from the gathered entry.
		const FTargetInfo* Record = GetTargetInfoForActor(Target);
		if (Record && Record->bIsClose)
		{
			if (Senses)
			{
				Senses->OnPawnNotClose(Target);
			}
			else
			{
				OnPawnNotClose(Target);
			}
		}
	}
}

void UAITargetsComponent::OnPawnDetected(APawn* Pawn)
{
	// Lifts the current record off exactly zero, the value the tick's removal test looks for. With
	// bGoDirectlyToAggressiveAIStateOnVisualContact set, this tiny step is enough to jump to 100.
	if (FTargetInfo* Back = GetTargetInfo(); Back && Back->VisualAttention == 0.f)
	{
		IncreaseVisualAttention(*Back, AITargetsAttentionPrivate::DetectionNudge);
	}
	BroadcastTargetDetection(Pawn);
}

// Adds a signed step and keeps the result within 0 to 100. Gains can also raise the AI state,
// whereas fading leaves the state alone. For example, 99.5 plus 2 is stored as 100, and 0.3 minus
// 1 as 0, both exact, so the equality tests elsewhere hold. State changes may have side effects on
// the target list, which is why the tick checks RemovalCount after calling this.
void UAITargetsComponent::IncreaseVisualAttention(FTargetInfo& Record, float Delta)
{
	using namespace AITargetsAttentionPrivate;
	const FAIProperties* Properties = GetAIProperties();
	UAIStatesComponent* States = StatesComponent.Get();
	if (Delta > 0.f)
	{
		if (Record.VisualAttention >= FullAttention)
		{
			return;
		}
		if (Properties->bGoDirectlyToAggressiveAIStateOnVisualContact)
		{
			Record.VisualAttention = FullAttention;
			if (States)
			{
				States->SetAIStateIfHigher(EAIState::AGGRESIVE);
			}
			return;
		}
		Record.VisualAttention = FMath::Min(Record.VisualAttention + Delta, FullAttention);
		if (States && Record.VisualAttention >= float(Properties->VisualAttentionLowThreshold))
		{
			// Raises the state if it is lower, so a fighting AI is not calmed down by passing this
			// threshold.
			States->SetAIStateIfHigher(EAIState::AWARE);
		}
		return;
	}
	// Only what was really perceived fades.
	if (Record.bWasSeenAtLeastOnce && Record.VisualAttention > 0.f)
	{
		Record.VisualAttention = FMath::Max(Record.VisualAttention + Delta, 0.f);
	}
}

// Gives a fully noticed target a grace period. While the timer is active the tick does not fade
// its attention; when it expires, the seen state is cleared and fading can begin.
void UAITargetsComponent::StartLostTargetTimer(FTargetInfo& Record)
{
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().SetTimer(Record.LostTargetTimer, GetLostTargetDelegate(Record.Target.Get()),
			GetAIProperties()->TimeToLoseTargetCharacter, false);
	}
}

void UAITargetsComponent::LostTargetTimerExpired(AActor* Actor)
{
	if (FTargetInfo* Record = GetTargetInfoForActor(Actor))
	{
		Record->bWasSeenAtLeastOnce = true;
		ClearTargetSensing(*Record, true, false);
	}
}

FTimerDelegate UAITargetsComponent::GetLostTargetDelegate(AActor* Actor)
{
	// The delegate may outlive the target, so it holds a weak pointer and resolves it on firing.
	// CreateWeakLambda likewise skips the call if this component is gone.
	const TWeakObjectPtr<AActor> WeakActor = Actor;
	return FTimerDelegate::CreateWeakLambda(this, [this, WeakActor]() { LostTargetTimerExpired(WeakActor.Get()); });
}

// Returns the horizontal angle in degrees, from 0 to 180, between the current look direction and
// the target. Height is dropped, so a target straight ahead on a roof still gives 0. Missing input
// also gives 0, which the tick treats as the centre of vision.
float UAITargetsComponent::GetAngleToTarget(const AActor* Target, const ULookAtComponent* LookAt) const
{
	const AAIController* Controller = OwnerController.Get();
	if (!Target || !LookAt || !Controller)
	{
		return 0.f;
	}
	FVector Look = LookAt->GetCurrentAimOffset().RotateVector(Controller->GetActorForwardVector());
	FVector ToTarget = Target->GetActorLocation() - LookAt->GetEyePoint();
	Look.Z = 0.0;
	ToTarget.Z = 0.0;
	// Vectors too short to normalize are left as they are. A target directly above the eye has
	// almost no flat direction, so the cosine is about 0 and the angle about 90.
	if (Look.SizeSquared() > 1e-8)
	{
		Look.Normalize();
	}
	if (ToTarget.SizeSquared() > 1e-8)
	{
		ToTarget.Normalize();
	}
	// Rounding can push the product of two unit vectors slightly past 1, where the arc cosine is
	// undefined.
	const float Cosine = FMath::Clamp(float(FVector::DotProduct(Look, ToTarget)), -1.f, 1.f);
	return FMath::Acos(Cosine) * 57.2957763671875f;
}

// ---- Tick ----

void UAITargetsComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	using namespace AITargetsAttentionPrivate;
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	FTimerManager& Timers = World->GetTimerManager();
	const FAIProperties& Properties = *GetAIProperties();
	APawn* OwnerPawn = GetOwnerPawn();
	const FVector Origin = OwnerPawn ? UPawnFunctionLibrary::GetEyePoint(OwnerPawn) : FVector::ZeroVector;
	const float SeenFactor = GetDifficultyMultiplier(false);
	const float CloseFactor = GetDifficultyMultiplier(true);
	const ULookAtComponent* MainLookAt = OwnerPawn ? UPawnFunctionLibrary::GetMainLookAtComponent(OwnerPawn) : nullptr;
	const UAIStatesComponent* States = StatesComponent.Get();
	const bool bAggressive = States && States->AIState == EAIState::AGGRESIVE;
	const float CloseThresholdSquared = FMath::Square(Properties.PawnCloseTreshold);

	// Attention, front to back; the next record is taken before the current one may go.
	NoLongerClose.Reset();
	for (FTargetNode* Node = Targets.GetHead(); Node;)
	{
		FTargetNode* Next = Node->GetNextNode();
		// Compared again below to learn whether anything done for this record removed a node, even
		// indirectly through a state change.
		const uint32 RemovalsBefore = RemovalCount;
		FTargetInfo& Record = Node->GetValue();
		APawn* Target = Record.Target.Get();
		if (!Target)
		{
			RemoveEnemyNode(Record);
		}
		else
		{
			if (Record.bIsSeen)
			{
				const float Distance = float(FVector::Dist(Target->GetActorLocation(), Origin));
				float DistanceFactor = BeyondBandsFactor;
				// The first band that reaches past the target wins, so the bands must be sorted by
				// rising MaxDistance. With limits of 500 and 1500, a target at 500 falls into the
				// second band because the comparison is strict.
				for (const FVisibilityTreshold& Band : Properties.VisibilityTresholds)
				{
					if (Band.MaxDistance > Distance)
					{
						DistanceFactor = Band.AttentionMultiplier;
						break;
					}
				}
				// Capped at the peripheral angle, which still counts as the edge below. With a
				// peripheral angle of 90 and an additional angle of 30, everything beyond 60 is
				// edge, including a target behind the AI.
				const float Angle = MainLookAt ? FMath::Min(Properties.PeripheralVisionAngle, GetAngleToTarget(Target, MainLookAt)) : 0.f;
				const ABaseCharacter* Character = Cast<ABaseCharacter>(Target);
				const float CrouchFactor = Character && Character->bIsCrouched ? Properties.VisibilityTresholdsMultiplierCrouching : 1.f;
				float Rate = SeenFactor * Properties.VisualAttentionIncreasePerSecond * DistanceFactor * CrouchFactor;
				if (Angle > Properties.PeripheralVisionAngle - Properties.AdditionalVisionAngle && bAggressive)
				{
					// At the edge of vision a fighting AI notices others only slowly.
					Rate = FMath::Min(Properties.MaxVisibilityIncreaseWhenInAdditionalAngles, Rate);
				}
				IncreaseVisualAttention(Record, Rate * DeltaTime);
			}
			else if (Record.bIsClose)
			{
				IncreaseVisualAttention(Record, DeltaTime * Properties.VisualAttentionIncreasePerSecondWhenClose * CloseFactor);
				if (OwnerPawn && Record.bAutoHandleCloseFlag && FVector::DistSquared(Target->GetActorLocation(), OwnerPawn->GetActorLocation()) > CloseThresholdSquared)
				{
					// Handled after the walk, so that clearing the closeness cannot disturb the
					// list while nodes are being visited.
					NoLongerClose.Add(Target);
				}
			}
			else if (!Timers.IsTimerActive(Record.LostTargetTimer) && bShouldLoseAttention)
			{
				IncreaseVisualAttention(Record, -DeltaTime * Properties.VisualAttentionDecreasePerSecond);
			}
			// The counter is tested first because Record may already be freed if raising attention
			// set off a removal; reading its flags would then touch dead memory.
			if (RemovalCount == RemovalsBefore && Record.bCanBeRemoved && !Record.bIsSeen && !Record.bIsClose && Record.VisualAttention == 0.f)
			{
				RemoveEnemyNode(Record);
			}
		}
		// What the removal set off may have freed the next record too; the rest waits a frame then.
		if (RemovalCount != RemovalsBefore && !Targets.ContainsNode(Next))
		{
			break;
		}
		Node = Next;
	}

	for (const TWeakObjectPtr<APawn>& Weak : NoLongerClose)
	{
		if (FTargetInfo* Record = GetTargetInfoForActor(Weak.Get()))
		{
			ClearTargetSensing(*Record, false, true);
		}
	}

	// Must follow the attention walk, so that a target reaching 100 this frame can be picked at
	// once, and precede the blackboard writes, which depend on the choice.
	UpdateSpottedEnemy();

	UBlackboardComponent* Board = GetBlackboard();
	// Fetched after the walk and UpdateSpottedEnemy, since either may have changed which record
	// this is.
	const FTargetInfo* Back = GetTargetInfo();
	if (Board)
	{
		const APawn* BackTarget = Back ? Back->Target.Get() : nullptr;
		if (BackTarget && ((Back->bIsSeen && !Back->bLostEyeContactWithEnemy) || Back->bIsClose))
		{
			Board->SetValueAsVector(AlertVisualLocationKey, BackTarget->GetActorLocation());
		}
		Board->SetValueAsBool(CloseTargetKey, Back && Back->bIsClose);
	}

	if (UAIAlertComponent* Alert = AlertComponent.Get())
	{
		Alert->UpdateVisualAlertLevel();
	}
	UpdateSoundDetection();

	if (Board = GetBlackboard(); Board)
	{
		// Fetched again because the alert and sound updates in between can run listeners that
		// alter the list.
		Back = GetTargetInfo();
		Board->SetValueAsFloat(VisualAttentionKey, Back ? Back->VisualAttention : 0.f);
	}

	// A damage chain ends when its target has not hurt the AI for a while.
	const float Now = World->GetTimeSeconds();
	for (FTargetInfo& Record : Targets)
	{
		if (Now - Record.LastDamageTime > Properties.TimeToClearChainDamageFromTarget)
		{
			Record.DamageReceived = 0.f;
		}
	}

	TargetsManager.Tick(DeltaTime);
}

// Without a spotted enemy, looks for one to force; with one, checks that it still deserves the
// place and reports its position to the alert component while it is in view.
void UAITargetsComponent::UpdateSpottedEnemy()
{
	using namespace AITargetsAttentionPrivate;
	APawn* Spotted = SpottedEnemy.Get();
	if (!Spotted)
	{
		const UAIAlertComponent* Alert = AlertComponent.Get();
		const bool bAlertAllows = bSpotIgnoringAlertLevel || !Alert || Alert->GetVisualAlertLevel() == EAttentionAlertLevel::NO_ALERT;
		APawn* Candidate = nullptr;
		// Walks from the back to the front. A forced record ends the search even if a candidate
		// was found before it. Otherwise the fully noticed record nearest the back wins, but one
		// that is not the back itself counts only when the alert level allows. With attention 100,
		// 100, 40 from front to back, the middle one is taken if allowed, and none if not.
		for (FTargetNode* Node = Targets.GetTail(); Node; Node = Node->GetPrevNode())
		{
			const FTargetInfo& Record = Node->GetValue();
			if (Record.bForcedTarget)
			{
				TargetsManager.ForceTarget(Record.Target.Get());
				return;
			}
			if (!Candidate && Record.VisualAttention == FullAttention && (Node == Targets.GetTail() || bAlertAllows))
			{
				Candidate = Record.Target.Get();
			}
		}
		if (Candidate)
		{
			TargetsManager.ForceTarget(Candidate);
		}
		return;
	}
	const FTargetInfo* Record = GetTargetInfoForActor(Spotted);
	if (!Record)
	{
		ClearTarget(Spotted);
		return;
	}
	// A player who is not fully noticed is given up when other targets exist and it is not forced.
	// If it is the sole target, or forced, it is cleared only while the AI is aggressive, which
	// then falls back to ALERT.
	if (UPawnFunctionLibrary::IsActorControlledByPlayer(Spotted) && Record->VisualAttention < FullAttention)
	{
		UAIStatesComponent* States = StatesComponent.Get();
		if (Targets.Num() > 1 && !Record->bForcedTarget)
		{
			ClearTarget(Spotted);
		}
		else if (States && States->IsState(EAIState::AGGRESIVE))
		{
			ClearTarget(nullptr);
			States->BP_SetAIState(EAIState::ALERT);
		}
	}
	// ClearTarget may have changed both the enemy and its record, so the earlier pointers are not
	// used past this point.
	Spotted = SpottedEnemy.Get();
	Record = GetTargetInfoForActor(Spotted);
	UAIAlertComponent* Alert = AlertComponent.Get();
	if (Spotted && Record && !Record->bLostEyeContactWithEnemy && Record->bIsSeen && Alert)
	{
		Alert->SetAlertLocation(Spotted->GetActorLocation(), SightingAlertPriority);
	}
}

// Maps sound attention to a level and announces the player once the level is above zero, which
// happens as soon as the sound passes half the low threshold. With thresholds 20 and 60, a sound
// of 10 gives 0, 15 gives 25, 20 gives 50, 40 gives 75 and 60 gives 100.
void UAITargetsComponent::UpdateSoundDetection()
{
	UAIAlertComponent* Alert = AlertComponent.Get();
	if (!Alert)
	{
		return;
	}
	const FAIProperties& Properties = *GetAIProperties();
	const float Sound = Alert->SoundAttention;
	const float Low = Properties.SoundAttentionLowThreshold;
	const float High = Properties.SoundAttentionHighThreshold;
	float Level = 0.f;
	// The inequality guards the division below; with equal thresholds the lower ramp is used
	// instead.
	if (Sound >= Low && High != Low)
	{
		Level = FMath::Min(((Sound - Low) / (High - Low) + 1.f) * 50.f, 100.f);
	}
	else if (Sound >= Low / 2.f && Low != 0.f)
	{
		Level = (Sound - Low / 2.f) * 50.f / (Low / 2.f);
	}
	if (Level > 0.f)
	{
		const UWorld* World = GetWorld();
		const APlayerController* Player = World ? World->GetFirstPlayerController() : nullptr;
		Alert->OnPlayerHeard.Broadcast(Player ? Player->GetPawn() : nullptr);
	}
}
