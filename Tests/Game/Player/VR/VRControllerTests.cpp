// The VR controller: scripted camera moves become a cinematic the pawn shows itself, device shakes
// become haptics on the active hand (only with vibrations on), and pause changes are announced.

#include "VRControllerTestTypes.h"

#include "Blueprint/UserWidget.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Settings/MyGameUserSettings.h"
#include "Player/VR/VRPlayerCameraManager.h"
#include "EngineUtils.h"
#include "Haptics/HapticFeedbackEffect_Base.h"
#include "Player/MyCameraComponent.h"
#include "Player/VR/VRMotionController.h"
#include "Player/VR/VRPlayerController.h"
#include "Player/VR/VRHandsManagerComponent.h"
#include "TestWorld.h"
#include "UObject/StrongObjectPtr.h"

#include <gtest/gtest.h>

namespace
{
// Names the game mode that gives the world its VR controller and test pawn. It has to be settled
// before the world is built, because the fixture's casts in SetUp fail on any other controller or
// pawn.
FTestWorldOptions VRWorld()
{
	FTestWorldOptions Options;
	Options.GameModeClass = AVRControllerTestGameMode::StaticClass();
	return Options;
}
}

// GoogleTest builds a fresh fixture for each test, so each one gets its own world, controller and
// recorded questions. The raw pointers are only borrowed from that world or the settings and are
// filled by SetUp, not by the constructor.
class FVRControllerTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		// An ASSERT that fails here leaves SetUp at once and GoogleTest skips the test body, so
		// the bodies may use Controller, Character and Settings without checking them. TearDown
		// still runs after such a failure.
		ASSERT_TRUE(World.IsValid()) << *World.GetError();
		Controller = Cast<AVRPlayerController>(World.GetPlayerController());
		ASSERT_NE(Controller, nullptr);
		Character = Cast<AVRCinematicTestCharacter>(Controller->GetPawn());
		ASSERT_NE(Character, nullptr);
		Settings = UMyGameUserSettings::GetMyGameUserSettings();
		ASSERT_NE(Settings, nullptr);
		// The settings object comes from a static getter and not from this world, so a value
		// changed by a test could reach later tests. It is remembered before any body can change
		// it.
		bSavedVibration = Settings->GetVibrationsEnabled();
		World.Step(1);
	}

	void TearDown() override
	{
		// Settings is still null when SetUp stopped at an earlier ASSERT.
		if (Settings)
		{
			Settings->SetVibrationsEnabled(bSavedVibration);
		}
	}

	void FollowWaypoints()
	{
		// The arguments are the same on each call, so a difference between two calls in a test can
		// only come from the state the controller is in.
		Controller->FollowActorWaypoints(nullptr, nullptr, 40.0f, 20.0f, true, false, false, false, 0.0f, 4.0f, 3.0f, 150.0f, 300.0f, 0.25f, 70.0f, 0.5f, TEXT("head"), 75.0f);
	}

	AActor* SpawnProp(const FVector& Location = FVector(300.0, 0.0, 100.0))
	{
		return World.Spawn<AVRWaypointFollowTestActor>(AVRWaypointFollowTestActor::StaticClass(), FTransform(Location));
	}

	// Initialized from VRWorld() while the fixture is constructed, so the world already exists
	// when SetUp asks whether it is valid.
	FTestWorld World{ VRWorld() };
	AVRPlayerController* Controller = nullptr;
	AVRCinematicTestCharacter* Character = nullptr;
	UMyGameUserSettings* Settings = nullptr;
	bool bSavedVibration = false;
};

TEST_F(FVRControllerTest, PossessionCachesTheCharactersHandsManagerAndSelectsTheVRCamera)
{
	EXPECT_EQ(Controller->GetCachedHandsManager(), Character->VRHandsManagerComponent.Get());
	EXPECT_NE(Controller->GetCachedHandsManager(), nullptr);
	EXPECT_TRUE(Controller->PlayerCameraManager && Controller->PlayerCameraManager->IsA<AVRPlayerCameraManager>());
}

