/*
 * Runs an AI pawn's controller: it connects its components to the pawn, switches them on and off,
 * and relays their events to the blackboard and its own delegates. Possession copies the pawn's AI
 * settings, binds its events and then starts the components. Deactivation is counted by reason,
 * and the AI wakes again once no reason is left. While active, the tick drives the waypoint walk,
 * idle aiming, detection display and strafing. Patrol, targets and moves share state through the
 * blackboard, the requested waypoint and the waypoint system, whose state also decides which moves
 * and path costs are allowed.
 */
#include "AI/BaseAIController.h"

#include "AI/AIAlertComponent.h"
#include "AI/AIBTControlComponent.h"
#include "AI/AICircleSectorComponent.h"
#include "AI/AICommonActionInterface.h"
#include "AI/AIGroupComponent.h"
#include "AI/AIGroupLeader.h"
#include "AI/AIGroupMessage.h"
#include "AI/AILookAtControlComponent.h"
#include "AI/AIManager.h"
#include "AI/AIShootingControlComponent.h"
#include "AI/AISndMoveToComponent.h"
#include "AI/AIWaypoint.h"
#include "AI/Covers/AICoverControlComponent.h"
#include "AI/FightAreaUserComponent.h"
#include "AI/FindNextTargetStrategy.h"
#include "AI/GameTeamAttitudeSolver.h"
#include "AI/Navigation/CustomRecastNavMesh.h"
#include "AI/Navigation/CustomRecastQueryFilter.h"
#include "AI/PawnFunctionLibrary.h"
#include "AI/Perception/AISensesControlComponent.h"
#include "AI/Perception/AITargetsComponent.h"
#include "AI/Perception/MyAISense_Damage.h"
#include "AI/WaypointSystem.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BrainComponent.h"
#include "Characters/BaseCharacter.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/AI/AIStatesComponent.h"
#include "Characters/Components/AI/AIWeaponComponent.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Characters/Components/Health/HealthTypes.h"
#include "Characters/Components/Locomotion/AIMovementComponent.h"
#include "Characters/Components/Locomotion/CommonMovementInterface.h"
#include "Characters/Components/Locomotion/SmoothMovementComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Settings/OptimizationSettings.h"
#include "Engine/World.h"
#include "EnvironmentQuery/EnvQuery.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/Pawn.h"
#include "HUD/PlayerDetectionComponent.h"
#include "LevelFlow/GameplayComponent.h"
#include "Navigation/PathFollowingComponent.h"
#include "Perception/AIPerceptionComponent.h"
#include "Perception/AIPerceptionSystem.h"
#include "Perception/AISenseConfig_Damage.h"
#include "Perception/AISense_Touch.h"
#include "Player/FPPCharacter.h"
#include "TimerManager.h"

namespace BaseAIControllerKeys
{
// These keys are written and read back in several methods, so one constant keeps the spelling
// equal everywhere. The names have to match the keys of the blackboard asset.
const FName WaypointSystem(TEXT("WaypointSystem"));
const FName CurrentWaypoint(TEXT("CurrentWaypoint"));
const FName StartLocation(TEXT("StartLocation"));
const FName PatrolOrigin(TEXT("PatrolOrigin"));
}

namespace
{
// The size of the flag array that holds one entry per deactivation reason. Lookups test the index
// first, so a reason valued 6 or higher would set no flag and would not keep the AI off.
constexpr int32 NumDeactivationReasons = 6;
// A clear confirmation trace keeps the target visible this long.
constexpr float VisibilityConfirmationTime = 0.2f;
// Acceptance radius of the move back.
constexpr float MoveBackAcceptanceRadius = 80.f;
// Below this alignment with the look direction a target is not strafed around.
constexpr float StrafeFrontDot = 0.3f;

// A pause at a waypoint counts as walking too, so callers treat the whole stay on a route as one
// walk.
bool IsWalking(EWaypointSystemState State)
{
	return State == EWaypointSystemState::ACTIVE || State == EWaypointSystemState::WAITING;
}

// The kinds that need a concrete waypoint: ApplyAIParams falls back to EMPTY without one, and a
// loaded game restores a walk for these two. A soft background walk is not among them.
bool IsPredefinedKind(EWaypointSystem Kind)
{
	return Kind == EWaypointSystem::PREDEFINED || Kind == EWaypointSystem::PREDEFINED_BACKGROUD;
}
}

// Only sets up subobjects and bindings that need neither world nor pawn; whatever depends on the
// pawn waits for OnPossess.
ABaseAIController::ABaseAIController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	UAIPerceptionComponent* Perception = CreateDefaultSubobject<UAIPerceptionComponent>(TEXT("PerceptionComponent"));
	DamageSenseConfig = CreateDefaultSubobject<UAISenseConfig_Damage>(TEXT("DamageSenseConfig"));
	DamageSenseConfig->Implementation = UMyAISense_Damage::StaticClass();
	Perception->ConfigureSense(*DamageSenseConfig);
	SetPerceptionComponent(*Perception);
	// Keeps the perception component from registering by itself when the controller's components
	// are registered.
	Perception->bAutoRegister = false;
	WaypointSystem = CreateDefaultSubobject<UWaypointSystem>(TEXT("WaypointSystem"));
	bLOSflag = true;
	if (AITargetsComponent)
	{
		AITargetsComponent->OnTargetSeen.AddDynamic(this, &ABaseAIController::TargetSeen);
		AITargetsComponent->OnTargetUnseen.AddDynamic(this, &ABaseAIController::TargetUnSeen);
		AITargetsComponent->OnTargetSpotted.AddDynamic(this, &ABaseAIController::TargetSpotted);
		AITargetsComponent->OnTargetLost.AddDynamic(this, &ABaseAIController::TargetLost);
	}
	if (AISecondaryMoveToComponent)
	{
		AISecondaryMoveToComponent->OnSecondaryMovementFinished.AddDynamic(this, &ABaseAIController::SecondaryMovementFinished);
	}
	// With all flags false IsDeactivated answers false, so a new controller is held back by no
	// reason.
	DeactivationReasons.Init(false, NumDeactivationReasons);
	PrimaryActorTick.bCanEverTick = true;
}

// ---- Post-initialisation, begin play, possession ----

void ABaseAIController::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	AIManager = UPawnFunctionLibrary::GetAIManager(GetWorld());
	if (UPathFollowingComponent* PathFollowing = GetPathFollowingComponent())
	{
		// Ten samples taken 0.1 s apart cover about one second: a pawn that has stayed within 5 cm
		// over that time is reported as blocked, which ends its move instead of letting it push
		// on.
		PathFollowing->SetBlockDetection(5.f, 0.1f, 10);
	}
	if (AISensesControlComponent)
	{
		// The sense configurations are set up first and the senses switched off after. They come
		// on again in OnPossess or Activate, and there only for a WATCHFUL stance.
		AISensesControlComponent->InitSenseConfigs();
		if (AISensesControlComponent->IsActive())
		{
			AISensesControlComponent->Deactivate();
		}
		// The damage sense the perception uses from now on is the senses control's.
		if (AISensesControlComponent->DamageSenseConfig)
		{
			DamageSenseConfig = AISensesControlComponent->DamageSenseConfig;
		}
	}
}

// Possession may have come before or after this point. If it came before, the pawn's values are
// written to the blackboard again; if the AI is not active yet, its components and tick are
// switched off until it is.
void ABaseAIController::BeginPlay()
{
	Super::BeginPlay();
	if (APawn* ControlledPawn = GetPawn())
	{
		AssignBlackboardValues(ControlledPawn);
	}
	if (!bIsAIActive)
	{
		StartAIComponents(false);
	}
}

// Connects everything to the new pawn, in a fixed order: settings first, then event bindings, then
// StartAIComponents, then the components that take the pawn themselves. The unique bindings keep a
// second possession of the same pawn from making a handler run twice.
void ABaseAIController::OnPossess(APawn* InPawn)
{
	Super::OnPossess(InPawn);
	if (!InPawn)
	{
		return;
	}
	if (AIBTControlComponent)
	{
		AIBTControlComponent->ConnectToPawn(InPawn);
	}
	if (AISensesControlComponent)
	{
		AISensesControlComponent->ConnectToPawn(InPawn);
	}
	if (UAIComponent* AI = GetComponentByNameOrClass<UAIComponent>(InPawn))
	{
		// The settings come from this very component, so they are not written back to it. The
		// stance test below reads AIParams and therefore has to follow this call.
		ApplyAIParams(AI->AIParams, false);
		if (AIParams.Stance == EStance::WATCHFUL && AISensesControlComponent && !AISensesControlComponent->IsActive())
		{
			AISensesControlComponent->Activate();
		}
		AI->OnSensingStanceChanged.AddUniqueDynamic(this, &ABaseAIController::OnSensingStanceChanged);
	}
	InPawn->OnActorBeginOverlap.AddUniqueDynamic(this, &ABaseAIController::OnCharacterBeginOverlap);
	if (UGameplayComponent* Gameplay = GetComponentByNameOrClass<UGameplayComponent>(InPawn))
	{
		Gameplay->OnForceDestroyed.AddUniqueDynamic(this, &ABaseAIController::MyPawnForceDestroyed);
	}
	if (UHealthComponent* Health = GetComponentByNameOrClass<UHealthComponent>(InPawn))
	{
		Health->OnDamageReceived.AddUniqueDynamic(this, &ABaseAIController::DamageReceived);
		Health->OnDeath.AddUniqueDynamic(this, &ABaseAIController::OnPawnDeath);
		if (UAiHealthComponent* AIHealth = Cast<UAiHealthComponent>(Health))
		{
			AIHealth->OnEnterDyingState.AddUniqueDynamic(this, &ABaseAIController::EnterDyingState);
		}
	}
	if (UAIMovementComponent* AIMovement = InPawn->FindComponentByClass<UAIMovementComponent>())
	{
		AIMovement->RootMotionTurning.AddUniqueDynamic(this, &ABaseAIController::OnRotationInPlaceChanged);
	}
	TArray<ULookAtComponent*> LookAts;
	InPawn->GetComponents<ULookAtComponent>(LookAts);
	for (ULookAtComponent* LookAt : LookAts)
	{
		LookAt->RotInPlaceAnimChangeDelegate.AddUniqueDynamic(this, &ABaseAIController::OnRotationInPlaceChanged);
	}
	if (UFightAreaUserComponent* FightAreas = InPawn->FindComponentByClass<UFightAreaUserComponent>())
	{
		// This is a native delegate without a unique add, so an older binding is removed first;
		// otherwise possessing the pawn again would call the handler twice.
		FightAreas->OnActiveFightAreasChanged.RemoveAll(this);
		FightAreas->OnActiveFightAreasChanged.AddUObject(this, &ABaseAIController::OnActiveFightAreasChanged);
	}
	IdleLookAtData.ControlledPawn = InPawn;
	if (WaypointSystem)
	{
		WaypointSystem->OnStateChanged.AddUniqueDynamic(this, &ABaseAIController::WaypointSystemStateChanged);
		WaypointSystem->OnPathFinished.AddUniqueDynamic(this, &ABaseAIController::OnWaypointSystemPathFinished);
	}
	if (AIGroupComponent)
	{
		AIGroupComponent->TryToInitLeader();
	}
	// Looked up once here and kept, because UpdateDetectionWidget uses it on every active tick.
	// OnUnPossess clears it.
	DetectionComponent = InPawn->FindComponentByClass<UPlayerDetectionComponent>();
	if (DetectionComponent)
	{
		DetectionComponent->SetAILinks(this, AIStateComponent);
	}
	if (UAIWeaponComponent* Weapons = InPawn->FindComponentByClass<UAIWeaponComponent>())
	{
		Weapons->OnAIWeaponReload.AddUniqueDynamic(this, &ABaseAIController::OnAIWeaponReload);
	}
	if (ACharacter* Character = Cast<ACharacter>(InPawn); Character && Character->GetCharacterMovement())
	{
		if (UBlackboardComponent* Board = GetBrainBlackboard())
		{
			// The delegate bound below reports later changes only, so the mode the pawn already
			// has is published by hand.
			Board->SetValueAsEnum(TEXT("MovementMode"), uint8(Character->GetCharacterMovement()->MovementMode.GetValue()));
		}
		Character->MovementModeChangedDelegate.AddUniqueDynamic(this, &ABaseAIController::OnMovementModeChanged);
	}
	if (UPathFollowingComponent* PathFollowing = GetPathFollowingComponent())
	{
		// Reaching the end of a path no longer stops the pawn by itself, so a following leg can
		// take over its speed. Code that wants it to stand has to call StopMovement.
		PathFollowing->SetStopMovementOnFinish(false);
	}
	if (UAICoverControlComponent* CoverControl = FindComponentByClass<UAICoverControlComponent>())
	{
		CoverControl->ConfigureForPawn(InPawn);
	}

	// Runs before the pawn is handed to the components below, so they are already active and the
	// state change handler is already bound when they connect. A state change made while
	// connecting therefore reaches RespondToAIStateChange.
	StartAIComponents(true);

	if (AITargetsComponent)
	{
		AITargetsComponent->ConnectToPawn(InPawn);
	}
	if (AIAlertComponent)
	{
		AIAlertComponent->ConnectToPawn(InPawn);
	}
	if (AICircleSectorComponent)
	{
		AICircleSectorComponent->Initialize(InPawn);
	}
	if (AIStateComponent)
	{
		AIStateComponent->ConnectToPawn(InPawn);
	}
	if (AISecondaryMoveToComponent)
	{
		AISecondaryMoveToComponent->ConnectToPawn(InPawn);
	}
	if (AIShootingControlComponent)
	{
		AIShootingControlComponent->ConnectToPawn(InPawn);
	}
	if (MoveBackQuery)
	{
		// The request is built once with the pawn as its querier and executed again by each
		// MoveBackIfNeeded, which does nothing until this flag is set.
		MoveBackQueryRequest = FEnvQueryRequest(MoveBackQuery, InPawn);
		bMoveBackQueryPrepared = true;
	}
}

