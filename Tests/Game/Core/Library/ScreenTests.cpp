// The library's screen helpers on a real player view: projection (also behind the view), the
// controller's post-process hook, off-screen markers on the edge rectangle, the viewport test,
// and the resolution classes of the monitor's work area.

#include "Camera/CameraComponent.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Engine/LocalPlayer.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "GenericPlatform/GenericApplication.h"
#include "Templates/UnrealTemplate.h"
#include "TestWorld.h"
#include "WorldQueryTestTypes.h"

#include <gtest/gtest.h>

namespace ScreenTestsPrivate
{
// Puts the headless monitor back whatever a test set.
struct FScopedWorkArea
{
	// The rectangle is set on the application object, not in this struct, so it holds for all code
	// that asks for the work area while the scope lives. The destructor goes back to the default
	// and saves no earlier rectangle: two of these nested would not give the outer one back.
	explicit FScopedWorkArea(const FPlatformRect& WorkArea) { GenericApplication::GetPlatformApplication().SetWorkAreaOverride(WorkArea); }
	~FScopedWorkArea() { GenericApplication::GetPlatformApplication().ResetWorkAreaOverride(); }
};
} // namespace ScreenTestsPrivate

// The player of the game's classes in a 1920 x 1080 viewport, through a controller whose lens
// can move projected positions.
class LibraryScreenTest : public ::testing::Test
{
protected:
	// A failed ASSERT only leaves the function it stands in, but gtest then skips the test body,
	// so the tests can use World and Controller without checking them again.
	void SetUp() override
	{
		FTestWorldOptions Options;
		// This game mode brings the controller with the post-process hook. With default options
		// the world has the engine's own controller, and the cast below would give null.
		Options.GameModeClass = AWorldQueryLensGameMode::StaticClass();
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		World->Step(2);
		Controller = Cast<AWorldQueryLensController>(World->GetPlayerController());
		ASSERT_NE(Controller, nullptr);
		ASSERT_NE(Controller->GetPawn(), nullptr);
		// The view is read once and kept. ViewPoint works from these copies, so a test that turns
		// or moves the player has to read them again before it builds points.
		Controller->GetPlayerViewPoint(ViewLocation, ViewRotation);
		Forward = ViewRotation.Vector();
		// In the engine's axes Y is right and Z is up. Both are taken from the view's rotation, so
		// Side and Rise stay parallel to the screen even with a pitched view.
		Right = FRotationMatrix(ViewRotation).GetScaledAxis(EAxis::Y);
		Up = FRotationMatrix(ViewRotation).GetScaledAxis(EAxis::Z);
	}

	// A point Ahead units in front of the eye (negative: behind), moved Side to the right and Rise up.
	FVector ViewPoint(double Ahead, double Side = 0.0, double Rise = 0.0) const
	{
		// The sides are the player's own also behind the eye: ViewPoint(-1000.0, 300.0) lies 1000
		// units back and 300 towards the player's right hand, not mirrored.
		return ViewLocation + Forward * Ahead + Right * Side + Up * Rise;
	}

	// Owns the world and with it the controller below, which is a plain pointer and good only
	// while the world lives.
	TUniquePtr<FTestWorld> World;
	AWorldQueryLensController* Controller = nullptr;
	FVector ViewLocation;
	FRotator ViewRotation;
	FVector Forward;
	FVector Right;
	FVector Up;
};

