/*
 * Keeps one AI's knowledge of the pawns it is after as a list of records, whose tail is the
 * current target. SetNewTarget creates or refreshes records and puts new ones at the head,
 * ChangeTarget promotes one to the tail, and RemoveEnemy takes them out, cancelling timers and
 * bindings. The chosen pawn is mirrored in SpottedEnemy, the blackboard, the alert component and
 * the target's aggressor list. Many steps broadcast or call other components that can change the
 * list in turn, so a record pointer has to be looked up again after them. ConnectToPawn must run
 * first, since it caches the sibling components.
 */
#include "AI/Perception/AITargetsComponent.h"

#include "AI/AIAlertComponent.h"
#include "AI/AIGroupComponent.h"
#include "AI/AILookAtControlComponent.h"
#include "AI/AIManager.h"
#include "AI/AggressorsInterface.h"
#include "AI/BaseAIController.h"
#include "AI/Covers/AICoverControlComponent.h"
#include "AI/Covers/Cover.h"
#include "AI/Covers/CoverComponent.h"
#include "AI/PawnFunctionLibrary.h"
#include "AI/Perception/AISensesControlComponent.h"
#include "AIController.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Characters/BaseCharacter.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/AI/AIProperties.h"
#include "Characters/Components/AI/AIStatesComponent.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Characters/Components/Health/HealthTypes.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "LevelFlow/GameplayComponent.h"
#include "Perception/AIPerceptionComponent.h"

namespace AITargetsComponentPrivate
{
// These must be the names of keys in the blackboard asset, since a write to a key the asset lacks
// has no effect.
const FName TargetCharacterKey(TEXT("TargetCharacter"));
const FName AlertVisualLocationKey(TEXT("AlertVisualLocation"));
const FName HasSeenSomethingKey(TEXT("HasSeenSomething"));
const FName LostEyeContactKey(TEXT("LostEyeContactWithTarget"));

// Top of the attention scale. Several places compare with == against exactly this value, so
// attention has to be set to it or clamped at it: 99.9 is not yet full.
constexpr float FullAttention = 100.f;
// Enough to tell a perceived target from a forgotten one.
constexpr float DetectionNudge = 0.01f;
// Sightings rank below noises (3) and position alerts (4).
constexpr int32 SightingAlertPriority = 2;
constexpr float DebugMessageTime = 20.f;

// A target without a health component counts as alive.
bool IsAlive(const AActor* Actor)
{
	// A null actor takes the same path as one without health and is reported alive, so callers
	// that care test the pointer themselves.
	const UHealthComponent* Health = Actor ? Actor->FindComponentByClass<UHealthComponent>() : nullptr;
	return !Health || Health->IsAlive();
}

// The entry of the difficulty; past the list its last entry, 1 for an empty list.
float DifficultyEntry(const TArray<float>& List, int32 Level)
{
	// For a list of 1, 1.5 and 2, level 1 gives 1.5, level 5 is clamped to index 2 and gives 2,
	// and a negative level gives the first entry. The empty test has to come first, because Num()
	// - 1 would be -1.
	if (List.IsEmpty())
	{
		return 1.f;
	}
	return List[FMath::Clamp(Level, 0, List.Num() - 1)];
}

const FAIProperties& DefaultProperties()
{
	// Static, so that the address GetAIProperties hands out stays valid after the call.
	static const FAIProperties Defaults;
	return Defaults;
}
}

UAITargetsComponent::UAITargetsComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	bAutoActivate = false;
	TargetsManager.Init(this);
}

void UAITargetsComponent::PostInitProperties()
{
	Super::PostInitProperties();
	OwnerController = Cast<AAIController>(GetOwner());
	// May find nothing this early, for example on the class default object, which has no world.
	// ConnectToPawn looks again when the pointer is not valid.
	AIManager = UPawnFunctionLibrary::GetAIManager(GetWorld());
}

void UAITargetsComponent::EndPlay(EEndPlayReason::Type EndPlayReason)
{
	Super::EndPlay(EndPlayReason);
	TargetsManager.Aggressors.Empty();
	if (UWorld* World = GetWorld())
	{
		// The expiry lambdas are bound weakly to this component, so this call cancels them too,
		// without walking the records.
		World->GetTimerManager().ClearAllTimersForObject(this);
	}
}

// ---- Connection ----

void UAITargetsComponent::ConnectToPawn(APawn* Pawn)
{
	UAIComponent* AI = GetComponentByNameOrClass<UAIComponent>(Pawn);
	PawnAIComponent = AI;
	if (AI)
	{
		// The unique binding lets the connection be made again to the same pawn without
		// OnTeamChanged running twice per change.
		AI->OnChangeTeam.AddUniqueDynamic(this, &UAITargetsComponent::OnTeamChanged);
		// Only a pawn that enables overkill supplies these three values; otherwise the component's
		// own settings stay in force.
		if (AI->AIParams.bEnableOverkill)
		{
			bEnableOverkill = AI->AIParams.bEnableOverkill;
			OverkillProbability = AI->AIParams.OverkillProbability;
			OverkillDuration = AI->AIParams.OverkillDuration;
		}
	}
	// The pawn's configuration wins only when it asks to override; without an AI component the
	// component's own is used.
	TargetsManager.Config = AI && AI->AIParams.bOverrideSwitchTargetsManagerConfig ? AI->AIParams.SwitchTargetsManagerConfig : SwitchTargetsManagerConfig;

	const AActor* Controller = GetOwner();
	Blackboard = GetComponentByNameOrClass<UBlackboardComponent>(Controller);
	GroupComponent = GetComponentByNameOrClass<UAIGroupComponent>(Controller);
	StatesComponent = GetComponentByNameOrClass<UAIStatesComponent>(Controller);
	AlertComponent = GetComponentByNameOrClass<UAIAlertComponent>(Controller);
	if (UAIAlertComponent* Alert = AlertComponent.Get())
	{
		Alert->OnPlayerHeard.AddUniqueDynamic(this, &UAITargetsComponent::BroadcastTargetDetection);
	}
	LookAtControlComponent = GetComponentByNameOrClass<UAILookAtControlComponent>(Controller);
	CoverControlComponent = GetComponentByNameOrClass<UAICoverControlComponent>(Controller);
	SensesControlComponent = GetComponentByNameOrClass<UAISensesControlComponent>(Controller);
	const UWorld* World = GetWorld();
	GameState = World ? Cast<AMyGameState>(World->GetGameState()) : nullptr;
	if (!AIManager.IsValid())
	{
		AIManager = UPawnFunctionLibrary::GetAIManager(World);
	}
}

