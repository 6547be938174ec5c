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
const FName TargetCharacterKey(TEXT("TargetCharacter"));
const FName AlertVisualLocationKey(TEXT("AlertVisualLocation"));
const FName HasSeenSomethingKey(TEXT("HasSeenSomething"));
const FName LostEyeContactKey(TEXT("LostEyeContactWithTarget"));
const FName CloseTargetKey(TEXT("CloseTarget"));
const FName VisualAttentionKey(TEXT("VisualAttention"));
const FName IsChasingKey(TEXT("IsChasing"));
const FName TargetedByAggressorKey(TEXT("TargetedByAggressor"));

constexpr float FullAttention = 100.f;
// Enough to tell a perceived target from a forgotten one.
constexpr float DetectionNudge = 0.01f;
// Sightings rank below noises (3) and position alerts (4).
constexpr int32 SightingAlertPriority = 2;
// A target beyond every visibility band still gains a little.
constexpr float BeyondBandsFactor = 0.01f;
constexpr float DebugMessageTime = 20.f;

// A target without a health component counts as alive.
bool IsAlive(const AActor* Actor)
{
	const UHealthComponent* Health = Actor ? Actor->FindComponentByClass<UHealthComponent>() : nullptr;
	return !Health || Health->IsAlive();
}

// The entry of the difficulty; past the list its last entry, 1 for an empty list.
float DifficultyEntry(const TArray<float>& List, int32 Level)
{
	if (List.IsEmpty())
	{
		return 1.f;
	}
	return List[FMath::Clamp(Level, 0, List.Num() - 1)];
}

FString NameOf(const UObject* Object)
{
	return Object ? Object->GetName() : FString(TEXT("None"));
}

const FAIProperties& DefaultProperties()
{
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
	AIManager = UPawnFunctionLibrary::GetAIManager(GetWorld());
}

void UAITargetsComponent::EndPlay(EEndPlayReason::Type EndPlayReason)
{
	Super::EndPlay(EndPlayReason);
	TargetsManager.Aggressors.Empty();
	if (UWorld* World = GetWorld())
	{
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
		AI->OnChangeTeam.AddUniqueDynamic(this, &UAITargetsComponent::OnTeamChanged);
		if (AI->AIParams.bEnableOverkill)
		{
			bEnableOverkill = AI->AIParams.bEnableOverkill;
			OverkillProbability = AI->AIParams.OverkillProbability;
			OverkillDuration = AI->AIParams.OverkillDuration;
		}
	}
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
	if (const IGenericTeamAgentInterface* ControllerAgent = Cast<IGenericTeamAgentInterface>(Pawn->GetController()))
	{
		return ControllerAgent;
	}
	return Cast<IGenericTeamAgentInterface>(Pawn);
}

UAITargetsComponent::FTargetNode* UAITargetsComponent::FindNode(const FTargetInfo& Record) const
{
	return Targets.FindNodeByPredicate([&Record](const FTargetInfo& Each) { return &Each == &Record; });
}

UAITargetsComponent::FTargetNode* UAITargetsComponent::FindNodeForActor(const AActor* Actor) const
{
	if (!Actor)
	{
		return nullptr;
	}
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
		World->GetTimerManager().ClearTimer(Record.ForcedTargetTimer);
		World->GetTimerManager().ClearTimer(Record.LostTargetTimer);
	}
}

