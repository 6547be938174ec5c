// The drones' development map as content, played in this process: the five drones join the
// world's active drones and the big drone does not, they turn aggressive on seeing the player (the
// swarm's aggressive set), fire, and keep apart; the big drone fires a salvo from beyond its range.

#include "TestWorld.h"

#include "AI/BaseAIController.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Characters/Components/AI/AIStatesComponent.h"
#include "Dev/DevDroneSwarm.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "Enemies/Drones/BigDrone.h"
#include "Enemies/Drones/Drone.h"
#include "Enemies/Drones/DroneHiveComponent.h"

#include <gtest/gtest.h>

TEST(DevDronesMap, TheSwarmTurnsAggressiveFiresAndTheBigDroneSendsASalvo)
{
	FTestWorldOptions Options;
	Options.MapPath = TEXT("/Game/Maps/Dev/MAP_DevDrones");
	FTestWorld TestWorld(Options);
	ASSERT_TRUE(TestWorld.IsValid()) << *TestWorld.GetError();
	UWorld* World = TestWorld.GetWorld();
	ADevDroneSwarm* Report = nullptr;
	for (TActorIterator<ADevDroneSwarm> It(World); It; ++It)
	{
		Report = *It;
	}
	ASSERT_NE(Report, nullptr);
	TArray<ADrone*> Drones;
	ABigDrone* Big = nullptr;
	for (TActorIterator<ADrone> It(World); It; ++It)
	{
		if (ABigDrone* Found = Cast<ABigDrone>(*It))
		{
			Big = Found;
		}
		else
		{
			Drones.Add(*It);
		}
	}
	ASSERT_EQ(Drones.Num(), 5);
	ASSERT_NE(Big, nullptr);
	TestWorld.Step(2);
	EXPECT_EQ(ADrone::GetActiveDrones(World).Num(), 5);
	EXPECT_FALSE(ADrone::IsActiveDrone(Big));
	const ABaseAIController* BigController = Cast<ABaseAIController>(Big->GetController());
	ASSERT_TRUE(BigController && BigController->GetBrainBlackboard());
	EXPECT_FLOAT_EQ(BigController->GetBrainBlackboard()->GetValueAsFloat(TEXT("RocketsCooldownDuration")), 6.f);

	TestWorld.AdvanceSeconds(12.0);
	EXPECT_EQ(Report->GetAggressiveDrones(), 6) << "every drone, the big one too";
	for (const ADrone* Drone : Drones)
	{
		EXPECT_EQ(Drone->DroneHiveComponent->GetCurrentParameters(), Drone->DroneHiveComponent->AggressiveParameters) << *Drone->GetName();
	}
	EXPECT_GT(Report->GetShots(), 0);
	EXPECT_GE(Report->GetSalvos(), 1);
	EXPECT_GE(Report->GetRocketsFired(), 1);
}