void UAITargetsComponent::DisconnectFromPawn()
{
	if (UAIComponent* AI = PawnAIComponent.Get())
	{
		AI->OnChangeTeam.RemoveDynamic(this, &UAITargetsComponent::OnTeamChanged);
	}
}

// ---- Helpers ----

const FAIProperties* UAITargetsComponent::GetAIProperties() const
{
	// Never returns null: cached component first, then a fresh look at the pawn (which serves
	// calls made before ConnectToPawn), then the shared defaults. Callers rely on this and
	// dereference the result unchecked.
	const UAIComponent* AI = PawnAIComponent.Get();
	if (!AI)
	{
		AI = GetComponentByNameOrClass<UAIComponent>(GetOwnerPawn());
	}
	return AI ? &AI->AIParams : &AITargetsComponentPrivate::DefaultProperties();
}

UBlackboardComponent* UAITargetsComponent::GetBlackboard() const
{
	if (UBlackboardComponent* Cached = Blackboard.Get())
	{
		return Cached;
	}
	// A blackboard made after the connection (a tree started later) still counts.
	return GetComponentByNameOrClass<UBlackboardComponent>(GetOwner());
}

void UAITargetsComponent::WriteBlackboardBool(FName Key, bool bValue)
{
	if (UBlackboardComponent* Board = GetBlackboard())
	{
		Board->SetValueAsBool(Key, bValue);
	}
}

APawn* UAITargetsComponent::GetOwnerPawn() const
{
	const AAIController* Controller = OwnerController.Get();
	return Controller ? Controller->GetPawn() : nullptr;
}

const IGenericTeamAgentInterface* UAITargetsComponent::GetTeamAgent() const
{
	const APawn* Pawn = GetOwnerPawn();
	if (!Pawn)
	{
		return nullptr;
	}
	// The controller's team identity goes before the pawn's own; the pawn is asked only when its
	// controller has no team interface.
	if (const IGenericTeamAgentInterface* ControllerAgent = Cast<IGenericTeamAgentInterface>(Pawn->GetController()))
	{
		return ControllerAgent;
	}
	return Cast<IGenericTeamAgentInterface>(Pawn);
}

UAITargetsComponent::FTargetNode* UAITargetsComponent::FindNode(const FTargetInfo& Record) const
{
	// Matches by address, so only a record that lives in the list is found. A copy, or a record
	// still being built on the stack as in SetNewTarget, gives null.
	return Targets.FindNodeByPredicate([&Record](const FTargetInfo& Each) { return &Each == &Record; });
}

UAITargetsComponent::FTargetNode* UAITargetsComponent::FindNodeForActor(const AActor* Actor) const
{
	if (!Actor)
	{
		return nullptr;
	}
	// Get(true) also matches a pawn that is already being destroyed, so its record can still be
	// reached for clean-up. Null is turned away above, because it would otherwise match the first
	// record whose target is gone.
	return Targets.FindNodeByPredicate([Actor](const FTargetInfo& Each) { return Each.Target.Get(true) == Actor; });
}

bool UAITargetsComponent::IsBackRecord(const FTargetInfo& Record) const
{
	const FTargetNode* Tail = Targets.GetTail();
	return Tail && &Tail->GetValue() == &Record;
}

bool UAITargetsComponent::IsAnyRecordSeen() const
{
	for (const FTargetInfo& Info : Targets)
	{
		if (Info.bIsSeen)
		{
			return true;
		}
	}
	return false;
}

bool UAITargetsComponent::IsTargetInReferencePoint(const APawn* Target) const
{
	// Callers treat a target that holds its cover point as still in eye contact, even when its
	// record says the contact is lost.
	const UCoverComponent* Cover = Target ? Target->FindComponentByClass<UCoverComponent>() : nullptr;
	return Cover && Cover->IsInReferencePoint();
}

void UAITargetsComponent::FocusOnTarget(APawn* Target)
{
	AAIController* Controller = OwnerController.Get();
	if (Controller && GetAIProperties()->bFocusOnTarget)
	{
		Controller->SetFocus(Target, EAIFocusPriority::Gameplay);
	}
}

void UAITargetsComponent::UnforceRecord(FTargetInfo& Record)
{
	if (Record.bForcedTarget)
	{
		Record.bForcedTarget = false;
		// Ending the forcing counts as having been seen. UpdateDeathBinding and
		// SimpleIsTargetVisible both read this flag, so it changes how they judge the record from
		// here on.
		Record.bWasSeenAtLeastOnce = true;
	}
}

void UAITargetsComponent::ForgetInPerception(AActor* Actor)
{
	AAIController* Controller = OwnerController.Get();
	if (UAIPerceptionComponent* Perception = Controller && Actor ? Controller->GetAIPerceptionComponent() : nullptr)
	{
		Perception->ForgetActor(Actor);
	}
}

void UAITargetsComponent::ClearRecordTimers(FTargetInfo& Record)
{
	if (UWorld* World = GetWorld())
	{
		// The handles live in the record, so they must be cleared before it is freed; afterwards
		// nothing could cancel these two timers individually.
		World->GetTimerManager().ClearTimer(Record.ForcedTargetTimer);
		World->GetTimerManager().ClearTimer(Record.LostTargetTimer);
	}
}

void UAITargetsComponent::PostDebugMessage(const FString& Message, const FColor& Color) const
{
	if (bDebugOnScreenMessage && GEngine)
	{
		// Key -1 adds a new line for each message instead of replacing the previous one.
		GEngine->AddOnScreenDebugMessage(-1, AITargetsComponentPrivate::DebugMessageTime, Color, Message);
	}
}

