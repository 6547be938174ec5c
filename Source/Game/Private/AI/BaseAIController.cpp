#include "AI/BaseAIController.h"

#include "AI/AIAlertComponent.h"
#include "AI/AICircleSectorComponent.h"
#include "AI/AIGroupComponent.h"
#include "AI/AIGroupLeader.h"
#include "AI/AIGroupMessage.h"
#include "AI/AILookAtControlComponent.h"
#include "AI/Covers/AICoverControlComponent.h"
#include "AI/FindNextTargetStrategy.h"
#include "AI/PawnFunctionLibrary.h"
#include "AI/Perception/AISensesControlComponent.h"
#include "AI/Perception/AITargetsComponent.h"
#include "AI/Perception/MyAISense_Damage.h"
#include "AI/WaypointSystem.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/AI/AIStatesComponent.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Characters/Components/Health/HealthTypes.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Engine/World.h"
#include "TimerManager.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "AI/AIBTControlComponent.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BrainComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "GameFramework/Pawn.h"
#include "Perception/AIPerceptionComponent.h"
#include "Perception/AISenseConfig_Damage.h"

ABaseAIController::ABaseAIController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	AITargetsComponent = CreateDefaultSubobject<UAITargetsComponent>(TEXT("AITargetsComponent"));
	UAIPerceptionComponent* Perception = CreateDefaultSubobject<UAIPerceptionComponent>(TEXT("PerceptionComponent"));
	DamageSenseConfig = CreateDefaultSubobject<UAISenseConfig_Damage>(TEXT("DamageSenseConfig"));
	DamageSenseConfig->Implementation = UMyAISense_Damage::StaticClass();
	Perception->ConfigureSense(*DamageSenseConfig);
	SetPerceptionComponent(*Perception);
	AISensesControlComponent = CreateDefaultSubobject<UAISensesControlComponent>(TEXT("AISensesControlComponent"));
	AIGroupComponent = CreateDefaultSubobject<UAIGroupComponent>(TEXT("AIGroupComponent"));
	AICircleSectorComponent = CreateDefaultSubobject<UAICircleSectorComponent>(TEXT("AICircleSectorComponent"));
	AIStateComponent = CreateDefaultSubobject<UAIStatesComponent>(TEXT("AIStateComponent"));
	AIBTControlComponent = CreateDefaultSubobject<UAIBTControlComponent>(TEXT("AIBTControlComponent"));
	AIAlertComponent = CreateDefaultSubobject<UAIAlertComponent>(TEXT("AIAlertComponent"));
	AILookAtControlComponent = CreateDefaultSubobject<UAILookAtControlComponent>(TEXT("AILookAtControlComponent"));
}

void ABaseAIController::OnPossess(APawn* InPawn)
{
	Super::OnPossess(InPawn);
	IdleLookAtData.ControlledPawn = InPawn;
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
	if (const UAIComponent* AI = GetComponentByNameOrClass<UAIComponent>(InPawn))
	{
		ApplyAIParams(AI->AIParams, false);
		if (AIParams.Stance == EStance::WATCHFUL && AISensesControlComponent)
		{
			AISensesControlComponent->ActivateSenses();
		}
	}
	if (UHealthComponent* Health = GetComponentByNameOrClass<UHealthComponent>(InPawn))
	{
		Health->OnDamageReceived.AddUniqueDynamic(this, &ABaseAIController::DamageReceived);
	}
	if (AIGroupComponent)
	{
		AIGroupComponent->TryToInitLeader();
	}
	if (UAICoverControlComponent* CoverControl = FindComponentByClass<UAICoverControlComponent>())
	{
		CoverControl->ConfigureForPawn(InPawn);
	}
	StartAIComponents(true);
	if (AITargetsComponent)
	{
		AITargetsComponent->ConnectToPawn(InPawn);
	}
	if (AIStateComponent)
	{
		AIStateComponent->ConnectToPawn(InPawn);
	}
	if (AIAlertComponent)
	{
		AIAlertComponent->ConnectToPawn(InPawn);
	}
}

