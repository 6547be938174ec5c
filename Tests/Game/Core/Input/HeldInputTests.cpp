// The game's player input on a real player controller: a button carrying a hold action and tap
// actions, "Activate" taking its button while an interaction is possible, and delivery through the
// controller's input stack (a press taken by the topmost binding, a release heard by all).

#include "Components/InputComponent.h"
#include "Core/Input/MyPlayerInput.h"
#include "GameFramework/PlayerController.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

namespace HeldInputTestsPrivate
{
constexpr float FrameTime = 0.05f;

class FHeldInputTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		World = MakeUnique<FTestWorld>();
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Controller = World->GetPlayerController();
		ASSERT_NE(Controller, nullptr);
		Input = NewObject<UMyPlayerInput>(Controller);
		Controller->PlayerInput = Input;
		// Y carries Reload (tap) and Inventory (hold); A carries Jump and Activate.
		Input->ActionMappings = {
			FInputActionKeyMapping(TEXT("Reload"), EKeys::Gamepad_FaceButton_Left),
			FInputActionKeyMapping(TEXT("Skip"), EKeys::Gamepad_FaceButton_Left),
			FInputActionKeyMapping(TEXT("Jump"), EKeys::Gamepad_FaceButton_Bottom),
			FInputActionKeyMapping(TEXT("Activate"), EKeys::Gamepad_FaceButton_Bottom),
			FInputActionKeyMapping(TEXT("Shoot"), EKeys::Gamepad_RightTrigger),
		};
		Input->ClearHeldBindings();
		Input->AddHoldBinding(FInputActionKeyMapping(TEXT("Inventory"), EKeys::Gamepad_FaceButton_Left));
		Input->RebuildHeldBindings();
		Input->ForceRebuildingKeyMaps(false);
		Input->InteractionCondition = [this] { return bInteraction; };
	}

	void TearDown() override
	{
		Components.Reset();
		World.Reset();
	}

	// An input component pushed on the controller's stack; its handlers log "Tag.Action.Pressed".
	UInputComponent* PushComponent(const FString& Tag, const TArray<FName>& Actions)
	{
		UInputComponent* Component = NewObject<UInputComponent>(Controller);
		for (const FName& Action : Actions)
		{
			for (const EInputEvent Event : {IE_Pressed, IE_Released})
			{
				const FString Entry = Tag + TEXT(".") + Action.ToString() + (Event == IE_Pressed ? TEXT(".Pressed") : TEXT(".Released"));
				Component->BindAction(Action, Event, FInputActionUnifiedDelegate(FInputActionHandlerWithKeySignature::CreateLambda([this, Entry](FKey Key) {
					Log.Add(Entry);
					Keys.Add(Key.GetFName());
				})));
			}
		}
		Controller->PushInputComponent(Component);
		Components.Add(Component);
		return Component;
	}

	void Press(const FKey& Key) { Controller->InputKey(FInputKeyParams(Key, IE_Pressed, 1.0)); }
	void Release(const FKey& Key) { Controller->InputKey(FInputKeyParams(Key, IE_Released, 0.0)); }

	// One input frame as the game's controller runs it: the engine's processing, then the held input.
	void Frame(int32 Count = 1, float DeltaTime = FrameTime)
	{
		for (int32 Index = 0; Index < Count; ++Index)
		{
			TArray<UInputComponent*> Stack;
			Controller->BuildInputStack(Stack);
			Input->ProcessInputStack(Stack, DeltaTime, false);
			Input->ProcessHeldInput(Stack, DeltaTime, false);
		}
	}

	TUniquePtr<FTestWorld> World;
	APlayerController* Controller = nullptr;
	UMyPlayerInput* Input = nullptr;
	TArray<TObjectPtr<UInputComponent>> Components;
	TArray<FString> Log;
	TArray<FName> Keys;
	bool bInteraction = false;
};
}

using FHeldInput = HeldInputTestsPrivate::FHeldInputTest;

TEST_F(FHeldInput, RebuildTakesSharedButtonsOutOfTheEngineMappings)
{
	const auto Names = [](const TArray<FInputActionKeyMapping>& Bindings) {
		TArray<FString> Out;
		for (const FInputActionKeyMapping& Binding : Bindings)
		{
			Out.Add(Binding.ActionName.ToString() + TEXT("@") + Binding.Key.GetFName().ToString());
		}
		return Out;
	};
	EXPECT_EQ(Names(Input->GetTapBindings()), (TArray<FString>{TEXT("Reload@Gamepad_FaceButton_Left"), TEXT("Skip@Gamepad_FaceButton_Left")}));
	EXPECT_EQ(Names(Input->GetSharedKeyBindings()), (TArray<FString>{TEXT("Jump@Gamepad_FaceButton_Bottom"), TEXT("Activate@Gamepad_FaceButton_Bottom")}));
	EXPECT_EQ(Names(Input->ActionMappings), (TArray<FString>{TEXT("Shoot@Gamepad_RightTrigger")}));

	// The user settings' edits: a binding removed by action and key, the lists emptied.
	Input->RemoveHeldBindings(TEXT("Skip"), EKeys::Gamepad_FaceButton_Left);
	EXPECT_EQ(Names(Input->GetTapBindings()), (TArray<FString>{TEXT("Reload@Gamepad_FaceButton_Left")}));
	Input->ClearHeldBindings();
	EXPECT_TRUE(Input->GetHoldBindings().IsEmpty());
	EXPECT_TRUE(Input->GetTapBindings().IsEmpty());
}