// The clean-up comes before the base call, because that call releases the pawn and GetPawn would
// return null afterwards.
void ABaseAIController::OnUnPossess()
{
	if (APawn* OldPawn = GetPawn())
	{
		if (AISensesControlComponent && AISensesControlComponent->IsActive())
		{
			AISensesControlComponent->Deactivate();
		}
		if (AITargetsComponent)
		{
			AITargetsComponent->DisconnectFromPawn();
		}
		if (UWorld* World = GetWorld())
		{
			// Drops every timer bound to this controller, so a strafe unlock set for the old pawn
			// cannot fire for the next one.
			World->GetTimerManager().ClearAllTimersForObject(this);
		}
		if (AIGroupComponent)
		{
			AIGroupComponent->LeaveGroup();
		}
		if (DetectionComponent)
		{
			// The levels are zeroed before the pointer is dropped. After that
			// UpdateDetectionWidget returns at once, so the last values would otherwise stay on
			// the display.
			DetectionComponent->SetRawDetectionLevel(0.f);
			DetectionComponent->SetSoundDetectionLevel(0.f);
			DetectionComponent = nullptr;
		}
		OldPawn->OnActorBeginOverlap.RemoveDynamic(this, &ABaseAIController::OnCharacterBeginOverlap);
		StartAIComponents(false);
	}
	Super::OnUnPossess();
	IdleLookAtData.ControlledPawn = nullptr;
	bFightAreaFlag = false;
}

// ---- Activation and deactivation ----

void ABaseAIController::StartAIComponents(bool bStart)
{
	// The common switch behind possession, Activate and Deactivate. It leaves the senses control
	// alone, because whether that runs depends on the stance as well, and callers handle it
	// themselves.
	bIsAIActive = bStart;
	bAIComponentsRunning = bStart;
	if (AIStateComponent)
	{
		// The old binding is removed whichever way the switch goes. Starting twice in a row thus
		// leaves one handler, and stopping leaves none, so state changes made while the AI is off
		// have no side effects here.
		AIStateComponent->OnAIStateChanged.Remove(StateChangedHandle);
		StateChangedHandle.Reset();
		if (bStart)
		{
			StateChangedHandle = AIStateComponent->OnAIStateChanged.AddUObject(this, &ABaseAIController::RespondToAIStateChange);
		}
	}
	for (UActorComponent* Component : GetSwitchedAIComponents())
	{
		if (!Component)
		{
			continue;
		}
		if (bStart)
		{
			// Passing false means no reset: a component that is already active keeps running
			// undisturbed.
			Component->Activate(false);
		}
		else
		{
			Component->Deactivate();
		}
	}
	SetActorTickEnabled(bStart);
}

// The components that follow the active flag as a group. Entries can be null, and
// StartAIComponents skips those.
TArray<UActorComponent*> ABaseAIController::GetSwitchedAIComponents() const
{
	return {AITargetsComponent, AIAlertComponent, AIStateComponent, AICircleSectorComponent, AILookAtControlComponent, AISecondaryMoveToComponent,
		AIBTControlComponent, AIShootingControlComponent, GetAIPerceptionComponent()};
}

// Brings back an AI that Deactivate switched off, including the pawn's look-at and movement ticks,
// which possession does not touch. Does nothing while the AI is active. It does not look at the
// deactivation reasons; RemoveDeactivationReason checks them before calling.
void ABaseAIController::Activate()
{
	if (bIsAIActive)
	{
		return;
	}
	StartAIComponents(true);
	StartPawnComponents();
	if (AISensesControlComponent && !AISensesControlComponent->IsActive() && AIParams.Stance == EStance::WATCHFUL)
	{
		AISensesControlComponent->Activate();
	}
	// Deactivate clears the timer that would have lifted the strafe lock, so the lock is lifted
	// here; otherwise an AI switched off during the lock would stay locked.
	bStrafeLogicUnlocked = true;
}

// The reason is recorded even if the AI is already off, so reasons add up. With Fainted and then
// ForceDestroyed set, removing Fainted alone does not wake the AI. The rest, after the behaviour
// tree is dealt with, runs once per active period.
void ABaseAIController::Deactivate(EDeactivationReason DeactivationReason)
{
	const int32 Index = int32(DeactivationReason);
	if (DeactivationReasons.IsValidIndex(Index))
	{
		DeactivationReasons[Index] = true;
	}
	LastDeactivationReason = DeactivationReason;
	if (DeactivationReason == EDeactivationReason::CharacterDeath)
	{
		if (BehaviorTreeComponent)
		{
			// On death the tree itself is stopped; for other reasons the tree's control component
			// decides how it is switched off.
			BehaviorTreeComponent->StopTree(EBTStopMode::Safe);
		}
	}
	else
	{
		DeactivateBT();
	}
	if (!bIsAIActive)
	{
		return;
	}
	StartAIComponents(false);
	StopMovement();
	if (AISensesControlComponent && AISensesControlComponent->IsActive())
	{
		AISensesControlComponent->Deactivate();
	}
	// A fainted AI keeps its targets, so they are still there when ActivateLookAround wakes it.
	// For every other reason they are forgotten.
	if (DeactivationReason != EDeactivationReason::Fainted)
	{
		ClearTargets();
	}
	if (AIStateComponent)
	{
		// StartAIComponents(false) has already unbound RespondToAIStateChange, so this return to
		// IDLE changes the state without resetting patrol values or movement flags here.
		AIStateComponent->BP_SetAIState(EAIState::IDLE, false);
	}
	StopPawnComponents();
	if (WaypointSystem)
	{
		WaypointSystem->Stop();
	}
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(StrafeLockTimer);
	}
	if (UBlackboardComponent* Board = GetBrainBlackboard())
	{
		Board->SetValueAsBool(TEXT("IsReloading"), false);
		Board->SetValueAsBool(TEXT("IsCurrentlyMoving"), false);
	}
	// Lifts the block OnAIWeaponReload sets for a reload while standing, together with the reload
	// flags cleared above. Left in place it would outlast the deactivation.
	if (AISecondaryMoveToComponent && AISecondaryMoveToComponent->IsBlockedByReason(EBlockSecondaryMoveToReason::DuringStaticAnimation))
	{
		AISecondaryMoveToComponent->SetBlockSecondaryMoveToRequests(false, EBlockSecondaryMoveToReason::DuringStaticAnimation);
	}
	AIMode = ECanShootResult::WeaponNotReady;
}

// Clears one reason and wakes the AI when it was the last one. For example, with Fainted and
// ForceDestroyed both set, the first removal returns early and the second one wakes it. Recovering
// from a faint goes through ActivateLookAround, which starts the AI alarmed; the others use plain
// Activate.
void ABaseAIController::RemoveDeactivationReason(EDeactivationReason Reason)
{
	const int32 Index = int32(Reason);
	if (DeactivationReasons.IsValidIndex(Index))
	{
		DeactivationReasons[Index] = false;
	}
	if (IsDeactivated())
	{
		return;
	}
	if (Reason == EDeactivationReason::Fainted)
	{
		ActivateLookAround();
	}
	else
	{
		Activate();
	}
}

bool ABaseAIController::HasDeactivationReason(EDeactivationReason Reason) const
{
	const int32 Index = int32(Reason);
	return DeactivationReasons.IsValidIndex(Index) && DeactivationReasons[Index];
}

bool ABaseAIController::IsDeactivated() const
{
	return DeactivationReasons.Contains(true);
}

void ABaseAIController::MyPawnForceDestroyed(APawn* /*MyPawn*/)
{
	Deactivate(EDeactivationReason::ForceDestroyed);
}

void ABaseAIController::OnPawnDeath(APawn* /*MyPawn*/)
{
	Deactivate(EDeactivationReason::CharacterDeath);
}

// The counterpart of StopPawnComponents: it turns on the ticks of all look-at components and of
// the movement. Without a pawn there is nothing to do.
void ABaseAIController::StartPawnComponents()
{
	APawn* ControlledPawn = GetPawn();
	if (!ControlledPawn)
	{
		return;
	}
	TArray<ULookAtComponent*> LookAts;
	ControlledPawn->GetComponents<ULookAtComponent>(LookAts);
	for (ULookAtComponent* LookAt : LookAts)
	{
		LookAt->SetComponentTickEnabled(true);
	}
	if (UPawnMovementComponent* Movement = ControlledPawn->GetMovementComponent())
	{
		Movement->SetComponentTickEnabled(true);
	}
}

// The look-at ticks stop at once, but the movement may have to run on: it is left alone while
// death strategies are still being checked, and lasts until the end of an active montage. Only
// otherwise does it stop here.
void ABaseAIController::StopPawnComponents()
{
	APawn* ControlledPawn = GetPawn();
	if (!ControlledPawn)
	{
		return;
	}
	TArray<ULookAtComponent*> LookAts;
	ControlledPawn->GetComponents<ULookAtComponent>(LookAts);
	for (ULookAtComponent* LookAt : LookAts)
	{
		LookAt->SetComponentTickEnabled(false);
	}
	const UAiHealthComponent* Health = ControlledPawn->FindComponentByClass<UAiHealthComponent>();
	// The health component has not settled yet whether this is a death, so the movement keeps
	// ticking meanwhile.
	if (Health && Health->bCheckDeathStrategiesBeforeExecute && Health->IsCheckingDeathStrategies())
	{
		return;
	}
	UPawnMovementComponent* Movement = ControlledPawn->GetMovementComponent();
	if (!Movement)
	{
		return;
	}
	const USkeletalMeshComponent* Mesh = UPawnFunctionLibrary::GetMainMesh(ControlledPawn);
	UAnimInstance* Anim = Mesh ? Mesh->GetAnimInstance() : nullptr;
	if (FAnimMontageInstance* Montage = Anim ? Anim->GetActiveMontageInstance() : nullptr)
	{
		// The montage plays out with the movement on; its end switches the movement off. Whoever
		// waited for that end (a death montage's ragdoll) is still told first.
		TWeakObjectPtr<UPawnMovementComponent> WeakMovement = Movement;
		// The montage instance holds a single end delegate, so setting a new one replaces the old.
		// The old one is copied into the lambda and called from there. The movement is held weakly
		// because the pawn may be gone when the montage ends.
		FOnMontageEnded Previous = Montage->OnMontageEnded;
		Montage->OnMontageEnded = FOnMontageEnded::CreateLambda([WeakMovement, Previous](UAnimMontage* Ended, bool bInterrupted)
		{
			Previous.ExecuteIfBound(Ended, bInterrupted);
			if (UPawnMovementComponent* Alive = WeakMovement.Get())
			{
				Alive->SetComponentTickEnabled(false);
			}
		});
		return;
	}
	Movement->SetComponentTickEnabled(false);
}

// Starts the common action on those of the pawn's components that implement the interface
// natively; the cast gives null for a Blueprint implementation, which is then skipped.
// StopPawnComponentsInternal walks the same list.
void ABaseAIController::StartPawnComponentsInternal()
{
	for (UActorComponent* Component : GetAICommonActionComponents(GetPawn()))
	{
		if (IAICommonActionInterface* Action = Cast<IAICommonActionInterface>(Component))
		{
			Action->StartCommonAction();
		}
	}
}