void UAITargetsComponent::PostDebugMessage(const FString& Message, const FColor& Color) const
{
	if (bDebugOnScreenMessage && GEngine)
	{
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
	APawn* Previous = GetTargetCharacter();
	if (FTargetInfo* Record = GetTargetInfoForActor(Target))
	{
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
					World->GetTimerManager().ClearTimer(Record->LostTargetTimer);
				}
				Record->bLostEyeContactWithEnemy = false;
				Record->LastShootingLocation = FVector::ZeroVector;
				if (Target == GetTargetCharacter())
				{
					UpdateVisualBlackboard();
				}
			}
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
			bFullAttentionReached = Record->VisualAttention >= FullAttention;
		}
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
	Targets.AddHead(MoveTemp(NewRecord));
	BindTargetDelegates(Target);
	if (bAlert)
	{
		if (UAIAlertComponent* Alert = AlertComponent.Get())
		{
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
				continue;
			}
			const UGameplayComponent* Gameplay = Target ? Target->FindComponentByClass<UGameplayComponent>() : nullptr;
			if (Gameplay && Gameplay->bCanBeTargetForEnemy
				&& (Record.VisualAttention == FullAttention || !UPawnFunctionLibrary::IsActorControlledByPlayer(Target)))
			{
				bFound = true;
			}
			else
			{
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
	Record->VisualAttention = FullAttention;
	APawn* OwnerPawn = GetOwnerPawn();
	if (const ABaseAIController* TargetController = Target && OwnerPawn ? Cast<ABaseAIController>(Target->GetController()) : nullptr)
	{
		const FTargetInfo* Theirs = TargetController->AITargetsComponent ? TargetController->AITargetsComponent->GetTargetInfoForActor(OwnerPawn) : nullptr;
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
			TargetsManager.RequestEvaluation(true, Spotted);
		}
		return;
	}
	LoseCurrentTarget();
}

void UAITargetsComponent::RemoveEnemy(FTargetInfo& Record, bool bUnlink)
{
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
	++RemovalCount;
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
		UnforceRecord(*Record);
		Record->bCanBeRemoved = true;
		Record->VisualAttention = 0.f;
		RemoveEnemy(*Record, true);
	}
	if (APawn* Spotted = SpottedEnemy.Get(true); Spotted && Spotted == Actor)
	{
		TargetsManager.RequestEvaluation(true, Spotted);
	}
}

void UAITargetsComponent::MoveTargetToFront(FTargetInfo& Record)
{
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
	ClearTarget(nullptr);
}

