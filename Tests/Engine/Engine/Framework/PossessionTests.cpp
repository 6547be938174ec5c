// Possession: the hooks on both sides, releasing, taking a pawn from another controller, automatic
// possession by the player and by AI, the controller-changed event, control rotation and the
// input filters.

#include "FrameworkTestWorld.h"
#include "EngineUtils.h"
#include "GameFramework/PlayerState.h"

using FPossession = FFrameworkTest;

TEST_F(FPossession, PossessingAnotherPawnReleasesTheFirst)
{
	AFrameworkTestPlayerController* PC = MakePlayingWorld();
	ASSERT_NE(PC, nullptr);
	AFrameworkTestPawn* First = Cast<AFrameworkTestPawn>(PC->GetPawn());
	ASSERT_NE(First, nullptr);
	AFrameworkTestPawn* Second = World->Spawn<AFrameworkTestPawn>(AFrameworkTestPawn::StaticClass(), FTransform(FRotator(0.0, -45.0, 0.0), FVector(500.0, 0.0, 0.0)));
	ASSERT_NE(Second, nullptr);
	FrameworkTestLog().Reset();

	PC->Possess(Second);

	const TArray<FString> Expected = {
		TEXT("Controller.OnPossess"),
		TEXT("Controller.OnUnPossess"),
		TEXT("Pawn.UnPossessed"),
		TEXT("Pawn.PossessedBy:FrameworkTestPlayerController"),
		TEXT("Pawn.Restart"),
		TEXT("Pawn.SetupPlayerInputComponent"),
	};
	EXPECT_EQ(FrameworkTestLog(), Expected);
	EXPECT_EQ(PC->GetPawn(), Second);
	EXPECT_EQ(Second->GetController(), PC);
	EXPECT_EQ(Second->GetPlayerState(), PC->PlayerState);
	EXPECT_EQ(Second->GetOwner(), PC);
	EXPECT_NE(Second->InputComponent, nullptr);
	EXPECT_EQ(PC->GetViewTarget(), Second);
	// The control rotation takes the new pawn's facing.
	EXPECT_NEAR(PC->GetControlRotation().Yaw, -45.0, 1e-3);

	EXPECT_EQ(First->GetController(), nullptr);
	EXPECT_EQ(First->GetPlayerState(), nullptr);
	EXPECT_EQ(First->GetOwner(), nullptr);
	EXPECT_EQ(First->InputComponent, nullptr);
	EXPECT_FALSE(First->IsPlayerControlled());

	// Back into the first pawn before its old input component is collected: it gets a new one.
	PC->Possess(First);
	EXPECT_NE(First->InputComponent, nullptr);
	EXPECT_EQ(Second->InputComponent, nullptr);
}

TEST_F(FPossession, UnPossessLeavesTheControllerLookingThroughItself)
{
	AFrameworkTestPlayerController* PC = MakePlayingWorld();
	ASSERT_NE(PC, nullptr);
	APawn* Pawn = PC->GetPawn();
	FrameworkTestLog().Reset();

	PC->UnPossess();
	EXPECT_EQ(FrameworkTestLog(), (TArray<FString>{TEXT("Controller.OnUnPossess"), TEXT("Pawn.UnPossessed")}));
	EXPECT_EQ(PC->GetPawn(), nullptr);
	EXPECT_EQ(Pawn->GetController(), nullptr);
	EXPECT_EQ(PC->GetViewTarget(), PC);

	// Releasing again does nothing.
	FrameworkTestLog().Reset();
	PC->UnPossess();
	EXPECT_TRUE(FrameworkTestLog().IsEmpty());
}

TEST_F(FPossession, TakingAPawnFromAnotherControllerReleasesItThere)
{
	AFrameworkTestPlayerController* PC = MakePlayingWorld();
	ASSERT_NE(PC, nullptr);
	AFrameworkTestSpawnedAIPawn* Guard = World->Spawn<AFrameworkTestSpawnedAIPawn>();
	ASSERT_NE(Guard, nullptr);
	AController* AIController = Guard->GetController();
	ASSERT_NE(AIController, nullptr);
	EXPECT_FALSE(AIController->IsPlayerController());

	PC->Possess(Guard);
	EXPECT_EQ(Guard->GetController(), PC);
	EXPECT_EQ(AIController->GetPawn(), nullptr);
}

TEST_F(FPossession, EveryChangeOfControllerIsAnnouncedWithTheOldAndTheNew)
{
	AFrameworkTestPlayerController* PC = MakePlayingWorld();
	ASSERT_NE(PC, nullptr);
	APawn* First = PC->GetPawn();
	AFrameworkTestPawn* Second = World->Spawn<AFrameworkTestPawn>();
	AFrameworkTestSpawnedAIPawn* Guard = World->Spawn<AFrameworkTestSpawnedAIPawn>();
	ASSERT_TRUE(First && Second && Guard);
	AController* AIController = Guard->GetController();
	ASSERT_NE(AIController, nullptr);

	UFrameworkTestControllerChangeListener* Listener = NewObject<UFrameworkTestControllerChangeListener>();
	Listener->AddToRoot();
	for (APawn* Pawn : {First, static_cast<APawn*>(Second), static_cast<APawn*>(Guard)})
	{
		Listener->ListenTo(Pawn);
	}
	using FChange = UFrameworkTestControllerChangeListener::FChange;

	// Taking a pawn releases the one before, and a taken pawn is let go by its old controller first.
	PC->Possess(Second);
	PC->Possess(Guard);
	const TArray<FChange> Expected = {
		{First, PC, nullptr},
		{Second, nullptr, PC},
		{Second, PC, nullptr},
		{Guard, AIController, nullptr},
		{Guard, nullptr, PC},
	};
	EXPECT_EQ(Listener->Changes, Expected);

	// Releasing tells once; releasing nothing tells nobody.
	Listener->Changes.Reset();
	PC->UnPossess();
	PC->UnPossess();
	EXPECT_EQ(Listener->Changes, (TArray<FChange>{{Guard, PC, nullptr}}));
	Listener->RemoveFromRoot();
}

