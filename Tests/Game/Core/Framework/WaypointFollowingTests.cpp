// Walking behind a leader along waypoints on a real navigation mesh: what the start switches
// over, the walk speed by distance to the leader, the end sequence that turns the view back onto
// the body, the look-speed switch, moves issued again when the path is unusable, the looks at
// points of interest and at the leader, waiting and resuming, and the field of view.

#include "PlayerFollowingTestSupport.h"

#include "Camera/CameraComponent.h"
#include "Characters/Components/Locomotion/BaseMovementComponent.h"
#include "Core/Settings/MyGameUserSettings.h"
#include "Player/FPPLookAtComponent.h"
#include "Weapons/AimingComponent.h"
#include "Weapons/FPPWeaponComponent.h"

namespace WaypointFollowingTestsPrivate
{
double YawGap(const AFPPCharacter& Player)
{
	return FMath::Abs(FRotator::NormalizeAxis(Player.RotatingComponent->GetComponentRotation().Yaw - Player.GetActorRotation().Yaw));
}
}

using namespace WaypointFollowingTestsPrivate;

// The start hands the body's turning to the movement, fixes the view pivot in the world, blocks
// the camera around the current view, lowers the look scales, takes the leader's pace and turn
// rates, and hides the weapon.
TEST_F(FPlayerFollowingTest, StartSwitchesThePlayerToFollowing)
{
	AFollowingTestLeader* Leader = AddLeader(FVector(1000.0, 0.0, 0.0), 0.0, 350.0f);
	ASSERT_NE(Leader, nullptr);
	UBaseMovementComponent* LeaderMovement = Cast<UBaseMovementComponent>(Leader->GetCharacterMovement());
	ASSERT_NE(LeaderMovement, nullptr);
	LeaderMovement->RotationRateConfig.MinYawRotationRate = 7.0f;
	LeaderMovement->RotationRateConfig.YawRotationRateWalk = 77.0f;
	LeaderMovement->RotationRateConfig.YawRotationRateRun = 177.0f;
	LeaderMovement->RotationRateConfig.YawRotationRateSprint = 277.0f;
	LeaderMovement->RotationRateConfig.YawRotationRateAcceleration = 33.0f;
	LeaderMovement->RotationRateConfig.YawRotationRateWalkArray.SetNum(2);
	LeaderMovement->RotationRateConfig.YawRotationRateRunArray.SetNum(1);
	LeaderMovement->RotationRateConfig.YawRotationRateSprintArray.SetNum(3);
	AAIWaypoint* Waypoint = AddWaypoint(FVector(600.0, 0.0, 0.0), AddWaypoint(FVector(2000.0, 0.0, 0.0)));
	const float YawScale = Controller->InputYawScale;
	const float PitchScale = Controller->InputPitchScale;
	Controller->SetControlRotation(FRotator(-5.0, 20.0, 0.0));

	FFollowArgs Args;
	Args.MouseSensitivity = 0.4f;
	Args.YawLimit = 45.0f;
	Args.PitchLimit = 25.0f;
	Follow(Leader, Waypoint, Args);

	const FWaypointsFollowData& Data = Controller->GetWaypointsFollowData();
	EXPECT_TRUE(Data.bIsFollowing);
	EXPECT_EQ(Data.CurrentWaypoint.Get(), Waypoint);
	EXPECT_EQ(Data.LastWaypoint.Get(), Waypoint);
	EXPECT_FLOAT_EQ(Player->Camera->FieldOfView, 75.0f);
	EXPECT_FLOAT_EQ(Controller->InputYawScale, YawScale * 0.4f);
	EXPECT_FLOAT_EQ(Controller->InputPitchScale, PitchScale * 0.4f);
	EXPECT_TRUE(Controller->IsCameraBlocked());
	EXPECT_FLOAT_EQ(Controller->GetBlockYawLimit(), 45.0f);
	EXPECT_FLOAT_EQ(Controller->GetBlockPitchLimit(), 25.0f);
	EXPECT_TRUE(Controller->GetBlockRotation().Equals(FRotator(-5.0, 20.0, 0.0), 1e-4));
	EXPECT_TRUE(Controller->GetLookOffset().IsZero());
	EXPECT_FALSE(Player->bUseControllerRotationYaw);
	EXPECT_TRUE(Player->RotatingComponent->IsUsingAbsoluteRotation());
	EXPECT_TRUE(Movement()->bOrientRotationToMovement);
	EXPECT_TRUE(Player->IsFollowingWaypoints());
	EXPECT_FLOAT_EQ(Movement()->MaxWalkSpeed, 350.0f);
	EXPECT_FLOAT_EQ(Movement()->MaxSpeedRunning, 350.0f);
	EXPECT_EQ(Player->WeaponComponent->GetWeaponHiddenRequestCount(), 1);
	EXPECT_TRUE(Controller->IsMoveInputIgnored());
	const FRotationRateConfig& Rates = Movement()->RotationRateConfig;
	EXPECT_FLOAT_EQ(Rates.MinYawRotationRate, 7.0f);
	EXPECT_FLOAT_EQ(Rates.YawRotationRateWalk, 77.0f);
	EXPECT_FLOAT_EQ(Rates.YawRotationRateRun, 177.0f);
	EXPECT_FLOAT_EQ(Rates.YawRotationRateSprint, 277.0f);
	EXPECT_FLOAT_EQ(Rates.YawRotationRateAcceleration, 33.0f);
	EXPECT_EQ(Rates.YawRotationRateWalkArray.Num(), 2);
	EXPECT_EQ(Rates.YawRotationRateRunArray.Num(), 1);
	EXPECT_EQ(Rates.YawRotationRateSprintArray.Num(), 3);

	// Starting again while blocked keeps the first block; the change factor is kept within 0..1.
	Controller->SetControlRotation(FRotator(0.0, 80.0, 0.0));
	const std::pair<float, float> Factors[] = {{-0.5f, 0.0f}, {1.7f, 1.0f}, {0.3f, 0.3f}};
	for (const auto& [Given, Kept] : Factors)
	{
		Args.SensivityChangefactor = Given;
		Follow(Leader, Waypoint, Args);
		EXPECT_FLOAT_EQ(Data.SensivityChangefactor, Kept) << Given;
	}
	EXPECT_TRUE(Controller->GetBlockRotation().Equals(FRotator(-5.0, 20.0, 0.0), 1e-4));
}