// Positions are compared with the engine's where both give one. Behind the view the return value
// is the only sign that the position is a mirrored one.
TEST_F(LibraryScreenTest, ProjectionMatchesThePlayersViewAndMirrorsWhatIsBehind)
{
	FVector2D Screen;
	// A point on the view axis falls on the centre whatever the field of view, so the expected
	// values are simply half of 1920 and half of 1080.
	ASSERT_TRUE(UGlobalFunctionLibrary::ProjectWorldLocationToScreen(Controller, ViewPoint(1000.0), Screen, false));
	EXPECT_NEAR(Screen.X, 960.0, 0.5);
	EXPECT_NEAR(Screen.Y, 540.0, 0.5);

	// In front it agrees with the engine's own projection.
	for (const FVector& Point : {ViewPoint(1000.0, 300.0, 100.0), ViewPoint(500.0, -200.0, -150.0), ViewPoint(2000.0, 5000.0)})
	{
		// The last of the three points lies 5000 to the side at a depth of 2000, about 68 degrees
		// off the axis, so the agreement is not only tried near the centre.
		FVector2D Engine;
		ASSERT_TRUE(Controller->ProjectWorldLocationToScreen(Point, Engine, false));
		ASSERT_TRUE(UGlobalFunctionLibrary::ProjectWorldLocationToScreen(Controller, Point, Screen, false));
		EXPECT_NEAR(Screen.X, Engine.X, 0.5);
		EXPECT_NEAR(Screen.Y, Engine.Y, 0.5);
	}

	// Behind and to the right: a position is given all the same, mirrored to the left.
	FVector2D Front;
	ASSERT_TRUE(UGlobalFunctionLibrary::ProjectWorldLocationToScreen(Controller, ViewPoint(1000.0, 300.0), Front, false));
	// The same side offset at the opposite depth changes the sign of the distance from the centre:
	// 960 - (Front.X - 960) is 1920 - Front.X. A Front.X of 1248 would give 672 here. The point
	// has no rise, so Y stays on 540.
	EXPECT_FALSE(UGlobalFunctionLibrary::ProjectWorldLocationToScreen(Controller, ViewPoint(-1000.0, 300.0), Screen, false));
	EXPECT_NEAR(Screen.X, 1920.0 - Front.X, 0.5);
	EXPECT_NEAR(Screen.Y, 540.0, 0.5);
}

TEST(LibraryScreen, WithoutAPlayerNothingIsProjected)
{
	FTestWorld World(FTestWorldOptions::WithoutPlayer());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	// Starts away from zero, so the check below shows that a failed projection clears its output
	// instead of leaving it.
	FVector2D Screen(5.0, 5.0);
	EXPECT_FALSE(UGlobalFunctionLibrary::ProjectWorldLocationToScreen(World.GetWorld(), FVector(100, 0, 0), Screen, false));
	EXPECT_EQ(Screen, FVector2D::ZeroVector);
	// Starts as true for the same reason: the failed call has to write false itself.
	bool bOnScreen = true;
	EXPECT_FALSE(UGlobalFunctionLibrary::FindScreenEdgeLocationForWorldLocation(World.GetWorld(), FVector(100, 0, 0), 0.8f, Screen, bOnScreen));
	EXPECT_FALSE(bOnScreen);
	// A null context is a valid argument and is answered with false, like a world without a
	// player.
	EXPECT_FALSE(UGlobalFunctionLibrary::ProjectWorldLocationToScreen(nullptr, FVector(100, 0, 0), Screen, false));
}

TEST_F(LibraryScreenTest, ViewportRelativePositionsLeaveOutTheViewsCorner)
{
	// The player has the right half of the screen, as in a split screen.
	ULocalPlayer* LocalPlayer = Controller->GetLocalPlayer();
	ASSERT_NE(LocalPlayer, nullptr);
	// The local player outlives the test world; it gets the whole screen back.
	TGuardValue<FVector2D> OriginGuard(LocalPlayer->Origin, FVector2D(0.5f, 0.0f));
	// Both guards write the old value back when they go out of scope, also when an ASSERT leaves
	// the test early. Without them the later tests would project into half a screen.
	TGuardValue<FVector2D> SizeGuard(LocalPlayer->Size, FVector2D(0.5f, 1.0f));
	// The player's camera keeps its aspect ratio; letterboxing the half screen would move Y too.
	if (UCameraComponent* Camera = Controller->GetPawn()->FindComponentByClass<UCameraComponent>())
	{
		Camera->bConstrainAspectRatio = false;
	}
	// The camera manager takes over the camera's settings when it ticks, so the changed aspect
	// flag counts only after a step.
	World->Step(1);

	FVector2D Absolute;
	FVector2D Relative;
	ASSERT_TRUE(UGlobalFunctionLibrary::ProjectWorldLocationToScreen(Controller, ViewPoint(1000.0), Absolute, false));
	ASSERT_TRUE(UGlobalFunctionLibrary::ProjectWorldLocationToScreen(Controller, ViewPoint(1000.0), Relative, true));
	// The view spans x 960 to 1920, so its centre is at 960 + 480 = 1440 on the whole screen. The
	// relative position takes the view's corner (960, 0) off again: 480 in X, and no change in Y.
	EXPECT_NEAR(Absolute.X, 960.0 + 480.0, 0.5);
	EXPECT_NEAR(Relative.X, 480.0, 0.5);
	EXPECT_NEAR(Relative.Y, Absolute.Y, 1e-6);
	// The hook keeps the flag of its last call, which was the relative projection.
	EXPECT_TRUE(Controller->bLastRelative);
}

