#pragma once

// The fixture of the AI pawn suite: a world of the game's game mode with the player (team 0) and
// helpers that place AI pawns of a team, possessed by the test's AI controller. The engine's
// attitude solver in force before the test comes back after it.

#include "AIPawnTestTypes.h"
#include "ScopedAttitudeSolver.h"
#include "TestWorld.h"

#include "AI/AIManager.h"
#include "AI/PawnFunctionLibrary.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "Templates/UniquePtr.h"

#include <gtest/gtest.h>

class FAIPawnTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		FTestWorldOptions Options;
		Options.GameModeClass = AAIPawnTestGameMode::StaticClass();
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		ASSERT_NE(GetManager(), nullptr);
		ASSERT_NE(GetPlayer(), nullptr);
		Listener = NewObject<UAIPawnTestListener>();
		Listener->AddToRoot();
		AAIPawnTestBlock::DestroyedNames.Reset();
	}

	void TearDown() override
	{
		if (Listener)
		{
			Listener->RemoveFromRoot();
		}
		World.Reset();
	}

	AAIManager* GetManager() const { return UPawnFunctionLibrary::GetAIManager(World->GetWorld()); }
	APawn* GetPlayer() const { return World->GetPlayerController() ? World->GetPlayerController()->GetPawn() : nullptr; }

	// A pawn of the team (its record's team), possessed by a controller of ControllerClass unless null.
	template<class T = AAIPawnTestCharacter>
	T* SpawnAI(EAITeamIdByType Team, const FVector& Location = FVector(500.0, 0.0, 100.0), UClass* ControllerClass = AAIPawnTestController::StaticClass())
	{
		T* Pawn = World->Spawn<T>(T::StaticClass(), FTransform(Location));
		if (!Pawn)
		{
			return nullptr;
		}
		Pawn->AIComponent->AIParams.TeamType = Team;
		if (ControllerClass)
		{
			AController* Controller = World->Spawn<AController>(ControllerClass);
			Controller->Possess(Pawn);
		}
		return Pawn;
	}

	FScopedAttitudeSolver KeepSolver;
	TUniquePtr<FTestWorld> World;
	UAIPawnTestListener* Listener = nullptr;
};