// The walk speed by the distance D to the leader (walking at 400): nothing inside Min - 30, the
// leader's speed from Max on, a straight ramp between; with no room for the ramp (Max not above
// Min - 30) nothing inside Min - 30 and the leader's speed from there on.
TEST_F(FPlayerFollowingTest, WalkSpeedFollowsTheDistanceToTheLeader)
{
	AFollowingTestLeader* Leader = AddLeader(FVector(1000.0, 0.0, 0.0), 0.0, 400.0f);
	ASSERT_NE(Leader, nullptr);
	// Far behind the player, and the route goes on, so no update ends the following.
	AAIWaypoint* Waypoint = AddWaypoint(FVector(-2500.0, 0.0, 0.0), AddWaypoint(FVector(-2800.0, 0.0, 0.0)));
	struct FCase
	{
		const char* Name;
		float Min;
		float Max;
		double D;
		float Expected;
	};
	const FCase Cases[] = {
		{"inside Min - 30", 150.0f, 300.0f, 100.0, 0.0f},
		{"at Min - 30", 150.0f, 300.0f, 120.0, 0.0f},
		{"on the ramp", 150.0f, 300.0f, 210.0, 200.0f},
		{"near the top of the ramp", 150.0f, 300.0f, 291.0, 380.0f},
		{"at Max", 150.0f, 300.0f, 300.0, 400.0f},
		{"beyond Max", 150.0f, 300.0f, 800.0, 400.0f},
		{"no ramp, at Max = Min - 30", 300.0f, 270.0f, 270.0, 400.0f},
		{"no ramp, just inside", 300.0f, 270.0f, 269.0, 0.0f},
		{"Max below Min - 30, between them", 300.0f, 200.0f, 250.0, 0.0f},
		{"Max below Min - 30, beyond both", 300.0f, 200.0f, 280.0, 400.0f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FFollowArgs Args;
		Args.MinDistanceFromNPC = Case.Min;
		Args.MaxDistanceFromNPC = Case.Max;
		Follow(Leader, Waypoint, Args);
		Place(Leader, FVector(Player->GetActorLocation().X + Case.D, Player->GetActorLocation().Y, 0.0));
		ASSERT_NEAR(FVector::Dist(Leader->GetActorLocation(), Player->GetActorLocation()), Case.D, 1e-6);
		Controller->UpdateFollowing(Frame());
		EXPECT_NEAR(Movement()->MaxWalkSpeed, Case.Expected, 1e-3);
		EXPECT_TRUE(Controller->GetWaypointsFollowData().bIsFollowing);
	}
}

// The end turns the view pivot towards the body a little every frame; only once they are within a
// degree is everything handed back and the end announced, once. The end comes from a stop request
// or from the last waypoint with the leader near.
TEST_F(FPlayerFollowingTest, EndTurnsTheViewBackFrameByFrameThenHandsEverythingBack)
{
	Controller->SetControlRotation(FRotator(0.0, 90.0, 0.0));
	World.Step(2);
	ASSERT_NEAR(Player->GetActorRotation().Yaw, 90.0, 1e-3);
	const float WalkSpeed = Movement()->MaxWalkSpeed;
	const float RunningSpeed = Movement()->MaxSpeedRunning;
	const float YawScale = Controller->InputYawScale;
	const float PitchScale = Controller->InputPitchScale;
	AFollowingTestLeader* Leader = AddLeader(FVector(0.0, 100.0, 0.0), 90.0, 250.0f);
	ASSERT_NE(Leader, nullptr);
	AAIWaypoint* Last = AddWaypoint(FVector(0.0, 120.0, 0.0));
	AAIWaypoint* GoesOn = AddWaypoint(FVector(0.0, 2000.0, 0.0), AddWaypoint(FVector(0.0, 2500.0, 0.0)));

	struct FCase
	{
		const char* Name;
		AAIWaypoint* Waypoint;
		bool bStopRequest;
	};
	const FCase Cases[] = {{"last waypoint, leader near", Last, false}, {"stop requested", GoesOn, true}};
	int32 Finished = 0;
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Place(Leader, FVector(0.0, Case.bStopRequest ? 1500.0 : 100.0, 0.0), 90.0);
		Follow(Leader, Case.Waypoint);
		// The view pivot looks along +X, the body along +Y.
		Player->RotatingComponent->SetRelativeRotation(FRotator::ZeroRotator);
		Controller->SetControlRotation(FRotator(10.0, -30.0, 0.0));
		if (Case.bStopRequest)
		{
			Controller->StopFollowActorWaypoints(false);
		}
		ASSERT_NEAR(YawGap(*Player), 90.0, 1e-3);

		const FWaypointsFollowData& Data = Controller->GetWaypointsFollowData();
		double LastGap = YawGap(*Player);
		int32 Frames = 0;
		while (Listener->FinishedCount == Finished && Frames < 200)
		{
			World.Step();
			++Frames;
			const double Gap = YawGap(*Player);
			if (Listener->FinishedCount == Finished)
			{
				// Still ending: the pivot closes in and nothing is handed back yet.
				EXPECT_LT(Gap, LastGap) << "frame " << Frames;
				EXPECT_GT(Gap, 1.0) << "frame " << Frames;
				EXPECT_TRUE(Data.bIsFollowing);
				EXPECT_TRUE(Controller->IsCameraBlocked());
				EXPECT_FALSE(Player->LookAt->IsLookAtActive());
			}
			LastGap = Gap;
		}
		++Finished;
		ASSERT_EQ(Listener->FinishedCount, Finished);
		// 90 degrees closing by 4/60 of the gap a frame pass 1 degree in frame 66.
		EXPECT_NEAR(Frames, 66, 1);
		// The pivot lets go of the world with the rotation it reached, within a degree of the body.
		EXPECT_NEAR(Player->RotatingComponent->GetRelativeRotation().Yaw, 90.0, 1.0);

		EXPECT_FALSE(Data.bIsFollowing);
		EXPECT_FALSE(Data.bLookingAtNPC);
		EXPECT_FLOAT_EQ(Movement()->MaxWalkSpeed, WalkSpeed);
		EXPECT_FLOAT_EQ(Movement()->MaxSpeedRunning, RunningSpeed);
		EXPECT_FLOAT_EQ(Controller->InputYawScale, YawScale);
		EXPECT_FLOAT_EQ(Controller->InputPitchScale, PitchScale);
		EXPECT_FALSE(Controller->IsCameraBlocked());
		EXPECT_TRUE(Player->bUseControllerRotationYaw);
		EXPECT_FALSE(Movement()->bOrientRotationToMovement);
		EXPECT_FALSE(Player->IsFollowingWaypoints());
		EXPECT_FALSE(Player->RotatingComponent->IsUsingAbsoluteRotation());
		EXPECT_FALSE(Controller->IsMoveInputIgnored());
		EXPECT_FALSE(Player->LookAt->IsLookAtActive());
		EXPECT_EQ(Player->WeaponComponent->GetWeaponHiddenRequestCount(), 0);
		// The view is handed back along the body.
		EXPECT_TRUE(Controller->GetControlRotation().Equals(FRotator(0.0, 90.0, 0.0), 1e-3)) << *Controller->GetControlRotation().ToString();

		World.Step(5);
		EXPECT_EQ(Listener->FinishedCount, Finished);
	}
}

