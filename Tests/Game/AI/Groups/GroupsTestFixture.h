#pragma once

// The fixture of the group suites: a world of the game's game mode (with the player) and helpers
// that place AI pawns of a team with tags, possessed by the game's AI controller, so they join
// their groups. The engine's global random stream is put back after each test.

#include "GroupsTestTypes.h"
#include "TestWorld.h"

#include "AI/AIGroupComponent.h"
#include "AI/AIGroupLeader.h"
#include "AI/Perception/AITargetsComponent.h"
#include "Characters/Components/AI/AIComponent.h"
#include "EngineUtils.h"
#include "Templates/UniquePtr.h"

#include <gtest/gtest.h>

class FGroupsTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		FTestWorldOptions Options = bWithPlayer ? FTestWorldOptions() : FTestWorldOptions::WithoutPlayer();
		Options.GameModeClass = AGroupsTestGameMode::StaticClass();
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		FMath::RandInit(1);
	}

	void TearDown() override
	{
		World.Reset();
		FMath::RandInit(1);
	}

	// A pawn of Team with Tags, possessed by the game's AI controller (it joins its group then).
	template<class T = AGroupsTestCharacter>
	T* SpawnMember(const FVector& Location, const TArray<FName>& Tags, EAITeamIdByType Team = EAITeamIdByType::ENEMY_AI, bool bPossess = true)
	{
		T* Pawn = World->Spawn<T>(T::StaticClass(), FTransform(Location));
		if (!Pawn)
		{
			return nullptr;
		}
		Pawn->Tags = Tags;
		Pawn->AIComponent->AIParams.TeamType = Team;
		if (bPossess && !Pawn->GetController())
		{
			AController* Controller = World->Spawn<AController>(AGroupsTestController::StaticClass());
			Controller->Possess(Pawn);
		}
		return Pawn;
	}

	static AGroupsTestController* ControllerOf(const APawn* Pawn) { return Pawn ? Cast<AGroupsTestController>(Pawn->GetController()) : nullptr; }
	static UAIGroupComponent* GroupOf(const APawn* Pawn)
	{
		const ABaseAIController* Controller = Pawn ? Cast<ABaseAIController>(Pawn->GetController()) : nullptr;
		return Controller ? Controller->AIGroupComponent.Get() : nullptr;
	}
	static AAIGroupLeader* LeaderOf(const APawn* Pawn)
	{
		const UAIGroupComponent* Group = GroupOf(Pawn);
		return Group ? Group->GetLeader() : nullptr;
	}

	int32 CountLeaders() const
	{
		int32 Count = 0;
		for (TActorIterator<AAIGroupLeader> It(World->GetWorld()); It; ++It)
		{
			Count += IsValid(*It) ? 1 : 0;
		}
		return Count;
	}

	// Suites whose AIs must see nobody clear it before the world is made.
	bool bWithPlayer = true;
	TUniquePtr<FTestWorld> World;
};