float UAITargetsComponent::GetDifficultyMultiplier(bool bClose) const
{
	const AMyGameState* State = GameState.Get();
	if (!State)
	{
		return 1.f;
	}
	const int32 Level = int32(AMyGameState::GetDifficultyLevel());
	const FDifficultyModifiers& Modifiers = State->DifficultyModifiers;
	return AITargetsComponentPrivate::DifficultyEntry(
		bClose ? Modifiers.VisualAttentionIncreaseWhenCloseMultipliers : Modifiers.VisualAttentionIncreaseMultipliers, Level);
}

void UAITargetsComponent::BindTargetDelegates(APawn* Target)
{
	// Each binding here needs its counterpart in UnbindTargetDelegates, or a removed target would
	// go on calling this component. The unique form keeps a repeated call from doubling the
	// callbacks.
	if (UGameplayComponent* Gameplay = Target->FindComponentByClass<UGameplayComponent>())
	{
		Gameplay->OnForceDestroyed.AddUniqueDynamic(this, &UAITargetsComponent::OnTargetRemoved);
	}
	if (UGameplayActivationComponent* Activation = Target->FindComponentByClass<UGameplayActivationComponent>())
	{
		Activation->OnDeactivatedOwner.AddUniqueDynamic(this, &UAITargetsComponent::OnTargetGameplayDeactivated);
	}
	if (UAIComponent* AI = Target->FindComponentByClass<UAIComponent>())
	{
		AI->OnChangeTeam.AddUniqueDynamic(this, &UAITargetsComponent::OnTargetTeamChanged);
	}
	if (UAISensesControlComponent* Senses = GetComponentByNameOrClass<UAISensesControlComponent>(Target->GetController()))
	{
		Senses->OnInvisibleForSensing.AddUniqueDynamic(this, &UAITargetsComponent::OnTargetInvisibleForSensing);
	}
}

void UAITargetsComponent::UnbindTargetDelegates(APawn* Target)
{
	if (UGameplayComponent* Gameplay = Target->FindComponentByClass<UGameplayComponent>())
	{
		Gameplay->OnForceDestroyed.RemoveDynamic(this, &UAITargetsComponent::OnTargetRemoved);
	}
	if (UGameplayActivationComponent* Activation = Target->FindComponentByClass<UGameplayActivationComponent>())
	{
		Activation->OnDeactivatedOwner.RemoveDynamic(this, &UAITargetsComponent::OnTargetGameplayDeactivated);
	}
	if (UAIComponent* AI = Target->FindComponentByClass<UAIComponent>())
	{
		AI->OnChangeTeam.RemoveDynamic(this, &UAITargetsComponent::OnTargetTeamChanged);
	}
	if (UAISensesControlComponent* Senses = GetComponentByNameOrClass<UAISensesControlComponent>(Target->GetController()))
	{
		Senses->OnInvisibleForSensing.RemoveDynamic(this, &UAITargetsComponent::OnTargetInvisibleForSensing);
	}
}

// ---- Queries ----

APawn* UAITargetsComponent::GetTargetCharacter() const
{
	const FTargetInfo* Info = GetTargetInfo();
	return Info ? Info->Target.Get() : nullptr;
}

float UAITargetsComponent::GetVisualAttention() const
{
	const FTargetInfo* Info = GetTargetInfo();
	return Info ? Info->VisualAttention : 0.f;
}

float UAITargetsComponent::GetTargetVisualAttention(APawn* Target) const
{
	const FTargetInfo* Info = GetTargetInfoForActor(Target);
	return Info ? Info->VisualAttention : 0.f;
}

bool UAITargetsComponent::IsEnemySpotted() const
{
	return SpottedEnemy.IsValid();
}

bool UAITargetsComponent::HasEyeContactWithTarget() const
{
	// Also true when there is no spotted enemy or it has no record: only a record that says
	// contact is lost gives false.
	const FTargetInfo* Spotted = GetTargetInfoForActor(SpottedEnemy.Get());
	return !(Spotted && Spotted->bLostEyeContactWithEnemy);
}

bool UAITargetsComponent::SimpleIsTargetVisible() const
{
	const FTargetInfo* Info = GetTargetInfo();
	return Info && Info->Target.IsValid() && !Info->bAwaitingRemoval && !Info->bLostEyeContactWithEnemy && Info->bWasSeenAtLeastOnce && Info->bIsSeen;
}

FTargetInfo* UAITargetsComponent::GetTargetInfo()
{
	// The tail is the current target by definition. The pointer leads into a list node: it
	// survives a reordering but not the removal of the record.
	FTargetNode* Tail = Targets.GetTail();
	return Tail ? &Tail->GetValue() : nullptr;
}

const FTargetInfo* UAITargetsComponent::GetTargetInfo() const
{
	const FTargetNode* Tail = Targets.GetTail();
	return Tail ? &Tail->GetValue() : nullptr;
}

FTargetInfo* UAITargetsComponent::GetTargetInfoForActor(const AActor* Actor)
{
	FTargetNode* Node = FindNodeForActor(Actor);
	return Node ? &Node->GetValue() : nullptr;
}

const FTargetInfo* UAITargetsComponent::GetTargetInfoForActor(const AActor* Actor) const
{
	const FTargetNode* Node = FindNodeForActor(Actor);
	return Node ? &Node->GetValue() : nullptr;
}

TArray<FTargetInfo*> UAITargetsComponent::GetAllTargets()
{
	TArray<FTargetInfo*> Records;
	Records.Reserve(Targets.Num());
	const UAICoverControlComponent* CoverControl = CoverControlComponent.Get();
	const UCoverComponent* Cover = CoverControl ? CoverControl->GetCoverComponent() : nullptr;
	// While the AI holds a cover point, the list is narrowed to targets inside that cover's
	// shooting cone. With no held cover, or a reference point that is not an ACover, every record
	// is returned. The pointers lead into the list and go stale when records are removed.
	const ACover* HeldCover = Cover && Cover->IsInReferencePoint() ? Cast<ACover>(Cover->GetReferencePoint()) : nullptr;
	for (FTargetInfo& Info : Targets)
	{
		if (!HeldCover || HeldCover->IsTargetInShootCone(Info.Target.Get(), false))
		{
			Records.Add(&Info);
		}
	}
	return Records;
}