void ABaseAIController::StopPawnComponentsInternal()
{
	for (UActorComponent* Component : GetAICommonActionComponents(GetPawn()))
	{
		if (IAICommonActionInterface* Action = Cast<IAICommonActionInterface>(Component))
		{
			Action->StopCommonAction(false);
		}
	}
}

// ---- Tick and reset ----

void ABaseAIController::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	// StartAIComponents also turns the tick off; this check covers a tick that arrives while the
	// AI is inactive.
	if (!bIsAIActive)
	{
		return;
	}
	if (WaypointSystem)
	{
		WaypointSystem->Tick(DeltaSeconds);
	}
	IdleLookAtData.Tick(DeltaSeconds);
	UpdateDetectionWidget();
	if (StrafeDamageAccumulator > 0.f)
	{
		// Damage taken fades with time, so hits spread far apart do not add up to a strafe. With
		// 10 stored, a decrease of 4 per second and a tick of 0.5 s, 8 remain; the value does not
		// go below zero.
		StrafeDamageAccumulator = FMath::Max(0.f, StrafeDamageAccumulator - DeltaSeconds * AIParams.StrafeInFightDamageDecreasePerSecond);
	}
	if (CanUseStrafeLogic())
	{
		// The live aggressors are copied first, so the set is not being iterated while the strafe
		// calls run. Pawns that are gone or have no controller are left out.
		TArray<APawn*> Aggressors;
		for (const TWeakObjectPtr<APawn>& Aggressor : GetAggressors())
		{
			if (APawn* Alive = Aggressor.Get(); Alive && Alive->GetController())
			{
				Aggressors.Add(Alive);
			}
		}
		// There is no stop after the first success: each accepted aggressor restarts the lock
		// timer, and the last one accepted remains as StrafeCauser.
		for (APawn* Aggressor : Aggressors)
		{
			StrafeAroundTarget(Aggressor);
		}
	}
	if (bAutoOrientInBlockingMode)
	{
		APawn* ControlledPawn = GetPawn();
		if (ICommonMovementInterface* Movement = ControlledPawn ? Cast<ICommonMovementInterface>(ControlledPawn->GetMovementComponent()) : nullptr)
		{
			// Repeated each tick, so the movement follows a change of the blocking mode without
			// needing an event.
			Movement->SetOrientRotationToMovement(GetIsInBlockingMode());
		}
	}
}

// Sends the player's share of the sight attention and the loudest-sound attention to the pawn's
// detection display. Without a player or the component concerned the level is 0, so the display
// empties instead of keeping an old value.
void ABaseAIController::UpdateDetectionWidget()
{
	if (!DetectionComponent)
	{
		return;
	}
	APawn* Player = UGlobalFunctionLibrary::GetFPPCharacter(this);
	DetectionComponent->SetRawDetectionLevel(AITargetsComponent && Player ? AITargetsComponent->GetTargetVisualAttention(Player) : 0.f);
	DetectionComponent->SetSoundDetectionLevel(AIAlertComponent ? AIAlertComponent->SoundAttention : 0.f);
}

// Ends a walk the waypoint system runs in the background and leaves a foreground walk alone. The
// movement is stopped just for an ACTIVE walk, since that is when a leg is under way. Secondary
// moves are aborted even if the walk had already stopped.
void ABaseAIController::StopBackgroundWalk()
{
	if (!WaypointSystem || !WaypointSystem->bBackgroundWaypoint)
	{
		return;
	}
	if (WaypointSystem->State != EWaypointSystemState::STOPPED)
	{
		if (WaypointSystem->State == EWaypointSystemState::ACTIVE)
		{
			StopMovement();
		}
		WaypointSystem->Stop();
	}
	if (AISecondaryMoveToComponent)
	{
		AISecondaryMoveToComponent->AbortRequests(false, true);
	}
}

// Takes the AI off its route before the base reset: background walk, blackboard entries, waiting
// request and montage. The blackboard kind has to become EMPTY along with the waypoint, so the two
// stay in agreement.
void ABaseAIController::Reset()
{
	StopBackgroundWalk();
	if (UBlackboardComponent* Board = GetBrainBlackboard())
	{
		Board->SetValueAsEnum(BaseAIControllerKeys::WaypointSystem, uint8(EWaypointSystem::EMPTY));
		Board->SetValueAsObject(BaseAIControllerKeys::CurrentWaypoint, nullptr);
	}
	RequestedWaypoint = nullptr;
	if (ABaseCharacter* Character = Cast<ABaseCharacter>(GetPawn()))
	{
		Character->StopAnimMontage();
	}
	Super::Reset();
}

// ---- Tuning and blackboard ----

UBlackboardComponent* ABaseAIController::GetBrainBlackboard() const
{
	// Null until there is a behaviour tree component, so every caller has to test the result.
	if (!BehaviorTreeComponent)
	{
		return nullptr;
	}
	if (UBlackboardComponent* Board = BehaviorTreeComponent->GetBlackboardComponent())
	{
		return Board;
	}
	// Before the tree first runs the controller's own blackboard is the one the tree will use.
	return GetBlackboardComponent();
}

// Takes over a set of AI properties. The later corrections, such as a spawned starting waypoint or
// a kind reset to EMPTY, are made on the controller's copy after the component got its own, so the
// two can differ afterwards. The order matters: starting waypoint, then request, then kind, then
// senses and blackboard, each reading what came before.
void ABaseAIController::ApplyAIParams(const FAIProperties& Params, bool bAlsoApplyToAIComponent)
{
	APawn* ControlledPawn = GetPawn();
	if (bAlsoApplyToAIComponent)
	{
		if (UAIComponent* AI = GetComponentByNameOrClass<UAIComponent>(ControlledPawn))
		{
			AI->SetAIParams(Params);
		}
	}
	AIParams = Params;
	// With no class set, or one of another type, the strategy made earlier stays in use.
	if (UClass* StrategyClass = AIParams.FindNextTargetStrategyClass.Get(); StrategyClass && StrategyClass->IsChildOf(UFindNextTargetStrategy::StaticClass()))
	{
		FindNextTargetStrategy = NewObject<UFindNextTargetStrategy>(this, StrategyClass);
		FindNextTargetStrategy->Waypoints = AIParams.Waypoints;
	}
	UWorld* World = GetWorld();
	if (!AIParams.StartingWaypoint && AIParams.bUseLeashingSystem && World && ControlledPawn)
	{
		// The leash holds the pawn at the place it was put.
		FActorSpawnParameters Spawn;
		AIParams.StartingWaypoint = World->SpawnActor<AAIWaypoint>(AAIWaypoint::StaticClass(), ControlledPawn->GetActorLocation(),
			ControlledPawn->GetActorRotation(), Spawn);
	}
	// Has to follow the spawn above, so that a leashed AI without a starting waypoint gets the
	// spawned one as its request.
	RequestedWaypoint = AIParams.StartingWaypoint;
	if (AIParams.TeamType != EAITeamIdByType::NOT_DEFINED)
	{
		// The solver is one function for the whole process, so setting it again for each AI
		// changes nothing. The team id is the enum value itself, and it stays untouched for
		// NOT_DEFINED.
		FGenericTeamId::SetAttitudeSolver(&GameTeamAttitudeSolver);
		SetGenericTeamId(FGenericTeamId(uint8(AIParams.TeamType)));
	}
	// In an editor or preview world the settings are stored but neither reconciled nor passed on
	// to senses and blackboard.
	if (!World || !World->IsGameWorld())
	{
		return;
	}
	// Keeps kind and request in agreement: a predefined route without a waypoint becomes EMPTY,
	// and EMPTY drops any waypoint. The blackboard gets the corrected kind further down, so this
	// has to come first.
	if (IsPredefinedKind(AIParams.WaypointSystem) && !RequestedWaypoint)
	{
		AIParams.WaypointSystem = EWaypointSystem::EMPTY;
	}
	else if (AIParams.WaypointSystem == EWaypointSystem::EMPTY && RequestedWaypoint)
	{
		RequestedWaypoint = nullptr;
	}
	if (AISensesControlComponent)
	{
		AISensesControlComponent->ApplyAIProperties(&AIParams);
	}
	if (UAIPerceptionComponent* Perception = GetAIPerceptionComponent(); Perception && Perception->IsActive())
	{
		if (UAIPerceptionSystem* System = UAIPerceptionSystem::GetCurrent(this))
		{
			// An active listener is already registered with the perception system, which has to be
			// told that its senses may have changed.
			System->UpdateListener(*Perception);
		}
	}
	if (BehaviorTreeComponent && GetBrainBlackboard())
	{
		AssignBlackboardValues(ControlledPawn);
	}
}

// Fills the blackboard from AIParams and the pawn's place. Called again, it overwrites values
// changed during play, among them the start location, which becomes the place where the pawn
// stands at that moment.
void ABaseAIController::AssignBlackboardValues(APawn* InPawn)
{
	UBlackboardComponent* Board = GetBrainBlackboard();
	if (!Board)
	{
		return;
	}
	const USceneComponent* Root = InPawn ? InPawn->GetRootComponent() : nullptr;
	const FVector Start = Root ? Root->GetComponentLocation() : FVector::ZeroVector;
	Board->SetValueAsBool(TEXT("BlockedFireForward"), false);
	Board->SetValueAsEnum(BaseAIControllerKeys::WaypointSystem, uint8(AIParams.WaypointSystem));
	Board->SetValueAsVector(BaseAIControllerKeys::StartLocation, Start);
	// Both begin at the same place, but the patrol origin can be moved by SetPatrolOrigin.
	// StartLocation is what RespondToAIStateChange returns it to once the AI calms down.
	Board->SetValueAsVector(BaseAIControllerKeys::PatrolOrigin, Start);
	Board->SetValueAsObject(TEXT("SelfActor"), InPawn);
	Board->SetValueAsFloat(TEXT("AfterWaypointDeceleration"), -1.f);
	Board->SetValueAsBool(TEXT("CorrectCircleSector"), true);
	Board->SetValueAsBool(TEXT("KeepCurrentDistanceOnCircle"), false);
	Board->SetValueAsBool(TEXT("AlreadyAtCircleDestination"), false);
	Board->SetValueAsFloat(TEXT("AlertPatrolTimeLimit"), AIParams.PatrolTimeLimitWhenAlerted);
	Board->SetValueAsFloat(TEXT("TooCloseDist"), AIParams.TooCloseDist);
	Board->SetValueAsBool(TEXT("BattleMode"), AIParams.bBattleMode);
	Board->SetValueAsFloat(TEXT("DelayToChangeShootingLocation"), AIParams.DelayToChangeShootingLocation);
	Board->SetValueAsFloat(TEXT("DistanceToHostile"), AIParams.DistanceToHostile);
	Board->SetValueAsBool(TEXT("AttackWhenStationary"), AIParams.bAttackOnlyIfStationary);
	Board->SetValueAsFloat(TEXT("StationaryAttackDuration"), AIParams.StationaryAttackDuration);
	// The calm set of random patrol values; RespondToAIStateChange exchanges it for the alert set
	// and back.
	AssignBlackboardMovementValues(AIParams.RandomPoints);
}

// Writes the five random patrol values that GetRandomMovementParams reads back. The key names have
// to stay letter for letter the same in both methods, or the read returns zero.
void ABaseAIController::AssignBlackboardMovementValues(const FRandomPoints& Params)
{
	if (UBlackboardComponent* Board = GetBrainBlackboard())
	{
		Board->SetValueAsFloat(TEXT("RandomLocTimeMin"), Params.LocationTimeMin);
		Board->SetValueAsFloat(TEXT("RandomLocTimeMax"), Params.LocationTimeMax);
		Board->SetValueAsFloat(TEXT("RandomMovementRadius"), Params.Radius);
		Board->SetValueAsFloat(TEXT("WaypointRadius"), Params.AcceptanceRadius);
		Board->SetValueAsFloat(TEXT("MinimalRadiusInCicrleRandom"), Params.MinimalRadiusInRandomCircle);
	}
}

FRandomPoints ABaseAIController::GetRandomMovementParams() const
{
	// Without a blackboard the caller gets the struct's default values.
	FRandomPoints Params;
	if (const UBlackboardComponent* Board = GetBrainBlackboard())
	{
		Params.LocationTimeMin = Board->GetValueAsFloat(TEXT("RandomLocTimeMin"));
		Params.LocationTimeMax = Board->GetValueAsFloat(TEXT("RandomLocTimeMax"));
		Params.Radius = Board->GetValueAsFloat(TEXT("RandomMovementRadius"));
		Params.AcceptanceRadius = Board->GetValueAsFloat(TEXT("WaypointRadius"));
		Params.MinimalRadiusInRandomCircle = Board->GetValueAsFloat(TEXT("MinimalRadiusInCicrleRandom"));
	}
	return Params;
}

