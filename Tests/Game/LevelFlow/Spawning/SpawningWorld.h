#pragma once

// The spawning suites' world: the game's framework (its game state holds the spawning manager)
// with the player far from the origin looking away, and helpers that place spawners set up before
// their begin-play.

#include "PlayerTestGameMode.h"
#include "SpawningTestTypes.h"
#include "TestWorld.h"

#include "Core/Framework/MyGameState.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "LevelFlow/SpawnGroupComponent.h"
#include "LevelFlow/SpawnPoint.h"
#include "LevelFlow/SpawnPointComponent.h"
#include "LevelFlow/SpawningManager.h"
#include "Math/UnrealMathUtility.h"
#include "Player/FPPCharacter.h"
#include "Save/SaveCreatorComponent.h"
#include "Templates/Function.h"
#include "Templates/UniquePtr.h"

#include <gtest/gtest.h>

class FSpawningTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		FMath::RandInit(7);
		FTestWorldOptions Options;
		Options.GameModeClass = APlayerTestMyGameMode::StaticClass();
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		State = World->GetWorld()->GetGameState<AMyGameState>();
		ASSERT_TRUE(State && State->SpawningManager);
		Manager = State->SpawningManager;
		Player = Cast<AFPPCharacter>(World->GetPlayerController()->GetPawn());
		ASSERT_NE(Player, nullptr);
		// Far away, looking along -X: nothing near the origin is in view.
		Face(FVector(-20000.0, 0.0, 100.0), FRotator(0.0, 180.0, 0.0));
		World->Step();
		Listener = NewObject<USpawningTestListener>();
		Listener->AddToRoot();
		Listener->TestWorld = World.Get();
	}

	void TearDown() override
	{
		if (Listener)
		{
			Listener->RemoveFromRoot();
		}
		World.Reset();
	}

	// The player stands at Location and looks along Rotation (its camera follows the control
	// rotation).
	void Face(const FVector& Location, const FRotator& Rotation)
	{
		Player->SetActorLocationAndRotation(Location, Rotation);
		World->GetPlayerController()->SetControlRotation(Rotation);
	}

	double Now() const { return World->GetWorld()->GetTimeSeconds(); }

	template<class T>
	T* SpawnDeferred(const FTransform& Transform, TFunction<void(T&)> Tune)
	{
		T* Actor = World->GetWorld()->SpawnActorDeferred<T>(T::StaticClass(), Transform);
		if (!Actor)
		{
			return nullptr;
		}
		if (Tune)
		{
			Tune(*Actor);
		}
		Actor->FinishSpawning(Transform);
		return Actor;
	}

	// A spawn point component on an actor at Transform, tuned before its begin-play.
	USpawnPointComponent* SpawnPointComponent(const FTransform& Transform, TFunction<void(USpawnPointComponent&)> Tune = nullptr)
	{
		ASpawningTestPointHolder* Holder = SpawnDeferred<ASpawningTestPointHolder>(Transform, [&Tune](ASpawningTestPointHolder& Each)
		{
			if (Tune)
			{
				Tune(*Each.SpawnPoint);
			}
		});
		if (!Holder)
		{
			return nullptr;
		}
		Listener->BindComponent(Holder->SpawnPoint);
		return Holder->SpawnPoint;
	}

	USpawnGroupComponent* SpawnGroupComponent(const FTransform& Transform, TFunction<void(USpawnGroupComponent&)> Tune = nullptr)
	{
		ASpawningTestGroupHolder* Holder = SpawnDeferred<ASpawningTestGroupHolder>(Transform, [&Tune](ASpawningTestGroupHolder& Each)
		{
			if (Tune)
			{
				Tune(*Each.SpawnGroup);
			}
		});
		if (!Holder)
		{
			return nullptr;
		}
		Listener->BindComponent(Holder->SpawnGroup);
		return Holder->SpawnGroup;
	}

	// A spawn point actor of the test character with its tags, tuned before its start-up.
	ASpawnPoint* SpawnPointActor(const FVector& Location, const TArray<FName>& Tags = {}, TFunction<void(ASpawnPoint&)> Tune = nullptr)
	{
		ASpawnPoint* Point = SpawnDeferred<ASpawnPoint>(FTransform(Location), [&](ASpawnPoint& Each)
		{
			Each.Tags = Tags;
			Each.SetAICharacterClass(ASpawningTestCharacter::StaticClass());
			Each.bCanSpawnWhenVisible = true;
			if (Tune)
			{
				Tune(Each);
			}
		});
		if (Point)
		{
			Listener->BindPoint(Point);
		}
		return Point;
	}

	TUniquePtr<FTestWorld> World;
	AMyGameState* State = nullptr;
	USpawningManager* Manager = nullptr;
	AFPPCharacter* Player = nullptr;
	USpawningTestListener* Listener = nullptr;
};
