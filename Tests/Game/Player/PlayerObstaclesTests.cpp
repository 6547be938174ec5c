// The player's obstacle detection and camera look-at in a running world: the cover component reads
// the controller's real look-at trace against small walls, floors and a friendly; the look-at turns
// the camera pivot and blends the field of view on the world's ticks.

#include "Camera/CameraComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/SkeletalMesh.h"
#include "Components/BoxComponent.h"
#include "Core/Framework/MyPlayerController.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Player/FPPCharacter.h"
#include "Player/FPPCoverComponent.h"
#include "Player/FPPLookAtComponent.h"
#include "PlayerAtOriginTest.h"
#include "PlayerObstaclesTestTypes.h"
#include "ScopedMountPoint.h"
#include "TestWorld.h"
#include "Templates/UniquePtr.h"
#include "Weapons/FPPWeaponComponent.h"
#include "Weapons/Firearms/Rifle.h"

#include <gtest/gtest.h>

namespace PlayerObstaclesTestsPrivate
{
class FPlayerObstaclesTest : public FPlayerAtOriginTest
{
protected:
	void SetUp() override
	{
		MountTestFixtureContent();
		SetUpPlayerAtOrigin();
		if (HasFatalFailure())
		{
			return;
		}
		Cover = Player->CoverComponent;
		ASSERT_NE(Cover, nullptr);
		Rifle = World->Spawn<ARifle>();
		ASSERT_NE(Rifle, nullptr);
		Rifle->WeaponRange = 1500.0f;
		Player->WeaponComponent->CurrentWeapon = Rifle;
		World->Step(2);
		FRotator ViewRotation;
		Controller->GetPlayerViewPoint(ViewLocation, ViewRotation);
	}

	void TearDown() override { World.Reset(); }

	// Frames of the world with the character's friendly step after each (as its tick runs it).
	void Frames(int32 Count)
	{
		for (int32 Index = 0; Index < Count; ++Index)
		{
			World->Step();
			Player->UpdateFriendlyUnderCrosshair();
		}
	}

	// A wall whose face is hit Distance along the view, turned Yaw degrees from facing the player.
	AObstacleTestWall* SpawnWall(double Distance, double Yaw)
	{
		const FVector Hit = ViewLocation + FVector(Distance, 0.0, 0.0);
		const FVector Centre = Hit + FRotator(0.0, Yaw, 0.0).Vector() * 20.0;
		return World->Spawn<AObstacleTestWall>(AObstacleTestWall::StaticClass(), FTransform(FRotator(0.0, Yaw, 0.0), Centre));
	}