// Moves the random patrol to another centre with its own ranges. This lasts until the AI returns
// to a calm state, which restores the start location and the calm values.
void ABaseAIController::SetPatrolOrigin(const FRandomPoints& Params, const FVector& Origin)
{
	AssignBlackboardMovementValues(Params);
	if (UBlackboardComponent* Board = GetBrainBlackboard())
	{
		Board->SetValueAsVector(BaseAIControllerKeys::PatrolOrigin, Origin);
	}
}

void ABaseAIController::RespondToAIStateChange(EAIState OldState, EAIState NewState)
{
	// The comparisons depend on the order of the enum values: a larger one means more alarmed. The
	// branches exclude each other, and leaving a calm state upwards is tested first, so the leader
	// is told of the target when the AI climbs to AGGRESIVE from a state that was not calm.
	UBlackboardComponent* Board = GetBrainBlackboard();
	APawn* ControlledPawn = GetPawn();
	const auto IsCalm = [](EAIState State) { return State == EAIState::IDLE || State == EAIState::AWARE; };
	if (OldState < NewState && IsCalm(OldState))
	{
		AssignBlackboardMovementValues(AIParams.RandomPointsAlert);
		DisableSmoothMovement();
		if (UPawnMovementComponent* Movement = ControlledPawn ? ControlledPawn->GetMovementComponent() : nullptr)
		{
			const UOptimizationSettings* Settings = UGlobalFunctionLibrary::GetOptimizationSettings(this);
			if (const FOptimizationConfig* Config = Settings ? Settings->GetConfig() : nullptr)
			{
				// An alarmed AI has to move even when nobody sees it if the setting says
				// EVERYWHERE; with another setting it still updates only while rendered.
				Movement->bUpdateOnlyIfRendered = Config->AIMovement != EOptimizationMode::EVERYWHERE;
			}
		}
	}
	else if (NewState < OldState && IsCalm(NewState))
	{
		if (Board)
		{
			// The patrol may have been centred elsewhere during the alarm; once calm, the AI
			// patrols around its start again.
			Board->SetValueAsVector(BaseAIControllerKeys::PatrolOrigin, Board->GetValueAsVector(BaseAIControllerKeys::StartLocation));
		}
		AssignBlackboardMovementValues(AIParams.RandomPoints);
		if (NewState == EAIState::IDLE && AIAlertComponent)
		{
			// The highest number there is serves as the limit, so no alert location is too
			// important to be cleared when the AI goes idle.
			AIAlertComponent->ClearAlertLocation(TNumericLimits<int32>::Max());
		}
		UpdateMovementRenderedOnlyFlag();
	}
	else if (OldState < NewState && NewState == EAIState::AGGRESIVE && AITargetsComponent && AIGroupComponent)
	{
		if (APawn* Target = AITargetsComponent->GetTargetCharacter())
		{
			AIGroupComponent->AddTargetToLeader(Target);
		}
	}
	if (Board)
	{
		Board->SetValueAsBool(TEXT("AlertLookAround"), NewState >= EAIState::INTRIGUED);
	}
	if (NewState != EAIState::IDLE)
	{
		UPawnMovementComponent* Movement = ControlledPawn ? ControlledPawn->GetMovementComponent() : nullptr;
		const bool bWalking = WaypointSystem && IsWalking(WaypointSystem->State);
		// An AI that leaves IDLE while sprinting slows to a run, unless it is on a route, whose
		// waypoints set the style themselves. The interface check has to come first, as the
		// Execute call requires an object that implements it. The blackboard copy is changed
		// along, so it agrees with the movement.
		if (Movement && Movement->GetClass()->ImplementsInterface(UCommonMovementInterface::StaticClass()) && !bWalking
			&& ICommonMovementInterface::Execute_GetMovementStyle(Movement) == EMovementStyle::SPRINT)
		{
			ICommonMovementInterface::Execute_SetMovementStyle(Movement, EMovementStyle::RUN, EMovementStyleChangeReason::AutomaticAIHeuristic);
			if (Board)
			{
				Board->SetValueAsEnum(TEXT("MovementStyle"), uint8(EMovementStyle::RUN));
			}
		}
	}
	else if (Board)
	{
		Board->ClearValue(TEXT("NoiseLocation"));
	}
}

// A calm pawn need not move while it is not rendered. One on a waypoint patrol is the exception:
// it has to make its way along the route unseen, or it would stand still until someone looked.
void ABaseAIController::UpdateMovementRenderedOnlyFlag()
{
	APawn* ControlledPawn = GetPawn();
	UPawnMovementComponent* Movement = ControlledPawn ? ControlledPawn->GetMovementComponent() : nullptr;
	if (!Movement)
	{
		return;
	}
	const UAIComponent* AI = UPawnFunctionLibrary::FindAIComponent(ControlledPawn);
	const EPatrolState Patrol = AI ? AI->GetPatrolState() : EPatrolState::NONE;
	const EAIState State = AIStateComponent ? AIStateComponent->AIState : EAIState::IDLE;
	Movement->bUpdateOnlyIfRendered = (State == EAIState::IDLE || State == EAIState::AWARE) && Patrol != EPatrolState::WAYPOINTS;
}

// Wakes an AI from a faint in an alarmed state. Activate comes first, because it binds the state
// change handler and switches on the components that the following calls address.
void ABaseAIController::ActivateLookAround()
{
	Activate();
	if (UBlackboardComponent* Board = GetBrainBlackboard())
	{
		Board->SetValueAsBool(TEXT("LookAroundFull"), true);
	}
	if (AIStateComponent)
	{
		AIStateComponent->BP_SetAIState(EAIState::AGGRESIVE, false);
	}
	if (WaypointSystem && WaypointSystem->bBackgroundWaypoint)
	{
		// Deactivate stopped the waypoint system, so a background route is taken up again at its
		// current waypoint.
		WaypointSystem->RestartCurrentWaypoint(this);
	}
	if (AIAlertComponent)
	{
		// The place where the last damage came from is the best lead the AI has, so it is alerted
		// there with high priority.
		AIAlertComponent->AlertWithPosition(LastDamageCauserLocation, EPositionAlertType::HIGH_PRIO);
	}
	if (AAIGroupLeader* Leader = AIGroupComponent ? AIGroupComponent->GetLeader() : nullptr)
	{
		Leader->ReportMemberEvent(GetPawn(), EAIGroupMessageType::AnyTarget, 1.f);
	}
}

// After a change of team former enemies may be allies, so the sight cone's list of friendlies is
// emptied along with the targets and gets sorted anew.
void ABaseAIController::ClearTargetsOnTeamChange()
{
	ClearTargets();
	if (AITargetsComponent)
	{
		AITargetsComponent->RemoveAllFriendliesFromSightCone();
	}
}

// Forgets targets, sound attention and focus, then resets the sensors so old stimuli do not count
// on.
void ABaseAIController::ClearTargets()
{
	if (UBlackboardComponent* Board = GetBrainBlackboard())
	{
		Board->SetValueAsEnum(TEXT("SoundAlertLevel"), 0);
		Board->SetValueAsBool(TEXT("IsChasing"), false);
	}
	ClearFocus(EAIFocusPriority::Gameplay);
	if (AIAlertComponent)
	{
		AIAlertComponent->SoundAttention = 0.f;
	}
	if (AITargetsComponent)
	{
		AITargetsComponent->ClearTargets();
	}
	if (AISensesControlComponent)
	{
		AISensesControlComponent->ResetSensors();
	}
	// Called directly because Deactivate has already turned the tick off by now; the display would
	// otherwise keep the level from before.
	UpdateDetectionWidget();
}

// Going from WATCHFUL to CARELESS or SAFE makes the AI forget its targets and fall back to IDLE;
// other changes leave them alone. The new stance is stored in every case, since Activate,
// DamageReceived and the strafing test read it from AIParams.
void ABaseAIController::OnSensingStanceChanged(EStance OldStance, EStance NewStance)
{
	if (OldStance == EStance::WATCHFUL && (NewStance == EStance::CARELESS || NewStance == EStance::SAFE))
	{
		ClearTargets();
		if (AIStateComponent)
		{
			AIStateComponent->BP_SetAIState(EAIState::IDLE, false);
		}
	}
	AIParams.Stance = NewStance;
}

// Both the movement and the look-at components report here. The tree learns of a turn in place
// through the blackboard, and the look-at control is told directly.
void ABaseAIController::OnRotationInPlaceChanged(bool bNewState)
{
	if (UBlackboardComponent* Board = GetBrainBlackboard())
	{
		Board->SetValueAsBool(TEXT("DuringRotInPlaceAnim"), bNewState);
	}
	if (AILookAtControlComponent)
	{
		AILookAtControlComponent->SetDuringRotInPlaceAnim(bNewState);
	}
}

void ABaseAIController::OnMovementModeChanged(ACharacter* AffectedCharacter, EMovementMode /*PrevMovementMode*/, uint8 /*PreviousCustomMode*/)
{
	const UCharacterMovementComponent* Movement = AffectedCharacter ? AffectedCharacter->GetCharacterMovement() : nullptr;
	UBlackboardComponent* Board = GetBrainBlackboard();
	if (Movement && Board)
	{
		Board->SetValueAsEnum(TEXT("MovementMode"), uint8(Movement->MovementMode.GetValue()));
	}
}

// A reload while standing blocks secondary moves, so the pawn does not slide through the
// animation; a reload on the move does not. The end of a reload lifts the block whether or not the
// pawn moves by then, and only if this reason is set.
void ABaseAIController::OnAIWeaponReload(bool bReloaded, bool bIsOwnerMoving)
{
	if (UBlackboardComponent* Board = GetBrainBlackboard())
	{
		Board->SetValueAsBool(TEXT("IsReloading"), bReloaded);
		Board->SetValueAsBool(TEXT("IsCurrentlyMoving"), bIsOwnerMoving);
	}
	if (!AISecondaryMoveToComponent)
	{
		return;
	}
	if (bReloaded && !bIsOwnerMoving)
	{
		AISecondaryMoveToComponent->SetBlockSecondaryMoveToRequests(true, EBlockSecondaryMoveToReason::DuringStaticAnimation);
	}
	else if (!bReloaded && AISecondaryMoveToComponent->IsBlockedByReason(EBlockSecondaryMoveToReason::DuringStaticAnimation))
	{
		AISecondaryMoveToComponent->SetBlockSecondaryMoveToRequests(false, EBlockSecondaryMoveToReason::DuringStaticAnimation);
	}
}

void ABaseAIController::WaypointSystemStateChanged(EWaypointSystemState NewState)
{
	if (UBlackboardComponent* Board = GetBrainBlackboard())
	{
		Board->SetValueAsBool(TEXT("BackgroundWaypointsActive"), IsWalking(NewState));
	}
}

// A finished background route sets the kind to EMPTY. A leashed AI keeps its request and is not
// marked as finished, so it stays tied to its waypoint; without the leash the request is dropped.
void ABaseAIController::OnWaypointSystemPathFinished(AAIWaypoint* /*LastWaypoint*/)
{
	UBlackboardComponent* Board = GetBrainBlackboard();
	if (WaypointSystem && WaypointSystem->bBackgroundWaypoint && Board)
	{
		Board->SetValueAsEnum(BaseAIControllerKeys::WaypointSystem, uint8(EWaypointSystem::EMPTY));
	}
	if (!AIParams.bUseLeashingSystem)
	{
		RequestedWaypoint = nullptr;
		if (Board)
		{
			Board->SetValueAsBool(TEXT("WaypointsFinished"), true);
		}
	}
}

// EvaluatePathAgainstHostiles reads this flag: inside an active fight area paths are searched
// without the detour around enemies.
void ABaseAIController::OnActiveFightAreasChanged(bool bInFightArea)
{
	bFightAreaFlag = bInFightArea;
}

// ---- Waypoint requests ----