TEST_F(FPossession, AutoPossessionByPlayerAndByAI)
{
	AFrameworkTestPlayerController* PC = MakePlayingWorld();
	ASSERT_NE(PC, nullptr);

	// The player's controller takes a pawn that asks for player 0.
	AFrameworkTestAutoPossessedPawn* Hero = World->Spawn<AFrameworkTestAutoPossessedPawn>();
	ASSERT_NE(Hero, nullptr);
	EXPECT_EQ(PC->GetPawn(), Hero);
	EXPECT_EQ(Hero->GetController(), PC);

	// A spawned pawn that wants AI when spawned gets a controller of its AI class.
	AFrameworkTestSpawnedAIPawn* Guard = World->Spawn<AFrameworkTestSpawnedAIPawn>();
	ASSERT_NE(Guard, nullptr);
	ASSERT_NE(Guard->GetController(), nullptr);
	EXPECT_EQ(Guard->GetController()->GetClass(), AController::StaticClass());
	EXPECT_EQ(Guard->GetController()->GetPawn(), Guard);
	EXPECT_FALSE(Guard->IsPlayerControlled());
	EXPECT_TRUE(Guard->IsControlled());

	// The default (placed in the world only) leaves a spawned pawn alone.
	AFrameworkTestPawn* Bystander = World->Spawn<AFrameworkTestPawn>();
	ASSERT_NE(Bystander, nullptr);
	EXPECT_EQ(Bystander->GetController(), nullptr);
}

TEST_F(FPossession, PawnPlacedBeforeLoginIsTakenWhenThePlayerArrives)
{
	MakeWorld();
	AFrameworkTestAutoPossessedPawn* Hero = World->Spawn<AFrameworkTestAutoPossessedPawn>();
	ASSERT_NE(Hero, nullptr);
	EXPECT_EQ(Hero->GetController(), nullptr);
	APlayerController* PC = LogIn();
	ASSERT_NE(PC, nullptr);
	// The auto-possessed pawn wins over a default pawn: none was spawned.
	EXPECT_EQ(PC->GetPawn(), Hero);
	int32 TestPawns = 0;
	for (TActorIterator<AFrameworkTestPawn> It(World->GetWorld()); It; ++It)
	{
		++TestPawns;
	}
	EXPECT_EQ(TestPawns, 1);
}

TEST_F(FPossession, LookInputTurnsTheControlRotationAndThePawnsYaw)
{
	AFrameworkTestPlayerController* PC = MakePlayingWorld();
	ASSERT_NE(PC, nullptr);
	APawn* Pawn = PC->GetPawn();
	const FRotator Start = PC->GetControlRotation();

	// Input is scaled by the controller's input scales (yaw 2.5, pitch -2.5).
	PC->AddYawInput(4.f);
	PC->AddPitchInput(-2.f);
	World->Step(1);
	EXPECT_NEAR(PC->GetControlRotation().Yaw, FRotator::NormalizeAxis(Start.Yaw + 10.0), 1e-3);
	EXPECT_NEAR(FRotator::NormalizeAxis(PC->GetControlRotation().Pitch), 5.0, 1e-3);
	// The pawn follows the yaw only (the default for pawns).
	EXPECT_NEAR(FRotator::NormalizeAxis(Pawn->GetActorRotation().Yaw), FRotator::NormalizeAxis(Start.Yaw + 10.0), 1e-3);
	EXPECT_NEAR(Pawn->GetActorRotation().Pitch, 0.0, 1e-3);

	// Look input of one frame does not carry over.
	const FRotator After = PC->GetControlRotation();
	World->Step(1);
	EXPECT_TRUE(PC->GetControlRotation().Equals(After, 1e-3));
}

TEST_F(FPossession, IgnoreFlagsNestAndFilterInput)
{
	AFrameworkTestPlayerController* PC = MakePlayingWorld();
	ASSERT_NE(PC, nullptr);
	APawn* Pawn = PC->GetPawn();

	PC->SetIgnoreLookInput(true);
	PC->SetIgnoreLookInput(true);
	PC->SetIgnoreLookInput(false);
	EXPECT_TRUE(PC->IsLookInputIgnored());
	const FRotator Before = PC->GetControlRotation();
	PC->AddYawInput(10.f);
	World->Step(1);
	EXPECT_TRUE(PC->GetControlRotation().Equals(Before, 1e-3));
	PC->SetIgnoreLookInput(false);
	EXPECT_FALSE(PC->IsLookInputIgnored());

	PC->SetIgnoreMoveInput(true);
	Pawn->AddMovementInput(FVector(1.0, 0.0, 0.0));
	EXPECT_TRUE(Pawn->GetPendingMovementInputVector().IsZero());
	Pawn->AddMovementInput(FVector(1.0, 0.0, 0.0), 1.f, true);
	EXPECT_TRUE(Pawn->GetPendingMovementInputVector().Equals(FVector(1.0, 0.0, 0.0)));
	PC->ResetIgnoreMoveInput();
	EXPECT_FALSE(PC->IsMoveInputIgnored());
}