FVector UAITargetsComponent::GetLastKnownLocation(const AActor* Actor) const
{
	// Null means the current target. A zero vector stands for an unknown place, both here and
	// wherever LastShootingLocation is reset, so test for it before aiming there.
	const FTargetInfo* Info = Actor ? GetTargetInfoForActor(Actor) : GetTargetInfo();
	return Info ? Info->LastShootingLocation : FVector::ZeroVector;
}

void UAITargetsComponent::SetLastKnownLocation(const FVector& Location, const AActor* Actor)
{
	if (FTargetInfo* Info = Actor ? GetTargetInfoForActor(Actor) : GetTargetInfo())
	{
		Info->LastShootingLocation = Location;
	}
}

void UAITargetsComponent::ClearLastKnownLocation(const AActor* Actor)
{
	SetLastKnownLocation(FVector::ZeroVector, Actor);
}

bool UAITargetsComponent::IsActorSpotted(const AActor* Actor) const
{
	// Despite the name, this tells whether the record is forced, not whether the pawn is the
	// spotted enemy. Null asks about SpottedEnemy, and a pawn without a record gives false.
	const FTargetInfo* Info = GetTargetInfoForActor(Actor ? Actor : SpottedEnemy.Get());
	return Info && Info->bForcedTarget;
}

// ---- Records ----

void UAITargetsComponent::SetNewTarget(APawn* Target, bool bSeen, bool bClose, bool bFullAttention, bool bAlert)
{
	using namespace AITargetsComponentPrivate;
	if (!Target)
	{
		return;
	}
	// Taken before any change. As long as there is a current target, this method only updates
	// records and leaves focus and SpottedEnemy alone; switching between targets goes through
	// ChangeTarget.
	APawn* Previous = GetTargetCharacter();
	if (FTargetInfo* Record = GetTargetInfoForActor(Target))
	{
		// A record on its way out is not revived by new reports.
		if (Record->bAwaitingRemoval)
		{
			return;
		}
		if (bSeen)
		{
			Record->bIsSeen = true;
			Record->bWasSeenAtLeastOnce = true;
			if (Record->bLostEyeContactWithEnemy)
			{
				if (UWorld* World = GetWorld())
				{
					// Contact is back, so the pending loss is cancelled. The remembered location
					// is dropped as well, having served only while the pawn was out of sight.
					World->GetTimerManager().ClearTimer(Record->LostTargetTimer);
				}
				Record->bLostEyeContactWithEnemy = false;
				Record->LastShootingLocation = FVector::ZeroVector;
				if (Target == GetTargetCharacter())
				{
					UpdateVisualBlackboard();
				}
			}
			// UpdateVisualBlackboard can broadcast OnTargetSeen, and a listener may have removed
			// the record. The old pointer must not be used past this point.
			if (Record = GetTargetInfoForActor(Target); !Record)
			{
				return;
			}
			UpdateDeathBinding(*Record);
		}
		else if (!Record->bWasSeenAtLeastOnce)
		{
			UpdateDeathBinding(*Record);
		}
		// UpdateDeathBinding removes the record when its pawn is no longer valid, hence another
		// lookup.
		if (Record = GetTargetInfoForActor(Target); !Record)
		{
			return;
		}
		if (bClose)
		{
			Record->bIsClose = true;
			Record->bWasSeenAtLeastOnce = true;
		}
		bool bFullAttentionReached = false;
		if (bFullAttention)
		{
			Record->VisualAttention = FullAttention;
		}
		else
		{
			// Remembers that the record was already at 100 from earlier, so that such a target can
			// still become the spotted enemy below without bFullAttention.
			bFullAttentionReached = Record->VisualAttention >= FullAttention;
		}
		// Reported but not perceived, for instance named by an ally: the record starts out as lost
		// and the timer runs. The flag is set before UpdateDeathBinding, which reads it to decide
		// that the death must now be listened for.
		if (!Record->bIsSeen && !Record->bIsClose)
		{
			StartLostTargetTimer(*Record);
			Record->bLostEyeContactWithEnemy = true;
			UpdateDeathBinding(*Record);
			if (bFullAttention || bFullAttentionReached)
			{
				if (Previous)
				{
					return;
				}
				UpdateVisualBlackboard();
			}
			else if (Previous)
			{
				return;
			}
		}
		else if (Previous)
		{
			return;
		}
		FocusOnTarget(Target);
		if (bFullAttention || bFullAttentionReached)
		{
			SetSpottedEnemy(Target);
		}
		return;
	}

	if (UAIGroupComponent* Group = GroupComponent.Get())
	{
		Group->AddTargetToLeader(Target);
	}
	FTargetInfo NewRecord;
	NewRecord.Target = Target;
	NewRecord.bIsClose = bClose;
	NewRecord.bIsSeen = bSeen;
	// Being close counts as having been seen, in line with the branch for existing records.
	NewRecord.bWasSeenAtLeastOnce = bSeen || bClose;
	UpdateDeathBinding(NewRecord);
	if (bFullAttention)
	{
		NewRecord.VisualAttention = FullAttention;
		if (!NewRecord.bWasSeenAtLeastOnce)
		{
			StartLostTargetTimer(NewRecord);
			NewRecord.bLostEyeContactWithEnemy = true;
			UpdateDeathBinding(NewRecord);
			if (!Previous)
			{
				UpdateVisualBlackboard();
			}
		}
	}
	NewRecord.LastShootingLocation = Target->GetActorLocation();
	// At the head, a newcomer is last in line behind the present targets. In an empty list the
	// head is also the tail, so it becomes the current target at once; with records B, C it gives
	// A, B, C and C stays current.
	Targets.AddHead(MoveTemp(NewRecord));
	BindTargetDelegates(Target);
	if (bAlert)
	{
		if (UAIAlertComponent* Alert = AlertComponent.Get())
		{
			// Comes after the record is in the list, so anything the alert sets off finds the
			// target already known.
			Alert->AlertAllies(Target, bFullAttention);
		}
	}
	if (Previous)
	{
		return;
	}
	FocusOnTarget(Target);
	if (bFullAttention)
	{
		SetSpottedEnemy(Target);
	}
}