TEST_F(FVRControllerTest, ViewTargetChangesEnterOrLeaveTheCinematicMode)
{
	AActor* Prop = SpawnProp();
	struct FCase
	{
		const TCHAR* Name;
		AActor* Target;
		bool bExpectEnable;
		EVRCinematicStatus ExpectedStatus;
	};
	// Only the character itself as target leaves the mode. A null target counts as "not the
	// character" and enters it, with null handed on to the pawn as the new target.
	const FCase Cases[] = {
		{ TEXT("another actor"), Prop, true, EVRCinematicStatus::CS_Enable },
		{ TEXT("the player character"), Character, false, EVRCinematicStatus::CS_Disable },
		{ TEXT("no target"), nullptr, true, EVRCinematicStatus::CS_Enable },
	};
	for (const FCase& Case : Cases)
	{
		// Emptied for each case, so that index 0 is the question this case raised and a count of 1
		// also rules out a second question for the same change.
		Character->Questions.Reset();
		// No frame is stepped before the checks: the pawn is asked and the status is set within
		// this call, although a blend time of 0.5 is given.
		Controller->SetViewTargetWithBlend(Case.Target, 0.5f);
		ASSERT_EQ(Character->Questions.Num(), 1) << Case.Name;
		EXPECT_EQ(Character->Questions[0].bEnable, Case.bExpectEnable) << Case.Name;
		EXPECT_EQ(Character->Questions[0].NewTarget.Get(), Case.Target) << Case.Name;
		EXPECT_EQ(Character->Questions[0].MovieWidget.Get(), nullptr) << Case.Name;
		EXPECT_EQ(Controller->CinematicStatus, Case.ExpectedStatus) << Case.Name;
	}
}

TEST_F(FVRControllerTest, TheViewComesFromTheCharacterMeshOnlyWhileTheCinematicIsOn)
{
	// The mesh is moved and turned away from its usual place so that its position and yaw can be
	// told from the engine's own view point. Without the offset the two sources could agree by
	// chance.
	Character->GetCharacterMesh()->SetWorldLocationAndRotation(Character->GetActorLocation() + FVector(5.0, 7.0, -40.0), FRotator(0.0, 35.0, 0.0));
	Controller->OnCinematicMode(true, SpawnProp());
	ASSERT_EQ(Controller->CinematicStatus, EVRCinematicStatus::CS_Enable);
	FVector Location;
	FRotator Rotation;
	Controller->GetPlayerViewPoint(Location, Rotation);
	EXPECT_TRUE(Location.Equals(Character->GetCharacterMesh()->GetComponentLocation(), 0.01));
	EXPECT_NEAR(Rotation.Yaw, 35.0, 0.01);

	// The pawn may refuse; then the engine's view point is used and the pawn stops turning with the controller.
	Character->bUseControllerRotationYaw = true;
	// The yaw flag was set to true just before, so finding it false afterwards shows that this
	// call cleared it. The character's default answer to a disable question is CS_Disable.
	Controller->OnCinematicMode(false, nullptr);
	EXPECT_EQ(Controller->CinematicStatus, EVRCinematicStatus::CS_Disable);
	EXPECT_FALSE(Character->bUseControllerRotationYaw);
	Controller->GetPlayerViewPoint(Location, Rotation);
	EXPECT_FALSE(Location.Equals(Character->GetCharacterMesh()->GetComponentLocation(), 0.01));
}

