// The AI pawn sandbox: its actions through the player's input, the cover test mode, the orbit
// and detached camera, and the key help printed again every ten seconds.

#include "SandboxTestTypes.h"

#include "AI/Covers/CoverComponent.h"
#include "Camera/CameraComponent.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Components/InputComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Framework/MyPlayerController.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/PlayerInput.h"
#include "Logging/OnScreenMessages.h"
#include "Player/PlayerControlComponent.h"
#include "PlayerTestGameMode.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

namespace PlayerSandboxTestsPrivate
{
// Compares whole texts, so a help line inside a longer message is not counted.
int32 CountScreen(const FString& Text)
{
	int32 Count = 0;
	for (const FOnScreenDebugMessage& Message : FOnScreenDebugMessages::Get().GetMessages())
	{
		Count += Message.Text == Text;
	}
	return Count;
}

// SetUp makes the world, but no pawn is under input until a test calls Drive; Tap and Hold reach
// the control component only after that.
class FPlayerSandboxTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		FTestWorldOptions Options;
		Options.GameModeClass = APlayerTestGameMode::StaticClass();
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Controller = World->GetPlayerController();
		ASSERT_NE(Controller, nullptr);
		// The message list is reached through one global Get(), so lines left by an earlier test
		// would otherwise be counted here.
		FOnScreenDebugMessages::Get().ClearOnScreenDebugMessages();
	}
	void TearDown() override { World.Reset(); }

	// The pawn under the player's input, its control component made and bound as the AI
	// character's input set-up does; the sandbox's actions on the keys of Keys.
	template<class T>
	T* Drive(UPlayerControlComponent*& OutControl)
	{
		// If the spawn fails, the result is null and OutControl is left as it was, so callers
		// assert on the pawn before touching the control.
		T* Pawn = World->Spawn<T>(T::StaticClass(), FTransform(FVector(1000.0, 0.0, 200.0)));
		if (!Pawn)
		{
			return nullptr;
		}
		// Flying keeps gravity from pulling the pawn down between frames; the camera hangs on its
		// mesh, and the tests compare camera places to within 0.01.
		Pawn->GetCharacterMovement()->SetMovementMode(MOVE_Flying);
		OutControl = NewObject<UPlayerControlComponent>(Pawn, TEXT("PlayerControlComponent"));
		OutControl->RegisterComponent();
		UInputComponent* Input = NewObject<UInputComponent>(Controller);
		OutControl->SetupInputBindings(Input);
		Controller->PushInputComponent(Input);
		LastInput = Input;
		for (const auto& [Action, Key] : Keys())
		{
			Controller->PlayerInput->AddActionMapping(FInputActionKeyMapping(Action, Key));
		}
		for (const auto& [Axis, Key] : Axes())
		{
			Controller->PlayerInput->AddAxisMapping(FInputAxisKeyMapping(Axis, Key));
		}
		// False keeps the mappings just added; true would put back the ones from the input
		// settings.
		Controller->PlayerInput->ForceRebuildingKeyMaps(false);
		World->Step();
		return Pawn;
	}

	static TArray<TPair<FName, FKey>> Keys()
	{
		// The names on the left must match the actions that SetupInputBindings binds.
		// EquipmentSlot5 is mapped as a slot with no look-at component behind it, since the pawn
		// has two.
		return {{TEXT("DbgDetachCamera"), EKeys::Insert}, {TEXT("EquipmentSlot1"), EKeys::One}, {TEXT("EquipmentSlot2"), EKeys::Two},
			{TEXT("EquipmentSlot5"), EKeys::F9}, {TEXT("DbgTestCovers"), EKeys::ScrollLock}, {TEXT("DbgHelp"), EKeys::H},
			{TEXT("DbgClearLookAtLocations"), EKeys::Delete}, {TEXT("DbgAdditionalSandBoxInfo"), EKeys::End}};
	}
	static TArray<TPair<FName, FKey>> Axes()
	{
		return {{TEXT("DbgMoveCamForward"), EKeys::Gamepad_LeftTriggerAxis}, {TEXT("DbgMoveCamUp"), EKeys::Gamepad_RightTriggerAxis},
			{TEXT("MoveRight"), EKeys::Gamepad_LeftX}};
	}

	void Tap(const FKey& Key)
	{
		World->TapKey(Key);
		World->Step(2);
	}

	// Value held on an axis key for one frame.
	void Hold(const FKey& Key, float Value)
	{
		// The value counts for exactly one frame. The second step runs with the axis back at zero,
		// so a later Step does not repeat the movement and the distances can be worked out by
		// hand.
		World->SetAxis(Key, Value);
		World->Step();
		World->SetAxis(Key, 0.f);
		World->Step();
	}

	TUniquePtr<FTestWorld> World;
	APlayerController* Controller = nullptr;
	// Kept so that a test can pop these bindings before it drives a second pawn.
	UInputComponent* LastInput = nullptr;
};
}

