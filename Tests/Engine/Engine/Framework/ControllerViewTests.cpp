// What the controller does for the view and the player: view target with blend, screen
// projection against the 1920 x 1080 viewport, line of sight from the view, console commands into
// the cheat manager and the controller, messages, and the force feedback it plays.

#include "Camera/PlayerCameraManager.h"
#include "Components/BoxComponent.h"
#include "Engine/Engine.h"
#include "Engine/GameViewportClient.h"
#include "FrameworkTestWorld.h"
#include "GameFramework/CheatManager.h"
#include "GameFramework/ForceFeedbackEffect.h"
#include "Logging/ScopedLogCapture.h"

namespace ControllerViewTestsPrivate
{
class FControllerViewTest : public FFrameworkTest
{
protected:
	void SetUp() override
	{
		PC = MakePlayingWorld();
		ASSERT_NE(PC, nullptr);
		// The player looks from the origin along +X.
		Pawn = PC->GetPawn();
		ASSERT_NE(Pawn, nullptr);
		Pawn->SetActorLocation(FVector::ZeroVector);
		PC->SetControlRotation(FRotator::ZeroRotator);
		World->Step(1);
	}

	AActor* SpawnMarker(const FVector& Location)
	{
		return World->Spawn<AActor>(AFrameworkTestTicker::StaticClass(), FTransform(FRotator::ZeroRotator, Location));
	}

	AFrameworkTestPlayerController* PC = nullptr;
	APawn* Pawn = nullptr;
};
}

using FControllerView = ControllerViewTestsPrivate::FControllerViewTest;

TEST_F(FControllerView, ViewTargetBlendsOverItsTime)
{
	ASSERT_NE(PC->PlayerCameraManager, nullptr);
	AActor* Marker = SpawnMarker(FVector(1000.0, 0.0, 0.0));
	ASSERT_NE(Marker, nullptr);
	EXPECT_TRUE(PC->PlayerCameraManager->GetCameraLocation().Equals(FVector::ZeroVector, 1e-3));

	PC->SetViewTargetWithBlend(Marker, 1.0f, VTBlend_Linear);
	World->AdvanceSeconds(0.5);
	EXPECT_NEAR(PC->PlayerCameraManager->GetCameraLocation().X, 500.0, 20.0);
	World->AdvanceSeconds(0.6);
	EXPECT_EQ(PC->GetViewTarget(), Marker);
	EXPECT_TRUE(PC->PlayerCameraManager->GetCameraLocation().Equals(Marker->GetActorLocation(), 1e-3));

	FVector ViewLocation;
	FRotator ViewRotation;
	PC->GetPlayerViewPoint(ViewLocation, ViewRotation);
	EXPECT_TRUE(ViewLocation.Equals(Marker->GetActorLocation(), 1e-3));

	// Without a blend the switch is at once.
	PC->SetViewTarget(Pawn);
	World->Step(1);
	EXPECT_EQ(PC->GetViewTarget(), Pawn);
	EXPECT_TRUE(PC->PlayerCameraManager->GetCameraLocation().Equals(FVector::ZeroVector, 1e-3));
}

