// The machines' development map as content, played in this process: the turret sweeps, spots the
// player and fires until its terminal's hack turns it to the player's side, the tank crosses the
// ramp with its body tilting and its tracks following, and the walker steps through its sequence.

#include "TestWorld.h"

#include "AI/BaseAIController.h"
#include "AI/PawnFunctionLibrary.h"
#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "Dev/DevMachinesDirector.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "Enemies/Machines/AutonomousTurret.h"
#include "Enemies/SkarnTank.h"
#include "GameFramework/PlayerController.h"

#include <gtest/gtest.h>

TEST(DevMachinesMap, TurretTankAndWalkerPlayTheirParts)
{
	FTestWorldOptions Options;
	Options.MapPath = TEXT("/Game/Maps/Dev/MAP_DevMachines");
	FTestWorld TestWorld(Options);
	ASSERT_TRUE(TestWorld.IsValid()) << *TestWorld.GetError();
	UWorld* World = TestWorld.GetWorld();
	ADevMachinesDirector* Director = nullptr;
	for (TActorIterator<ADevMachinesDirector> It(World); It; ++It)
	{
		Director = *It;
	}
	ASSERT_NE(Director, nullptr);
	AAutonomousTurret* Turret = nullptr;
	for (TActorIterator<AAutonomousTurret> It(World); It; ++It)
	{
		Turret = *It;
	}
	ASSERT_NE(Turret, nullptr);
	// The hack goes through this terminal; without the reference the later checks on the turret's
	// side could not hold.
	ASSERT_NE(Turret->HackingInterfaceObjectReference, nullptr);
	ASkarnTank* Tank = nullptr;
	for (TActorIterator<ASkarnTank> It(World); It; ++It)
	{
		Tank = *It;
	}
	ASSERT_NE(Tank, nullptr);
	// Read before time passes, since the later check measures how far the tank has moved from
	// here.
	const double TankStartX = Tank->GetActorLocation().X;

	// The first look comes at 6.5 seconds, while the turret is still hostile; 5.5 more bring the
	// map to 12 seconds, by which time the hack must have happened. Both spans depend on the
	// timing played on the map.
	TestWorld.AdvanceSeconds(6.5);
	EXPECT_GE(Director->GetSweepEnds(), 1);
	EXPECT_GT(Director->GetTurretShotsBeforeHack(), 0);
	EXPECT_GE(Director->GetBattleMusicStarts(), 1);
	EXPECT_FALSE(Director->WasHacked());

	TestWorld.AdvanceSeconds(5.5);
	ASSERT_TRUE(Director->WasHacked());
	const APlayerController* Player = World->GetFirstPlayerController();
	// Attitude is asked from the player's pawn toward the turret. With no player controller a null
	// pawn is passed, which avoids reading through a null pointer.
	EXPECT_EQ(UPawnFunctionLibrary::GetTeamAttitudeBetweenPawnAndTarget(Player ? Player->GetPawn() : nullptr, Turret), ETeamAttitude::Friendly);
	EXPECT_EQ(Director->GetTurretShotsAfterHack(), 0) << "nothing hostile is left for it to fire at";

	EXPECT_GT(Tank->GetActorLocation().X, TankStartX + 2000.0);
	EXPECT_GT(Director->GetLargestTankPitch(), 3.f) << "the body tilts on the ramp";
	EXPECT_GT(Director->GetLargestTrackOffset(), 1.f) << "the tracks follow the ground";

	const TArray<EGorranBehaviorState>& States = Director->GetWalkerStates();
	// The loop below would pass on an empty record, so a least length is required first.
	ASSERT_GE(States.Num(), 5) << "the sequence wraps round";
	for (int32 Index = 0; Index < States.Num(); ++Index)
	{
		// The remainder maps the record onto the repeating sequence: if that had 4 entries, state
		// 4 would be compared with entry 0.
		EXPECT_EQ(States[Index], Director->WalkerSequence[Index % Director->WalkerSequence.Num()]) << Index;
	}
}

TEST(DevMachinesMap, EveryMachineBlueprintIsPossessedByItsControllerRunningItsTree)
{
	FTestWorldOptions Options;
	Options.MapPath = TEXT("/Game/Maps/Dev/MAP_DevMachines");
	FTestWorld TestWorld(Options);
	ASSERT_TRUE(TestWorld.IsValid()) << *TestWorld.GetError();
	// The _C suffix names the class that a Blueprint generates, which is what LoadClass loads.
	// Both turrets share BT_Turret, so their controller class is what tells them apart here.
	const struct
	{
		const TCHAR* Pawn;
		const TCHAR* Controller;
		const TCHAR* Tree;
	} Cases[] = {
		{TEXT("/Game/Characters/Machines/BP_Turret.BP_Turret_C"), TEXT("BP_TurretController_C"), TEXT("BT_Turret")},
		{TEXT("/Game/Characters/Machines/BP_GunnerTurret.BP_GunnerTurret_C"), TEXT("BP_GunnerTurretController_C"), TEXT("BT_Turret")},
		{TEXT("/Game/Characters/Machines/BP_SkarnTank.BP_SkarnTank_C"), TEXT("BP_SkarnTankController_C"), TEXT("BT_SkarnTank")},
		{TEXT("/Game/Characters/Machines/BP_SkarnAerial.BP_SkarnAerial_C"), TEXT("BP_SkarnAerialController_C"), TEXT("BT_SkarnAerial")},
		{TEXT("/Game/Characters/Machines/BP_M62Walker.BP_M62Walker_C"), TEXT("BP_M62Controller_C"), TEXT("BT_M62")},
	};
	double Y = -6000.0;
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Pawn);
		UClass* PawnClass = LoadClass<APawn>(nullptr, Case.Pawn);
		ASSERT_NE(PawnClass, nullptr);
		// Moves on before placing: the five machines stand at Y -4500, -3000, -1500, 0 and 1500,
		// apart from one another as earlier ones stay alive.
		Y += 1500.0;
		const FTransform Placement(FVector(3500.0, Y, 300.0));
		APawn* Pawn = Cast<APawn>(TestWorld.GetWorld()->SpawnActor(PawnClass, &Placement));
		ASSERT_NE(Pawn, nullptr);
		TestWorld.Step(2);
		const auto* Controller = Cast<ABaseAIController>(Pawn->GetController());
		ASSERT_NE(Controller, nullptr);
		EXPECT_EQ(Controller->GetClass()->GetName(), Case.Controller);
		const auto* Tree = Cast<UBehaviorTreeComponent>(Controller->GetBrainComponent());
		ASSERT_TRUE(Tree && Tree->GetRootTree());
		EXPECT_EQ(Tree->GetRootTree()->GetName(), Case.Tree);
		// A root tree can be set on a component that has stopped, so running is checked as well.
		EXPECT_TRUE(Tree->IsRunning());
	}
}