using namespace PlayerSandboxTestsPrivate;

TEST_F(FPlayerSandboxTest, OnlyTheSandboxCameraStaysActiveAndTheLookAtsStopFollowing)
{
	UPlayerControlComponent* Control = nullptr;
	ASandboxTestPawn* Pawn = Drive<ASandboxTestPawn>(Control);
	ASSERT_NE(Pawn, nullptr);
	EXPECT_EQ(Control->SandboxCamera.Get(), Pawn->Camera);
	EXPECT_TRUE(Pawn->Camera->IsActive());
	EXPECT_FALSE(Pawn->OtherCamera->IsActive());
	ASSERT_EQ(Control->LookAtComponents.Num(), 2);
	// One entry per look-at component, in the same order; a zero vector stands for nothing stored.
	EXPECT_EQ(Control->LookAtLocations, (TArray<FVector>{FVector::ZeroVector, FVector::ZeroVector}));
	EXPECT_FALSE(Pawn->HeadLookAt->bFollowTargetLocation);
	EXPECT_FALSE(Pawn->GetCharacterMovement()->bOrientRotationToMovement);
	// The keys still arrive, because Drive pushes the bindings onto the world's controller rather
	// than one belonging to the pawn.
	EXPECT_EQ(Control->PlayerController, nullptr) << "spawned pawns have no controller of their own";
}

TEST_F(FPlayerSandboxTest, LookAtKeysStoreTheCameraPlaceOnlyWhileDetachedAndOnlyForComponentsThatExist)
{
	UPlayerControlComponent* Control = nullptr;
	ASandboxTestPawn* Pawn = Drive<ASandboxTestPawn>(Control);
	ASSERT_NE(Pawn, nullptr);
	const TArray<FVector> None = {FVector::ZeroVector, FVector::ZeroVector};
	Tap(EKeys::One);
	EXPECT_EQ(Control->LookAtLocations, None) << "attached: nothing stored";

	Tap(EKeys::Insert);
	ASSERT_TRUE(Control->IsCameraDetached());
	// Read once for all the cases: no movement axis is held below, so the detached camera stays
	// put and the stored places can be compared exactly.
	const FVector Camera = Pawn->Camera->GetComponentLocation();
	struct FCase
	{
		FKey Key;
		TArray<FVector> Expected;
	};
	// Slot 1 writes entry 0 and slot 2 writes entry 1. Slot 5 would be entry 4 of a two-entry
	// array, so the array must neither change nor grow.
	const FCase Cases[] = {
		{EKeys::One, {Camera, FVector::ZeroVector}},
		{EKeys::Two, {FVector::ZeroVector, Camera}},
		{EKeys::F9, None},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(*Case.Key.ToString());
		Tap(Case.Key);
		EXPECT_EQ(Control->LookAtLocations, Case.Expected);
		// Clearing brings the array back to zeros, so the next case does not see this one's entry.
		Tap(EKeys::Delete);
		EXPECT_EQ(Control->LookAtLocations, None);
	}
}