void ABaseAIController::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	if (AISensesControlComponent)
	{
		AISensesControlComponent->InitSenseConfigs();
		AISensesControlComponent->DeactivateSenses();
		// The damage sense the perception uses from now on is the senses control's.
		if (AISensesControlComponent->DamageSenseConfig)
		{
			DamageSenseConfig = AISensesControlComponent->DamageSenseConfig;
		}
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

void ABaseAIController::OnUnPossess()
{
	if (APawn* OldPawn = GetPawn())
	{
		if (AISensesControlComponent)
		{
			AISensesControlComponent->DeactivateSenses();
		}
		if (AITargetsComponent)
		{
			AITargetsComponent->DisconnectFromPawn();
		}
		if (UWorld* World = GetWorld())
		{
			World->GetTimerManager().ClearAllTimersForObject(this);
		}
		if (AIGroupComponent)
		{
			AIGroupComponent->LeaveGroup();
		}
		if (UHealthComponent* Health = GetComponentByNameOrClass<UHealthComponent>(OldPawn))
		{
			Health->OnDamageReceived.RemoveDynamic(this, &ABaseAIController::DamageReceived);
		}
		StartAIComponents(false);
	}
	Super::OnUnPossess();
	IdleLookAtData.ControlledPawn = nullptr;
}

void ABaseAIController::Reset()
{
	if (AILookAtControlComponent)
	{
		AILookAtControlComponent->ResetLookAt(true, EGameplaySystemControlScheme::NotDefined);
	}
	if (AIAlertComponent)
	{
		AIAlertComponent->ClearAlertLocation(TNumericLimits<int32>::Max());
	}
	if (AITargetsComponent)
	{
		AITargetsComponent->ClearTargets();
	}
	Super::Reset();
}

void ABaseAIController::ApplyAIParams(const FAIProperties& Params, bool bAlsoApplyToAIComponent)
{
	AIParams = Params;
	if (bAlsoApplyToAIComponent)
	{
		if (UAIComponent* AI = GetComponentByNameOrClass<UAIComponent>(GetPawn()))
		{
			AI->SetAIParams(Params);
		}
	}
	if (AISensesControlComponent)
	{
		AISensesControlComponent->ApplyAIProperties(&AIParams);
	}
	if (UClass* StrategyClass = AIParams.FindNextTargetStrategyClass.Get(); StrategyClass && StrategyClass->IsChildOf(UFindNextTargetStrategy::StaticClass()))
	{
		FindNextTargetStrategy = NewObject<UFindNextTargetStrategy>(this, StrategyClass);
		FindNextTargetStrategy->Waypoints = AIParams.Waypoints;
	}
}

void ABaseAIController::StartAIComponents(bool bStart)
{
	bIsAIActive = bStart;
	UActorComponent* const Components[] = {AITargetsComponent, AIAlertComponent, AIStateComponent, AILookAtControlComponent};
	for (UActorComponent* Component : Components)
	{
		if (!Component)
		{
			continue;
		}
		if (bStart)
		{
			Component->Activate();
		}
		else
		{
			Component->Deactivate();
		}
	}
}

void ABaseAIController::SetForcedTarget(APawn* TargetPawn, float TimeInSeconds, bool bInstantTargetToPlayer)
{
	if (AITargetsComponent)
	{
		AITargetsComponent->SetForcedTarget(TargetPawn, TimeInSeconds, bInstantTargetToPlayer, true);
	}
}

void ABaseAIController::ClearTargets()
{
	if (UBlackboardComponent* Board = GetBlackboardComponent())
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
}

void ABaseAIController::DamageReceived(const FDamageInfo& DamageInfo)
{
	if (AITargetsComponent)
	{
		AITargetsComponent->RegisterDamage(DamageInfo);
	}
}

void ABaseAIController::HandleRequest(UObject* Requester, ECanShootResult Result)
{
	if (AITargetsComponent && Requester)
	{
		AITargetsComponent->GetTargetsManager().SetWeaponShootResult(Requester->GetUniqueID(), Result);
	}
	bBlockedFireEvaluationPending = true;
}

void ABaseAIController::StartLostTargetDelay(AActor* Target, float Delay)
{
	UWorld* World = GetWorld();
	if (World && AITargetsComponent)
	{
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
	return AITargetsComponent ? AITargetsComponent->GetAggressors() : IAggressorsInterface::GetAggressors();
}

void ABaseAIController::PostInitProperties()
{
	Super::PostInitProperties();
	if (DamageSenseConfig != nullptr)
	{
		DamageSenseConfig->Implementation = UMyAISense_Damage::StaticClass();
	}
}

FString ABaseAIController::GetSaveId() const
{
	// Without a pawn there is nothing to be named after; the controller's own path still identifies it.
	const APawn* ControlledPawn = GetPawn();
	return ControlledPawn ? ControlledPawn->GetPathName() + TEXT(".Controller") : GetPathName();
}

UBlackboardComponent* ABaseAIController::GetBrainBlackboard() const
{
	const UBrainComponent* Brain = GetBrainComponent();
	return Brain ? Brain->GetBlackboardComponent() : nullptr;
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
	BlockReasons.AddUnique(Reason);
}

void ABaseAIController::RemoveBlockReason(uint8 Reason)
{
	BlockReasons.Remove(Reason);
}

void ABaseAIController::SetLookAtLocation(FVector Location, float Time)
{
	IdleLookAtData.SetLookAtLocation(Location, Time);
}

void ABaseAIController::SetLookAtTarget(AActor* Target, float Time)
{
	IdleLookAtData.SetLookAtTarget(Target, Time);
}

void ABaseAIController::SetFakeShootLocation(FVector Location, bool bLocalSpace, float Time)
{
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

void ABaseAIController::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	IdleLookAtData.Tick(DeltaSeconds);
}

void ABaseAIController::StopForegroundWaypoint()
{
	if (ForegroundWaypoint)
	{
		ForegroundWaypoint = nullptr;
		StopMovement();
	}
}

void ABaseAIController::StopBackgroundWaypoint()
{
	if (BackgroundWaypoint)
	{
		BackgroundWaypoint = nullptr;
		StopMovement();
	}
}


UWaypointSystem* ABaseAIController::GetWaypointSystem()
{
	if (!WaypointSystem)
	{
		WaypointSystem = NewObject<UWaypointSystem>(this);
	}
	return WaypointSystem;
}

void ABaseAIController::ResetLookAt(bool bUseInterpolation, EGameplaySystemControlScheme ControlScheme)
{
	if (AILookAtControlComponent)
	{
		AILookAtControlComponent->ResetLookAt(bUseInterpolation, ControlScheme);
	}
}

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

void ABaseAIController::Deactivate(EDeactivationReason DeactivationReason)
{
	bDeactivated = true;
	LastDeactivationReason = DeactivationReason;
	PauseBehaviorTreeControl(TEXT("Deactivate"));
	StopMovement();
}

void ABaseAIController::ReceiveGroupMessage(const FAIGroupMessage& Payload)
{
	switch (Payload.Type)
	{
	case EAIGroupMessageType::AnyTarget:
	{
		APawn* Target = Cast<APawn>(Payload.Target);
		if (Target && AITargetsComponent && !AITargetsComponent->GetTargetInfoForActor(Target))
		{
			AITargetsComponent->SetNewTarget(Target, false, false, false, false);
		}
		break;
	}
	case EAIGroupMessageType::FreeSector:
		if (AICircleSectorComponent)
		{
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
	if (Leader && (!Recipient || Leader->IsMember(Recipient)))
	{
		Leader->AddMemberRequest(GetPawn(), Payload, Recipient);
	}
}
