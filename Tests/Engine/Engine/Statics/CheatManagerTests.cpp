// Cheat commands typed into the console: they reach the cheat manager's Exec functions and act on
// the player's pawn, the world settings and what the player looks at.
#include "StaticsTestTypes.h"

#include "Components/BoxComponent.h"
#include "Engine/DebugCameraController.h"
#include "Engine/Player.h"
#include "Engine/TriggerBox.h"
#include "Engine/TriggerSphere.h"
#include "Engine/World.h"
#include "GameFramework/CheatManager.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/WorldSettings.h"
#include "EngineUtils.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

namespace CheatManagerTests
{
// gtest builds a fresh fixture for each test, so no pose, dilation or spawned actor carries over
// from one cheat to the next. A failed ASSERT in SetUp keeps the test body from running, which is
// why the bodies use PC, Pawn and the cheat manager without checking them again.
class FCheatTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		ASSERT_TRUE(World.IsValid()) << *World.GetError();
		PC = World.GetPlayerController(0);
		ASSERT_NE(PC, nullptr);
		// Has to come before any command: the tests reach the cheats through PC->CheatManager,
		// which the next check requires to exist.
		PC->AddCheats(true);
		ASSERT_NE(PC->CheatManager, nullptr);
		Pawn = PC->GetPawn();
		ASSERT_NE(Pawn, nullptr);
	}

	FTestWorld World;
	// Both pointers are borrowed from World and must not be used once it is gone.
	APlayerController* PC = nullptr;
	APawn* Pawn = nullptr;
};

TEST_F(FCheatTest, ConsoleTextReachesExecCommands)
{
	// Compares with the starting state instead of a fixed value, so only the toggle matters. The
	// lower-case repeat shows that command names ignore case and that a second call switches back.
	const bool bWasDamageable = Pawn->CanBeDamaged();
	World.ConsoleCommand(TEXT("God"));
	EXPECT_NE(Pawn->CanBeDamaged(), bWasDamageable);
	World.ConsoleCommand(TEXT("god"));
	EXPECT_EQ(Pawn->CanBeDamaged(), bWasDamageable);

	World.ConsoleCommand(TEXT("Slomo 0.25"));
	EXPECT_FLOAT_EQ(World.GetWorld()->GetWorldSettings()->TimeDilation, 0.25f);

	// A bad argument leaves the previous value.
	World.ConsoleCommand(TEXT("Slomo fast"));
	EXPECT_FLOAT_EQ(World.GetWorld()->GetWorldSettings()->TimeDilation, 0.25f);
}

TEST_F(FCheatTest, BugItGoMovesThePawnAndTheView)
{
	// The numbers are X Y Z, then pitch, yaw and roll, so the 90 turns the view about Z.
	World.ConsoleCommand(TEXT("BugItGo 100 200 300 10 90 0"));
	EXPECT_TRUE(Pawn->GetActorLocation().Equals(FVector(100.0, 200.0, 300.0))) << *Pawn->GetActorLocation().ToString();
	EXPECT_TRUE(PC->GetControlRotation().Equals(FRotator(10.0, 90.0, 0.0)));
}

TEST_F(FCheatTest, BugItGoStringParsesCommaSeparatedParts)
{
	struct FCase
	{
		const TCHAR* Location;
		const TCHAR* Rotation;
		// When false, the expected fields are ignored and the start pose must survive instead.
		bool bMoves;
		FVector ExpectedLocation;
		FRotator ExpectedRotation;
	};
	// Blanks around a part are accepted and missing parts become 0: "7,8" gives Z 0 and "5" sets
	// only the pitch. A word, a fourth part or a bad rotation rejects the whole call, so in the
	// last row the valid "1,2,3" must not move the pawn either.
	const FCase Cases[] = {
		{TEXT("10,20,30"), TEXT("0,45,0"), true, FVector(10.0, 20.0, 30.0), FRotator(0.0, 45.0, 0.0)},
		{TEXT("-1.5, 2.25 ,3"), TEXT(""), true, FVector(-1.5, 2.25, 3.0), FRotator::ZeroRotator},
		{TEXT("7,8"), TEXT("5"), true, FVector(7.0, 8.0, 0.0), FRotator(5.0, 0.0, 0.0)},
		{TEXT("abc,1,2"), TEXT("0,0,0"), false, FVector::ZeroVector, FRotator::ZeroRotator},
		{TEXT("1,2,3,4"), TEXT("0,0,0"), false, FVector::ZeroVector, FRotator::ZeroRotator},
		{TEXT("1,2,3"), TEXT("0,x,0"), false, FVector::ZeroVector, FRotator::ZeroRotator},
	};
	for (const FCase& Case : Cases)
	{
		// Set again on each pass to a pose that no row expects, so a result left by the previous
		// row cannot pass for this one.
		const FVector Start(5000.0, 5000.0, 5000.0);
		Pawn->SetActorLocation(Start);
		PC->SetControlRotation(FRotator(0.0, 11.0, 0.0));

		PC->CheatManager->BugItGoString(Case.Location, Case.Rotation);
		const FVector ExpectedLocation = Case.bMoves ? Case.ExpectedLocation : Start;
		const FRotator ExpectedRotation = Case.bMoves ? Case.ExpectedRotation : FRotator(0.0, 11.0, 0.0);
		EXPECT_TRUE(Pawn->GetActorLocation().Equals(ExpectedLocation)) << Case.Location << " -> " << *Pawn->GetActorLocation().ToString();
		EXPECT_TRUE(PC->GetControlRotation().Equals(ExpectedRotation)) << Case.Rotation;
	}

	// From the console: the first string is one word, the second the rest of the line.
	World.ConsoleCommand(TEXT("BugItGoString 1,2,3 0,30,0"));
	// The last table row was rejected, so the pawn stood at the start pose until this command
	// moved it.
	EXPECT_TRUE(Pawn->GetActorLocation().Equals(FVector(1.0, 2.0, 3.0)));
	EXPECT_TRUE(PC->GetControlRotation().Equals(FRotator(0.0, 30.0, 0.0)));
}