// The look speed is raised a hundredfold when the leader's yaw is more than 10 above the
// player's, and lowered back once it is less than 5 above; the yaws are compared raw, so a turn
// through +-180 flips it although both face nearly the same way.
TEST_F(FPlayerFollowingTest, LookSpeedSwitchComparesRawYaw)
{
	AFollowingTestLeader* Leader = AddLeader(FVector(1000.0, 0.0, 0.0));
	ASSERT_NE(Leader, nullptr);
	AAIWaypoint* Waypoint = AddWaypoint(FVector(2000.0, 0.0, 0.0), AddWaypoint(FVector(2500.0, 0.0, 0.0)));
	Follow(Leader, Waypoint);
	struct FCase
	{
		double LeaderYaw;
		double PlayerYaw;
		bool bBoosted;
		float LookSpeed;
	};
	const FCase Cases[] = {
		{0.0, 0.0, false, 3.0f},
		{20.0, 0.0, true, 300.0f},
		{8.0, 0.0, true, 300.0f},
		{4.0, 0.0, false, 3.0f},
		{8.0, 0.0, false, 3.0f},
		{170.0, -175.0, true, 300.0f},
		{-175.0, 170.0, false, 3.0f},
		{-170.0, 175.0, false, 3.0f},
	};
	const FWaypointsFollowData& Data = Controller->GetWaypointsFollowData();
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << Case.LeaderYaw << " against " << Case.PlayerYaw);
		Leader->SetActorRotation(FRotator(0.0, Case.LeaderYaw, 0.0));
		Player->SetActorRotation(FRotator(0.0, Case.PlayerYaw, 0.0));
		Controller->UpdateFollowing(Frame());
		EXPECT_EQ(Data.bLookSpeedBoosted, Case.bBoosted);
		EXPECT_NEAR(Data.LookSpeed, Case.LookSpeed, 1e-4);
	}
}