void ABaseAIController::RequestNewWaypoint(AAIWaypoint* Waypoint, bool bForceChange, EStance Stance, EAIAttitude AIAttitude)
{
	// A null waypoint changes nothing at all: the earlier request, stance and attitude stay as
	// they are.
	if (!Waypoint)
	{
		return;
	}
	RequestedWaypoint = Waypoint;
	UBlackboardComponent* Board = GetBrainBlackboard();
	if (Board)
	{
		if (bForceChange)
		{
			// Clears the mark of an earlier choice, so the new waypoint is not held back by it.
			// Without bForceChange that choice stands.
			Board->SetValueAsBool(TEXT("HasChosenWaypoint"), false);
		}
		Board->SetValueAsBool(TEXT("WaypointsFinished"), false);
		// While a background walk is under way the kind on the blackboard is left to it, and the
		// request waits in RequestedWaypoint.
		if (!(WaypointSystem && WaypointSystem->bBackgroundWaypoint && IsWalking(WaypointSystem->State)))
		{
			Board->SetValueAsEnum(BaseAIControllerKeys::WaypointSystem, uint8(EWaypointSystem::PREDEFINED));
		}
	}
	// A fresh request outranks the one from a saved game; otherwise RestoreSavedWaypoint would
	// replace it later.
	bRestoreWaypointPending = false;
	if (UAIComponent* AI = UPawnFunctionLibrary::FindAIComponent(GetPawn()))
	{
		AI->SetStance(Stance);
		AI->SetAttitudeFromSource(AIAttitude, 3, false);
	}
}

// Sends the pawn on a route the waypoint system runs itself. Ignored while the AI is inactive.
// With bResetForegroundWaypoints the foreground request is given up; without it the request
// survives and can be taken up afterwards.
void ABaseAIController::RequestNewBackgroundWaypoint(AAIWaypoint* Waypoint, bool bResetForegroundWaypoints, EStance Stance, EAIAttitude AIAttitude,
	bool bSoftBackground)
{
	if (!bIsAIActive)
	{
		return;
	}
	if (AISecondaryMoveToComponent)
	{
		// Comes before the null test, so a call without a waypoint still empties the queued legs
		// of the old route.
		if (FSndMoveToQueue* Legs = AISecondaryMoveToComponent->GetSlot(UAISndMoveToComponent::SlotWaypoint))
		{
			Legs->Empty();
		}
	}
	if (!Waypoint)
	{
		return;
	}
	if (AISecondaryMoveToComponent)
	{
		AISecondaryMoveToComponent->AbortRequests(false, true);
	}
	const EWaypointSystem Kind = bSoftBackground ? EWaypointSystem::SOFT_BACKGROUND : EWaypointSystem::PREDEFINED_BACKGROUD;
	if (UAIComponent* AI = UPawnFunctionLibrary::FindAIComponent(GetPawn()))
	{
		AI->SetStance(Stance);
		AI->SetAttitudeFromSource(AIAttitude, 3, false);
		AI->AIParams.WaypointSystem = Kind;
	}
	if (WaypointSystem)
	{
		// The kind is set before the request, so it is already in place when the waypoint system
		// handles the waypoint.
		WaypointSystem->BackgroundWaypointSystem = Kind;
		WaypointSystem->RequestForegroundWaypoint(this, Waypoint, true);
	}
	bRestoreWaypointPending = false;
	if (bResetForegroundWaypoints)
	{
		if (UBlackboardComponent* Board = GetBrainBlackboard())
		{
			Board->SetValueAsEnum(BaseAIControllerKeys::WaypointSystem, uint8(Kind));
			Board->SetValueAsObject(BaseAIControllerKeys::CurrentWaypoint, nullptr);
		}
		RequestedWaypoint = nullptr;
	}
}

// Drops the foreground route and its pending request. The movement is stopped only if a
// ForegroundWaypoint was named, so a walk started in some other way goes on.
void ABaseAIController::StopForegroundWaypoint()
{
	if (UBlackboardComponent* Board = GetBrainBlackboard())
	{
		Board->SetValueAsEnum(BaseAIControllerKeys::WaypointSystem, uint8(EWaypointSystem::EMPTY));
		Board->SetValueAsObject(BaseAIControllerKeys::CurrentWaypoint, nullptr);
	}
	RequestedWaypoint = nullptr;
	// Scripts and the snap helper name the waypoint they walk to here; it ends with the walk.
	if (ForegroundWaypoint)
	{
		ForegroundWaypoint = nullptr;
		StopMovement();
	}
}

// Ends the waypoint system's background walk, and also a walk to a waypoint named in
// BackgroundWaypoint.
void ABaseAIController::StopBackgroundWaypoint()
{
	StopBackgroundWalk();
	if (BackgroundWaypoint)
	{
		BackgroundWaypoint = nullptr;
		StopMovement();
	}
}

// Hands the request over once: a second call returns null until a new request comes in.
AAIWaypoint* ABaseAIController::ConsumeRequestedWaypoint()
{
	AAIWaypoint* Waypoint = RequestedWaypoint;
	RequestedWaypoint = nullptr;
	return Waypoint;
}

// Resumes the route of a loaded game, once. OnSaveDataLoaded only marks it as pending, and a
// request made in the meantime cancels it.
void ABaseAIController::RestoreSavedWaypoint()
{
	if (!bRestoreWaypointPending)
	{
		return;
	}
	RequestedWaypoint = nullptr;
	UBlackboardComponent* Board = GetBrainBlackboard();
	if (SaveData.WaypointSystem == EWaypointSystem::PREDEFINED_BACKGROUD)
	{
		if (AAIWaypoint* Background = Cast<AAIWaypoint>(SaveData.WaypointToSave))
		{
			// The save held a background route alone, so the foreground is cleared with it.
			RequestNewBackgroundWaypoint(Background, true, EStance::DEFAULT, EAIAttitude::DEFAULT, false);
		}
	}
	else if (SaveData.WaypointSystem == EWaypointSystem::PREDEFINED)
	{
		if (AAIWaypoint* Foreground = Cast<AAIWaypoint>(SaveData.ForegroundWaypointToSave))
		{
			if (Board)
			{
				Board->SetValueAsObject(BaseAIControllerKeys::CurrentWaypoint, Foreground);
			}
			if (!SaveData.CachedWaypointParams.IsEmpty() && WaypointSystem)
			{
				// The progress made at the waypoint is put back before the request, so it is there
				// when the waypoint is taken up again.
				WaypointSystem->CachedForegroundWaypoint = Foreground;
				WaypointSystem->CachedForegroundData = SaveData.CachedWaypointParams;
			}
			RequestNewWaypoint(Foreground, true, EStance::DEFAULT, EAIAttitude::DEFAULT);
		}
		if (AAIWaypoint* Background = Cast<AAIWaypoint>(SaveData.WaypointToSave))
		{
			// Both routes are restored, the foreground one first. Passing false keeps its request
			// alive, and the kind stays PREDEFINED so the AI returns to it after the background
			// walk.
			RequestNewBackgroundWaypoint(Background, false, EStance::DEFAULT, EAIAttitude::DEFAULT, false);
			if (Board)
			{
				Board->SetValueAsEnum(BaseAIControllerKeys::WaypointSystem, uint8(EWaypointSystem::PREDEFINED));
			}
		}
		else if (!RequestedWaypoint && Board && Board->GetValueAsEnum(BaseAIControllerKeys::WaypointSystem) == uint8(EWaypointSystem::PREDEFINED))
		{
			// Neither waypoint could be found again, so the blackboard must not go on promising a
			// predefined route.
			Board->SetValueAsEnum(BaseAIControllerKeys::WaypointSystem, uint8(EWaypointSystem::EMPTY));
		}
	}
	bRestoreWaypointPending = false;
}

// Lets an AI that is fighting or already fleeing run to a waypoint; in other states it refuses
// with false. The waypoint request sets the default stance and attitude, so the ones asked for are
// applied after it.
bool ABaseAIController::FallBack(AAIWaypoint* EscapeWaypoint, EStance Stance, EAIAttitude AIAttitude)
{
	const EAIState State = AIStateComponent ? AIStateComponent->AIState : EAIState::IDLE;
	// A missing state component reads as IDLE and leaves here, so the component can be used below
	// without another test.
	if (State != EAIState::AGGRESIVE && State != EAIState::FLEEING)
	{
		return false;
	}
	RequestNewWaypoint(EscapeWaypoint, true, EStance::DEFAULT, EAIAttitude::DEFAULT);
	AIStateComponent->BP_SetAIState(EAIState::FLEEING, false);
	if (UAIComponent* AI = UPawnFunctionLibrary::FindAIComponent(GetPawn()))
	{
		AI->SetStance(Stance);
		AI->SetAttitude(AIAttitude);
	}
	return true;
}

// The tree may patrol unless a background walk holds the pawn. Even then it may if the walk allows
// it while waiting, or once the pawn has arrived at a waypoint that turns it to its own rotation.
bool ABaseAIController::CanPatrol() const
{
	if (!WaypointSystem)
	{
		return true;
	}
	if (!IsWalking(WaypointSystem->State) || !WaypointSystem->bBackgroundWaypoint || WaypointSystem->bAllowPatrolWhileWaiting)
	{
		return true;
	}
	const AAIWaypoint* Current = WaypointSystem->GetCurrentAIWaypoint();
	return Current && WaypointSystem->bArrived && Current->bRotateToWaypointRotation;
}

// Not a pure query: a pawn whose movement ticks at a reduced rate gets false and a wake request,
// so a caller that tries again later can succeed.
bool ABaseAIController::CanMove()
{
	APawn* ControlledPawn = GetPawn();
	if (!ControlledPawn)
	{
		return false;
	}
	UAIMovementComponent* Movement = Cast<UAIMovementComponent>(ControlledPawn->GetMovementComponent());
	if (Movement && Movement->bTickSlowed)
	{
		// Resting: ask the movement back to full rate; the move waits for it.
		Movement->bTickWakeRequested = true;
		return false;
	}
	return true;
}

// Restricts nothing but the player's own character, which has to be grabbable at the moment.
// Anything else, null included, yields true.
bool ABaseAIController::CanTargetPlayer(const AActor* Target) const
{
	const AFPPCharacter* Player = Cast<AFPPCharacter>(Target);
	if (!Target || !Player || Player != UGlobalFunctionLibrary::GetFPPCharacter(this))
	{
		return true;
	}
	return Player->CanBeGrabbed();
}

bool ABaseAIController::GetPendingMoveLocation(FVector& OutLocation) const
{
	// Path following keeps its current goal in the focus entry of Move priority, so the goal is
	// read from there. A focused actor takes precedence over a fixed position; with neither, the
	// result is false and OutLocation stays unchanged.
	const int32 Move = int32(EAIFocusPriority::Move);
	if (!FocusInformation.Priorities.IsValidIndex(Move))
	{
		return false;
	}
	const FFocusKnowledge::FFocusItem& Item = FocusInformation.Priorities[Move];
	if (!Item.Actor.IsValid() && !FAISystem::IsValidLocation(Item.Position))
	{
		return false;
	}
	OutLocation = Item.Actor.IsValid() ? GetFocalPointOnActor(Item.Actor.Get()) : Item.Position;
	return true;
}

// ---- Strafing and damage ----

void ABaseAIController::DamageReceived(const FDamageInfo& DamageInfo)
{
	AController* Instigator = DamageInfo.InstigatedBy.Get();
	// Damage without a living controller behind it, such as from the surroundings, neither raises
	// suspicion nor counts towards strafing.
	if (!IsValid(Instigator))
	{
		return;
	}
	if (AITargetsComponent)
	{
		AITargetsComponent->RegisterDamage(DamageInfo);
	}
	if (AIParams.Stance == EStance::SAFE)
	{
		if (UAIComponent* AI = UPawnFunctionLibrary::FindAIComponent(GetPawn()))
		{
			// Being hurt ends a SAFE stance. A CARELESS one is kept.
			AI->SetStance(EStance::WATCHFUL);
		}
	}
	StrafeTimerUpdate(Instigator->GetPawn(), DamageInfo.Damage);
}

// Adds up damage from the enemy the AI has spotted; hits by others do not count. With a threshold
// of 50, hits of 30 and 25 close together give 55 and start a strafe. The sum is not reset here
// but fades in Tick.
void ABaseAIController::StrafeTimerUpdate(APawn* Causer, float Damage)
{
	if (!CanUseStrafeLogic() || !Causer || !AITargetsComponent || AITargetsComponent->GetSpottedEnemy() != Causer)
	{
		return;
	}
	StrafeDamageAccumulator += Damage;
	if (StrafeDamageAccumulator >= AIParams.StrafeInFightDamageThreshold)
	{
		StrafeAroundTarget(Causer);
	}
}