TEST_F(FCheatTest, TeleportAndDestroyTargetUseWhatThePlayerLooksAt)
{
	// At the origin with zero rotation the player looks along +X, straight at the box spawned 1000
	// ahead.
	World.ConsoleCommand(TEXT("BugItGo 0 0 0 0 0 0"));
	ATriggerBox* Box = World.Spawn<ATriggerBox>(ATriggerBox::StaticClass(), FTransform(FVector(1000.0, 0.0, 0.0)));
	ASSERT_NE(Box, nullptr);
	// The extent is a half size, so the near face lies at X = 1000 - 200 = 800.
	Cast<UBoxComponent>(Box->GetCollisionComponent())->SetBoxExtent(FVector(200.0, 200.0, 200.0));
	World.Step(2);

	FVector ViewLocation;
	FRotator ViewRotation;
	PC->GetPlayerViewPoint(ViewLocation, ViewRotation);
	// The distances below hold only for a level view along +X, so a different view ends the test
	// here.
	ASSERT_TRUE(ViewRotation.Equals(FRotator::ZeroRotator, 1e-3)) << *ViewRotation.ToString();

	// Lands just in front of the box's near face.
	World.ConsoleCommand(TEXT("Teleport"));
	// The near face is at 800 and the pawn stops 4 short of it.
	EXPECT_NEAR(Pawn->GetActorLocation().X, 796.0, 1e-3);
	EXPECT_NEAR(Pawn->GetActorLocation().Y, 0.0, 1e-3);

	World.Step(1);
	World.ConsoleCommand(TEXT("DestroyTarget"));
	EXPECT_TRUE(!IsValid(Box) || Box->IsActorBeingDestroyed());
}

TEST_F(FCheatTest, DebugCameraTakesThePlayerAndGivesItBack)
{
	// Taken before the toggle, because the switch shows in which controller this player points to.
	UPlayer* Player = PC->Player;
	ASSERT_NE(Player, nullptr);

	World.ConsoleCommand(TEXT("ToggleDebugCamera"));
	ADebugCameraController* DebugCamera = PC->CheatManager->DebugCameraControllerRef;
	ASSERT_NE(DebugCamera, nullptr);
	EXPECT_TRUE(DebugCamera->IsActive());
	EXPECT_EQ(Player->PlayerController, DebugCamera);
	EXPECT_EQ(DebugCamera->OriginalControllerRef, PC);
	// The original keeps its pawn while the debug camera flies.
	EXPECT_EQ(PC->GetPawn(), Pawn);
	ASSERT_NE(DebugCamera->CheatManager, nullptr);
	EXPECT_EQ(DebugCamera->CheatManager->GetClass(), PC->CheatManager->GetClass());

	// Goes to the debug camera's own cheat manager, since that controller now has the player and
	// has to hand it back.
	DebugCamera->CheatManager->ToggleDebugCamera();
	EXPECT_FALSE(DebugCamera->IsActive());
	EXPECT_EQ(Player->PlayerController, PC);
}

TEST_F(FCheatTest, SummonSpawnsInFrontOfThePlayer)
{
	World.ConsoleCommand(TEXT("BugItGo 0 0 0 0 0 0"));
	PC->CheatManager->Summon(TEXT("/Script/Engine.TriggerSphere"));
	// An unknown class name must spawn nothing, which the count of one confirms.
	PC->CheatManager->Summon(TEXT("NoSuchClassAnywhere"));
	int32 Count = 0;
	for (TActorIterator<AActor> It(World.GetWorld()); It; ++It)
	{
		if (It->IsA<ATriggerSphere>())
		{
			++Count;
			// With the player at the origin and no rotation, the spawn offset can be read
			// directly: 72 ahead and 15 up.
			EXPECT_NEAR(It->GetActorLocation().X, 72.0, 1e-3);
			EXPECT_NEAR(It->GetActorLocation().Z, 15.0, 1e-3);
		}
	}
	// Without this the test would also pass with no sphere at all, as the position checks run only
	// for spheres found.
	EXPECT_EQ(Count, 1);
}
}
