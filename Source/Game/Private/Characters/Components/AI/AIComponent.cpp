/*
 * Keeps one pawn's AI data and passes changes on to its listeners and controller.
 * InitializeComponent and SetAIParams both run ApplyAIParams, which acts on the record's
 * body-cleaning and leashing flags. SetAttitude, SetAttitudeFromSource and SetCanRelax decide
 * whether an attitude may change and then go through ApplyAttitude, while AttitudeRequests holds
 * what each source last asked for. Team, following and waypoint calls look the controller up
 * afresh; the patrol state uses the one stored by SetCachedController.
 */
#include "Characters/Components/AI/AIComponent.h"

#include "AI/BaseAIController.h"
#include "AI/FightAreaUserComponent.h"
#include "AI/GameTeamAttitudeSolver.h"
#include "AI/PawnFunctionLibrary.h"
#include "AI/WaypointSystem.h"
#include "AI/AIWaypoint.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Characters/Components/Locomotion/AIMovementComponent.h"
#include "Core/CleanBodiesManager.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Enemies/FriendlyAIController.h"
#include "GameFramework/Character.h"
#include "GenericTeamAgentInterface.h"

DEFINE_LOG_CATEGORY_STATIC(LogAIComponent, Log, All);

namespace AIComponentPrivate
{
// Sources that may lower a READY pawn's attitude (the waypoints use 3).
bool IsPrivilegedSource(int32 Source)
{
	return Source == 1 || Source == 3;
}

// Relies on the enum's order: AGGRESSIVE (2) and DEFAULT (3) lie above READY (1), so a pawn
// without an attitude yet also counts as above ready.
bool IsAboveReady(EAIAttitude Attitude)
{
	return uint8(Attitude) > uint8(EAIAttitude::READY);
}

const FName LeaveWaypointReceivedKey(TEXT("LeaveWaypointReceived"));
constexpr float FollowPlayerAcceptanceRadius = 350.f;
}

UAIComponent::UAIComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// The engine calls InitializeComponent only on components with this flag; without it the
	// record would not be applied until a SetAIParams.
	bWantsInitializeComponent = true;
	bAutoActivate = true;
	PrimaryComponentTick.bCanEverTick = false;
	// The array has no initialiser of its own, and a slot left at 0 would read as RELAX and hold
	// back AGGRESSIVE requests.
	ResetAttitudeRequests();
}

void UAIComponent::InitializeComponent()
{
	Super::InitializeComponent();
	ApplyAIParams();
}

void UAIComponent::EndPlay(EEndPlayReason::Type EndPlayReason)
{
	UnbindFromDeath();
	Super::EndPlay(EndPlayReason);
}

void UAIComponent::ApplyAIParams()
{
	AActor* Owner = GetOwner();
	if (!Owner)
	{
		return;
	}
	// A record applied again replaces the binding of the one before: never twice, and not at all
	// when the new record keeps the body.
	UnbindFromDeath();
	if (AIParams.bCleanBody)
	{
		if (UHealthComponent* Health = Owner->FindComponentByClass<UHealthComponent>())
		{
			DeathBindingHandle = Health->OnDeathNotification.AddUObject(this, &UAIComponent::ExecuteCleanBody);
		}
	}
	if (AIParams.bUseLeashingSystem)
	{
		if (UFightAreaUserComponent* FightAreas = Owner->FindComponentByClass<UFightAreaUserComponent>())
		{
			FightAreas->bUseFightAreas = false;
		}
	}
}

void UAIComponent::UnbindFromDeath()
{
	if (!DeathBindingHandle.IsValid())
	{
		return;
	}
	if (UHealthComponent* Health = GetComponentByNameOrClass<UHealthComponent>(GetOwner()))
	{
		Health->OnDeathNotification.Remove(DeathBindingHandle);
	}
	DeathBindingHandle.Reset();
}

// Replaces the record without the setters' broadcasts: a team, attitude or stance that differs in
// the new record is stored, but OnChangeTeam, OnAttitudeChanged and OnSensingStanceChanged stay
// silent.
void UAIComponent::SetAIParams(const FAIProperties& Params)
{
	AIParams = Params;
	ApplyAIParams();
}

// ---- Team ----

void UAIComponent::ChangeTeam(EAITeamIdByType NewTeamType)
{
	if (AIParams.TeamType == NewTeamType)
	{
		return;
	}
	AIParams.TeamType = NewTeamType;
	AActor* Owner = GetOwner();
	AController* Instigator = Owner ? Owner->GetInstigatorController() : nullptr;
	if (IGenericTeamAgentInterface* TeamAgent = Cast<IGenericTeamAgentInterface>(Instigator))
	{
		// The solver is static and shared by all team ids, so this sets the rule for every agent,
		// not just this pawn's controller.
		FGenericTeamId::SetAttitudeSolver(&GameTeamAttitudeSolver);
		TeamAgent->SetGenericTeamId(FGenericTeamId(uint8(NewTeamType)));
	}
	OnChangeTeam.Broadcast(Cast<APawn>(Owner));
}