// Marks the AI as strafing around Target and locks the strafe logic for StrafeInFightLockTime.
// Without an effect if the target lies too far off the view direction, the stance is CARELESS, or
// the target is unknown or out of sight.
void ABaseAIController::StrafeAroundTarget(APawn* Target)
{
	const APawn* ControlledPawn = GetPawn();
	if (Target && ControlledPawn)
	{
		if (const ULookAtComponent* LookAt = ControlledPawn->FindComponentByClass<ULookAtComponent>())
		{
			const FVector Direction = (Target->GetActorLocation() - ControlledPawn->GetActorLocation()).GetSafeNormal();
			const FVector Forward = LookAt->GetLookingRotation().Vector();
			// Both vectors have length one, so the product is the cosine of the angle between
			// them: 0.3 lets through targets up to about 72 degrees off the view. Without a
			// look-at component the test is left out.
			if (FVector::DotProduct(Forward, Direction) <= StrafeFrontDot)
			{
				return;
			}
		}
	}
	if (AIParams.Stance == EStance::CARELESS || !AITargetsComponent)
	{
		return;
	}
	const FTargetInfo* Record = AITargetsComponent->GetTargetInfoForActor(Target);
	if (!Record || Record->bLostEyeContactWithEnemy)
	{
		return;
	}
	StrafeCauser = Target;
	if (UBlackboardComponent* Board = GetBrainBlackboard())
	{
		Board->SetValueAsBool(TEXT("UseStrafeLogicInFight"), true);
	}
	if (UWorld* World = GetWorld())
	{
		// Setting the timer again restarts it, so the lock runs its full time from the latest
		// strafe.
		World->GetTimerManager().SetTimer(StrafeLockTimer, this, &ABaseAIController::UnlockStrafeLogic, AIParams.StrafeInFightLockTime, false);
	}
	bStrafeLogicUnlocked = false;
}

// ---- Smooth movement, move back, secondary moves ----

void ABaseAIController::ActivateSmoothMovement()
{
	bSmoothMovementActivated = true;
}

// Smooth movement has two holders: this controller's flag and the secondary moves. The controller
// gives up its own claim, but the movement is switched off only if no secondary move still asks
// for it.
void ABaseAIController::DisableSmoothMovement()
{
	bSmoothMovementActivated = false;
	if (AISecondaryMoveToComponent && AISecondaryMoveToComponent->IsSmoothMovementRequested())
	{
		return;
	}
	if (APawn* ControlledPawn = GetPawn())
	{
		::DisableSmoothMovement(ControlledPawn->FindComponentByClass<USmoothMovementComponent>());
	}
}

// Leaves both claims as they are and switches smooth movement off only when neither holder wants
// it.
void ABaseAIController::DisableSmoothMovementIfAllowed()
{
	if (bSmoothMovementActivated || (AISecondaryMoveToComponent && AISecondaryMoveToComponent->IsSmoothMovementRequested()))
	{
		return;
	}
	if (APawn* ControlledPawn = GetPawn())
	{
		::DisableSmoothMovement(ControlledPawn->FindComponentByClass<USmoothMovementComponent>());
	}
}

// Tells whether one holder has a claim: the secondary moves when bFromSecondaryMoveTo is set,
// otherwise the controller itself.
bool ABaseAIController::IsSmoothMovementLocked(bool bFromSecondaryMoveTo) const
{
	if (bFromSecondaryMoveTo)
	{
		return AISecondaryMoveToComponent && AISecondaryMoveToComponent->IsSmoothMovementRequested();
	}
	return bSmoothMovementActivated;
}

void ABaseAIController::SetBlockSecondaryMoveToRequests(bool bState)
{
	SetBlockSecondaryMoveToRequests(bState, EBlockSecondaryMoveToReason::NotDefined);
}

void ABaseAIController::SetBlockSecondaryMoveToRequests(bool bState, EBlockSecondaryMoveToReason Reason)
{
	if (AISecondaryMoveToComponent)
	{
		AISecondaryMoveToComponent->SetBlockSecondaryMoveToRequests(bState, Reason);
	}
}

void ABaseAIController::MoveBackIfNeeded()
{
	if (!bMoveBackQueryPrepared)
	{
		return;
	}
	// The query runs over several frames, so the move is not requested here but in
	// OnMoveBackQueryFinished. It picks at random among the best 5 percent, so pawns in the same
	// spot do not all choose the same place.
	MoveBackQueryRequest.Execute(EEnvQueryRunMode::RandomBest5Pct, FQueryFinishedSignature::CreateUObject(this, &ABaseAIController::OnMoveBackQueryFinished));
}

void ABaseAIController::OnMoveBackQueryFinished(TSharedPtr<FEnvQueryResult> Result)
{
	if (!Result.IsValid() || !Result->IsSuccessful() || Result->Items.Num() == 0 || !AISecondaryMoveToComponent)
	{
		return;
	}
	FSndMoveToRequest Request;
	// The run mode returns a single chosen item, which is why the first one is taken.
	Request.GoalLocation = Result->GetItemAsLocation(0);
	Request.AcceptanceRadius = MoveBackAcceptanceRadius;
	AISecondaryMoveToComponent->RequestMove(UAISndMoveToComponent::SlotMoveBack, Request);
}

void ABaseAIController::ResetOrientOffsetAfterMoveBack(int32 Type, uint8 /*Result*/)
{
	APawn* ControlledPawn = GetPawn();
	UAIMovementComponent* Movement = ControlledPawn ? Cast<UAIMovementComponent>(ControlledPawn->GetMovementComponent()) : nullptr;
	// The offset belongs to the move back, so the end of any other secondary move leaves it alone.
	if (Type == UAISndMoveToComponent::SlotMoveBack && Movement)
	{
		Movement->SetOrientOffset(0.f);
	}
}

// ---- Fire ----

void ABaseAIController::StartFire(UAIWeaponComponent* WeaponComponent)
{
	if (WeaponComponent)
	{
		WeaponComponent->StartShooting();
	}
}

void ABaseAIController::StopFire(UAIWeaponComponent* WeaponComponent)
{
	if (WeaponComponent)
	{
		WeaponComponent->StopShooting(false);
	}
}

// Records what one weapon reported under its object id and leaves the evaluation for later.
// Several weapons reporting in a row are thus judged together by one EvaluateBlockedFire.
void ABaseAIController::HandleRequest(UObject* Requester, ECanShootResult Result)
{
	if (AITargetsComponent && Requester)
	{
		AITargetsComponent->GetTargetsManager().SetWeaponShootResult(Requester->GetUniqueID(), Result);
	}
	bBlockedFireEvaluationPending = true;
}

// Turns the collected weapon results into one decision: look for a new shooting position, ask for
// another target, or do nothing. Runs only after a new report.
void ABaseAIController::EvaluateBlockedFire()
{
	if (!bBlockedFireEvaluationPending)
	{
		return;
	}
	bBlockedFireEvaluationPending = false;
	const UWorld* World = GetWorld();
	const float Now = World ? World->GetTimeSeconds() : 0.f;
	bool bSomeCanShoot = false;
	bool bPositionChange = false;
	bool bTargetSwitch = false;
	bool bSightProblem = false;
	ECanShootResult Last = ECanShootResult::CanShoot;
	if (AITargetsComponent)
	{
		for (const TPair<uint64, ECanShootResult>& Entry : AITargetsComponent->GetTargetsManager().GetWeaponShootResults())
		{
			Last = Entry.Value;
			switch (Entry.Value)
			{
			case ECanShootResult::CanShoot:
				bSomeCanShoot = true;
				break;
			case ECanShootResult::AllyOnShootingLine:
			case ECanShootResult::CanHurtOtherAlliesByAccident:
				// Limits how often an ally in the line of fire sends the AI elsewhere. With a
				// delay of 2 s and a request at 10.0, a report at 11.5 is passed over and one at
				// 12.5 counts.
				if (Now - LastBlockedFireRequestTime > AIParams.LookForNewShootingPosDelay)
				{
					LastBlockedFireRequestTime = Now;
					bPositionChange = true;
				}
				break;
			case ECanShootResult::TargetNotValid:
			case ECanShootResult::TargetInviolable:
			case ECanShootResult::WeaponLineOfSightFailed:
				// The target itself is the problem, so a switch is demanded; failed sight from the
				// eyes below asks merely for a new evaluation.
				bTargetSwitch = true;
				break;
			case ECanShootResult::EyesLineOfSightFailed:
				bSightProblem = true;
				break;
			default:
				break;
			}
		}
	}
	UBlackboardComponent* Board = GetBrainBlackboard();
	bool bBlocked = bPositionChange;
	// A change of position takes precedence. Otherwise the targets manager is asked first, and the
	// fire counts as blocked only if it could not offer a change.
	if (!bBlocked && (bTargetSwitch || bSightProblem) && AITargetsComponent)
	{
		const bool bChanged = AITargetsComponent->GetTargetsManager().RequestEvaluation(bTargetSwitch, nullptr);
		bBlocked = !bChanged;
	}
	if (Board)
	{
		if (bBlocked)
		{
			Board->SetValueAsBool(TEXT("BlockedFire"), true);
			Board->SetValueAsBool(TEXT("RequestNewShootingLocation"), true);
		}
		else if (bSomeCanShoot)
		{
			// The block is lifted only when some weapon can shoot. If none can and nothing was
			// decided either, the key keeps its former value.
			Board->SetValueAsBool(TEXT("BlockedFire"), false);
		}
		// Holds the result visited last, not the gravest one; with no entries it is CanShoot.
		Board->SetValueAsEnum(TEXT("CanShootResult"), uint8(Last));
		Board->SetValueAsEnum(TEXT("BlockedFireReason"), uint8(Last));
	}
	SetAIMode(AIMode, Last);
}

// Plain sight comes first. If it fails and confirmation is in use, a trace from the eyes gets a
// say. After a failed trace the answer stays false, without further traces, until plain sight
// returns or confirmation is turned off.
bool ABaseAIController::IsTargetVisible()
{
	if (AITargetsComponent && AITargetsComponent->SimpleIsTargetVisible())
	{
		bVisibilityConfirmationFailed = false;
		return true;
	}
	if (!bUseConfirmationForTargetVisibility)
	{
		bVisibilityConfirmationFailed = false;
		return false;
	}
	if (bVisibilityConfirmationFailed)
	{
		return false;
	}
	UWorld* World = GetWorld();
	const float Now = World ? World->GetTimeSeconds() : 0.f;
	// A clear trace is good for a while: after one at 5.0 s, a call at 5.1 s is answered without
	// tracing and one at 5.3 s traces again.
	if (Now - LastVisibilityConfirmationTime < VisibilityConfirmationTime)
	{
		bVisibilityConfirmationFailed = false;
		return true;
	}
	const AActor* Target = AITargetsComponent ? AITargetsComponent->GetTargetCharacter() : nullptr;
	if (!World || !Target)
	{
		bVisibilityConfirmationFailed = true;
		return false;
	}
	FVector Eyes;
	FRotator EyesRotation;
	GetActorEyesViewPoint(Eyes, EyesRotation);
	FCollisionQueryParams Params(TEXT("NewTargetTrace"), false, GetPawn());
	FHitResult Hit;
	// Hitting the target itself means the view is clear, as does hitting nothing; only some other
	// blocking actor makes it fail.
	if (World->LineTraceSingleByChannel(Hit, Eyes, Target->GetActorLocation(), ECC_Visibility, Params) && Hit.bBlockingHit && Hit.GetActor() != Target)
	{
		bVisibilityConfirmationFailed = true;
		return false;
	}
	LastVisibilityConfirmationTime = Now;
	bVisibilityConfirmationFailed = false;
	return true;
}

// ---- The engine's moves ----

FPathFollowingRequestResult ABaseAIController::MoveTo(const FAIMoveRequest& MoveRequest, FNavPathSharedPtr* OutPath)
{
	// Refused with Failed while the movement is resting. CanMove has asked it to wake, so a later
	// attempt can go through.
	if (!CanMove())
	{
		FPathFollowingRequestResult Refused;
		Refused.Code = EPathFollowingRequestResult::Failed;
		Refused.MoveId = FAIRequestID::InvalidRequest;
		return Refused;
	}
	return Super::MoveTo(MoveRequest, OutPath);
}

FAIRequestID ABaseAIController::RequestMove(const FAIMoveRequest& MoveRequest, FNavPathSharedPtr Path)
{
	// While the waypoint system walks a leg, other path requests are turned away so they cannot
	// replace its path. In its waiting state they pass.
	if (WaypointSystem && WaypointSystem->State == EWaypointSystemState::ACTIVE)
	{
		return FAIRequestID::InvalidRequest;
	}
	return Super::RequestMove(MoveRequest, Path);
}

void ABaseAIController::FindPathForMoveRequest(const FAIMoveRequest& MoveRequest, FPathFindingQuery& Query, FNavPathSharedPtr& OutPath) const
{
	// The query's filter has to be exchanged before the base class runs the search with it.
	EvaluatePathAgainstHostiles(Query);
	Super::FindPathForMoveRequest(MoveRequest, Query, OutPath);
}