TEST_F(FPlayerSandboxTest, TheCoverTestModeNeedsACoverAndLeavesTheHeldCoverToTheFrontWhenSwitchedOff)
{
	UPlayerControlComponent* Control = nullptr;
	ASandboxTestPawn* Plain = Drive<ASandboxTestPawn>(Control);
	ASSERT_NE(Plain, nullptr);
	Tap(EKeys::ScrollLock);
	EXPECT_FALSE(Control->bTestCoverMode) << "no cover component: nothing changes";
	EXPECT_FALSE(Control->GetHelpLines().Contains(TEXT("Scroll Lock - Test Cover Mode (On/Off)")));
	// The plain pawn's bindings leave the controller before the pawn is destroyed, so the keys
	// below act on the cover pawn alone. This has to come before the next Drive, which overwrites
	// both LastInput and Control.
	Controller->PopInputComponent(LastInput);
	Plain->Destroy();

	ASandboxCoverPawn* Pawn = Drive<ASandboxCoverPawn>(Control);
	ASSERT_NE(Pawn, nullptr);
	EXPECT_TRUE(Control->GetHelpLines().Contains(TEXT("Scroll Lock - Test Cover Mode (On/Off)")));
	Tap(EKeys::ScrollLock);
	ASSERT_TRUE(Control->bTestCoverMode);
	EXPECT_TRUE(Control->GetHelpLines().Contains(TEXT("W,A,D - Move To Stand Cover")));
	EXPECT_TRUE(CountScreen(TEXT("W,A,D - Move To Stand Cover")) >= 1) << "the help is printed again with the cover keys";

	// MoveRight forward enters the cover standing on the right.
	Hold(EKeys::Gamepad_LeftX, 1.f);
	EXPECT_TRUE(Pawn->Cover->IsInReferencePoint());
	EXPECT_EQ(Pawn->Cover->ShootFromCoverStyle, ECoverDirection::RIGHT);

	// Switched off while the pawn is in cover, since the leaving is what is checked. Tap runs two
	// more frames after the key, so LEAVE_COVER must still be the state by then.
	Tap(EKeys::ScrollLock);
	EXPECT_FALSE(Control->bTestCoverMode);
	EXPECT_EQ(Pawn->Cover->GetCoverState(), ECoverActionState::LEAVE_COVER) << "left to the front";
}

TEST_F(FPlayerSandboxTest, TheDetachedCameraMovesByThreeTimesTheAxisAndReattachingResetsTheRaisedOrbitPoint)
{
	UPlayerControlComponent* Control = nullptr;
	ASandboxTestPawn* Pawn = Drive<ASandboxTestPawn>(Control);
	ASSERT_NE(Pawn, nullptr);
	UCameraComponent* Camera = Pawn->Camera;

	// Attached, the camera orbits: its distance to the orbit point stays.
	const double Distance = FVector::Dist(Camera->GetComponentLocation(), Control->GetOrbitPoint());
	Hold(EKeys::Gamepad_LeftTriggerAxis, 1.f);
	EXPECT_NEAR(FVector::Dist(Camera->GetComponentLocation(), Control->GetOrbitPoint()), Distance, 0.01);

	// Raising moves the camera and the orbit point together.
	const FVector Before = Camera->GetComponentLocation();
	// One frame at 0.5 raises by 3 * 0.5 = 1.5 units along the world's Z, whichever way the camera
	// looks.
	Hold(EKeys::Gamepad_RightTriggerAxis, 0.5f);
	EXPECT_TRUE(Camera->GetComponentLocation().Equals(Before + FVector(0.0, 0.0, 1.5), 0.01)) << *Camera->GetComponentLocation().ToString();
	EXPECT_EQ(Control->OrbitPointOffset, FVector(0.0, 0.0, 1.5));

	Tap(EKeys::Insert);
	ASSERT_TRUE(Control->IsCameraDetached());
	const FVector Detached = Camera->GetComponentLocation();
	const FVector Forward = Camera->GetForwardVector();
	// Detached, the same axis moves the camera along its own view direction instead of round the
	// orbit point: 3 * 0.5 = 1.5 units along Forward, which is read before the move.
	Hold(EKeys::Gamepad_LeftTriggerAxis, 0.5f);
	EXPECT_TRUE(Camera->GetComponentLocation().Equals(Detached + Forward * 1.5, 0.01)) << *Camera->GetComponentLocation().ToString();

	Tap(EKeys::Insert);
	EXPECT_FALSE(Control->IsCameraDetached());
	// The 1.5 units raised earlier are dropped, so GetOrbitPoint below already gives the unraised
	// point, and the camera must have turned to face that one.
	EXPECT_EQ(Control->OrbitPointOffset, FVector::ZeroVector);
	const FRotator Towards = (Control->GetOrbitPoint() - Camera->GetComponentLocation()).Rotation();
	EXPECT_TRUE(Camera->GetComponentRotation().Equals(Towards, 0.01));
}