// ---- Attitude ----

void UAIComponent::ResetAttitudeRequests()
{
	for (int32& Request : AttitudeRequests)
	{
		Request = int32(EAIAttitude::DEFAULT);
	}
}

void UAIComponent::ApplyAttitude(EAIAttitude Attitude)
{
	AIParams.AiAttitude = Attitude;
	OnAttitudeChanged.Broadcast(Attitude);
}

void UAIComponent::SetAttitude(EAIAttitude Attitude)
{
	if (Attitude == EAIAttitude::DEFAULT)
	{
		return;
	}
	// Cleared before the checks below, so the sources' requests are gone even when the attitude
	// stays as it is.
	ResetAttitudeRequests();
	const EAIAttitude Current = AIParams.AiAttitude;
	if (Attitude == Current)
	{
		return;
	}
	// A plain request relaxes only a pawn that is fighting (or has no attitude yet), never a ready one.
	if (Attitude == EAIAttitude::RELAX
		&& !(AIParams.bCanBeRelaxed && (Current == EAIAttitude::AGGRESSIVE || Current == EAIAttitude::DEFAULT)))
	{
		return;
	}
	ApplyAttitude(Attitude);
}

void UAIComponent::SetAttitudeFromSource(EAIAttitude Attitude, int32 Source, bool bResetAll)
{
	using namespace AIComponentPrivate;
	if (Attitude == EAIAttitude::DEFAULT)
	{
		return;
	}
	// With bResetAll the source never indexes the array, so a number out of range is let through.
	if (!bResetAll && (Source < 0 || Source >= NumAttitudeSources))
	{
		UE_LOG(LogAIComponent, Warning, TEXT("%s: attitude source %d is not one of 0-%d; request ignored"), *GetPathName(), Source, NumAttitudeSources - 1);
		return;
	}
	if (bResetAll)
	{
		ResetAttitudeRequests();
	}
	else
	{
		// Recorded before the request is judged, so a refused one still counts later. Example: a
		// READY pawn gets RELAX from source 0, which is refused because 0 is not privileged, yet
		// slot 0 now holds RELAX. AGGRESSIVE from source 2 is then refused too, until source 0
		// asks for something else or the requests are reset.
		AttitudeRequests[Source] = int32(Attitude);
	}
	const EAIAttitude Current = AIParams.AiAttitude;
	if (Attitude == Current)
	{
		return;
	}
	const bool bPrivileged = IsPrivilegedSource(Source);
	bool bAccepted = false;
	switch (Attitude)
	{
	case EAIAttitude::RELAX:
		bAccepted = AIParams.bCanBeRelaxed && (IsAboveReady(Current) || bPrivileged);
		break;
	case EAIAttitude::READY:
		// From AGGRESSIVE any source brings the pawn to READY; from RELAX (0), which is not above
		// READY (1), it takes source 1, source 3 or a reset.
		bAccepted = bResetAll || IsAboveReady(Current) || bPrivileged;
		break;
	case EAIAttitude::AGGRESSIVE:
		bAccepted = bResetAll;
		if (!bAccepted)
		{
			// Any source still asking for calm holds the pawn back.
			bAccepted = true;
			// The asking source's own slot already holds AGGRESSIVE, so only the other sources can
			// hold it back.
			for (const int32 Request : AttitudeRequests)
			{
				if (Request == int32(EAIAttitude::RELAX) || Request == int32(EAIAttitude::READY))
				{
					bAccepted = false;
					break;
				}
			}
		}
		break;
	default:
		break;
	}
	if (bAccepted)
	{
		ApplyAttitude(Attitude);
	}
}

EAIAttitude UAIComponent::GetAttitudeFromSource(int32 Source) const
{
	return Source >= 0 && Source < NumAttitudeSources ? EAIAttitude(AttitudeRequests[Source]) : EAIAttitude::DEFAULT;
}

bool UAIComponent::IsNotAggressive() const
{
	return AIParams.AiAttitude == EAIAttitude::RELAX || AIParams.AiAttitude == EAIAttitude::READY;
}

void UAIComponent::SetCanRelax(bool bCanRelax)
{
	AIParams.bCanBeRelaxed = bCanRelax;
	if (!bCanRelax && IsNotAggressive())
	{
		// Calm requests left in the slots would otherwise make SetAttitudeFromSource refuse
		// AGGRESSIVE the next time the pawn had to be raised.
		ResetAttitudeRequests();
		ApplyAttitude(EAIAttitude::AGGRESSIVE);
	}
}

// ---- Stance ----