void ABaseAIController::OnMoveCompleted(FAIRequestID RequestID, const FPathFollowingResult& Result)
{
	Super::OnMoveCompleted(RequestID, Result);
	// Stored after the base call, so code notified from within that call still reads the result of
	// the previous move.
	LastMoveResultCode = Result.Code;
}

// Makes paths near known enemies more expensive, so the AI goes round them. Works only with the
// custom mesh and filter types; other queries stay unchanged.
void ABaseAIController::EvaluatePathAgainstHostiles(FPathFindingQuery& Query) const
{
	// The filter implementation is not a UObject, so its type is tested with dynamic_cast rather
	// than Cast.
	if (!Cast<ACustomRecastNavMesh>(Query.NavData.Get()) || !Query.QueryFilter.IsValid()
		|| !dynamic_cast<const FCustomRecastQueryFilter*>(Query.QueryFilter->GetImplementation()))
	{
		return;
	}
	// The search gets a filter of its own: the mesh's shared filter is never changed for one AI.
	const FSharedNavQueryFilter Copy = Query.QueryFilter->GetCopy();
	FCustomRecastQueryFilter* Filter = Copy.IsValid() ? dynamic_cast<FCustomRecastQueryFilter*>(Copy->GetImplementation()) : nullptr;
	if (!Filter)
	{
		return;
	}
	Query.QueryFilter = Copy;
	const bool bBackgroundWalk = WaypointSystem && WaypointSystem->bBackgroundWaypoint && IsWalking(WaypointSystem->State);
	// No detour when dynamic costs are off, in an active fight area, or on a background route,
	// which has to be followed as laid out. The flag is switched off explicitly, since the copy
	// may carry over a set one.
	if (!bUseDynamicCostsForPaths || bFightAreaFlag || bBackgroundWalk)
	{
		Filter->bAvoidLocationsEnabled = false;
		return;
	}
	// Feet locations are used where there is a movement component, because the mesh lies on the
	// ground and the actor's own location is usually higher.
	const auto LocationOf = [](const AActor* Actor)
	{
		const APawn* Pawn = Cast<APawn>(Actor);
		const UPawnMovementComponent* Movement = Pawn ? Pawn->GetMovementComponent() : nullptr;
		return Movement ? Movement->GetActorFeetLocation() : Actor->GetActorLocation();
	};
	TArray<FVector> Hostiles;
	if (const AAIGroupLeader* Leader = AIGroupComponent ? AIGroupComponent->GetLeader() : nullptr)
	{
		for (const AActor* Target : Leader->GetTargetActors())
		{
			if (const APawn* Pawn = Cast<APawn>(Target); IsValid(Pawn))
			{
				Hostiles.Add(LocationOf(Pawn));
			}
		}
	}
	// The group's targets come first; the AI's own records are consulted only when the leader
	// supplied none.
	if (Hostiles.Num() == 0 && AITargetsComponent)
	{
		for (const FTargetInfo& Record : AITargetsComponent->GetTargets())
		{
			if (const APawn* Target = Record.Target.Get())
			{
				Hostiles.Add(LocationOf(Target));
			}
		}
	}
	if (Hostiles.Num() == 0)
	{
		Filter->bAvoidLocationsEnabled = false;
		return;
	}
	const UBlackboardComponent* Board = GetBrainBlackboard();
	const float KeyDistance = Board ? Board->GetValueAsFloat(TEXT("DistanceToHostile")) : 0.f;
	// Avoidance ends 100 cm inside the distance the AI wants to keep, so it can still reach its
	// fighting position. A distance of 800 and a setting of 500 give 700; without a blackboard the
	// first value is -100 and the setting wins.
	const float Radius = FMath::Max(KeyDistance - 100.f, AIParams.DynamicCostPathAvoidingRadius);
	const APawn* ControlledPawn = GetPawn();
	Filter->SetAvoidRadiusAndFactor(Radius, AIParams.DynamicCostPathFactor);
	Filter->SetAvoidLocations(Hostiles);
	Filter->AvoidRequester = this;
	Filter->RequesterLocation = ControlledPawn ? ControlledPawn->GetActorLocation() : FVector::ZeroVector;
	Filter->bAvoidLocationsEnabled = true;
}

// ---- Bumps and dying ----

void ABaseAIController::OnCharacterBeginOverlap(AActor* OverlappedActor, AActor* Other)
{
	APawn* ControlledPawn = GetPawn();
	// Passes only for another character touching the controlled pawn itself after the controller
	// has begun play.
	if (!HasActorBegunPlay() || !Cast<ACharacter>(Other) || Other == ControlledPawn || OverlappedActor != ControlledPawn || !ControlledPawn)
	{
		return;
	}
	TArray<UPrimitiveComponent*> Touching;
	ControlledPawn->GetOverlappingComponents(Touching);
	// Looks for the part of the other character that is touched. The first one without the
	// ignoring tag decides, and the return after it keeps one bump from being handled several
	// times.
	for (const UPrimitiveComponent* Component : Touching)
	{
		if (!Component || Component->GetOwner() != Other)
		{
			continue;
		}
		if (Component->ComponentHasTag(TEXT("IgnoreOverlapOnClose")))
		{
			continue;
		}
		if (AITargetsComponent && AITargetsComponent->IsHostile(Other))
		{
			// An enemy bumping into the AI is reported as a touch, so it is noticed even from
			// behind.
			UAISense_Touch::ReportTouchEvent(this, this, Other, Other->GetActorLocation());
		}
		else if (bStepAsideWhenBumped && Other != UGlobalFunctionLibrary::GetFPPCharacter(this) && AISecondaryMoveToComponent)
		{
			const ACharacter* Character = Cast<ACharacter>(ControlledPawn);
			const UCharacterMovementComponent* Movement = Character ? Character->GetCharacterMovement() : nullptr;
			// A pawn already on its way does not step aside, as that would break off its movement;
			// only a standing one does.
			if (Movement && Movement->Velocity.IsZero())
			{
				AISecondaryMoveToComponent->RequestStepAsideFrom(Cast<APawn>(Other));
			}
		}
		return;
	}
}

// Stops movement, senses and background walk but does not deactivate the controller: that follows
// with OnPawnDeath if the pawn dies. The state is raised, not set, so a higher one would remain.
void ABaseAIController::EnterDyingState()
{
	StopMovement();
	if (AISensesControlComponent && AISensesControlComponent->IsActive())
	{
		AISensesControlComponent->Deactivate();
	}
	StopBackgroundWalk();
	if (AIStateComponent)
	{
		AIStateComponent->SetAIStateIfHigher(EAIState::DEAD);
	}
}

// ---- Save data ----

void ABaseAIController::Serialize(FArchive& Ar)
{
	// The data is gathered just before the base class writes it, and only when a game is being
	// saved; loading and other archives leave SaveData as it is.
	if (Ar.IsSaving() && Ar.IsSaveGame() && GetBrainBlackboard() && GetPawn())
	{
		PrepareSaveData(SaveData);
	}
	Super::Serialize(Ar);
}

// Records place, stance and routes. Every waypoint field is cleared first, so nothing from an
// earlier save remains when a branch leaves one unset.
void ABaseAIController::PrepareSaveData(FAIControllerSaveData& Out)
{
	const APawn* ControlledPawn = GetPawn();
	const USceneComponent* Root = ControlledPawn ? ControlledPawn->GetRootComponent() : nullptr;
	Out.TransformToSave = Root ? Root->GetComponentTransform() : FTransform::Identity;
	const UBlackboardComponent* Board = GetBrainBlackboard();
	Out.WaypointSystem = Board ? EWaypointSystem(Board->GetValueAsEnum(BaseAIControllerKeys::WaypointSystem)) : AIParams.WaypointSystem;
	Out.WaypointToSave = nullptr;
	Out.ForegroundWaypointToSave = nullptr;
	Out.CachedWaypointParams = FForegroundWaypointCachableData();
	Out.StanceToSave = AIParams.Stance;
	Out.AttitudeToSave = EAIAttitude::DEFAULT;
	if (WaypointSystem && IsWalking(WaypointSystem->State))
	{
		if (WaypointSystem->bBackgroundWaypoint)
		{
			Out.WaypointToSave = WaypointSystem->GetCurrentAIWaypoint();
		}
	}
	else if (Out.WaypointSystem != EWaypointSystem::PREDEFINED)
	{
		// No walk under way and no predefined route: the blackboard's current waypoint is all
		// there is to keep, and the foreground part is skipped.
		Out.WaypointToSave = Board ? Cast<AAIWaypoint>(Board->GetValueAsObject(BaseAIControllerKeys::CurrentWaypoint)) : nullptr;
		return;
	}
	else if (WaypointSystem && WaypointSystem->State != EWaypointSystemState::STOPPED && WaypointSystem->State != EWaypointSystemState::ABORTING
		&& WaypointSystem->bBackgroundWaypoint)
	{
		Out.WaypointToSave = WaypointSystem->GetCurrentAIWaypoint();
	}
	if (RequestedWaypoint)
	{
		Out.ForegroundWaypointToSave = RequestedWaypoint;
		// Progress at a waypoint is saved only if it belongs to the very waypoint requested, since
		// it would be wrong for another.
		if (WaypointSystem && WaypointSystem->CachedForegroundWaypoint.Get() == RequestedWaypoint && !WaypointSystem->CachedForegroundData.IsEmpty())
		{
			Out.CachedWaypointParams = WaypointSystem->CachedForegroundData;
		}
	}
}

FString ABaseAIController::GetSaveId() const
{
	// Without a pawn there is nothing to be named after; the controller's own path still identifies it.
	const APawn* ControlledPawn = GetPawn();
	return ControlledPawn ? ControlledPawn->GetPathName() + TEXT(".Controller") : GetPathName();
}

FString ABaseAIController::GetSaveObjectName() const
{
	const APawn* ControlledPawn = GetPawn();
	return ControlledPawn ? ControlledPawn->GetName() + TEXT(".Controller") : GetName();
}

// Applies place, stance and attitude at once but merely marks the route as pending;
// RestoreSavedWaypoint starts it later. SOFT_BACKGROUND is not a predefined kind, so such a walk
// is not resumed.
void ABaseAIController::OnSaveDataLoaded()
{
	APawn* ControlledPawn = GetPawn();
	if (!ControlledPawn)
	{
		return;
	}
	AIParams.WaypointSystem = SaveData.WaypointSystem;
	if (UAIComponent* AI = UPawnFunctionLibrary::FindAIComponent(ControlledPawn))
	{
		if (SaveData.TransformToSave.IsValid() && AI->AIParams.bSaveTransform)
		{
			// Moved as a teleport without a sweep, so nothing on the way stops the pawn and
			// physics does not take the jump for speed.
			ControlledPawn->SetActorLocationAndRotation(SaveData.TransformToSave.GetLocation(), SaveData.TransformToSave.Rotator(), false, nullptr,
				ETeleportType::TeleportPhysics);
		}
		AI->SetStance(SaveData.StanceToSave);
		AI->SetAttitude(SaveData.AttitudeToSave);
	}
	bRestoreWaypointPending = IsPredefinedKind(SaveData.WaypointSystem);
}

// ---- Forwards ----

void ABaseAIController::SetForcedTarget(APawn* TargetPawn, float TimeInSeconds, bool bInstantTargetToPlayer)
{
	if (AITargetsComponent)
	{
		AITargetsComponent->SetForcedTarget(TargetPawn, TimeInSeconds, bInstantTargetToPlayer, true);
	}
}

void ABaseAIController::AlertWithInstigator(APawn* InstigPawn, float LifetimeInSec, bool bAlertAllies, EInstigatorAlertType AlertType)
{
	if (AIAlertComponent)
	{
		AIAlertComponent->AlertWithInstigator(InstigPawn, LifetimeInSec, bAlertAllies, AlertType);
	}
}

void ABaseAIController::AlertWithPosition(FVector Position, EPositionAlertType AlertType)
{
	if (AIAlertComponent)
	{
		AIAlertComponent->AlertWithPosition(Position, AlertType);
	}
}

void ABaseAIController::ActivateBT()
{
	if (AIBTControlComponent)
	{
		AIBTControlComponent->ActivateBT();
	}
}

void ABaseAIController::DeactivateBT()
{
	if (AIBTControlComponent)
	{
		AIBTControlComponent->DeactivateBT();
	}
}

void ABaseAIController::Blind()
{
	if (AISensesControlComponent)
	{
		AISensesControlComponent->Blind();
	}
}

