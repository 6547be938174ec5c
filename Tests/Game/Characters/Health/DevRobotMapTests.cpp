// The robot development map as content, played in this process: the robot blueprint loads whole,
// walks its route slowing near each point, falls to the first grenade and rises, and the second
// cripples it into a crawler, which rises again with the crawler's get-up; the cover-using robot's
// controller loads with the robot's tree.

#include "TestWorld.h"

#include "AI/AIBTControlComponent.h"
#include "AI/Covers/AICoverControlComponent.h"
#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BlackboardData.h"
#include "Characters/Components/Health/OblivaxHealthComponent.h"
#include "Characters/Components/Locomotion/BaseMovementComponent.h"
#include "Content/ContentLoader.h"
#include "Components/SkeletalMeshComponent.h"
#include "Enemies/HumanoidRobot/OblivaxAnimInstance.h"
#include "Enemies/OblivaxAICharacter.h"
#include "Enemies/Z417Controller.h"
#include "Engine/World.h"
#include "EngineUtils.h"

#include <gtest/gtest.h>

// Steps the world frame by frame instead of in one stretch, because faints, rises and get-up
// montages are passing states that have to be caught while they last.
TEST(DevRobotMap, TheRobotWalksItsRouteFallsRisesAndIsCrippled)
{
	FTestWorldOptions Options;
	Options.MapPath = TEXT("/Game/Maps/Dev/MAP_DevRobot");
	FTestWorld TestWorld(Options);
	ASSERT_TRUE(TestWorld.IsValid()) << *TestWorld.GetError();
	for (const TCHAR* Asset : {TEXT("/Game/Characters/Oblivax/BP_Oblivax"), TEXT("/Game/Characters/Oblivax/BT_Oblivax"), TEXT("/Game/Characters/Oblivax/SK_Oblivax"),
			 TEXT("/Game/Characters/Oblivax/PA_Oblivax"), TEXT("/Game/Maps/Dev/MAP_DevRobot")})
	{
		EXPECT_EQ(FContentLoader::Get().GetLoadErrors(Asset).Num(), 0) << Asset;
	}
	TActorIterator<AOblivaxAICharacter> It(TestWorld.GetWorld());
	ASSERT_TRUE(It);
	AOblivaxAICharacter* Robot = *It;
	UOblivaxHealthComponent* Health = Robot->HealthComponent;
	ASSERT_NE(Health, nullptr);
	EXPECT_NE(Health->AriseBlendCurve, nullptr);
	EXPECT_EQ(Health->FaintAnims.Num(), 1);
	EXPECT_NE(Health->EyesMaterialInstance, nullptr) << "the mesh has eyes in slot 3";
	EXPECT_NE(Health->LODMaterialInstance, nullptr);
	EXPECT_TRUE(Robot->GetMesh()->GetAnimInstance()->IsA<UOblivaxAnimInstance>());
	const UBaseMovementComponent* Movement = Cast<UBaseMovementComponent>(Robot->GetCharacterMovement());
	ASSERT_NE(Movement, nullptr);

	// Read before the first step, as the reference for how far the limit drops along the route.
	const float RunningSpeed = Movement->MaxSpeedRunning;
	float LowestRunningSpeed = RunningSpeed;
	int32 Faints = 0;
	int32 Rises = 0;
	bool bWasFainted = false;
	TArray<UAnimMontage*> GetUps;
	// 1800 steps, which is 30 seconds at sixty steps a second.
	for (int32 Frame = 0; Frame < 60 * 30; ++Frame)
	{
		TestWorld.Step();
		// Sampling ends once a faint has been counted, so the lowest value comes from the walk and
		// not from the later crawler.
		if (Faints == 0)
		{
			LowestRunningSpeed = FMath::Min(LowestRunningSpeed, Movement->MaxSpeedRunning);
		}
		const bool bFainted = Health->IsFainted();
		// Counts changes, not frames: a robot fainted from frame 10 to frame 50 adds one faint at
		// 10 and one rise at 51.
		Faints += bFainted && !bWasFainted ? 1 : 0;
		Rises += !bFainted && bWasFainted ? 1 : 0;
		// A get-up lasts many frames, so each montage is added once. The list therefore holds the
		// different montages in order of first use.
		if (Health->IsArising() && !GetUps.Contains(Health->GetChosenGetUpMontage()))
		{
			GetUps.Add(Health->GetChosenGetUpMontage());
		}
		// Has to come after both counts, which compare this frame with the previous one.
		bWasFainted = bFainted;
	}
	// With a running limit of 400, the lowest value seen must be under 340.
	EXPECT_LT(LowestRunningSpeed, RunningSpeed * 0.85f) << "the robot slows near its points";
	EXPECT_EQ(Faints, 2);
	EXPECT_EQ(Rises, 2);
	// Asserted because entries 0 and 1 are read next.
	ASSERT_EQ(GetUps.Num(), 2);
	EXPECT_EQ(GetUps[0], Health->GetUpAnimations[0].Get());
	EXPECT_EQ(GetUps[1], Health->GetUpCrawlerAnimations[0].Get()) << "a crawler gets up its own way";
	EXPECT_EQ(Health->OblivaxState, EOblivaxState::CRAWLER);
	EXPECT_TRUE(Health->IsAlive());
	// The mesh now runs exactly the crawler's animation class, so the change reached the animation
	// and not just the health state.
	EXPECT_EQ(Robot->GetMesh()->GetAnimInstance()->GetClass(), Health->CrawlerAnimationBlueprintClass.Get());
}

// The cover-using robot's controller as content: its class, its cover control and the robot's tree.
TEST(DevRobotMap, TheCoverUsingRobotsControllerLoadsWithTheRobotsTree)
{
	// No map is named: the test only needs a world to spawn the controller in.
	FTestWorld TestWorld;
	ASSERT_TRUE(TestWorld.IsValid()) << *TestWorld.GetError();
	// The _C suffix names the class generated from the blueprint, not the blueprint asset.
	UClass* Class = LoadClass<AZ417Controller>(nullptr, TEXT("/Game/Characters/Oblivax/BP_Z417Controller.BP_Z417Controller_C"));
	ASSERT_NE(Class, nullptr);
	// A class that was found does not prove that its asset loaded whole, so the recorded errors
	// are checked too.
	EXPECT_EQ(FContentLoader::Get().GetLoadErrors(TEXT("/Game/Characters/Oblivax/BP_Z417Controller")).Num(), 0);
	AZ417Controller* Controller = TestWorld.GetWorld()->SpawnActor<AZ417Controller>(Class);
	ASSERT_NE(Controller, nullptr);
	EXPECT_NE(Controller->AICoverControlComponent, nullptr);
	// Asserted, unlike the cover control above, because the checks below read through this
	// pointer.
	ASSERT_NE(Controller->AIBTControlComponent, nullptr);
	ASSERT_NE(Controller->AIBTControlComponent->BehaviorTreeAsset, nullptr);
	EXPECT_EQ(Controller->AIBTControlComponent->BehaviorTreeAsset->GetName(), TEXT("BT_Oblivax"));
	ASSERT_NE(Controller->AIBTControlComponent->BlackboardAsset, nullptr);
	EXPECT_EQ(Controller->AIBTControlComponent->BlackboardAsset->GetName(), TEXT("BB_AITargets"));
}
