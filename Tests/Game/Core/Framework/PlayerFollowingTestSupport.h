#pragma once

// The following tests' world: a wide floor with a built navigation mesh, the game's player
// controller possessing a player character at the origin facing +X, and helpers to place a leader
// and waypoints and to start waypoint following with readable arguments.

#include "CoreMinimal.h"
#include "AI/AIWaypoint.h"
#include "Core/Framework/MyPlayerController.h"
#include "NavigationSystem.h"
#include "Player/FPPCharacter.h"
#include "Player/FPPMovementComponent.h"
#include "PlayerFollowingTestTypes.h"
#include "TestWorld.h"
#include "UObject/StrongObjectPtr.h"

#include <gtest/gtest.h>

// FollowActorWaypoints' arguments, defaulting to a plain walk behind the leader.
struct FFollowArgs
{
	float YawLimit = 40.0f;
	float PitchLimit = 20.0f;
	bool bNoWeapon = true;
	bool RotateToCenter = false;
	bool LookAtPointsOfInterest = false;
	bool SwingingEnabled = false;
	float RotateToCenterTime = 0.0f;
	float SpeedOfTheSwing = 4.0f;
	float AngleSwinging = 3.0f;
	float MinDistanceFromNPC = 150.0f;
	float MaxDistanceFromNPC = 300.0f;
	float MouseSensitivity = 0.25f;
	float Zoom = 70.0f;
	float SensivityChangefactor = 0.5f;
	FName Bone = TEXT("head");
	float FOV = 75.0f;
};

class FPlayerFollowingTest : public ::testing::Test
{
protected:
	// The capsule's centre above the feet (half height 88 plus the walking gap).
	static constexpr double CentreAboveFeet = 90.15;

	static FTestWorldOptions Options()
	{
		FTestWorldOptions Result;
		Result.GameModeClass = AFollowingTestGameMode::StaticClass();
		return Result;
	}

	void SetUp() override
	{
		ASSERT_TRUE(World.IsValid()) << *World.GetError();
		AFollowingTestFloor* Floor = World.Spawn<AFollowingTestFloor>(AFollowingTestFloor::StaticClass(), FTransform(FVector(0.0, 0.0, -50.0)));
		ASSERT_NE(Floor, nullptr);
		Floor->Box->SetBoxExtent(FVector(3000.0, 3000.0, 50.0));
		UNavigationSystemV1* NavSys = UNavigationSystemV1::GetCurrent<UNavigationSystemV1>(World.GetWorld());
		ASSERT_NE(NavSys, nullptr);
		NavSys->Build();

		Controller = Cast<AMyPlayerController>(World.GetPlayerController());
		ASSERT_NE(Controller, nullptr);
		Player = World.Spawn<AFPPCharacter>(AFPPCharacter::StaticClass(), FTransform(FVector(0.0, 0.0, CentreAboveFeet)));
		ASSERT_NE(Player, nullptr);
		Controller->Possess(Player);
		World.Step(3);
		ASSERT_TRUE(Movement()->IsMovingOnGround());
		Listener.Reset(NewObject<UFollowingTestListener>());
		Controller->OnFinishedWaypoints.AddDynamic(Listener.Get(), &UFollowingTestListener::OnFinishedWaypoints);
	}

	UFPPMovementComponent* Movement() const { return Player->GetFPPMovementComponent(); }

	AFollowingTestLeader* AddLeader(const FVector& Feet, double Yaw = 0.0, float WalkSpeed = 400.0f)
	{
		AFollowingTestLeader* Leader = World.Spawn<AFollowingTestLeader>(AFollowingTestLeader::StaticClass(),
			FTransform(FRotator(0.0, Yaw, 0.0), Feet + FVector(0.0, 0.0, CentreAboveFeet)));
		EXPECT_NE(Leader, nullptr);
		if (Leader)
		{
			Leader->GetCharacterMovement()->MaxWalkSpeed = WalkSpeed;
		}
		return Leader;
	}

	// A waypoint at capsule-centre height above Feet, so reach distances read as on the floor.
	AAIWaypoint* AddWaypoint(const FVector& Feet, AAIWaypoint* Next = nullptr)
	{
		AAIWaypoint* Waypoint = World.Spawn<AAIWaypoint>(AAIWaypoint::StaticClass(), FTransform(Feet + FVector(0.0, 0.0, CentreAboveFeet)));
		EXPECT_NE(Waypoint, nullptr);
		if (Waypoint && Next)
		{
			Waypoint->NextWaypoint = Next;
			Waypoint->NextWaypointStrategy = ENextWaypointStrategy::NWSE_Path;
		}
		return Waypoint;
	}

	void Follow(APawn* Leader, AAIWaypoint* Waypoint, const FFollowArgs& Args = FFollowArgs())
	{
		Controller->FollowActorWaypoints(Leader, Waypoint, Args.YawLimit, Args.PitchLimit, Args.bNoWeapon, Args.RotateToCenter,
			Args.LookAtPointsOfInterest, Args.SwingingEnabled, Args.RotateToCenterTime, Args.SpeedOfTheSwing, Args.AngleSwinging,
			Args.MinDistanceFromNPC, Args.MaxDistanceFromNPC, Args.MouseSensitivity, Args.Zoom, Args.SensivityChangefactor, Args.Bone, Args.FOV);
	}

	// Places the character (capsule centre above Feet) without moving it through the world.
	static void Place(ACharacter* Character, const FVector& Feet, double Yaw = 0.0)
	{
		Character->SetActorLocationAndRotation(Feet + FVector(0.0, 0.0, CentreAboveFeet), FRotator(0.0, Yaw, 0.0));
	}

	float Frame() const { return float(World.GetFrameSeconds()); }

	FTestWorld World{ Options() };
	AMyPlayerController* Controller = nullptr;
	AFPPCharacter* Player = nullptr;
	TStrongObjectPtr<UFollowingTestListener> Listener;
};