// A move is issued every frame; when its path cannot be walked it is issued again at once,
// except while waiting.
TEST_F(FPlayerFollowingTest, MovesAreIssuedAgainWhenThePathIsUnusable)
{
	UFollowingTestPathFollowing* PathFollowing = NewObject<UFollowingTestPathFollowing>(Controller);
	PathFollowing->RegisterComponent();
	ASSERT_EQ(Controller->FindComponentByClass<UPathFollowingComponent>(), PathFollowing);
	AFollowingTestLeader* Leader = AddLeader(FVector(-1500.0, 0.0, 0.0));
	ASSERT_NE(Leader, nullptr);
	AAIWaypoint* OnMesh = AddWaypoint(FVector(1500.0, 0.0, 0.0), AddWaypoint(FVector(2000.0, 0.0, 0.0)));
	// Beyond the floor's edge: no path leads there.
	AAIWaypoint* OffMesh = AddWaypoint(FVector(6000.0, 0.0, 0.0), AddWaypoint(FVector(7000.0, 0.0, 0.0)));

	struct FCase
	{
		const char* Name;
		AAIWaypoint* Waypoint;
		bool bWait;
		int32 MovesPerFrame;
	};
	const FCase Cases[] = {
		{"walkable path", OnMesh, false, 1},
		{"no path", OffMesh, false, 2},
		{"no path while waiting", OffMesh, true, 1},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Follow(Leader, Case.Waypoint);
		if (Case.bWait)
		{
			Controller->StopFollowActorWaypoints(true);
		}
		const double StartX = Player->GetActorLocation().X;
		const int32 Before = PathFollowing->MovesIssued;
		World.Step(10);
		EXPECT_EQ(PathFollowing->MovesIssued - Before, 10 * Case.MovesPerFrame);
		if (Case.Waypoint == OnMesh)
		{
			EXPECT_TRUE(PathFollowing->HasValidPath());
			EXPECT_GT(Player->GetActorLocation().X, StartX + 5.0);
		}
		else
		{
			EXPECT_FALSE(PathFollowing->HasValidPath());
		}
	}
}