// Both projections start from the centre (960, 540), and the hook adds (7, -3), which makes (967,
// 537). They differ in whose answer they return.
TEST_F(LibraryScreenTest, TheControllersHookMayMoveThePositionButNotTheAnswer)
{
	Controller->Offset = FVector2D(7.0, -3.0);
	Controller->bAnswer = false;
	const FVector Point = ViewPoint(1000.0);

	FVector2D Screen;
	// Only the difference is checked, so it does not matter how often the hook ran before.
	const int32 CallsBefore = Controller->Calls;
	EXPECT_TRUE(UGlobalFunctionLibrary::ProjectWorldLocationToScreen(Controller, Point, Screen, false)) << "the hook's answer is not used";
	EXPECT_EQ(Controller->Calls, CallsBefore + 1);
	// Compared exactly: the hook gets the caller's world point itself, not one worked out again
	// from the screen position.
	EXPECT_EQ(Controller->LastWorldLocation, Point);
	EXPECT_FALSE(Controller->bLastRelative);
	EXPECT_NEAR(Screen.X, 967.0, 0.5);
	EXPECT_NEAR(Screen.Y, 537.0, 0.5);

	// The engine's projection goes through the same hook and takes its answer.
	FVector2D Engine;
	EXPECT_FALSE(Controller->ProjectWorldLocationToScreen(Point, Engine, false));
	EXPECT_NEAR(Engine.X, 967.0, 0.5);
	Controller->bAnswer = true;
	EXPECT_TRUE(Controller->ProjectWorldLocationToScreen(Point, Engine, false));
}

