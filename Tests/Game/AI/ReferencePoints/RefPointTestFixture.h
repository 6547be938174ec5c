#pragma once

// The fixture of the reference-point suites: a world of the game's game mode with the player and
// a floor, empty registries, and helpers that place AI pawns possessed by the game's AI controller
// with the AI's blackboard (Content/AI/BB_AITargets). The registries are emptied again after the
// test and the engine's attitude solver comes back.

#include "RefPointTestTypes.h"
#include "ScopedAttitudeSolver.h"
#include "TestWorld.h"

#include "AI/Perception/AITargetsComponent.h"
#include "AI/ReferencePoints/ReferencePointsManager.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BlackboardData.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Components/BoxComponent.h"
#include "Core/Framework/MyGameState.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "LevelFlow/ActorActivationsManager.h"
#include "Templates/UniquePtr.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

class FRefPointTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		FReferencePointsManager::GetCovers().Reset();
		FReferencePointsManager::GetSpecialShootingPositions().Reset();
		FTestWorldOptions Options;
		Options.GameModeClass = ARefPointTestGameMode::StaticClass();
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Blackboard = LoadObject<UBlackboardData>(nullptr, TEXT("/Game/AI/BB_AITargets"));
		ASSERT_NE(Blackboard, nullptr);
		ARefPointTestWall* Floor = World->Spawn<ARefPointTestWall>(ARefPointTestWall::StaticClass(), FTransform(FVector(0.0, 0.0, -50.0)));
		ASSERT_NE(Floor, nullptr);
		Floor->Box->SetBoxExtent(FVector(20000.0, 20000.0, 50.0));
		ASSERT_NE(GetPlayer(), nullptr);
		GetPlayer()->SetActorLocation(FVector(-5000.0, 0.0, 100.0));
		// The player stands far off on purpose: nothing here is switched off by its distance.
		if (AMyGameState* State = World->GetWorld()->GetGameState<AMyGameState>(); State && State->ActorActivationsManager)
		{
			State->ActorActivationsManager->SetComponentTickEnabled(false);
		}
	}

	void TearDown() override
	{
		World.Reset();
		FReferencePointsManager::GetCovers().Reset();
		FReferencePointsManager::GetSpecialShootingPositions().Reset();
	}

	APawn* GetPlayer() const { return World->GetPlayerController() ? World->GetPlayerController()->GetPawn() : nullptr; }

	// An enemy AI at Location, possessed (unless bPossess is false) by the game's controller with
	// the AI's blackboard (of Class, a kind of the test character, when given).
	ARefPointTestCharacter* SpawnAI(const FVector& Location, bool bPossess = true, UClass* Class = ARefPointTestCharacter::StaticClass())
	{
		ARefPointTestCharacter* Pawn = World->Spawn<ARefPointTestCharacter>(Class, FTransform(Location));
		if (!Pawn)
		{
			return nullptr;
		}
		Pawn->AIComponent->AIParams.TeamType = EAITeamIdByType::ENEMY_AI;
		Pawn->AIComponent->AIParams.bFocusOnTarget = false;
		if (bPossess)
		{
			ARefPointTestController* Controller = World->Spawn<ARefPointTestController>(ARefPointTestController::StaticClass(), FTransform(Location));
			UBlackboardComponent* Board = nullptr;
			Controller->UseBlackboard(Blackboard, Board);
			Controller->Possess(Pawn);
		}
		return Pawn;
	}

	template<class T>
	T* SpawnPoint(const FVector& Location, double Yaw = 0.0)
	{
		return World->Spawn<T>(T::StaticClass(), FTransform(FRotator(0.0, Yaw, 0.0), Location));
	}

public:
	static FReferencePointsManager& Positions() { return FReferencePointsManager::GetSpecialShootingPositions(); }
	static ABaseAIController* ControllerOf(const APawn* Pawn) { return Pawn ? Cast<ABaseAIController>(Pawn->GetController()) : nullptr; }
	static UBlackboardComponent* BoardOf(const APawn* Pawn)
	{
		const ABaseAIController* Controller = ControllerOf(Pawn);
		return Controller ? Controller->GetBrainBlackboard() : nullptr;
	}
	// Pawn fights Target from now on.
	static void GiveTarget(APawn* Pawn, APawn* Target)
	{
		const ABaseAIController* Controller = ControllerOf(Pawn);
		ASSERT_NE(Controller, nullptr);
		Controller->AITargetsComponent->SetNewTarget(Target, true, false, true, false);
		ASSERT_EQ(Controller->AITargetsComponent->GetTargetCharacter(), Target);
	}

protected:
	FScopedAttitudeSolver KeepSolver;
	TUniquePtr<FTestWorld> World;
	UBlackboardData* Blackboard = nullptr;
};