// The last waypoint's points of interest are looked at with its values; once that look is over the
// view follows the leader's socket for good. Without points of interest it follows the socket at
// once.
TEST_F(FPlayerFollowingTest, LooksAtPointsOfInterestThenAtTheLeadersSocket)
{
	AFollowingTestLeader* Leader = AddLeader(FVector(1500.0, 0.0, 0.0));
	ASSERT_NE(Leader, nullptr);
	AFollowingTestSeat* Interest = World.Spawn<AFollowingTestSeat>(AFollowingTestSeat::StaticClass(), FTransform(FVector(600.0, 400.0, 150.0)));
	ASSERT_NE(Interest, nullptr);
	AAIWaypoint* Waypoint = AddWaypoint(FVector(900.0, 0.0, 0.0), AddWaypoint(FVector(2000.0, 0.0, 0.0)));
	Waypoint->PointsOfInterest.Add(Interest);
	Waypoint->PointsOfInterestRotationSpeed = 7.0f;
	Waypoint->PointsOfInterestLookingTime = 0.25f;
	Waypoint->PointsOfInterestZoom = 55.0f;
	UFPPLookAtComponent* LookAt = Player->LookAt;
	const FWaypointsFollowData& Data = Controller->GetWaypointsFollowData();

	FFollowArgs Args;
	Args.Bone = TEXT("spine_03");
	Args.Zoom = 65.0f;
	const auto ExpectSocketLook = [&]
	{
		EXPECT_TRUE(LookAt->IsLookAtActive());
		EXPECT_EQ(LookAt->GetLookAtTarget(), Leader);
		EXPECT_EQ(LookAt->GetLookAtSocket(), FName(TEXT("spine_03")));
		EXPECT_FLOAT_EQ(LookAt->GetRotationSpeed(), Data.LookSpeed);
		EXPECT_FLOAT_EQ(LookAt->GetLookingTime(), -1.0f);
		EXPECT_FLOAT_EQ(LookAt->GetZoom(), 65.0f);
		EXPECT_TRUE(LookAt->GetKeepLookAt());
		EXPECT_TRUE(Data.bLookingAtNPC);
	};

	Args.LookAtPointsOfInterest = false;
	Follow(Leader, Waypoint, Args);
	World.Step();
	ExpectSocketLook();

	Args.LookAtPointsOfInterest = true;
	Follow(Leader, Waypoint, Args);
	World.Step();
	EXPECT_TRUE(LookAt->IsLookAtActive());
	EXPECT_EQ(LookAt->GetLookAtTarget(), Interest);
	EXPECT_EQ(LookAt->GetLookAtSocket(), NAME_None);
	EXPECT_FLOAT_EQ(LookAt->GetRotationSpeed(), 7.0f);
	EXPECT_FLOAT_EQ(LookAt->GetLookingTime(), 0.25f);
	EXPECT_FLOAT_EQ(LookAt->GetZoom(), 55.0f);
	EXPECT_FALSE(Data.bLookingAtNPC);

	int32 Frames = 1;
	for (; Frames < 60 && LookAt->GetLookAtTarget() == Interest; ++Frames)
	{
		World.Step();
	}
	// The point is held for its looking time (15 frames), then the leader is followed.
	EXPECT_GE(Frames, 15);
	EXPECT_LE(Frames, 18);
	ExpectSocketLook();
	World.Step(20);
	ExpectSocketLook();
}