// A direction is kept where a plain projection would lose it: a point behind the player is
// mirrored on the screen, yet its marker has to sit on the side the player must turn to.
TEST_F(LibraryScreenTest, OffScreenMarkersSitOnTheEdgeRectangleInTheirDirection)
{
	// EdgePercent 0.8 of 1920 x 1080: x 192..1728, y 108..972.
	constexpr float EdgePercent = 0.8f;
	struct FCase
	{
		const char* Name;
		FVector Point;
		bool bOnScreen;
		// Expected position; a negative coordinate is only checked to lie inside the rectangle.
		FVector2D Expected;
	};
	// The inside point's position depends on the field of view, so it is taken from the projection
	// helper rather than written as numbers.
	FVector2D Ahead;
	ASSERT_TRUE(UGlobalFunctionLibrary::ProjectWorldLocationToScreen(Controller, ViewPoint(1000.0, 150.0, 80.0), Ahead, false));
	// The behind cases show the mirroring undone. ViewPoint(-1000.0, 300.0) projects left of the
	// centre but is expected at x 1728, and the point straight behind and below projects above the
	// centre but is expected at y 972. A point with no rise stays on y 540, one with no side
	// offset on x 960.
	const FCase Cases[] = {
		{"inside the rectangle: its own position", ViewPoint(1000.0, 150.0, 80.0), true, Ahead},
		{"behind and to the right: the right edge", ViewPoint(-1000.0, 300.0), false, FVector2D(1728.0, 540.0)},
		{"behind and to the left: the left edge", ViewPoint(-1000.0, -300.0), false, FVector2D(192.0, 540.0)},
		{"in front, off to the left: the left edge", ViewPoint(1000.0, -5000.0), false, FVector2D(192.0, 540.0)},
		{"in front, far above: the top edge", ViewPoint(1000.0, 0.0, 5000.0), false, FVector2D(960.0, 108.0)},
		{"in front, far below: the bottom edge", ViewPoint(1000.0, 0.0, -5000.0), false, FVector2D(960.0, 972.0)},
		{"straight behind, below: the bottom edge", ViewPoint(-1000.0, 0.0, -300.0), false, FVector2D(960.0, 972.0)},
		{"off to the upper right: on the border", ViewPoint(1000.0, 5000.0, 5000.0), false, FVector2D(-1.0, -1.0)},
	};
	for (const FCase& Case : Cases)
	{
		FVector2D Marker(-5.0, -5.0);
		// Starts as the opposite of what is expected, so a call that never writes the flag fails
		// in each case.
		bool bOnScreen = !Case.bOnScreen;
		ASSERT_TRUE(UGlobalFunctionLibrary::FindScreenEdgeLocationForWorldLocation(Controller, Case.Point, EdgePercent, Marker, bOnScreen)) << Case.Name;
		EXPECT_EQ(bOnScreen, Case.bOnScreen) << Case.Name;
		EXPECT_GE(Marker.X, 192.0 - 0.01) << Case.Name;
		EXPECT_LE(Marker.X, 1728.0 + 0.01) << Case.Name;
		EXPECT_GE(Marker.Y, 108.0 - 0.01) << Case.Name;
		EXPECT_LE(Marker.Y, 972.0 + 0.01) << Case.Name;
		// The negative coordinates of the last case stand for "no exact position"; any real marker
		// has x of at least 192.
		if (Case.Expected.X >= 0.0)
		{
			EXPECT_NEAR(Marker.X, Case.Expected.X, 0.5) << Case.Name;
			EXPECT_NEAR(Marker.Y, Case.Expected.Y, 0.5) << Case.Name;
		}
		else
		{
			// The diagonal case may end on the right or on the top border. The two checks after it
			// pin the quadrant: right of 960 and above 540, as screen Y grows downwards.
			const bool bOnBorder = FMath::IsNearlyEqual(Marker.X, 1728.0, 0.5) || FMath::IsNearlyEqual(Marker.Y, 108.0, 0.5);
			EXPECT_TRUE(bOnBorder) << Case.Name << ": " << Marker.X << ", " << Marker.Y;
			EXPECT_GT(Marker.X, 960.0) << Case.Name;
			EXPECT_LT(Marker.Y, 540.0) << Case.Name;
		}
	}

	// Without a pawn there is no marker, and the output is left alone.
	Controller->UnPossess();
	// A position that no marker inside the rectangle can have. The controller still exists here
	// and only its pawn is gone, so finding a controller is not enough for a marker.
	FVector2D Marker(-5.0, -5.0);
	bool bOnScreen = true;
	EXPECT_FALSE(UGlobalFunctionLibrary::FindScreenEdgeLocationForWorldLocation(Controller, ViewPoint(1000.0), EdgePercent, Marker, bOnScreen));
	EXPECT_EQ(Marker, FVector2D(-5.0, -5.0));
	EXPECT_FALSE(bOnScreen);
}

TEST_F(LibraryScreenTest, AnActorIsInTheViewportWhenItsRootProjectsInsideIt)
{
	AWorldQueryBox* Box = World->Spawn<AWorldQueryBox>(AWorldQueryBox::StaticClass(), FTransform(ViewPoint(1000.0)));
	ASSERT_NE(Box, nullptr);
	// Without collision the box can neither block nor overlap the pawn while it is moved around
	// the player, so only its place counts.
	Box->Box->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	struct FCase
	{
		const char* Name;
		FVector Location;
		bool bExpected;
	};
	// At a depth of 1000 a side offset of 500 is about 27 degrees off the axis and still inside,
	// 3000 about 72 degrees and outside. The last row projects close to the centre, well inside
	// the screen, so the position alone would pass it; the failed projection has to count.
	const FCase Cases[] = {
		{"ahead", ViewPoint(1000.0), true},
		{"ahead, right of the centre", ViewPoint(1000.0, 500.0), true},
		{"ahead, past the right edge", ViewPoint(1000.0, 3000.0), false},
		{"ahead, past the top edge", ViewPoint(1000.0, 0.0, 3000.0), false},
		{"behind", ViewPoint(-1000.0), false},
		{"behind, where the mirror would show it", ViewPoint(-1000.0, 100.0), false},
	};
	for (const FCase& Case : Cases)
	{
		Box->SetActorLocation(Case.Location);
		// With a null first argument the player is still found, which leaves the actor as the way
		// to the world.
		EXPECT_EQ(UGlobalFunctionLibrary::IsActorInPlayersViewport(nullptr, Box), Case.bExpected) << Case.Name;
	}
	// A missing actor is answered with false even when a controller is given.
	EXPECT_FALSE(UGlobalFunctionLibrary::IsActorInPlayersViewport(Controller, nullptr));
}