	UFPPCoverComponent* Cover = nullptr;
	ARifle* Rifle = nullptr;
	FVector ViewLocation = FVector::ZeroVector;
};

enum class EObstacle : uint8
{
	Wall,
	Floor,
	Ceiling,
	Friendly,
};

// Whether the weapon goes down in front of what the player looks at.
TEST_F(FPlayerObstaclesTest, ObstacleCases)
{
	struct FCase
	{
		const char* Name;
		EObstacle Obstacle;
		double Distance;
		double Yaw;
		bool bTagged;
		bool bWeapon;
		bool bAiming;
		bool bShooting;
		bool bLowered;
	};
	const FCase Cases[] = {
		{"wall 40 ahead, head-on", EObstacle::Wall, 40.0, 0.0, false, true, false, false, true},
		{"wall 50 ahead", EObstacle::Wall, 50.0, 0.0, false, true, false, false, false},
		{"wall 40 ahead, turned 50 degrees", EObstacle::Wall, 40.0, 50.0, false, true, false, false, true},
		{"wall 40 ahead, turned 60 degrees", EObstacle::Wall, 40.0, 60.0, false, true, false, false, false},
		{"wall tagged NoFPPObstacle", EObstacle::Wall, 40.0, 0.0, true, true, false, false, false},
		{"floor 40 down the view", EObstacle::Floor, 40.0, 0.0, false, true, false, false, false},
		{"low ceiling 40 up the view", EObstacle::Ceiling, 40.0, 0.0, false, true, false, false, false},
		{"no weapon in hand", EObstacle::Wall, 40.0, 0.0, false, false, false, false, false},
		{"while aiming", EObstacle::Wall, 40.0, 0.0, false, true, true, false, false},
		{"while shooting", EObstacle::Wall, 40.0, 0.0, false, true, false, true, false},
		{"friendly 250 ahead", EObstacle::Friendly, 250.0, 0.0, false, true, false, false, true},
		{"friendly 350 ahead", EObstacle::Friendly, 350.0, 0.0, false, true, false, false, false},
	};
	UFPPWeaponComponent* Weapons = Player->WeaponComponent;
	for (const FCase& Case : Cases)
	{
		Weapons->CurrentWeapon = Case.bWeapon ? Rifle : nullptr;
		if (Case.bAiming)
		{
			Weapons->OnAimBegin.Broadcast();
		}
		if (Case.bShooting)
		{
			Weapons->OnWeaponStartUsing.Broadcast();
		}
		AActor* Obstacle = nullptr;
		switch (Case.Obstacle)
		{
		case EObstacle::Wall:
			Obstacle = SpawnWall(Case.Distance, Case.Yaw);
			if (Case.bTagged)
			{
				Cast<AObstacleTestWall>(Obstacle)->Box->ComponentTags.Add(TEXT("NoFPPObstacle"));
			}
			break;
		case EObstacle::Floor:
		case EObstacle::Ceiling:
		{
			// The view pitch as the character's tick hands it to the camera pivot.
			const double Pitch = Case.Obstacle == EObstacle::Floor ? -60.0 : 60.0;
			Controller->SetControlRotation(FRotator(Pitch, 0.0, 0.0));
			Player->RotatingComponent->SetRelativeRotation(FRotator(Pitch, 0.0, 0.0));
			World->Step();
			FVector PitchedView;
			FRotator PitchedRotation;
			Controller->GetPlayerViewPoint(PitchedView, PitchedRotation);
			const FVector Hit = PitchedView + PitchedRotation.Vector() * Case.Distance;
			const FVector Centre = Hit + FVector(0.0, 0.0, Pitch < 0.0 ? -20.0 : 20.0);
			Obstacle = World->Spawn<AObstacleTestSlab>(AObstacleTestSlab::StaticClass(), FTransform(FRotator::ZeroRotator, Centre));
			break;
		}
		case EObstacle::Friendly:
			Obstacle = World->Spawn<AObstacleTestFriendly>(AObstacleTestFriendly::StaticClass(), FTransform(FRotator::ZeroRotator, FVector(Case.Distance, 0.0, 0.0)));
			break;
		}
		ASSERT_NE(Obstacle, nullptr) << Case.Name;
		Frames(4);
		ASSERT_EQ(Controller->AimingTarget, Obstacle) << Case.Name;
		EXPECT_EQ(Cover->bBehindObstacle, Case.bLowered) << Case.Name;

		Obstacle->Destroy();
		Weapons->OnAimEnd.Broadcast();
		Weapons->OnWeaponStopUsing.Broadcast();
		Controller->SetControlRotation(FRotator::ZeroRotator);
		Player->RotatingComponent->SetRelativeRotation(FRotator::ZeroRotator);
		Frames(3);
		EXPECT_FALSE(Cover->bBehindObstacle) << Case.Name << ": looking at nothing lifts the weapon";
	}
}

// The cover follows the weapon holder's use and aim events from begin play on.
TEST_F(FPlayerObstaclesTest, CoverFollowsTheWeaponEvents)
{
	UFPPWeaponComponent* Weapons = Player->WeaponComponent;
	Weapons->OnWeaponStartUsing.Broadcast();
	Weapons->OnAimBegin.Broadcast();
	EXPECT_TRUE(Cover->IsWeaponShooting());
	EXPECT_TRUE(Cover->IsWeaponAiming());
	Weapons->OnWeaponStopUsing.Broadcast();
	Weapons->OnAimEnd.Broadcast();
	EXPECT_FALSE(Cover->IsWeaponShooting());
	EXPECT_FALSE(Cover->IsWeaponAiming());
}

// A raised flag is rechecked every frame: aiming lets go of a wall at once, but not of a friendly
// in reach.
TEST_F(FPlayerObstaclesTest, FriendlyRecheckKeepsTheWeaponDownWhileAiming)
{
	UFPPWeaponComponent* Weapons = Player->WeaponComponent;
	AObstacleTestWall* Wall = SpawnWall(40.0, 0.0);
	Frames(4);
	ASSERT_TRUE(Cover->bBehindObstacle);
	Weapons->OnAimBegin.Broadcast();
	Frames(1);
	EXPECT_FALSE(Cover->bBehindObstacle);
	Weapons->OnAimEnd.Broadcast();
	Wall->Destroy();

	AObstacleTestFriendly* Friendly = World->Spawn<AObstacleTestFriendly>(AObstacleTestFriendly::StaticClass(), FTransform(FRotator::ZeroRotator, FVector(200.0, 0.0, 0.0)));
	Frames(4);
	ASSERT_EQ(Player->GetFriendlyUnderCrosshair(), Friendly);
	ASSERT_TRUE(Cover->bBehindObstacle);
	Weapons->OnAimBegin.Broadcast();
	Frames(5);
	EXPECT_TRUE(Cover->bBehindObstacle);
	Friendly->Destroy();
	Frames(3);
	EXPECT_FALSE(Cover->bBehindObstacle);
}

class FPlayerLookAtTest : public FPlayerObstaclesTest
{
protected:
	void SetUp() override
	{
		FPlayerObstaclesTest::SetUp();
		if (HasFatalFailure())
		{
			return;
		}
		LookAt = Player->LookAt;
		ASSERT_NE(LookAt, nullptr);
		// Up and to the left at the player's own height: yaw 45.
		Target = World->Spawn<AObstacleTestWall>(AObstacleTestWall::StaticClass(), FTransform(FRotator::ZeroRotator, FVector(1000.0, 1000.0, 0.0)));
		ASSERT_NE(Target, nullptr);
		StartFov = Player->Camera->FieldOfView;
	}