void UAITargetsComponent::UpdateDeathBinding(FTargetInfo& Record)
{
	APawn* Target = Record.Target.Get();
	if (!Target)
	{
		// This frees the record when it is in the list, so a caller must look it up again before
		// using it further.
		RemoveEnemy(Record, true);
		return;
	}
	UHealthComponent* Health = Target->FindComponentByClass<UHealthComponent>();
	if (!Health)
	{
		return;
	}
	// While in sight a death is noticed through the loss of sight instead.
	if (Record.bWasSeenAtLeastOnce && !Record.bLostEyeContactWithEnemy)
	{
		Health->OnDeath.RemoveAll(this);
	}
	else
	{
		Health->OnDeath.AddUniqueDynamic(this, &UAITargetsComponent::TargetPawnDead);
	}
}

void UAITargetsComponent::ApplyCurrentTargetSighting(APawn* Target)
{
	using namespace AITargetsComponentPrivate;
	// Target must not be null. The broadcast comes last, when the blackboard and the alert are
	// already up to date; its listeners may change the target list.
	const FVector Location = Target->GetActorLocation();
	if (UBlackboardComponent* Board = GetBlackboard())
	{
		Board->SetValueAsVector(AlertVisualLocationKey, Location);
	}
	if (UAIAlertComponent* Alert = AlertComponent.Get())
	{
		Alert->SetAlertLocation(Location, SightingAlertPriority);
	}
	WriteBlackboardBool(HasSeenSomethingKey, true);
	APawn* OwnerPawn = GetOwnerPawn();
	OnTargetSeen.Broadcast(Target, OwnerPawn, UPawnFunctionLibrary::LineOfSightTest(Target, OwnerPawn));
}

void UAITargetsComponent::ChangeTarget(AActor* Actor)
{
	using namespace AITargetsComponentPrivate;
	bool bFound = false;
	if (Actor)
	{
		if (FTargetNode* Node = FindNodeForActor(Actor))
		{
			// A named actor is promoted without the tests for life, eligibility or attention that
			// the search below applies.
			Targets.MoveToTail(Node);
			bFound = true;
		}
	}
	else
	{
		while (FTargetNode* Back = Targets.GetTail())
		{
			FTargetInfo& Record = Back->GetValue();
			APawn* Target = Record.Target.Get();
			if (Target && !IsAlive(Target))
			{
				RemoveEnemy(Record, true);
				// The dead record is freed, so the loop fetches the new tail. Only deaths are
				// skipped this way: the first other record ends the loop, accepted or not.
				continue;
			}
			const UGameplayComponent* Gameplay = Target ? Target->FindComponentByClass<UGameplayComponent>() : nullptr;
			// A player qualifies only at full attention, other pawns at any level: at 60 a player
			// is refused and an AI pawn accepted. Without a gameplay component nobody qualifies.
			if (Gameplay && Gameplay->bCanBeTargetForEnemy
				&& (Record.VisualAttention == FullAttention || !UPawnFunctionLibrary::IsActorControlledByPlayer(Target)))
			{
				bFound = true;
			}
			else
			{
				// The refused record goes to the other end, so that a later call meets a different
				// one first. From A, B, C with C refused the list becomes C, A, B, and this call
				// counts as finding nothing.
				Targets.MoveToHead(Back);
			}
			break;
		}
	}

	if (!bFound || Targets.IsEmpty())
	{
		LoseCurrentTarget();
		return;
	}

	APawn* Target = GetTargetInfo()->Target.Get();
	bool bLost = true;
	bool bSighting = true;
	if (Target)
	{
		bLost = GetTargetInfo()->bLostEyeContactWithEnemy;
		if (bLost && IsTargetInReferencePoint(Target))
		{
			bLost = false;
		}
		// The seen flag falls only when no record at all is in sight. If this target is lost but
		// another is seen, the sighting is still applied, with this target's location.
		if (bLost && !IsAnyRecordSeen())
		{
			ClearSeenSomething();
			bSighting = false;
		}
	}
	else
	{
		ClearSeenSomething();
		bSighting = false;
	}
	if (bSighting)
	{
		ApplyCurrentTargetSighting(Target);
	}
	WriteBlackboardBool(LostEyeContactKey, bLost);
	FocusOnTarget(Target);
	// The listeners of the sighting may have changed the list: the record is looked up again.
	FTargetInfo* Record = Target ? GetTargetInfoForActor(Target) : GetTargetInfo();
	if (!Record)
	{
		return;
	}
	// Becoming the current target by this route always means full attention, whatever level the
	// record had.
	Record->VisualAttention = FullAttention;
	APawn* OwnerPawn = GetOwnerPawn();
	if (const ABaseAIController* TargetController = Target && OwnerPawn ? Cast<ABaseAIController>(Target->GetController()) : nullptr)
	{
		const FTargetInfo* Theirs = TargetController->AITargetsComponent ? TargetController->AITargetsComponent->GetTargetInfoForActor(OwnerPawn) : nullptr;
		// When the target's own AI still has eye contact with this pawn, its present position is
		// taken as known. When it has a record but lost contact, and so did this AI, the place is
		// set to unknown. A target without a base AI controller, such as a player, leaves the
		// location as it was.
		if (Theirs && !Theirs->bLostEyeContactWithEnemy)
		{
			Record->LastShootingLocation = Target->GetActorLocation();
		}
		else if (Theirs && Record->bWasSeenAtLeastOnce && Record->bLostEyeContactWithEnemy)
		{
			Record->LastShootingLocation = FVector::ZeroVector;
		}
	}
	SetSpottedEnemy(Target);
	if (UAILookAtControlComponent* LookAtControl = LookAtControlComponent.Get())
	{
		LookAtControl->OnTargetChanged();
	}
}

void UAITargetsComponent::LoseCurrentTarget()
{
	if (UAIAlertComponent* Alert = AlertComponent.Get())
	{
		Alert->ClearAlertLocation(AITargetsComponentPrivate::SightingAlertPriority);
	}
	// A forced enemy is kept whatever the list says.
	if (SpottedEnemy.IsValid() && IsActorSpotted(SpottedEnemy.Get()))
	{
		UpdateVisualBlackboard();
		return;
	}
	if (UAIGroupComponent* Group = GroupComponent.Get())
	{
		Group->RequestAnyTarget();
	}
	SetSpottedEnemy(nullptr);
	UpdateVisualBlackboard();
}