void ABaseAIController::Unblind()
{
	if (AISensesControlComponent)
	{
		AISensesControlComponent->Unblind();
	}
}

bool ABaseAIController::IsBlinded() const
{
	return AISensesControlComponent && AISensesControlComponent->IsBlinded();
}

AActor* ABaseAIController::GetTargetCharacter() const
{
	return AITargetsComponent ? AITargetsComponent->GetTargetCharacter() : nullptr;
}

float ABaseAIController::GetVisualAttention() const
{
	return AITargetsComponent ? AITargetsComponent->GetVisualAttention() : 0.f;
}

float ABaseAIController::GetTargetVisualAttention(APawn* Target) const
{
	return AITargetsComponent ? AITargetsComponent->GetTargetVisualAttention(Target) : 0.f;
}

bool ABaseAIController::HasEyeContactWithTarget() const
{
	return AITargetsComponent && AITargetsComponent->HasEyeContactWithTarget();
}

bool ABaseAIController::IsEnemySpotted() const
{
	return AITargetsComponent && AITargetsComponent->IsEnemySpotted();
}

void ABaseAIController::SetAIState(EAIState NewState, bool bBlueprintCall)
{
	if (AIStateComponent)
	{
		AIStateComponent->BP_SetAIState(NewState, bBlueprintCall);
	}
}

void ABaseAIController::SetCircleSector(FCircleSector InCircleSector, bool bFromLeaderOrSelf)
{
	if (AICircleSectorComponent)
	{
		AICircleSectorComponent->SetCircleSector(InCircleSector, bFromLeaderOrSelf);
	}
}

bool ABaseAIController::IsInCorrectCircleSector() const
{
	// Without a sector component the AI is bound to no sector, so any place is correct.
	return !AICircleSectorComponent || AICircleSectorComponent->IsInCorrectCircleSector();
}

void ABaseAIController::ForceSectorOnCurrentPosition()
{
	if (AICircleSectorComponent)
	{
		AICircleSectorComponent->ForceSectorOnCurrentPosition();
	}
}

void ABaseAIController::TargetSeen(APawn* SeenTarget, APawn* ControlledPawn, bool bTargetSeeUs)
{
	// The target events are passed on through the controller's own delegates, so listeners need
	// not know the targets component.
	OnEnemySeen.Broadcast(SeenTarget, ControlledPawn, bTargetSeeUs);
}

void ABaseAIController::TargetUnSeen(APawn* UnSeenTarget, APawn* ControlledPawn)
{
	OnEnemyUnseen.Broadcast(UnSeenTarget, ControlledPawn);
}

void ABaseAIController::TargetSpotted(APawn* SpottedTarget, APawn* ControlledPawn)
{
	OnEnemySpotted.Broadcast(SpottedTarget, ControlledPawn);
}

void ABaseAIController::TargetLost(APawn* ControlledPawn)
{
	OnEnemyLost.Broadcast(ControlledPawn);
}

void ABaseAIController::SecondaryMovementFinished(int32 RequestType, uint8 Result)
{
	OnSecondaryMovementFinished.Broadcast(RequestType, Result);
}

void ABaseAIController::LookAtLocation(FVector Location, bool bSingleLookAt, EGameplaySystemControlScheme ControlScheme)
{
	// The point is remembered so that ResetLookAtLocation can tell whether a reset concerns the
	// look that is current.
	LookAtLocationPoint = Location;
	bLookingAtLocation = true;
	if (AILookAtControlComponent)
	{
		AILookAtControlComponent->LookAtLocation(Location, bSingleLookAt, ControlScheme);
	}
}

void ABaseAIController::LookAtTarget(AActor* Target, EGameplaySystemControlScheme ControlScheme)
{
	if (AILookAtControlComponent)
	{
		AILookAtControlComponent->LookAtTarget(Target, ControlScheme);
	}
}

void ABaseAIController::ResetLookAtLocation(FVector Location, EGameplaySystemControlScheme ControlScheme)
{
	// A late reset for an earlier point does not clear the mark of a newer look.
	if (bLookingAtLocation && LookAtLocationPoint.Equals(Location))
	{
		bLookingAtLocation = false;
	}
	if (AILookAtControlComponent)
	{
		AILookAtControlComponent->ResetLookAtLocation(Location, ControlScheme);
	}
}

void ABaseAIController::ResetLookAt(bool bUseInterpolation, EGameplaySystemControlScheme ControlScheme)
{
	if (AILookAtControlComponent)
	{
		AILookAtControlComponent->ResetLookAt(bUseInterpolation, ControlScheme);
	}
}

void ABaseAIController::StartLostTargetDelay(AActor* Target, float Delay)
{
	UWorld* World = GetWorld();
	if (World && AITargetsComponent)
	{
		// One timer serves all targets: a second call replaces the first, and only the latest
		// target's delegate runs.
		World->GetTimerManager().SetTimer(LostTargetDelayTimer, AITargetsComponent->GetLostTargetDelegate(Target), Delay, false);
	}
}

void ABaseAIController::AddAggressor(APawn* Pawn)
{
	if (AITargetsComponent)
	{
		AITargetsComponent->AddAggressor(Pawn);
	}
}

void ABaseAIController::RemoveAggressor(APawn* Pawn)
{
	if (AITargetsComponent)
	{
		AITargetsComponent->RemoveAggressor(Pawn);
	}
}

const TSet<TWeakObjectPtr<APawn>>& ABaseAIController::GetAggressors() const
{
	// Falls back to the interface's shared empty set, as a reference to a local one would not
	// outlive the call.
	return AITargetsComponent ? AITargetsComponent->GetAggressors() : IAggressorsInterface::GetAggressors();
}

void ABaseAIController::PostInitProperties()
{
	Super::PostInitProperties();
	if (DamageSenseConfig != nullptr)
	{
		// The base call can load values from the configuration over those of the constructor, so
		// the sense class is set again after it.
		DamageSenseConfig->Implementation = UMyAISense_Damage::StaticClass();
	}
}

FVector ABaseAIController::GetAimTargetLocation(const AActor* Target) const
{
	return Target ? Target->GetTargetLocation(GetPawn()) : FVector::ZeroVector;
}

UBehaviorTreeComponent* ABaseAIController::GetBehaviorTreeComponent() const
{
	return Cast<UBehaviorTreeComponent>(GetBrainComponent());
}

bool ABaseAIController::IsBehaviorTreeControlRunning() const
{
	const UBehaviorTreeComponent* Tree = GetBehaviorTreeComponent();
	// A paused tree still counts as running, hence the second test.
	return Tree != nullptr && Tree->IsRunning() && !Tree->IsPaused();
}

void ABaseAIController::PauseBehaviorTreeControl(const FString& Reason)
{
	if (UBehaviorTreeComponent* Tree = GetBehaviorTreeComponent())
	{
		Tree->PauseLogic(Reason);
	}
}

void ABaseAIController::AddBlockReason(uint8 Reason)
{
	// A reason is held once however often it is added, so a single removal lifts it.
	BlockReasons.AddUnique(Reason);
}

void ABaseAIController::RemoveBlockReason(uint8 Reason)
{
	BlockReasons.Remove(Reason);
}

UWaypointSystem* ABaseAIController::GetWaypointSystem()
{
	if (!WaypointSystem)
	{
		// Created on demand, so unlike the plain field the result is not null.
		WaypointSystem = NewObject<UWaypointSystem>(this);
	}
	return WaypointSystem;
}

// Lets an idle pawn that is not watchful skip movement updates while unrendered; a missing state
// component counts as idle. UpdateMovementRenderedOnlyFlag writes the same field by another rule,
// so whichever ran last decides.
void ABaseAIController::UpdateMovementOrientationFlag()
{
	const ACharacter* Character = Cast<ACharacter>(GetPawn());
	UCharacterMovementComponent* Movement = Character ? Character->GetCharacterMovement() : nullptr;
	if (!Movement)
	{
		return;
	}
	const UAIStatesComponent* States = AIStateComponent ? AIStateComponent.Get() : FindComponentByClass<UAIStatesComponent>();
	const UAIComponent* AI = Character->FindComponentByClass<UAIComponent>();
	const bool bCalmState = !States || States->AIState == EAIState::IDLE;
	const bool bWatchful = AI && AI->GetStance() == EStance::WATCHFUL;
	Movement->bUpdateOnlyIfRendered = bCalmState && !bWatchful;
}

void ABaseAIController::ReceiveGroupMessage(const FAIGroupMessage& Payload)
{
	switch (Payload.Type)
	{
	case EAIGroupMessageType::AnyTarget:
	{
		APawn* Target = Cast<APawn>(Payload.Target);
		// A target the AI already knows is left alone, so the message does not overwrite its
		// record.
		if (Target && AITargetsComponent && !AITargetsComponent->GetTargetInfoForActor(Target))
		{
			AITargetsComponent->SetNewTarget(Target, false, false, false, false);
		}
		break;
	}
	case EAIGroupMessageType::FreeSector:
		if (AICircleSectorComponent)
		{
			// The cast is unchecked: a message of this type has to be an FAIGroupMessageSector.
			AICircleSectorComponent->SetCircleSector(static_cast<const FAIGroupMessageSector&>(Payload).Sector, true);
		}
		break;
	default:
		break;
	}
}

void ABaseAIController::SendGroupRequest(const FAIGroupMessage& Payload, APawn* Recipient)
{
	AAIGroupLeader* Leader = AIGroupComponent ? AIGroupComponent->GetLeader() : nullptr;
	// A named recipient has to belong to the leader's group; null names nobody in particular and
	// passes. Without a leader the request is dropped.
	if (Leader && (!Recipient || Leader->IsMember(Recipient)))
	{
		Leader->AddMemberRequest(GetPawn(), Payload, Recipient);
	}
}

// ---- Forced aiming and fake shooting ----

void ABaseAIController::SetLookAtLocation(FVector Location, float Time)
{
	// This and the following calls only store an order in IdleLookAtData. It is carried out by the
	// controller's tick, so nothing happens while the AI is inactive.
	IdleLookAtData.SetLookAtLocation(Location, Time);
}

void ABaseAIController::SetLookAtTarget(AActor* Target, float Time)
{
	IdleLookAtData.SetLookAtTarget(Target, Time);
}

void ABaseAIController::SetFakeShootLocation(FVector Location, bool bLocalSpace, float Time)
{
	// The short forms leave the weapon null and the shooting type undefined; the longer overloads
	// let the caller choose both.
	IdleLookAtData.SetFakeShootLocation(Location, bLocalSpace, Time, nullptr, EShootingType::VE_NotDefined);
}

void ABaseAIController::SetFakeShootLocation(const FVector& Location, bool bLocalSpace, float Time, UWeaponComponent* WeaponComponent,
	EShootingType ShootingType)
{
	IdleLookAtData.SetFakeShootLocation(Location, bLocalSpace, Time, WeaponComponent, ShootingType);
}

void ABaseAIController::SetFakeShootTarget(AActor* Target, float Time)
{
	IdleLookAtData.SetFakeShootTarget(Target, Time, nullptr, EShootingType::VE_NotDefined);
}

void ABaseAIController::SetFakeShootTarget(AActor* Target, float Time, UWeaponComponent* WeaponComponent, EShootingType ShootingType)
{
	IdleLookAtData.SetFakeShootTarget(Target, Time, WeaponComponent, ShootingType);
}

void ABaseAIController::SetFakeShootWithGunOffset(FRotator GunOffset, float Time)
{
	// The short form waits for the look-at before shooting; the overload below leaves that to the
	// caller.
	IdleLookAtData.SetFakeShootWithGunOffset(GunOffset, Time, nullptr, true, EShootingType::VE_NotDefined);
}

void ABaseAIController::SetFakeShootWithGunOffset(const FRotator& GunOffset, float Time, UWeaponComponent* WeaponComponent, bool bWaitForLookAt,
	EShootingType ShootingType)
{
	IdleLookAtData.SetFakeShootWithGunOffset(GunOffset, Time, WeaponComponent, bWaitForLookAt, ShootingType);
}

void ABaseAIController::SetPreciseFakeShootTarget(AActor* Target, bool bPerfectAim, int32 Shots, float DelayBetweenShots, UWeaponComponent* WeaponComponent)
{
	IdleLookAtData.SetPreciseFakeShootTarget(Target, bPerfectAim, Shots, DelayBetweenShots, WeaponComponent);
}

void ABaseAIController::StopFakeShooting(bool bResetLookAt)
{
	IdleLookAtData.StopFakeShooting(bResetLookAt);
}

void ABaseAIController::ClearIdleLookAtData()
{
	IdleLookAtData.ClearIdleLookAtData();
}