// Waiting gives back the pace and the field of view but keeps the following (and the lowered
// look scales) for the resume, which neither lowers the scales again nor saves them anew.
TEST_F(FPlayerFollowingTest, WaitingKeepsTheFollowingForTheResume)
{
	UMyGameUserSettings* Settings = UMyGameUserSettings::GetMyGameUserSettings();
	ASSERT_NE(Settings, nullptr);
	const float UserFov = Settings->GetFOV();
	AFollowingTestLeader* Leader = AddLeader(FVector(2000.0, 0.0, 0.0), 0.0, 350.0f);
	ASSERT_NE(Leader, nullptr);
	AAIWaypoint* Later = AddWaypoint(FVector(2600.0, 0.0, 0.0), AddWaypoint(FVector(2900.0, 0.0, 0.0)));
	AAIWaypoint* First = AddWaypoint(FVector(1500.0, 0.0, 0.0), Later);
	const float WalkSpeed = Movement()->MaxWalkSpeed;
	const float RunningSpeed = Movement()->MaxSpeedRunning;
	const float YawScale = Controller->InputYawScale;
	const float PitchScale = Controller->InputPitchScale;
	Player->AimingComponent->OldFovValue = 50.0f;

	FFollowArgs Args;
	Args.SwingingEnabled = true;
	Args.MouseSensitivity = 0.5f;
	Follow(Leader, First, Args);
	World.Step(5);
	EXPECT_FLOAT_EQ(Movement()->MaxWalkSpeed, 350.0f);

	Controller->StopFollowActorWaypoints(true);
	const FWaypointsFollowData& Data = Controller->GetWaypointsFollowData();
	EXPECT_TRUE(Controller->IsWaitingForNextWaypoint());
	EXPECT_TRUE(Data.bIsFollowing);
	EXPECT_FALSE(Data.SwingingEnabled);
	EXPECT_FLOAT_EQ(Player->Camera->FieldOfView, UserFov);
	EXPECT_FLOAT_EQ(Player->AimingComponent->OldFovValue, UserFov);
	EXPECT_FLOAT_EQ(Movement()->MaxWalkSpeed, WalkSpeed);
	EXPECT_FLOAT_EQ(Movement()->MaxSpeedRunning, RunningSpeed);
	World.Step(10);
	// The distance no longer sets the pace while waiting.
	EXPECT_FLOAT_EQ(Movement()->MaxWalkSpeed, WalkSpeed);
	EXPECT_FLOAT_EQ(Controller->InputYawScale, YawScale * 0.5f);
	EXPECT_TRUE(Controller->IsCameraBlocked());

	Follow(Leader, Later, Args);
	EXPECT_FALSE(Controller->IsWaitingForNextWaypoint());
	EXPECT_EQ(Data.CurrentWaypoint.Get(), Later);
	EXPECT_FLOAT_EQ(Controller->InputYawScale, YawScale * 0.5f);
	EXPECT_FLOAT_EQ(Controller->InputPitchScale, PitchScale * 0.5f);
	World.Step();
	EXPECT_FLOAT_EQ(Movement()->MaxWalkSpeed, 350.0f);

	Controller->StopFollowActorWaypoints(false);
	for (int32 Frame = 0; Frame < 200 && Listener->FinishedCount == 0; ++Frame)
	{
		World.Step();
	}
	ASSERT_EQ(Listener->FinishedCount, 1);
	EXPECT_FLOAT_EQ(Controller->InputYawScale, YawScale);
	EXPECT_FLOAT_EQ(Controller->InputPitchScale, PitchScale);
	EXPECT_FLOAT_EQ(Movement()->MaxWalkSpeed, WalkSpeed);
	EXPECT_FLOAT_EQ(Movement()->MaxSpeedRunning, RunningSpeed);
	// Each start asks for the weapon to be hidden; the end withdraws one request.
	EXPECT_EQ(Player->WeaponComponent->GetWeaponHiddenRequestCount(), 1);
}

// A field of view of 0 means the user's own.
TEST_F(FPlayerFollowingTest, FieldOfViewZeroUsesTheUsersFieldOfView)
{
	UMyGameUserSettings* Settings = UMyGameUserSettings::GetMyGameUserSettings();
	ASSERT_NE(Settings, nullptr);
	const float UserFov = Settings->GetFOV();
	AFollowingTestLeader* Leader = AddLeader(FVector(1000.0, 0.0, 0.0));
	ASSERT_NE(Leader, nullptr);
	AAIWaypoint* Waypoint = AddWaypoint(FVector(2000.0, 0.0, 0.0), AddWaypoint(FVector(2500.0, 0.0, 0.0)));
	const std::pair<float, float> Cases[] = {{60.0f, 60.0f}, {0.0f, UserFov}, {105.0f, 105.0f}};
	for (const auto& [Given, Used] : Cases)
	{
		SCOPED_TRACE(Given);
		Player->Camera->SetFieldOfView(33.0f);
		FFollowArgs Args;
		Args.FOV = Given;
		Follow(Leader, Waypoint, Args);
		EXPECT_FLOAT_EQ(Controller->GetWaypointsFollowData().FOV, Used);
		EXPECT_FLOAT_EQ(Player->Camera->FieldOfView, Used);
	}
}

