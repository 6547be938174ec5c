/*
 * SetUp and TearDown frame each test: a new world, a navigable floor, the player moved aside and a
 * rooted listener, all given up afterwards. SpawnAI spawns a pawn, sets its team and tuning, then
 * has SpawnController make the controller that possesses it. That order lets possession find the
 * blackboard and the tuning already in place. ControllerOf and BoardOf lead back from a pawn to
 * its controller and board, and give null where a link is missing.
 */
#pragma once

// The fixture of the AI controller suite: a world of the game's game mode with the player, a floor
// with navigation, and helpers that place AI characters possessed by the recording controller with
// the AI's blackboard (Content/AI/BB_AITargets). The engine's attitude solver comes back after
// the test.

#include "ControllerTestTypes.h"
#include "ScopedAttitudeSolver.h"
#include "TestWorld.h"

#include "AI/AISndMoveToComponent.h"
#include "AI/WaypointSystem.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BlackboardData.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Components/BoxComponent.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "NavigationSystem.h"
#include "Templates/Function.h"
#include "Templates/UniquePtr.h"
#include "TimerManager.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

class FControllerTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		FTestWorldOptions Options;
		Options.GameModeClass = AControllerTestGameMode::StaticClass();
		World = MakeUnique<FTestWorld>(Options);
		// A failed assert leaves SetUp early and googletest skips the test body, but TearDown
		// still runs, so it must cope with members that were never set.
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Blackboard = LoadObject<UBlackboardData>(nullptr, TEXT("/Game/AI/BB_AITargets"));
		ASSERT_NE(Blackboard, nullptr);
		AControllerTestBlock* Floor = World->Spawn<AControllerTestBlock>(AControllerTestBlock::StaticClass(), FTransform(FVector(0.0, 0.0, -50.0)));
		ASSERT_NE(Floor, nullptr);
		// The extents are half sizes: the floor spans -3000 to 3000 in X and Y, and its top is at
		// -50 + 50 = 0.
		Floor->Box->SetBoxExtent(FVector(3000.0, 3000.0, 50.0));
		UNavigationSystemV1* NavSys = UNavigationSystemV1::GetCurrent<UNavigationSystemV1>(World->GetWorld());
		ASSERT_NE(NavSys, nullptr);
		// Comes after the floor has its final size, as navigation is built from the geometry
		// present.
		NavSys->Build();
		if (APawn* Player = GetPlayer())
		{
			// Still on the floor, but 2500 from the origin, where SpawnAI places pawns by default.
			Player->SetActorLocation(FVector(-2500.0, 0.0, 100.0), false, nullptr, ETeleportType::TeleportPhysics);
		}
		Listener = NewObject<UControllerTestListener>();
		// The fixture is no UObject, so its raw pointer would not keep the listener from garbage
		// collection.
		Listener->AddToRoot();
		// A fixed seed makes draws from FMath's random stream start alike in each test.
		FMath::RandInit(7);
	}

	void TearDown() override
	{
		if (Listener)
		{
			Listener->RemoveFromRoot();
		}
		World.Reset();
	}

	APawn* GetPlayer() const { return World->GetPlayerController() ? World->GetPlayerController()->GetPawn() : nullptr; }

	// A controller with the blackboard, not yet possessing anything.
	AControllerTestController* SpawnController(const FVector& Location = FVector::ZeroVector)
	{
		AControllerTestController* Controller = World->Spawn<AControllerTestController>(AControllerTestController::StaticClass(), FTransform(Location));
		if (Controller)
		{
			UBlackboardComponent* Board = nullptr;
			Controller->UseBlackboard(Blackboard, Board);
		}
		return Controller;
	}

	// An AI character of the enemies' team; Tune changes its tuning record before possession.
	template<class T = AControllerTestCharacter>
	T* SpawnAI(const FVector& Location = FVector(0.0, 0.0, 100.0), TFunction<void(FAIProperties&)> Tune = nullptr, bool bPossess = true)
	{
		T* Pawn = World->Spawn<T>(T::StaticClass(), FTransform(Location));
		if (!Pawn)
		{
			return nullptr;
		}
		// A pawn without this component, such as the bare character, keeps its defaults and Tune
		// is not called.
		if (UAIComponent* AI = Pawn->template FindComponentByClass<UAIComponent>())
		{
			AI->AIParams.TeamType = EAITeamIdByType::ENEMY_AI;
			if (Tune)
			{
				Tune(AI->AIParams);
			}
		}
		if (bPossess)
		{
			// If the controller can't be spawned, the pawn is still returned, unpossessed;
			// ControllerOf then gives null.
			if (AControllerTestController* Controller = SpawnController(Location))
			{
				Controller->Possess(Pawn);
			}
		}
		return Pawn;
	}

	static AControllerTestController* ControllerOf(const APawn* Pawn) { return Pawn ? Cast<AControllerTestController>(Pawn->GetController()) : nullptr; }
	static UBlackboardComponent* BoardOf(const APawn* Pawn)
	{
		const ABaseAIController* Controller = Pawn ? Cast<ABaseAIController>(Pawn->GetController()) : nullptr;
		return Controller ? Controller->GetBrainBlackboard() : nullptr;
	}

	FTimerManager& Timers() const { return World->GetWorld()->GetTimerManager(); }
	float Now() const { return World->GetWorld()->GetTimeSeconds(); }

	// Declared before World, so it is constructed earlier and destroyed later than the world it
	// brackets.
	FScopedAttitudeSolver KeepSolver;
	TUniquePtr<FTestWorld> World;
	UBlackboardData* Blackboard = nullptr;
	UControllerTestListener* Listener = nullptr;
};