void UAITargetsComponent::ClearTarget(AActor* Actor)
{
	if (!Targets.IsEmpty() && Actor)
	{
		// Also while the spotted enemy is being destroyed.
		if (APawn* Spotted = SpottedEnemy.Get(true); Spotted && Spotted == Actor)
		{
			// While records remain, losing the spotted enemy only asks the manager to choose
			// again, and losing another pawn changes nothing. A null actor or an empty list goes
			// straight to LoseCurrentTarget.
			TargetsManager.RequestEvaluation(true, Spotted);
		}
		return;
	}
	LoseCurrentTarget();
}

void UAITargetsComponent::RemoveEnemy(FTargetInfo& Record, bool bUnlink)
{
	// Copied because Record may be a reference into the node that FreeNode deletes below; after
	// that neither Record nor its fields may be read. With bUnlink false the caller owns the
	// unlinking.
	const TWeakObjectPtr<APawn> Target = Record.Target;
	ClearRecordTimers(Record);
	if (bUnlink)
	{
		FTargetNode* Node = FindNode(Record);
		if (!Node)
		{
			// A copy of a record: its target's node (two gone targets count as the same).
			Node = Targets.FindNodeByPredicate([&Target](const FTargetInfo& Each)
			{
				return Each.Target == Target || (!Each.Target.IsValid() && !Target.IsValid());
			});
		}
		FreeNode(Node);
	}
	if (APawn* Pawn = Target.Get())
	{
		UnbindTargetDelegates(Pawn);
		if (UAIGroupComponent* Group = GroupComponent.Get())
		{
			// The record is already out of the list by now, so ClearTarget sees the remaining ones
			// and can tell whether any target is left.
			Group->RemoveTargetFromLeader(Pawn);
		}
		ClearTarget(Pawn);
	}
}

void UAITargetsComponent::RemoveEnemyNode(FTargetInfo& Record)
{
	FTargetNode* Node = FindNode(Record);
	if (!Node)
	{
		RemoveEnemy(Record, false);
		return;
	}
	// Out of the list first, so that what its removal sets off never meets it again.
	Targets.RemoveNode(Node, false);
	// Goes up whenever records leave the list, so a changed value tells that record pointers taken
	// earlier may be stale.
	++RemovalCount;
	// The node is off the list but still allocated, which keeps the record readable during the
	// clean-up. It is deleted only afterwards, so the caller's reference is dead on return.
	RemoveEnemy(Node->GetValue(), false);
	delete Node;
}

void UAITargetsComponent::FreeNode(FTargetNode* Node)
{
	if (Node)
	{
		Targets.RemoveNode(Node);
		++RemovalCount;
	}
}

void UAITargetsComponent::EmptyTargets()
{
	Targets.Empty();
	++RemovalCount;
}

void UAITargetsComponent::RemoveEnemyFromSightCone(AActor* Actor)
{
	if (FTargetInfo* Record = GetTargetInfoForActor(Actor))
	{
		// Unforced, removable and at zero attention before it goes, so that nothing in the record
		// asks to keep it.
		UnforceRecord(*Record);
		Record->bCanBeRemoved = true;
		Record->VisualAttention = 0.f;
		RemoveEnemy(*Record, true);
	}
	// Asked separately because the spotted enemy may have no record, or may be under destruction,
	// where RemoveEnemy would not reach ClearTarget.
	if (APawn* Spotted = SpottedEnemy.Get(true); Spotted && Spotted == Actor)
	{
		TargetsManager.RequestEvaluation(true, Spotted);
	}
}

void UAITargetsComponent::MoveTargetToFront(FTargetInfo& Record)
{
	// Front means the head, the end farthest from the current target: this demotes a record rather
	// than choosing it.
	Targets.MoveToHead(FindNode(Record));
}

void UAITargetsComponent::ClearTargets()
{
	for (FTargetInfo& Record : Targets)
	{
		ClearRecordTimers(Record);
		if (APawn* Target = Record.Target.Get())
		{
			UnbindTargetDelegates(Target);
			ForgetInPerception(Target);
		}
	}
	if (UAIGroupComponent* Group = GroupComponent.Get())
	{
		Group->ClearTargetsInLeader();
	}
	RemoveAllFriendliesFromSightCone();
	EmptyTargets();
	// The list must be empty first: LoseCurrentTarget keeps a spotted enemy whose record is
	// forced, and with no records left it lets go of any.
	ClearTarget(nullptr);
}

void UAITargetsComponent::SetSpottedEnemy(APawn* NewEnemy)
{
	using namespace AITargetsComponentPrivate;
	APawn* Old = SpottedEnemy.Get();
	APawn* OwnerPawn = GetOwnerPawn();
	if (UBlackboardComponent* Board = GetBlackboard())
	{
		// Written before any early return, so the key follows the request even when the spotted
		// enemy does not change.
		Board->SetValueAsObject(TargetCharacterKey, NewEnemy);
	}
	if (!Old)
	{
		// From none to X, the spotted and changed events fire; from X to Y, only changed; from X
		// to none, only lost. An old enemy that has been destroyed reads as none here.
		if (!NewEnemy)
		{
			return;
		}
		OnTargetSpotted.Broadcast(NewEnemy, OwnerPawn);
		if (UAIAlertComponent* Alert = AlertComponent.Get())
		{
			Alert->SetAlertLocation(NewEnemy->GetActorLocation(), SightingAlertPriority);
		}
	}
	else
	{
		if (!NewEnemy)
		{
			OnTargetLost.Broadcast(OwnerPawn);
		}
		if (IAggressorsInterface* Aggressors = OwnerPawn ? Cast<IAggressorsInterface>(Old->GetController()) : nullptr)
		{
			// The old target's controller must drop this pawn before the new one adds it, so that
			// an aggressor is not left registered with a target it has abandoned.
			Aggressors->RemoveAggressor(OwnerPawn);
		}
		if (!NewEnemy)
		{
			SpottedEnemy = nullptr;
			return;
		}
	}
	if (IAggressorsInterface* Aggressors = OwnerPawn ? Cast<IAggressorsInterface>(NewEnemy->GetController()) : nullptr)
	{
		Aggressors->AddAggressor(OwnerPawn);
	}
	OnTargetChanged.Broadcast(Old, NewEnemy, OwnerPawn);
	// Assigned after the broadcasts, so listeners that ask IsEnemySpotted or read SpottedEnemy
	// still get the previous state.
	SpottedEnemy = NewEnemy;
}