TEST_F(FControllerView, ProjectionAgainstTheFullHDViewport)
{
	int32 SizeX = 0;
	int32 SizeY = 0;
	PC->GetViewportSize(SizeX, SizeY);
	EXPECT_EQ(SizeX, 1920);
	EXPECT_EQ(SizeY, 1080);

	struct FCase
	{
		FVector World;
		FVector2D Screen;
	};
	// A 90 degree horizontal field of view: tan(45) = 1, so Y / X = 1 is the right edge, and the
	// vertical scale is the horizontal one times 1920 / 1080.
	const FCase Cases[] = {
		{FVector(1000.0, 0.0, 0.0), FVector2D(960.0, 540.0)},
		{FVector(1000.0, 500.0, 0.0), FVector2D(1440.0, 540.0)},
		{FVector(1000.0, -1000.0, 0.0), FVector2D(0.0, 540.0)},
		{FVector(1000.0, 0.0, 281.25), FVector2D(960.0, 270.0)},
		{FVector(2000.0, 1000.0, -562.5), FVector2D(1440.0, 810.0)},
	};
	for (const FCase& Case : Cases)
	{
		FVector2D Screen;
		EXPECT_TRUE(PC->ProjectWorldLocationToScreen(Case.World, Screen));
		EXPECT_NEAR(Screen.X, Case.Screen.X, 0.01) << *Case.World.ToString();
		EXPECT_NEAR(Screen.Y, Case.Screen.Y, 0.01) << *Case.World.ToString();
	}
	FVector2D Behind;
	EXPECT_FALSE(PC->ProjectWorldLocationToScreen(FVector(-1000.0, 0.0, 0.0), Behind));

	// The screen centre deprojects to the view's forward ray.
	FVector Origin;
	FVector Direction;
	ASSERT_TRUE(PC->DeprojectScreenPositionToWorld(960.f, 540.f, Origin, Direction));
	EXPECT_TRUE(Direction.Equals(FVector(1.0, 0.0, 0.0), 1e-3));
	EXPECT_NEAR(Origin.Y, 0.0, 1e-3);
	EXPECT_NEAR(Origin.Z, 0.0, 1e-3);
}

TEST_F(FControllerView, ProjectionFollowsTheViewAndThePlayersShareOfTheViewport)
{
	// Turned 90 degrees left, a point on -Y is straight ahead.
	PC->SetControlRotation(FRotator(0.0, -90.0, 0.0));
	World->Step(1);
	FVector2D Screen;
	ASSERT_TRUE(PC->ProjectWorldLocationToScreen(FVector(0.0, -1000.0, 0.0), Screen));
	EXPECT_NEAR(Screen.X, 960.0, 0.01);
	EXPECT_NEAR(Screen.Y, 540.0, 0.01);

	// The right half of the viewport: the centre moves, and relative positions start at its edge.
	ULocalPlayer* Player = PC->GetLocalPlayer();
	ASSERT_NE(Player, nullptr);
	Player->Origin = FVector2D(0.5, 0.0);
	Player->Size = FVector2D(0.5, 1.0);
	ASSERT_TRUE(PC->ProjectWorldLocationToScreen(FVector(0.0, -1000.0, 0.0), Screen));
	EXPECT_NEAR(Screen.X, 1440.0, 0.01);
	ASSERT_TRUE(PC->ProjectWorldLocationToScreen(FVector(0.0, -1000.0, 0.0), Screen, true));
	EXPECT_NEAR(Screen.X, 480.0, 0.01);
	EXPECT_NEAR(Screen.Y, 540.0, 0.01);

	// A viewport of another size.
	GEngine->GameViewport->SetViewportSize(FVector2D(1280.0, 720.0));
	Player->Origin = FVector2D(0.0, 0.0);
	Player->Size = FVector2D(1.0, 1.0);
	int32 SizeX = 0;
	int32 SizeY = 0;
	PC->GetViewportSize(SizeX, SizeY);
	EXPECT_EQ(SizeX, 1280);
	EXPECT_EQ(SizeY, 720);
	ASSERT_TRUE(PC->ProjectWorldLocationToScreen(FVector(0.0, -1000.0, 0.0), Screen));
	EXPECT_NEAR(Screen.X, 640.0, 0.01);
	// A size without pixels is refused and the previous one kept.
	GEngine->GameViewport->SetViewportSize(FVector2D(0.0, 720.0));
	PC->GetViewportSize(SizeX, SizeY);
	EXPECT_EQ(SizeX, 1280);
}