// How long the hold button stays down decides between the hold action and the taps.
TEST_F(FHeldInput, HoldThresholdSeparatesHoldFromTaps)
{
	struct FCase
	{
		const TCHAR* Name;
		// Length of each frame the button is down.
		TArray<float> FramesDown;
		TArray<FString> WhileDown;
		TArray<FString> AfterRelease;
	};
	const TArray<FCase> Cases = {
		// 0.1 s: both taps pressed and released in the release frame, never the hold action.
		{TEXT("short"), {0.05f, 0.05f}, {}, {TEXT("UI.Reload.Pressed"), TEXT("UI.Reload.Released"), TEXT("UI.Skip.Pressed"), TEXT("UI.Skip.Released")}},
		// Exactly the threshold is not a hold yet; released then, it is still a tap.
		{TEXT("at threshold"), {0.3f}, {}, {TEXT("UI.Reload.Pressed"), TEXT("UI.Reload.Released"), TEXT("UI.Skip.Pressed"), TEXT("UI.Skip.Released")}},
		// Past the threshold the hold action fires while the button is down, its release on letting go.
		{TEXT("long"), {0.3f, 0.05f}, {TEXT("UI.Inventory.Pressed")}, {TEXT("UI.Inventory.Released")}},
	};
	PushComponent(TEXT("UI"), {TEXT("Reload"), TEXT("Skip"), TEXT("Inventory")});
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Log.Reset();
		Press(EKeys::Gamepad_FaceButton_Left);
		for (const float Seconds : Case.FramesDown)
		{
			Frame(1, Seconds);
		}
		EXPECT_EQ(Log, Case.WhileDown);
		Log.Reset();
		Release(EKeys::Gamepad_FaceButton_Left);
		Frame();
		EXPECT_EQ(Log, Case.AfterRelease);
		Log.Reset();
		Frame(3);
		EXPECT_TRUE(Log.IsEmpty()) << *FString::Join(Log, TEXT(", "));
	}
	// Key-taking handlers are given the action's name as the key.
	EXPECT_TRUE(Keys.Contains(FName(TEXT("Inventory"))));
}

TEST_F(FHeldInput, ActivateTakesItsButtonWhileAnInteractionIsPossible)
{
	PushComponent(TEXT("Pawn"), {TEXT("Jump"), TEXT("Activate")});
	struct FCase
	{
		bool bInteraction;
		TArray<FString> OnPress;
		TArray<FString> OnRelease;
	};
	const TArray<FCase> Cases = {
		{false, {TEXT("Pawn.Jump.Pressed"), TEXT("Pawn.Activate.Pressed")}, {TEXT("Pawn.Jump.Released"), TEXT("Pawn.Activate.Released")}},
		{true, {TEXT("Pawn.Activate.Pressed")}, {TEXT("Pawn.Activate.Released")}},
		// The set-aside Jump came back once the button was let go.
		{false, {TEXT("Pawn.Jump.Pressed"), TEXT("Pawn.Activate.Pressed")}, {TEXT("Pawn.Jump.Released"), TEXT("Pawn.Activate.Released")}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.bInteraction ? "interaction" : "no interaction");
		bInteraction = Case.bInteraction;
		Log.Reset();
		Press(EKeys::Gamepad_FaceButton_Bottom);
		Frame(3);
		EXPECT_EQ(Log, Case.OnPress);
		Log.Reset();
		Release(EKeys::Gamepad_FaceButton_Bottom);
		Frame(2);
		EXPECT_EQ(Log, Case.OnRelease);
	}
}

TEST_F(FHeldInput, PressGoesToTheTopmostBindingReleaseToAll)
{
	PushComponent(TEXT("Lower"), {TEXT("Jump")});
	PushComponent(TEXT("Upper"), {TEXT("Jump")});
	Press(EKeys::Gamepad_FaceButton_Bottom);
	Frame();
	EXPECT_EQ(Log, (TArray<FString>{TEXT("Upper.Jump.Pressed")}));
	Log.Reset();
	Release(EKeys::Gamepad_FaceButton_Bottom);
	Frame();
	EXPECT_EQ(Log, (TArray<FString>{TEXT("Upper.Jump.Released"), TEXT("Lower.Jump.Released")}));
}

TEST_F(FHeldInput, EveryKeyEventIsReported)
{
	TArray<FString> Seen;
	Input->OnKeyEvent.AddLambda([&Seen](int32 Device, FKey Key, bool bGamepad) {
		Seen.Add(FString::Printf(TEXT("%d %s %d"), Device, *Key.GetFName().ToString(), bGamepad ? 1 : 0));
	});
	Controller->InputKey(FInputKeyParams(EKeys::SpaceBar, IE_Pressed, 1.0, false, FInputDeviceId::CreateFromInternalId(2)));
	Controller->InputKey(FInputKeyParams(EKeys::SpaceBar, IE_Released, 0.0, true, FInputDeviceId::CreateFromInternalId(2)));
	Controller->InputKey(FInputKeyParams(EKeys::Gamepad_FaceButton_Bottom, IE_Pressed, 1.0));
	EXPECT_EQ(Seen, (TArray<FString>{TEXT("2 SpaceBar 0"), TEXT("2 SpaceBar 1"), TEXT("-1 Gamepad_FaceButton_Bottom 1")}));
}