void UAITargetsComponent::UpdateVisualBlackboard()
{
	using namespace AITargetsComponentPrivate;
	const FTargetInfo* Record = GetTargetInfo();
	APawn* Target = Record ? Record->Target.Get() : nullptr;
	if (!Target)
	{
		// With no valid current target the AI has seen nothing and contact counts as lost, the
		// same result as for a lost target with no other record in sight.
		ClearSeenSomething();
		WriteBlackboardBool(LostEyeContactKey, true);
		return;
	}
	bool bLost = Record->bLostEyeContactWithEnemy;
	if (bLost && IsTargetInReferencePoint(Target))
	{
		bLost = false;
	}
	if (bLost && !IsAnyRecordSeen())
	{
		ClearSeenSomething();
		WriteBlackboardBool(LostEyeContactKey, true);
		return;
	}
	ApplyCurrentTargetSighting(Target);
	WriteBlackboardBool(LostEyeContactKey, bLost);
}

void UAITargetsComponent::ClearSeenSomething()
{
	using namespace AITargetsComponentPrivate;
	WriteBlackboardBool(HasSeenSomethingKey, false);
	if (UBlackboardComponent* Board = GetBlackboard())
	{
		Board->ClearValue(AlertVisualLocationKey);
	}
}

void UAITargetsComponent::ClearTargetSensing(FTargetInfo& Record, bool bClearSeen, bool bClearClose)
{
	if (bClearSeen)
	{
		Record.bIsSeen = false;
	}
	if (bClearClose)
	{
		Record.bIsClose = false;
		Record.bAutoHandleCloseFlag = false;
	}
	// Acts only when the last of the two senses is gone: a pawn out of sight but still close keeps
	// its place.
	if (!Record.bIsSeen && !Record.bIsClose)
	{
		APawn* Target = Record.Target.Get();
		if (Record.VisualAttention > 0.f && Target && AITargetsComponentPrivate::IsAlive(Target))
		{
			// A target with attention left is not dropped but sent to the back of the queue, so
			// another can take over. A forced one, or the only one, stays where it is.
			if (Targets.Num() > 1 && !Record.bForcedTarget)
			{
				MoveTargetToFront(Record);
				ClearTarget(Target);
			}
			UAIGroupComponent* Group = GroupComponent.Get();
			if (APawn* HandedOver = Group ? Cast<APawn>(Group->GetTargetFromLeader(GetOwnerPawn())) : nullptr)
			{
				// The leader's target is taken on with full attention although it is unperceived,
				// and bAlert is false so that the handover does not alert the allies again.
				SetNewTarget(HandedOver, false, false, true, false);
			}
		}
		else if (Record.VisualAttention == 0.f)
		{
			if (Record.bCanBeRemoved || !Target)
			{
				// This may free the record, so nothing below touches Record any more.
				RemoveEnemy(Record, true);
			}
			else if (UAIStatesComponent* States = StatesComponent.Get(); States && Record.bForcedTarget && States->IsState(EAIState::AGGRESIVE))
			{
				States->BP_SetAIState(EAIState::ALERT);
			}
		}
	}
	if (bClearSeen && !IsAnyRecordSeen())
	{
		UpdateVisualBlackboard();
	}
}

void UAITargetsComponent::TargetPawnDead(APawn* DeadPawn)
{
	if (!DeadPawn)
	{
		return;
	}
	FTargetInfo* Record = GetTargetInfoForActor(DeadPawn);
	if (!AITargetsComponentPrivate::IsAlive(DeadPawn))
	{
		if (Record)
		{
			// Prepares the record so that ClearTargetSensing takes its removal path: no sense
			// left, zero attention and bCanBeRemoved set. With attention above zero a dead target
			// would match neither of its branches and stay in the list.
			UnforceRecord(*Record);
			Record->bCanBeRemoved = true;
			Record->VisualAttention = 0.f;
			ClearTargetSensing(*Record, true, true);
		}
		return;
	}
	if (Record)
	{
		MoveTargetToFront(*Record);
		if (DeadPawn == GetTargetCharacter())
		{
			TargetsManager.RequestEvaluation(true, nullptr);
		}
	}
}

void UAITargetsComponent::OnTargetRemoved(APawn* Target)
{
	if (FTargetInfo* Record = GetTargetInfoForActor(Target))
	{
		UnforceRecord(*Record);
		Record->bCanBeRemoved = true;
		Record->VisualAttention = 0.f;
		RemoveEnemy(*Record, true);
	}
}