void UAITargetsComponent::SetSpottedEnemy(APawn* NewEnemy)
{
	using namespace AITargetsComponentPrivate;
	APawn* Old = SpottedEnemy.Get();
	APawn* OwnerPawn = GetOwnerPawn();
	if (UBlackboardComponent* Board = GetBlackboard())
	{
		Board->SetValueAsObject(TargetCharacterKey, NewEnemy);
	}
	if (!Old)
	{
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
	SpottedEnemy = NewEnemy;
}

void UAITargetsComponent::UpdateVisualBlackboard()
{
	using namespace AITargetsComponentPrivate;
	const FTargetInfo* Record = GetTargetInfo();
	APawn* Target = Record ? Record->Target.Get() : nullptr;
	if (!Target)
	{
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
	if (!Record.bIsSeen && !Record.bIsClose)
	{
		APawn* Target = Record.Target.Get();
		if (Record.VisualAttention > 0.f && Target && AITargetsComponentPrivate::IsAlive(Target))
		{
			if (Targets.Num() > 1 && !Record.bForcedTarget)
			{
				MoveTargetToFront(Record);
				ClearTarget(Target);
			}
			UAIGroupComponent* Group = GroupComponent.Get();
			if (APawn* HandedOver = Group ? Cast<APawn>(Group->GetTargetFromLeader(GetOwnerPawn())) : nullptr)
			{
				SetNewTarget(HandedOver, false, false, true, false);
			}
		}
		else if (Record.VisualAttention == 0.f)
		{
			if (Record.bCanBeRemoved || !Target)
			{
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
	const float PreviousAttention = Before ? Before->VisualAttention : 0.f;
	if (IsFriendly(TargetPawn))
	{
		const AAIManager* Manager = AIManager.Get();
		const ETeamAttitude::Type TeamAttitude = Manager ? Manager->GetGenericTeamAttitude(GetTeamAgent(), TargetPawn) : ETeamAttitude::Neutral;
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
	if (!bInstantTargetToPlayer && UPawnFunctionLibrary::IsActorControlledByPlayer(TargetPawn) && PreviousAttention < FullAttention)
	{
		Record->VisualAttention = PreviousAttention;
	}
	if (TimeInSeconds > 0.f)
	{
		if (UWorld* World = GetWorld())
		{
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
		Record->LastShootingLocation = Pawn->GetActorLocation();
	}
}

void UAITargetsComponent::BroadcastTargetDetection(APawn* Target)
{
	if (!bShouldBroadcastTargetDetection || !Target)
	{
		return;
	}
	if (UGameplayComponent* Gameplay = Target->FindComponentByClass<UGameplayComponent>())
	{
		Gameplay->OnDetected.Broadcast(GetOwnerPawn());
	}
}

// ---- Attitude, friendlies and aggressors ----

bool UAITargetsComponent::IsFriendly(const AActor* Actor) const
{
	if (const ETeamAttitude::Type* Override = AttitudeOverrides.Find(TWeakObjectPtr<AActor>(const_cast<AActor*>(Actor))))
	{
		return *Override == ETeamAttitude::Friendly;
	}
	const AAIManager* Manager = AIManager.Get();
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
	if (Attitude == TeamAttitude)
	{
		AttitudeOverrides.Remove(Target);
		return;
	}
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

void UAITargetsComponent::OnTeamChanged(APawn* /*MyPawn*/)
{
	if (UAIGroupComponent* Group = GroupComponent.Get())
	{
		Group->LeaveGroup();
	}
	// No broadcasts and no blackboard writes; but the former enemy learns it is no longer fought.
	APawn* FormerEnemy = SpottedEnemy.Get();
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
	OnTargetTeamChanged(Cast<APawn>(Actor));
}

void UAITargetsComponent::OnTargetInvisibleForSensing(APawn* DeactivatedPawn)
{
	OnTargetTeamChanged(DeactivatedPawn);
}

void UAITargetsComponent::BindFriendlyDelegates(APawn* Pawn)
{
	if (!Pawn)
	{
		return;
	}
	FriendliesInSightCone.Add(Pawn);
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
	for (const TWeakObjectPtr<APawn>& Friendly : FriendliesInSightCone)
	{
		UnbindFriendlyDelegates(Friendly.Get());
	}
	FriendliesInSightCone.Empty();
}

void UAITargetsComponent::AddAggressor(APawn* Pawn)
{
	if (!Pawn)
	{
		return;
	}
	TargetsManager.Aggressors.Add(Pawn);
	OnAggressorAdded.Broadcast(Pawn);
	WriteBlackboardBool(AITargetsComponentPrivate::TargetedByAggressorKey, true);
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
	if (TargetsManager.Aggressors.IsEmpty())
	{
		WriteBlackboardBool(AITargetsComponentPrivate::TargetedByAggressorKey, false);
	}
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

// ---- Perception ----

void UAITargetsComponent::OnSeePawn(APawn* SeenPawn)
{
	using namespace AITargetsComponentPrivate;
	PostDebugMessage(FString::Printf(TEXT("See Pawn - %s -> %s"), *NameOf(GetOwnerPawn()), *NameOf(SeenPawn)), FColor::Yellow);
	const UAISensesControlComponent* Senses = SensesControlComponent.Get();
	if (!Senses || !Senses->ShouldSense() || !SeenPawn)
	{
		return;
	}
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
	FTargetInfo* Record = GetTargetInfoForActor(SeenPawn);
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
		// Seen now: a time limit or an alert's lifetime has done its work.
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
}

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
	Record->bAutoHandleCloseFlag = bAutoHandleCloseFlag;
	if (IsBackRecord(*Record))
	{
		WriteBlackboardBool(AITargetsComponentPrivate::CloseTargetKey, true);
	}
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

void UAITargetsComponent::OnLostEyeContact(APawn* SeenPawn)
{
	using namespace AITargetsComponentPrivate;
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
		if (Record = GetTargetInfoForActor(SeenPawn); Record && Record->LastShootingLocation.IsZero())
		{
			Record->LastShootingLocation = SeenPawn->GetTargetLocation(nullptr);
		}
		return;
	}
	if (bAlive)
	{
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
	const float Delay = bOverkill ? OverkillDuration : Properties->DelayToChangeTargetAfterKill;
	if (UWorld* World = GetWorld())
	{
		const TWeakObjectPtr<APawn> WeakDead = SeenPawn;
		World->GetTimerManager().SetTimer(Record->LostTargetTimer,
			FTimerDelegate::CreateWeakLambda(this, [this, WeakDead]() { TargetPawnDead(WeakDead.Get()); }), Delay, false);
	}
}

void UAITargetsComponent::LoseEyeContactWithSeenTargets()
{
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
			if (Senses)
			{
				Senses->OnLostEyeContact(Target);
			}
			else
			{
				OnLostEyeContact(Target);
			}
		}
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
	if (FTargetInfo* Back = GetTargetInfo(); Back && Back->VisualAttention == 0.f)
	{
		IncreaseVisualAttention(*Back, AITargetsComponentPrivate::DetectionNudge);
	}
	BroadcastTargetDetection(Pawn);
}

void UAITargetsComponent::IncreaseVisualAttention(FTargetInfo& Record, float Delta)
{
	using namespace AITargetsComponentPrivate;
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
	const TWeakObjectPtr<AActor> WeakActor = Actor;
	return FTimerDelegate::CreateWeakLambda(this, [this, WeakActor]() { LostTargetTimerExpired(WeakActor.Get()); });
}

float UAITargetsComponent::GetAngleToTarget(const AActor* Target, const ULookAtComponent* LookAt) const
{
	const AAIController* Controller = OwnerController.Get();
	if (!Target || !LookAt || !Controller)
	{
		return 0.f;
	}
	FVector Look = LookAt->GetCurrentAimOffset().RotateVector(Controller->GetActorForwardVector());
	FVector ToTarget = Target->GetActorLocation() - LookAt->GetEyePoint_Implementation();
	Look.Z = 0.0;
	ToTarget.Z = 0.0;
	if (Look.SizeSquared() > 1e-8)
	{
		Look.Normalize();
	}
	if (ToTarget.SizeSquared() > 1e-8)
	{
		ToTarget.Normalize();
	}
	const float Cosine = FMath::Clamp(float(FVector::DotProduct(Look, ToTarget)), -1.f, 1.f);
	return FMath::Acos(Cosine) * 57.2957763671875f;
}

// ---- Tick ----

void UAITargetsComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	using namespace AITargetsComponentPrivate;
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
				for (const FVisibilityTreshold& Band : Properties.VisibilityTresholds)
				{
					if (Band.MaxDistance > Distance)
					{
						DistanceFactor = Band.AttentionMultiplier;
						break;
					}
				}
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
					NoLongerClose.Add(Target);
				}
			}
			else if (!Timers.IsTimerActive(Record.LostTargetTimer) && bShouldLoseAttention)
			{
				IncreaseVisualAttention(Record, -DeltaTime * Properties.VisualAttentionDecreasePerSecond);
			}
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

	UpdateSpottedEnemy();

	UBlackboardComponent* Board = GetBlackboard();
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

void UAITargetsComponent::UpdateSpottedEnemy()
{
	using namespace AITargetsComponentPrivate;
	APawn* Spotted = SpottedEnemy.Get();
	if (!Spotted)
	{
		const UAIAlertComponent* Alert = AlertComponent.Get();
		const bool bAlertAllows = bSpotIgnoringAlertLevel || !Alert || Alert->GetVisualAlertLevel() == EAttentionAlertLevel::NO_ALERT;
		APawn* Candidate = nullptr;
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
	Spotted = SpottedEnemy.Get();
	Record = GetTargetInfoForActor(Spotted);
	UAIAlertComponent* Alert = AlertComponent.Get();
	if (Spotted && Record && !Record->bLostEyeContactWithEnemy && Record->bIsSeen && Alert)
	{
		Alert->SetAlertLocation(Spotted->GetActorLocation(), SightingAlertPriority);
	}
}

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