// The last waypoint alone does not end the following: the player walks to it and stays, and only
// once the leader is also within MinDistanceFromNPC does the end come.
TEST_F(FPlayerFollowingTest, LastWaypointEndsOnlyNearTheLeader)
{
	AFollowingTestLeader* Leader = AddLeader(FVector(1800.0, 0.0, 0.0), 0.0, 400.0f);
	ASSERT_NE(Leader, nullptr);
	AAIWaypoint* Waypoint = AddWaypoint(FVector(600.0, 0.0, 0.0));
	FFollowArgs Args;
	Args.MinDistanceFromNPC = 200.0f;
	Args.MaxDistanceFromNPC = 400.0f;
	Follow(Leader, Waypoint, Args);
	const FWaypointsFollowData& Data = Controller->GetWaypointsFollowData();

	int32 Frames = 0;
	for (; Frames < 600 && FVector::Dist2D(Player->GetActorLocation(), Waypoint->GetActorLocation()) > 60.0; ++Frames)
	{
		World.Step();
	}
	ASSERT_LT(Frames, 600) << "never reached the waypoint: " << *Player->GetActorLocation().ToString();
	// At the leader's pace (400 a second), not the player's own.
	EXPECT_GT(Frames, 70);
	World.Step(60);
	EXPECT_LT(FVector::Dist2D(Player->GetActorLocation(), Waypoint->GetActorLocation()), 60.0);
	EXPECT_TRUE(Data.bIsFollowing);
	EXPECT_EQ(Data.LastWaypoint.Get(), Waypoint);
	EXPECT_EQ(Listener->FinishedCount, 0);

	Place(Leader, FVector(Player->GetActorLocation().X + 150.0, 0.0, 0.0));
	for (Frames = 0; Frames < 200 && Listener->FinishedCount == 0; ++Frames)
	{
		World.Step();
	}
	EXPECT_EQ(Listener->FinishedCount, 1);
	EXPECT_FALSE(Data.bIsFollowing);
}

// With sway the view pivot swings about the look offset, the yaw by the full angle at the swing's
// speed and the pitch by half the angle at twice that; without it the pivot keeps the look offset.
TEST_F(FPlayerFollowingTest, SwayMovesTheViewPivotAboutTheLookOffset)
{
	AFollowingTestLeader* Leader = AddLeader(FVector(1500.0, 0.0, 0.0));
	ASSERT_NE(Leader, nullptr);
	AAIWaypoint* Waypoint = AddWaypoint(FVector(2000.0, 0.0, 0.0), AddWaypoint(FVector(2500.0, 0.0, 0.0)));
	FFollowArgs Args;
	Args.SwingingEnabled = false;
	Follow(Leader, Waypoint, Args);
	World.Step(10);
	// The camera look-at at the leader's bone adds its own turn on top of the controller's pivot.
	ASSERT_TRUE(Player->LookAt->IsLookAtActive());
	const auto WithoutLookAt = [&] { return Player->RotatingComponent->GetRelativeRotation() - Player->LookAt->GetCurrentRotation(); };
	EXPECT_TRUE(WithoutLookAt().IsNearlyZero(1e-6)) << *WithoutLookAt().ToString();

	Args.SwingingEnabled = true;
	Args.AngleSwinging = 6.0f;
	Args.SpeedOfTheSwing = 2.0f;
	Follow(Leader, Waypoint, Args);
	double MaxYaw = 0.0;
	double MaxPitch = 0.0;
	for (int32 Frame = 1; Frame <= 240; ++Frame)
	{
		World.Step();
		const double SwayTime = Frame * World.GetFrameSeconds() * 2.0;
		const FRotator Pivot = WithoutLookAt();
		ASSERT_NEAR(Pivot.Yaw, 6.0 * FMath::Sin(SwayTime), 1e-3) << "frame " << Frame;
		ASSERT_NEAR(Pivot.Pitch, 3.0 * FMath::Sin(2.0 * SwayTime), 1e-3) << "frame " << Frame;
		EXPECT_NEAR(Pivot.Roll, 0.0, 1e-6);
		MaxYaw = FMath::Max(MaxYaw, FMath::Abs(Pivot.Yaw));
		MaxPitch = FMath::Max(MaxPitch, FMath::Abs(Pivot.Pitch));
	}
	EXPECT_NEAR(MaxYaw, 6.0, 0.01);
	EXPECT_NEAR(MaxPitch, 3.0, 0.01);
}