void UAITargetsComponent::SetForcedTarget(APawn* TargetPawn, float TimeInSeconds, bool bInstantTargetToPlayer, bool bSwitchNow)
{
	using namespace AITargetsComponentPrivate;
	if (!TargetPawn)
	{
		return;
	}
	const FTargetInfo* Before = GetTargetInfoForActor(TargetPawn);
	// Read before the alert below, which may create the record or raise its attention; the earlier
	// level is needed further down.
	const float PreviousAttention = Before ? Before->VisualAttention : 0.f;
	if (IsFriendly(TargetPawn))
	{
		const AAIManager* Manager = AIManager.Get();
		const ETeamAttitude::Type TeamAttitude = Manager ? Manager->GetGenericTeamAttitude(GetTeamAgent(), TargetPawn) : ETeamAttitude::Neutral;
		// The team is already hostile, so only an override made the pawn friendly and removing it
		// is enough. Otherwise a hostile override is added, and the pawn leaves the list of
		// friendlies.
		if (TeamAttitude == ETeamAttitude::Hostile)
		{
			AttitudeOverrides.Remove(TargetPawn);
		}
		else
		{
			AttitudeOverrides.Add(TargetPawn, ETeamAttitude::Hostile);
			if (FriendliesInSightCone.Contains(TargetPawn))
			{
				RemoveFriendlyFromSightCone(TargetPawn);
			}
		}
	}
	if (UAIAlertComponent* Alert = AlertComponent.Get())
	{
		Alert->AlertWithInstigator(TargetPawn, 0.f, false, EInstigatorAlertType::FORCED_TARGET);
	}
	FTargetInfo* Record = GetTargetInfoForActor(TargetPawn);
	if (!Record)
	{
		// The alert is relied on to have made the record; if it did not, there is nothing to
		// force.
		return;
	}
	Record->bForcedTarget = true;
	Record->bCanBeRemoved = false;
	if (bSwitchNow)
	{
		TargetsManager.ForceTarget(TargetPawn);
		if (Record = GetTargetInfoForActor(TargetPawn); !Record)
		{
			return;
		}
	}
	// A player not meant to be targeted instantly gets back the attention held before. From 40 the
	// record returns to 40 and the AI becomes at least INTRIGUED; with 100 it goes to AGGRESIVE.
	if (!bInstantTargetToPlayer && UPawnFunctionLibrary::IsActorControlledByPlayer(TargetPawn) && PreviousAttention < FullAttention)
	{
		Record->VisualAttention = PreviousAttention;
	}
	// 5 forces the target for five seconds, 0 lifts the forcing at once and makes the record
	// removable, and a negative time sets no timer, so the forcing has no time limit.
	if (TimeInSeconds > 0.f)
	{
		if (UWorld* World = GetWorld())
		{
			// The timer keeps the pawn weakly and finds the record again when it fires, since both
			// may be gone by then. A null pawn finds no record and nothing happens.
			const TWeakObjectPtr<APawn> WeakTarget = TargetPawn;
			World->GetTimerManager().SetTimer(Record->ForcedTargetTimer,
				FTimerDelegate::CreateWeakLambda(this, [this, WeakTarget]() { ForcedTargetExpired(WeakTarget.Get(), true, false); }), TimeInSeconds, false);
		}
		Record->bRemoveFlagForcedParameter = true;
	}
	else if (TimeInSeconds == 0.f)
	{
		Record->bForcedTarget = false;
		Record->bCanBeRemoved = true;
	}
	if (UAIStatesComponent* States = StatesComponent.Get())
	{
		States->SetAIStateIfHigher(Record->VisualAttention == FullAttention ? EAIState::AGGRESIVE : EAIState::INTRIGUED);
	}
}

void UAITargetsComponent::AddAlertedTarget(APawn* Pawn, float LifetimeInSec, bool bAlertAllies)
{
	using namespace AITargetsComponentPrivate;
	if (!Pawn)
	{
		return;
	}
	SetNewTarget(Pawn, false, false, true, bAlertAllies);
	if (FTargetInfo* Back = GetTargetInfo(); Back && Back->VisualAttention == 0.f)
	{
		IncreaseVisualAttention(*Back, DetectionNudge);
	}
	BroadcastTargetDetection(Pawn);
	// Looked up only now, because the detection broadcast may have changed the list.
	FTargetInfo* Record = GetTargetInfoForActor(Pawn);
	if (!Record)
	{
		return;
	}
	Record->LastShootingLocation = Pawn->GetTargetLocation(nullptr);
	if (LifetimeInSec > 0.f)
	{
		// Not forced: the lifetime only keeps the record while its attention decays.
		Record->bCanBeRemoved = false;
		if (UWorld* World = GetWorld())
		{
			const TWeakObjectPtr<APawn> WeakPawn = Pawn;
			World->GetTimerManager().SetTimer(Record->ForcedTargetTimer,
				FTimerDelegate::CreateWeakLambda(this, [this, WeakPawn]() { ForcedTargetExpired(WeakPawn.Get(), false, false); }), LifetimeInSec, false);
		}
		Record->bRemoveFlagForcedParameter = false;
	}
}

void UAITargetsComponent::ForcedTargetExpired(AActor* Actor, bool bUnforce, bool bResetAttention)
{
	FTargetInfo* Record = GetTargetInfoForActor(Actor);
	if (!Record)
	{
		return;
	}
	if (bUnforce)
	{
		UnforceRecord(*Record);
	}
	// A lifetime timer passes bUnforce false, so a record that was forced in the meantime stays
	// protected. Expiry itself removes nothing; it only permits removal once the attention is at
	// zero.
	if (!Record->bForcedTarget)
	{
		Record->bCanBeRemoved = true;
	}
	if (bResetAttention)
	{
		Record->VisualAttention = 0.f;
	}
}

void UAITargetsComponent::RegisterDamage(const FDamageInfo& DamageInfo)
{
	const AController* Instigator = DamageInfo.InstigatedBy.Get();
	APawn* Pawn = Instigator ? Instigator->GetPawn() : nullptr;
	FTargetInfo* Record = GetTargetInfoForActor(Pawn);
	const UWorld* World = GetWorld();
	if (!Record || !World)
	{
		return;
	}
	const float Now = World->GetTimeSeconds();
	// Hits closer together than the limit add up. With a limit of 3 seconds, 20 damage at second
	// 10 and 15 at second 12 make 35; another 10 at second 16 comes 4 seconds later and starts
	// over at 10.
	if (Now - Record->LastDamageTime >= GetAIProperties()->TimeToClearChainDamageFromTarget)
	{
		Record->DamageReceived = DamageInfo.Damage;
	}
	else
	{
		Record->DamageReceived += DamageInfo.Damage;
	}
	Record->LastDamageTime = Now;
	// An explosion out of sight tells nothing of where its thrower is.
	if (!(DamageInfo.DamageCategory == EWeaponDamageCategory::Explosive && Record->bLostEyeContactWithEnemy))
	{
		// Pawn cannot be null here, because a null actor never finds a record.
		Record->LastShootingLocation = Pawn->GetActorLocation();
	}
}

void UAITargetsComponent::BroadcastTargetDetection(APawn* Target)
{
	// Besides AddAlertedTarget, the alert component's OnPlayerHeard event leads here, so this one
	// flag silences both routes.
	if (!bShouldBroadcastTargetDetection || !Target)
	{
		return;
	}
	if (UGameplayComponent* Gameplay = Target->FindComponentByClass<UGameplayComponent>())
	{
		Gameplay->OnDetected.Broadcast(GetOwnerPawn());
	}
}
