/*
 * Carries the AI's decisions over to the turret pawn. The sweep's limits go from the turret's
 * parameters to the blackboard, and state changes go to the turret as head settings and battle
 * music. SetPatrolDesiredYaw turns a yaw into a point in the world for the head's look-at
 * component. With a pawn that is not a turret, none of this happens.
 */
#include "Enemies/Machines/BaseEnemyTurretController.h"

#include "BehaviorTree/BlackboardComponent.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Enemies/Machines/BaseEnemyTurret.h"
#include "Enemies/Machines/TurretAlertComponent.h"

ABaseEnemyTurretController::ABaseEnemyTurretController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer.SetDefaultSubobjectClass<UTurretAlertComponent>(TEXT("AIAlertComponent")))
{
}

void ABaseEnemyTurretController::AssignBlackboardValues(APawn* InPawn)
{
	const ABaseEnemyTurret* Turret = Cast<ABaseEnemyTurret>(InPawn);
	UBlackboardComponent* Board = GetBrainBlackboard();
	if (Turret && Board)
	{
		const FTurretParameters& Params = Turret->Parameters;
		// Starting right simply swaps the sweep's two ends.
		Board->SetValueAsFloat(TEXT("PatrolMinYaw"), Params.bStartRotatingLeft ? Params.MinYaw : Params.MaxYaw);
		// With limits of -45 and 45 and a start to the right, PatrolMinYaw holds 45 and
		// PatrolMaxYaw -45, so a reader must not expect the first to be the smaller.
		Board->SetValueAsFloat(TEXT("PatrolMaxYaw"), Params.bStartRotatingLeft ? Params.MaxYaw : Params.MinYaw);
		Board->SetValueAsFloat(TEXT("PatrolWaitTime"), Params.PatrolWaitTime);
	}
	Super::AssignBlackboardValues(InPawn);
}

void ABaseEnemyTurretController::RespondToAIStateChange(EAIState OldState, EAIState NewState)
{
	ABaseEnemyTurret* Turret = Cast<ABaseEnemyTurret>(GetPawn());
	if (!Turret)
	{
		return;
	}
	Turret->ChangeState(NewState);
	// Relies on the order of EAIState's values. Music changes only on a step between AGGRESIVE and
	// a state below it, so going from AGGRESIVE to itself does nothing.
	const auto IsBelowBattle = [](EAIState State) { return State < EAIState::AGGRESIVE; };
	if (OldState == EAIState::AGGRESIVE && IsBelowBattle(NewState))
	{
		Turret->HandleBattleMusic(false);
	}
	else if (NewState == EAIState::AGGRESIVE && IsBelowBattle(OldState))
	{
		Turret->HandleBattleMusic(true);
	}
}

void ABaseEnemyTurretController::SetPatrolDesiredYaw(float Yaw)
{
	ABaseEnemyTurret* Turret = Cast<ABaseEnemyTurret>(GetPawn());
	const USceneComponent* Root = Turret ? Turret->GetRootComponent() : nullptr;
	ULookAtComponent* LookAt = Turret ? Turret->GetMainLookAtComponent() : nullptr;
	if (!Root || !LookAt)
	{
		return;
	}
	const FVector Offset = (Root->GetForwardVector() * 1000.0).RotateAngleAxis(Yaw, FVector::UpVector);
	FVector Target = Root->GetComponentLocation() + Offset;
	const USkeletalMeshComponent* Mesh = Turret->GetCharacterMesh();
	// The point sits at the sensor's height, so an upright turret, whose Offset.Z is 0, keeps its
	// gaze level instead of tilting toward its root.
	Target.Z = (Mesh ? Mesh->GetSocketLocation(TEXT("SensorSocket")).Z : Root->GetComponentLocation().Z) + Offset.Z;
	LookAt->LookAtLocation(Target, false);
}