TEST_F(FControllerView, LineOfSightRunsFromTheViewToTheTargetOrOverItsTop)
{
	// Boxes that only block sight.
	auto SpawnBox = [this](const FVector& Location, const FVector& Extent) -> AActor*
	{
		AActor* Actor = World->Spawn<AActor>();
		UBoxComponent* Box = NewObject<UBoxComponent>(Actor, TEXT("Box"));
		Box->SetBoxExtent(Extent, false);
		Box->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
		Box->SetCollisionResponseToAllChannels(ECR_Ignore);
		Box->SetCollisionResponseToChannel(ECC_Visibility, ECR_Block);
		Actor->SetRootComponent(Box);
		Box->RegisterComponent();
		Actor->SetActorLocation(Location);
		return Actor;
	};
	// The target blocks sight itself, 100 up and down from its centre.
	AActor* Target = SpawnBox(FVector(1000.0, 0.0, 0.0), FVector(10.0, 10.0, 100.0));
	ASSERT_NE(Target, nullptr);
	EXPECT_TRUE(PC->LineOfSightTo(Target)) << "the target does not hide itself";
	EXPECT_FALSE(PC->LineOfSightTo(nullptr));

	// Seen from the origin, a low wall up to 30 hides the centre; the line to the top passes it at 50.
	AActor* Low = SpawnBox(FVector(500.0, 0.0, -40.0), FVector(10.0, 200.0, 70.0));
	EXPECT_TRUE(PC->LineOfSightTo(Target, FVector(0.0, 0.0, 1e-3)));
	AActor* Flat = SpawnBox(FVector(1000.0, 100.0, 0.0), FVector(10.0, 10.0, 1.0));
	EXPECT_FALSE(PC->LineOfSightTo(Flat, FVector(0.0, 0.0, 1e-3))) << "a flat target has no top above the wall";
	Flat->Destroy();
	Low->Destroy();
	// Without a view point the player's own view is used.
	AActor* Tall = SpawnBox(FVector(500.0, 0.0, 0.0), FVector(10.0, 200.0, 300.0));
	EXPECT_FALSE(PC->LineOfSightTo(Target));
	EXPECT_FALSE(PC->LineOfSightTo(Target, FVector(0.0, 0.0, 1e-3)));
	EXPECT_TRUE(PC->LineOfSightTo(Target, FVector(800.0, 0.0, 0.0))) << "from a view point past the wall";
	Tall->Destroy();
	EXPECT_TRUE(PC->LineOfSightTo(Target));
}

TEST_F(FControllerView, ConsoleCommandsReachTheCheatManagerAndTheController)
{
	UFrameworkTestCheatManager* Cheats = Cast<UFrameworkTestCheatManager>(PC->CheatManager);
	ASSERT_NE(Cheats, nullptr);
	PC->ConsoleCommand(TEXT("GiveScore 5"), false);
	PC->ConsoleCommand(TEXT("givescore 2 | GiveScore 3"), false);
	EXPECT_EQ(Cheats->Calls, 3);
	EXPECT_EQ(Cheats->ScoreGiven, 10);

	// The controller's own exec functions: "pause" toggles the pause.
	PC->ConsoleCommand(TEXT("Pause"), false);
	EXPECT_TRUE(PC->IsPaused());
	PC->ConsoleCommand(TEXT("Pause"), false);
	EXPECT_FALSE(PC->IsPaused());

	// "fov" locks the camera's field of view.
	PC->ConsoleCommand(TEXT("FOV 70"), false);
	World->Step(1);
	EXPECT_NEAR(PC->PlayerCameraManager->GetFOVAngle(), 70.f, 1e-3);

	const FString Reply = PC->ConsoleCommand(TEXT("NoSuchCommandAnywhere"), false);
	EXPECT_TRUE(Reply.Contains(TEXT("Command not recognized")));
}

// The viewport client the local player plays through comes last in the player's exec chain.
TEST_F(FControllerView, ConsoleCommandsReachTheLocalPlayersViewportClient)
{
	ULocalPlayer* Player = Cast<ULocalPlayer>(PC->Player.Get());
	ASSERT_NE(Player, nullptr);
	UFrameworkTestViewportClient* Client = NewObject<UFrameworkTestViewportClient>(GEngine);
	TGuardValue<TObjectPtr<UGameViewportClient>> UseClient(Player->ViewportClient, Client);

	EXPECT_FALSE(PC->ConsoleCommand(TEXT("CountViewportCommand | countviewportcommand"), false).Contains(TEXT("Command not recognized")));
	EXPECT_EQ(Client->Calls, 2);
	// The controller's own commands still come first.
	PC->ConsoleCommand(TEXT("Pause"), false);
	EXPECT_TRUE(PC->IsPaused());
	PC->ConsoleCommand(TEXT("Pause"), false);
	EXPECT_EQ(Client->Calls, 2);
}

