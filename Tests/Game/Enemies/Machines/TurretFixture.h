#pragma once

// A world of the game's game mode with the player (an FPP character) and a floor (top at Z = 0)
// where the tests place
// turrets: possessed by their quiet controllers, with the blackboard of the AI's keys, terminals
// and doors placed before the turret's start of play where a test needs them.

#include "MachinesTestTypes.h"
#include "ScopedAttitudeSolver.h"
#include "ScopedMountPoint.h"
#include "TestWorld.h"

#include "AI/BaseAIController.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BlackboardData.h"
#include "Components/BoxComponent.h"
#include "Core/WorldValidFlag.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "Interaction/HackingInterfaceObject.h"
#include "Player/FPPCharacter.h"
#include "Templates/Function.h"
#include "Templates/UniquePtr.h"
#include "UObject/StrongObjectPtr.h"

#include <gtest/gtest.h>

class FTurretTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		bWasWorldValid = GameModule::IsWorldValid();
		GameModule::SetWorldValid(true);
		MakeWorld();
		Listener.Reset(NewObject<UMachinesTestListener>());
	}

	void TearDown() override
	{
		Listener.Reset();
		World.Reset();
		GameModule::SetWorldValid(bWasWorldValid);
	}

	// MapPath: a fixture map, for tests that need the same object paths in two worlds.
	void MakeWorld(const TCHAR* MapPath = nullptr)
	{
		World.Reset();
		FTestWorldOptions Options;
		if (MapPath)
		{
			MountTestFixtureContent();
			Options.MapPath = MapPath;
		}
		Options.GameModeClass = AMachinesTestGameMode::StaticClass();
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		ASSERT_NE(GetPlayer(), nullptr);
		Blackboard = LoadObject<UBlackboardData>(nullptr, TEXT("/Game/AI/BB_AITargets"));
		ASSERT_NE(Blackboard, nullptr);
		// A floor whose top is at Z = 0.
		AMachinesTestBlock* Floor = World->Spawn<AMachinesTestBlock>(AMachinesTestBlock::StaticClass(), FTransform(FVector(0.0, 0.0, -50.0)));
		ASSERT_NE(Floor, nullptr);
		Floor->Box->SetBoxExtent(FVector(10000.0, 10000.0, 50.0));
	}

	AFPPCharacter* GetPlayer() const
	{
		return World->GetPlayerController() ? Cast<AFPPCharacter>(World->GetPlayerController()->GetPawn()) : nullptr;
	}

	// A turret of class T at Location facing +X; Prepare runs before its start of play. Named
	// turrets keep their save id from one world to the next.
	template<class T = AMachinesTestTurret>
	T* SpawnTurret(const FVector& Location = FVector(0.0, 0.0, 100.0), TFunction<void(T&)> Prepare = nullptr, FName Name = NAME_None)
	{
		FActorSpawnParameters Params;
		Params.Name = Name;
		Params.bDeferConstruction = true;
		const FTransform Placement(Location);
		T* Turret = Cast<T>(World->GetWorld()->SpawnActor(T::StaticClass(), &Placement, Params));
		if (!Turret)
		{
			return nullptr;
		}
		if (Prepare)
		{
			Prepare(*Turret);
		}
		Turret->FinishSpawning(FTransform(Location));
		return Turret;
	}

	// The turret's controller with the blackboard in use and its keys written again.
	ABaseAIController* ControllerWithBoard(APawn& Turret) const
	{
		ABaseAIController* Controller = Cast<ABaseAIController>(Turret.GetController());
		if (Controller)
		{
			UBlackboardComponent* Board = nullptr;
			Controller->UseBlackboard(Blackboard, Board);
			Controller->AssignBlackboardValues(&Turret);
		}
		return Controller;
	}

	AHackingInterfaceObject* SpawnTerminal(const FVector& Location = FVector(300.0, 200.0, 50.0))
	{
		return World->Spawn<AHackingInterfaceObject>(AHackingInterfaceObject::StaticClass(), FTransform(Location));
	}

	FScopedAttitudeSolver KeepSolver;
	TUniquePtr<FTestWorld> World;
	UBlackboardData* Blackboard = nullptr;
	TStrongObjectPtr<UMachinesTestListener> Listener;
	bool bWasWorldValid = false;
};