void UAIComponent::SetStance(EStance Stance)
{
	const EStance OldStance = AIParams.Stance;
	if (Stance == OldStance || Stance == EStance::DEFAULT)
	{
		return;
	}
	// Listeners hear of the change while the old stance is still stored.
	OnSensingStanceChanged.Broadcast(OldStance, Stance);
	AIParams.Stance = Stance;
	const ACharacter* Character = Cast<ACharacter>(GetOwner());
	if (UAIMovementComponent* Movement = Character ? Cast<UAIMovementComponent>(Character->GetCharacterMovement()) : nullptr)
	{
		Movement->Stance = Stance;
	}
}

// ---- Following, waypoints and patrol ----

void UAIComponent::SetIsFollowingPlayer(bool ShouldFollowPlayer)
{
	if (bIsFollowingPlayer == ShouldFollowPlayer)
	{
		return;
	}
	bIsFollowingPlayer = ShouldFollowPlayer;
	const APawn* Pawn = Cast<APawn>(GetOwner());
	if (AFriendlyAIController* Friendly = Pawn ? Cast<AFriendlyAIController>(Pawn->GetController()) : nullptr)
	{
		Friendly->FollowPlayer(bIsFollowingPlayer, AIComponentPrivate::FollowPlayerAcceptanceRadius, EStance::DEFAULT, EAIAttitude::DEFAULT,
			EMovementStyle::DEFAULT, nullptr);
	}
}

void UAIComponent::SetWaypointSystem(EWaypointSystem NewWaypointSystem)
{
	AIParams.WaypointSystem = NewWaypointSystem;
}

void UAIComponent::EnableCanBeDamagedByFriendly(bool bEnable)
{
	AIParams.bCanBeDamagedByFriendly = bEnable;
}

void UAIComponent::LeaveWaypoint()
{
	OnLeaveWaypoint.Broadcast();
	const APawn* Pawn = Cast<APawn>(GetOwner());
	ABaseAIController* Controller = Pawn ? Cast<ABaseAIController>(Pawn->GetController()) : nullptr;
	if (!Controller)
	{
		return;
	}
	if (UBlackboardComponent* Blackboard = Controller->GetBrainBlackboard())
	{
		// Set whatever the waypoint's leave condition and even when no waypoint is current;
		// nothing in this component sets it back to false.
		Blackboard->SetValueAsBool(AIComponentPrivate::LeaveWaypointReceivedKey, true);
	}
	UWaypointSystem* Waypoints = Controller->WaypointSystem;
	if (!Waypoints || Waypoints->State == EWaypointSystemState::STOPPED || Waypoints->State == EWaypointSystemState::ABORTING
		|| !Waypoints->CurrentWaypoint.IsValid())
	{
		return;
	}
	// Only a waypoint waiting for this event is left now; the other conditions have triggers of their own.
	const AAIWaypoint* Current = Waypoints->GetCurrentAIWaypoint();
	if (Current && Current->WaypointParameters.LeaveCondition == EWaypointLeaveCondition::Event)
	{
		Waypoints->FinishCurrentWaypoint(false);
	}
}

void UAIComponent::SetPatrolState(EPatrolState State)
{
	if (State == CurrentPatrolState)
	{
		return;
	}
	// Stored before the controller is told, so its update can already read the new state. Without
	// a cached controller of the base AI class the state is only stored.
	CurrentPatrolState = State;
	if (ABaseAIController* Controller = Cast<ABaseAIController>(CachedController.Get()))
	{
		Controller->UpdateMovementOrientationFlag();
	}
}

// ---- Body and removal ----

void UAIComponent::DestroyAI()
{
	if (APawn* Pawn = Cast<APawn>(GetOwner()))
	{
		UPawnFunctionLibrary::InstantCleanBody(Pawn);
	}
}

void UAIComponent::CleanBodyAfterDeath()
{
	APawn* Pawn = Cast<APawn>(GetOwner());
	if (Pawn && HasBegunPlay() && !IsBeingDestroyed())
	{
		FCleanBodiesManager::Get().TrackDeadPawn(Pawn);
	}
}

void UAIComponent::ExecuteCleanBody()
{
	CleanBodyAfterDeath();
}

// ---- Controller ----

void UAIComponent::SetCachedController(AController* Controller)
{
	// Read before the overwrite, because the cleared broadcast passes the old controller on; the
	// pointer is weak, so listeners get null if that controller is already destroyed.
	AController* Previous = CachedController.Get();
	CachedController = Controller;
	// Asks the weak pointer, not the argument, so a controller already being destroyed takes the
	// cleared branch just as null does.
	if (CachedController.IsValid())
	{
		OnCachedControllerSet.Broadcast(Controller);
	}
	else
	{
		OnCachedControllerCleared.Broadcast(Previous);
	}
}