TEST_F(FControllerView, ClientMessageIsLogged)
{
	FScopedLogCapture Capture;
	PC->ClientMessage(TEXT("Checkpoint reached"));
	EXPECT_TRUE(Capture.Contains(TEXT("Checkpoint reached")));
	// At Display, so the headless program's console shows it.
	EXPECT_TRUE(Capture.Contains(ELogVerbosity::Display, TEXT("Checkpoint reached")));
}

TEST_F(FControllerView, ForceFeedbackPlaysForItsDurationAndStopsByTag)
{
	UForceFeedbackEffect* Hit = NewObject<UForceFeedbackEffect>();
	Hit->Duration = 0.5f;
	FForceFeedbackParameters Once;
	Once.Tag = TEXT("Hit");
	FForceFeedbackParameters Loop;
	Loop.Tag = TEXT("Engine");
	Loop.bLooping = true;

	PC->ClientPlayForceFeedback(Hit, Once);
	PC->ClientPlayForceFeedback(Hit, Loop);
	ASSERT_EQ(PC->ActiveForceFeedbackEffects.Num(), 2);
	// The same tag replaces the effect playing under it.
	PC->ClientPlayForceFeedback(Hit, Once);
	EXPECT_EQ(PC->ActiveForceFeedbackEffects.Num(), 2);

	World->AdvanceSeconds(0.6);
	ASSERT_EQ(PC->ActiveForceFeedbackEffects.Num(), 1);
	EXPECT_EQ(PC->ActiveForceFeedbackEffects[0].Parameters.Tag, FName(TEXT("Engine")));

	PC->ClientStopForceFeedback(nullptr, TEXT("Engine"));
	EXPECT_TRUE(PC->ActiveForceFeedbackEffects.IsEmpty());
	// Nothing plays without an effect.
	PC->ClientPlayForceFeedback(nullptr, Once);
	EXPECT_TRUE(PC->ActiveForceFeedbackEffects.IsEmpty());
}

TEST_F(FControllerView, DynamicForceFeedbackRunsAsALatentAction)
{
	const FLatentActionInfo Info(0, 42, TEXT(""), PC);
	PC->PlayDynamicForceFeedback(0.8f, 0.5f, true, false, true, false, EDynamicForceFeedbackAction::Start, Info);
	ASSERT_TRUE(PC->DynamicForceFeedbacks.Contains(42));
	EXPECT_FLOAT_EQ(PC->DynamicForceFeedbacks[42].Intensity, 0.8f);
	EXPECT_FALSE(PC->DynamicForceFeedbacks[42].bAffectsLeftSmall);

	PC->PlayDynamicForceFeedback(0.3f, 0.f, true, true, true, true, EDynamicForceFeedbackAction::Update, Info);
	EXPECT_FLOAT_EQ(PC->DynamicForceFeedbacks[42].Intensity, 0.3f);
	World->AdvanceSeconds(0.25);
	EXPECT_TRUE(PC->DynamicForceFeedbacks.Contains(42));
	World->AdvanceSeconds(0.35);
	EXPECT_FALSE(PC->DynamicForceFeedbacks.Contains(42));

	// Stop ends one before its time; Update without a running one starts nothing.
	PC->PlayDynamicForceFeedback(1.f, -1.f, true, true, true, true, EDynamicForceFeedbackAction::Start, Info);
	World->Step(2);
	EXPECT_TRUE(PC->DynamicForceFeedbacks.Contains(42));
	PC->PlayDynamicForceFeedback(0.f, 0.f, true, true, true, true, EDynamicForceFeedbackAction::Stop, Info);
	World->Step(1);
	EXPECT_FALSE(PC->DynamicForceFeedbacks.Contains(42));
	const FLatentActionInfo Other(0, 43, TEXT(""), PC);
	PC->PlayDynamicForceFeedback(1.f, 1.f, true, true, true, true, EDynamicForceFeedbackAction::Update, Other);
	EXPECT_FALSE(PC->DynamicForceFeedbacks.Contains(43));
}