TEST_F(FPlayerSandboxTest, TheHelpIsPrintedAgainEveryTenSecondsUntilHidden)
{
	UPlayerControlComponent* Control = nullptr;
	ASandboxTestPawn* Pawn = Drive<ASandboxTestPawn>(Control);
	ASSERT_NE(Pawn, nullptr);
	const FString First = TEXT("End - Additional Sand Box info (ie.: RootRotation)");
	// A copy, so the checks below do not depend on what later frames do to the live list.
	const TArray<FOnScreenDebugMessage> Lines = FOnScreenDebugMessages::Get().GetMessages();
	ASSERT_FALSE(Lines.IsEmpty());
	EXPECT_EQ(Lines[0].Text, TEXT("H - Show/Hide Help")) << "printed in order, newest on top";
	// With the newest on top, the first line printed lies at the bottom of its block: of N help
	// lines it has index N - 1.
	EXPECT_EQ(Lines[Control->GetHelpLines().Num() - 1].Text, First);
	EXPECT_EQ(Lines[0].DisplayColor, FColor::Green);
	EXPECT_FLOAT_EQ(Lines[0].TimeToDisplay, 10.f);
	EXPECT_EQ(CountScreen(First), 1);

	World->AdvanceSeconds(9.9);
	EXPECT_EQ(CountScreen(First), 1);
	// 9.9 + 0.2 = 10.1 seconds passes the ten-second mark. The count stays at one on both sides,
	// because the old copy expires as the new one is printed.
	World->AdvanceSeconds(0.2);
	EXPECT_EQ(CountScreen(First), 1) << "printed again as the first copy ran out";
	// Tells the new copy from the old: one printed about 0.1 seconds ago has some 9.9 left, while
	// the first would have run out.
	EXPECT_GT(FOnScreenDebugMessages::Get().GetMessages()[0].TimeRemaining, 9.5f);

	Tap(EKeys::H);
	// Hiding stops further printing, and clearing removes the copy still on screen. Twenty seconds
	// then spans two printing periods, so a line found afterwards would be a fresh print.
	FOnScreenDebugMessages::Get().ClearOnScreenDebugMessages();
	World->AdvanceSeconds(20.0);
	EXPECT_EQ(CountScreen(First), 0);

	// The root rotation read-out, a line of one frame, replaces itself.
	Tap(EKeys::End);
	ASSERT_TRUE(Control->bShowAdditionalInfo);
	Pawn->GetMesh()->SetWorldRotation(FRotator(0.0, 30.0, 0.0));
	for (int32 Frame = 0; Frame < 2; ++Frame)
	{
		// Ticked directly with no elapsed time, so the world does not advance and the first
		// read-out cannot expire between the two calls. If the second did not replace it, two
		// would be found below.
		Control->TickComponent(0.f, LEVELTICK_All, nullptr);
	}
	TArray<FString> Readouts;
	for (const FOnScreenDebugMessage& Message : FOnScreenDebugMessages::Get().GetMessages())
	{
		if (Message.Text.StartsWith(TEXT("RootRotation: ")))
		{
			Readouts.Add(Message.Text);
			EXPECT_EQ(Message.DisplayColor, FColor::Red);
		}
	}
	ASSERT_EQ(Readouts.Num(), 1);
	EXPECT_TRUE(Readouts[0].StartsWith(TEXT("RootRotation: Yaw: 30.00, Pitch: "))) << *Readouts[0];
}