	UFPPLookAtComponent* LookAt = nullptr;
	AObstacleTestWall* Target = nullptr;
	float StartFov = 0.0f;
};

// A look-at that is not held ends when its time runs out; a held one lasts until stopped.
TEST_F(FPlayerLookAtTest, DurationAndHold)
{
	LookAt->LookAtTarget(Target, 5.0f, 2.0f, 60.0f, false);
	EXPECT_TRUE(LookAt->IsLookAtActive());
	EXPECT_FLOAT_EQ(LookAt->GetStartFov(), StartFov);
	World->Step(118);
	EXPECT_TRUE(LookAt->IsLookAtActive());
	World->Step(4);
	EXPECT_FALSE(LookAt->IsLookAtActive());
	EXPECT_FLOAT_EQ(LookAt->GetTimeLeft(), 0.0f);

	// No time at all ends it on the first frame.
	LookAt->LookAtTarget(Target, 5.0f, -1.0f, 60.0f, false);
	World->Step();
	EXPECT_FALSE(LookAt->IsLookAtActive());

	LookAt->LookAtTarget(Target, 5.0f, 2.0f, 60.0f, true);
	World->Step(180);
	EXPECT_TRUE(LookAt->IsLookAtActive());
	EXPECT_FLOAT_EQ(LookAt->GetTimeLeft(), 2.0f);
	LookAt->StopLookAt();
	EXPECT_FALSE(LookAt->IsLookAtActive());
	EXPECT_FALSE(LookAt->GetKeepLookAt());
	EXPECT_FLOAT_EQ(LookAt->GetTimeLeft(), 0.0f);
	World->Step();
	EXPECT_FALSE(LookAt->IsLookAtActive());
}

// The rotation closes in on the target's direction; the field of view blends by the speed's
// fraction of the gap each frame.
TEST_F(FPlayerLookAtTest, TurnsTowardsTheTargetAndBlendsTheFieldOfView)
{
	LookAt->LookAtTarget(Target, 5.0f, 10.0f, 60.0f, false);
	World->Step();
	EXPECT_NEAR(LookAt->GetTargetRotation().Yaw, 45.0, 1e-3);
	EXPECT_NEAR(LookAt->GetTargetRotation().Pitch, 0.0, 1e-3);
	const float Fraction = 5.0f / 60.0f;
	EXPECT_NEAR(Player->Camera->FieldOfView, StartFov + (60.0f - StartFov) * Fraction, 1e-3);
	EXPECT_NEAR(LookAt->GetCurrentRotation().Yaw, 45.0 * Fraction, 1e-2);
	EXPECT_NEAR(Player->RotatingComponent->GetComponentRotation().Roll, 0.0, 1e-6);
	World->Step(119);
	EXPECT_NEAR(LookAt->GetCurrentRotation().Yaw, 45.0, 0.1);
	EXPECT_NEAR(Player->Camera->FieldOfView, 60.0f, 0.01f);
}

// In scope mode the look-at turns but leaves the field of view alone.
TEST_F(FPlayerLookAtTest, ScopeModeKeepsTheFieldOfView)
{
	Controller->bScopeViewActive = true;
	ASSERT_TRUE(Player->IsViewInScopeMode());
	LookAt->LookAtTarget(Target, 5.0f, 10.0f, 60.0f, false);
	World->Step(30);
	EXPECT_FLOAT_EQ(Player->Camera->FieldOfView, StartFov);
	EXPECT_GT(LookAt->GetCurrentRotation().Yaw, 30.0);
	Controller->bScopeViewActive = false;
	World->Step();
	EXPECT_LT(Player->Camera->FieldOfView, StartFov);
}
}