TEST_F(FVRControllerTest, AnAnswerOfNoneKeepsTheControllerRotationAndAMovieGoesWithoutTarget)
{
	// The counterpart of the refusal in the previous test: with CS_None as the answer, the same
	// call stores the status but must leave the yaw flag as it was.
	Character->AnswerToDisable = EVRCinematicStatus::CS_None;
	Character->bUseControllerRotationYaw = true;
	Controller->OnCinematicMode(false, nullptr);
	EXPECT_EQ(Controller->CinematicStatus, EVRCinematicStatus::CS_None);
	EXPECT_TRUE(Character->bUseControllerRotationYaw);

	// The widget is never shown. It only serves as an identity to find again in the recorded
	// question.
	UUserWidget* Movie = NewObject<UUserWidget>(Controller);
	Controller->OnCinematicModeWithMovie(true, Movie);
	// The disable call above was question 0, so the movie is question 1.
	ASSERT_EQ(Character->Questions.Num(), 2);
	EXPECT_TRUE(Character->Questions[1].bEnable);
	EXPECT_EQ(Character->Questions[1].NewTarget.Get(), nullptr);
	EXPECT_EQ(Character->Questions[1].MovieWidget.Get(), Movie);
}

TEST_F(FVRControllerTest, FollowingAComponentCutsToItsOwnerWhateverTheBlendTime)
{
	AActor* Prop = SpawnProp();
	// The 3.0 is the blend time. One frame later the prop is already the view target, which a
	// blend of three seconds would not have finished.
	Controller->FollowComponentWithRotationLimit(Prop->GetRootComponent(), 40.0f, 20.0f, true, 3.0f, true, true, true);
	World.Step(1);
	EXPECT_EQ(Controller->GetViewTarget(), Prop);
	EXPECT_EQ(Controller->CinematicStatus, EVRCinematicStatus::CS_Enable);

	Character->Questions.Reset();
	// Without a component there is no owner to look at, so the call has to be a complete no-op: no
	// question to the pawn, and the view stays on the earlier prop.
	Controller->FollowComponentWithRotationLimit(nullptr, 40.0f, 20.0f, true, 0.0f, true, true, true);
	EXPECT_TRUE(Character->Questions.IsEmpty());
	EXPECT_EQ(Controller->GetViewTarget(), Prop);
}

TEST_F(FVRControllerTest, WaypointFollowingSpawnsOneFollowerOnTheCameraAndReusesIt)
{
	// The follower class must be set before the first call, which spawns from it. Using the tests'
	// own class also lets the count at the end find the followers by type.
	Controller->WaypointFollowActorClass = AVRWaypointFollowTestActor::StaticClass();
	FollowWaypoints();
	AActor* Follower = Controller->GetWaypointFollower();
	ASSERT_NE(Follower, nullptr);
	EXPECT_EQ(Follower->GetRootComponent()->GetAttachParent(), Character->Camera.Get());
	EXPECT_TRUE(Follower->GetActorLocation().Equals(Character->Camera->GetComponentLocation(), 0.01));
	ASSERT_EQ(Character->Questions.Num(), 1);
	EXPECT_TRUE(Character->Questions[0].bEnable);
	EXPECT_EQ(Character->Questions[0].NewTarget.Get(), Follower);

	// While the cinematic is on, a next waypoint neither spawns nor asks again.
	FollowWaypoints();
	EXPECT_EQ(Controller->GetWaypointFollower(), Follower);
	EXPECT_EQ(Character->Questions.Num(), 1);

	// Waiting for the next waypoint keeps the cinematic; a real stop leaves it.
	Controller->StopFollowActorWaypoints(true);
	EXPECT_EQ(Character->Questions.Num(), 1);
	EXPECT_EQ(Controller->CinematicStatus, EVRCinematicStatus::CS_Enable);
	Controller->StopFollowActorWaypoints(false);
	ASSERT_EQ(Character->Questions.Num(), 2);
	EXPECT_FALSE(Character->Questions[1].bEnable);
	EXPECT_EQ(Character->Questions[1].NewTarget.Get(), nullptr);

	// Leaving the cinematic does not discard the follower. The pawn is asked a third time, after
	// enable and disable, but with the same actor as target.
	FollowWaypoints();
	EXPECT_EQ(Controller->GetWaypointFollower(), Follower);
	ASSERT_EQ(Character->Questions.Num(), 3);
	EXPECT_EQ(Character->Questions[2].NewTarget.Get(), Follower);
	// Counting the actors in the world catches a surplus follower that was spawned and then
	// dropped, which comparing the pointers alone would miss.
	int32 Followers = 0;
	for (TActorIterator<AVRWaypointFollowTestActor> It(World.GetWorld()); It; ++It)
	{
		++Followers;
	}
	EXPECT_EQ(Followers, 1);
}