// The engine's projection proves first that the box is in view, so the library's false can only
// come from the class of the controller.
TEST(LibraryScreen, OnlyTheGamesPlayerControllerSeesActorsInItsViewport)
{
	// The engine's own player controller and pawn.
	FTestWorld World;
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	World.Step(2);
	APlayerController* Controller = World.GetPlayerController();
	ASSERT_NE(Controller, nullptr);
	FVector Location;
	FRotator Rotation;
	Controller->GetPlayerViewPoint(Location, Rotation);
	AWorldQueryBox* Box = World.Spawn<AWorldQueryBox>(AWorldQueryBox::StaticClass(), FTransform(Location + Rotation.Vector() * 1000.0));
	ASSERT_NE(Box, nullptr);
	FVector2D Screen;
	ASSERT_TRUE(Controller->ProjectWorldLocationToScreen(Box->GetActorLocation(), Screen, false)) << "in view";
	EXPECT_FALSE(UGlobalFunctionLibrary::IsActorInPlayersViewport(nullptr, Box));
}

TEST(LibraryScreen, ResolutionClasses)
{
	using namespace ScreenTestsPrivate;
	struct FCase
	{
		double Width;
		double Height;
		ECommonScreenResolutionType Expected;
	};
	// Width and height have to fall into the same class. 1280 x 1080 is too narrow for full HD but
	// no longer below it in height, 2560 x 1600 passes 1440 in height only, and 5120 x 2160 passes
	// 3840 in width only: all three are undefined. 2560 x 1440 and 3840 x 2160 still belong to the
	// class they close. An empty size counts as less than full HD.
	const FCase Cases[] = {
		{1280, 720, ECommonScreenResolutionType::HD},
		{1280, 1024, ECommonScreenResolutionType::FullHDLess},
		{1280, 1080, ECommonScreenResolutionType::NotDefined},
		{1366, 768, ECommonScreenResolutionType::FullHDLess},
		{1919, 1079, ECommonScreenResolutionType::FullHDLess},
		{1920, 1079, ECommonScreenResolutionType::NotDefined},
		{1920, 1080, ECommonScreenResolutionType::FullHD},
		{1920, 1040, ECommonScreenResolutionType::NotDefined},
		{1920, 1200, ECommonScreenResolutionType::NotDefined},
		{1600, 1200, ECommonScreenResolutionType::NotDefined},
		{2560, 1440, ECommonScreenResolutionType::FullHDPlus},
		{2560, 1600, ECommonScreenResolutionType::NotDefined},
		{2048, 1152, ECommonScreenResolutionType::FullHDPlus},
		{3840, 2160, ECommonScreenResolutionType::UHDPlus},
		{3000, 1600, ECommonScreenResolutionType::UHDPlus},
		{5120, 2880, ECommonScreenResolutionType::UHD4KPlus},
		{5120, 2160, ECommonScreenResolutionType::NotDefined},
		{0, 0, ECommonScreenResolutionType::FullHDLess},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(UGlobalFunctionLibrary::GetCommonScreenResolutionTypeBasedOnResolution(FVector2D(Case.Width, Case.Height)), Case.Expected) << Case.Width << " x " << Case.Height;
		// Lives for one round of the loop, so each case's rectangle is gone before the next one is
		// set and before the default monitor is checked below. The sizes are whole numbers, so the
		// casts lose nothing.
		FScopedWorkArea WorkArea(FPlatformRect(0, 0, int32(Case.Width), int32(Case.Height)));
		EXPECT_EQ(UGlobalFunctionLibrary::GetCommonScreenResolutionType(), Case.Expected) << "work area " << Case.Width << " x " << Case.Height;
	}

	// The headless monitor is full HD; a 40-pixel task bar makes its work area undefined.
	EXPECT_EQ(UGlobalFunctionLibrary::GetCommonScreenResolutionType(), ECommonScreenResolutionType::FullHD);
	// The width still matches full HD, but 1080 - 40 = 1040 does not, and it is not a smaller
	// class either because the width is not below 1920.
	FScopedWorkArea TaskBar(FPlatformRect(0, 0, 1920, 1040));
	EXPECT_EQ(UGlobalFunctionLibrary::GetCommonScreenResolutionType(), ECommonScreenResolutionType::NotDefined);
}