namespace PlayerObstaclesTestsPrivate
{
// A socket look aims from the player's eyes at the bone of the target character's mesh.
TEST_F(FPlayerLookAtTest, SocketLookAimsFromTheEyesAtTheBone)
{
	AObstacleTestFriendly* Friend = World->Spawn<AObstacleTestFriendly>(AObstacleTestFriendly::StaticClass(), FTransform(FRotator::ZeroRotator, FVector(600.0, 300.0, 0.0)));
	ASSERT_NE(Friend, nullptr);
	Friend->GetCharacterMovement()->SetMovementMode(MOVE_Flying);
	Friend->GetMesh()->SetSkeletalMesh(LoadObject<USkeletalMesh>(nullptr, TEXT("/Test/PlayerLook/SK_LookTarget")));
	World->Step();
	double HeadPitch = 0.0;
	for (const TCHAR* Bone : {TEXT("pelvis"), TEXT("head")})
	{
		LookAt->LookAtSocket(Friend, Bone, 5.0f, 10.0f, 60.0f, false);
		World->Step();
		const FVector Direction = Friend->GetMesh()->GetSocketLocation(Bone) - Player->GetPawnViewLocation();
		const FRotator Expected = Direction.Rotation();
		EXPECT_NEAR(LookAt->GetTargetRotation().Pitch, Expected.Pitch, 1e-3) << Bone;
		EXPECT_NEAR(LookAt->GetTargetRotation().Yaw, Expected.Yaw, 1e-3) << Bone;
		EXPECT_EQ(LookAt->GetTargetRotation().Roll, 0.0) << Bone;
		if (FName(Bone) == FName(TEXT("head")))
		{
			HeadPitch = LookAt->GetTargetRotation().Pitch;
		}
	}
	// The head sits well above the eyes of the player at this distance; the pelvis below them.
	EXPECT_GT(HeadPitch, 0.0);
	LookAt->LookAtTarget(Target, 5.0f, 10.0f, 60.0f, false);
	EXPECT_EQ(LookAt->GetLookAtSocket(), NAME_None);
}
}
