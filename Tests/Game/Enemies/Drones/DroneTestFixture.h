#pragma once

// The fixture of the drone suite: a world without a player and helpers that place drones (switched
// on or placed switched off) and possess them with a drone controller on the drones' blackboard
// (Content/Characters/Drones/BB_Drone).

#include "TestWorld.h"

#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BlackboardData.h"
#include "Engine/World.h"
#include "Enemies/Drones/Drone.h"
#include "Enemies/Drones/DroneController.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "Templates/UniquePtr.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

class FDronesTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Blackboard = LoadObject<UBlackboardData>(nullptr, TEXT("/Game/Characters/Drones/BB_Drone"));
		ASSERT_NE(Blackboard, nullptr);
		FMath::RandInit(7);
	}

	void TearDown() override { World.Reset(); }

	// A drone of class T at Location; bActive false places it switched off.
	template<class T = ADrone>
	T* SpawnDrone(const FVector& Location, bool bActive = true, UClass* Class = T::StaticClass())
	{
		T* Drone = Cast<T>(World->GetWorld()->SpawnActorDeferred<AActor>(Class, FTransform(Location)));
		if (!Drone)
		{
			return nullptr;
		}
		if (!bActive)
		{
			Drone->GameplayActivationComponent->ActivationState = EActivationState::Deactivated;
		}
		Drone->FinishSpawning(FTransform(Location));
		return Drone;
	}

	// A controller of class C on the drones' blackboard, possessing Pawn.
	template<class C = ADroneController>
	C* Possess(APawn* Pawn)
	{
		C* Controller = World->Spawn<C>(C::StaticClass(), Pawn ? Pawn->GetActorTransform() : FTransform::Identity);
		if (Controller)
		{
			UBlackboardComponent* Board = nullptr;
			Controller->UseBlackboard(Blackboard, Board);
			Controller->Possess(Pawn);
		}
		return Controller;
	}

	const TArray<TWeakObjectPtr<ADrone>>& Active() const { return ADrone::GetActiveDrones(World->GetWorld()); }

	TUniquePtr<FTestWorld> World;
	UBlackboardData* Blackboard = nullptr;
};