TEST_F(FVRControllerTest, EveryPauseChangeIsAnnouncedWithTheStateAfterIt)
{
	// The dynamic delegate holds its listener only weakly, so the strong pointer is what keeps the
	// object from garbage collection during the test.
	TStrongObjectPtr<UVRPauseListener> Listener(NewObject<UVRPauseListener>());
	Controller->OnSetPause.AddDynamic(Listener.Get(), &UVRPauseListener::OnSetPause);
	Controller->SetPause(true);
	Controller->SetPause(false);
	// Comparing the whole array checks the order and also that neither call announced more than
	// once.
	EXPECT_EQ(Listener->Broadcasts, (TArray<bool>{ true, false }));
}

TEST_F(FVRControllerTest, DeviceShakesPlayOnTheActiveHandOnlyWithVibrationsOn)
{
	UVRHandsManagerComponent* Hands = Character->VRHandsManagerComponent;
	ASSERT_NE(Hands, nullptr);
	AVRMotionController* RightHand = World.Spawn<AVRMotionController>(AVRMotionController::StaticClass(), FTransform::Identity);
	ASSERT_NE(RightHand, nullptr);
	RightHand->HandSide = EControllerHand::Right;
	UHapticFeedbackEffect_Base* Effect = NewObject<UHapticFeedbackEffect_Base>(Controller);
	Effect->Duration = 5.0f;

	struct FCase
	{
		bool bVibrationsOn;
		bool bActiveHand;
	};
	// One case meets both conditions and the other two each lack exactly one, so either condition
	// alone is shown to prevent the effect.
	for (const FCase Case : { FCase{ true, true }, FCase{ false, true }, FCase{ true, false } })
	{
		// The first case can leave its stopped effect, at scale 0, on the right hand. Without this
		// clearing the next case would find it and take it for a playing one.
		Controller->StopHapticEffect(EControllerHand::Right);
		Controller->StopHapticEffect(EControllerHand::Left);
		Settings->SetVibrationsEnabled(Case.bVibrationsOn);
		Hands->SetCurrentActiveHand(Case.bActiveHand ? RightHand : nullptr);
		Controller->ShakeDeviceController(nullptr, NAME_None, false, false, true, nullptr, Effect, 0.6f);
		const FActiveHapticFeedbackEffect* Playing = Controller->GetActiveHapticEffect(EControllerHand::Right);
		const bool bExpectPlay = Case.bVibrationsOn && Case.bActiveHand;
		ASSERT_EQ(Playing != nullptr, bExpectPlay) << Case.bVibrationsOn << Case.bActiveHand;
		EXPECT_EQ(Controller->GetActiveHapticEffect(EControllerHand::Left), nullptr);
		if (Playing)
		{
			EXPECT_EQ(Playing->HapticEffect.Get(), Effect);
			EXPECT_FLOAT_EQ(Playing->Scale, 0.6f);
			EXPECT_TRUE(Playing->bLoop);
			Controller->StopShakeDeviceController(nullptr, NAME_None, nullptr, Effect);
			// Fetched anew because the stop may replace the active effect, after which Playing
			// must not be read. No effect at all is accepted as stopped too.
			const FActiveHapticFeedbackEffect* Stopped = Controller->GetActiveHapticEffect(EControllerHand::Right);
			// The stop replays the effect at scale 0 without looping.
			if (Stopped)
			{
				EXPECT_FLOAT_EQ(Stopped->Scale, 0.0f);
				EXPECT_FALSE(Stopped->bLoop);
			}
		}
	}
	// Checked once after the three cases: the shakes went out as haptics on a hand and started no
	// force feedback.
	EXPECT_TRUE(Controller->ActiveForceFeedbackEffects.IsEmpty());
}
