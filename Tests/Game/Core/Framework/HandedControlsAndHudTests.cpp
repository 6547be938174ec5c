// Handed controls rewrite the project's axis mappings (players take them at once, the saved
// input ini keeps them), and the main HUD widget lives from the first possession to the
// controller's end.

#include "ControllerTestSupport.h"

#include "GameFramework/InputSettings.h"
#include "GameFramework/PlayerInput.h"
#include "HUD/HUDWidget.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/FileHelper.h"

#include <gtest/gtest.h>

namespace HandedControlsTestsPrivate
{
// The project's axis mappings put back after the test.
class FHandedControlsTest : public FControllerTest
{
protected:
	void SetUp() override
	{
		FControllerTest::SetUp();
		InputSettings = UInputSettings::GetInputSettings();
		ASSERT_NE(InputSettings, nullptr);
		SavedAxisMappings = InputSettings->AxisMappings;
		// Strafing on the left stick for the right hand, on the right stick for the left hand;
		// the left hand's look is inverted.
		FLeftRightHandControl Strafe;
		Strafe.ControlInputName = TEXT("MoveRight");
		Strafe.RightHandInput = EKeys::Gamepad_LeftX;
		Strafe.RightHandInputScale = 1.0f;
		Strafe.LeftHandInput = EKeys::Gamepad_RightX;
		Strafe.LeftHandInputScale = 1.0f;
		FLeftRightHandControl Turn;
		Turn.ControlInputName = TEXT("Turn");
		Turn.RightHandInput = EKeys::Gamepad_RightX;
		Turn.RightHandInputScale = 1.0f;
		Turn.LeftHandInput = EKeys::Gamepad_LeftX;
		Turn.LeftHandInputScale = -1.0f;
		Controller->LeftRightHandControls = {Strafe, Turn};
	}

	void TearDown() override
	{
		if (InputSettings)
		{
			InputSettings->AxisMappings = SavedAxisMappings;
			InputSettings->ForceRebuildKeymaps();
		}
		FControllerTest::TearDown();
	}

	TArray<FString> Mappings(FName AxisName) const
	{
		TArray<FInputAxisKeyMapping> Found;
		InputSettings->GetAxisMappingByName(AxisName, Found);
		TArray<FString> Out;
		for (const FInputAxisKeyMapping& Mapping : Found)
		{
			Out.Add(FString::Printf(TEXT("%s %g"), *Mapping.Key.GetFName().ToString(), Mapping.Scale));
		}
		Out.Sort();
		return Out;
	}

	UInputSettings* InputSettings = nullptr;
	TArray<FInputAxisKeyMapping> SavedAxisMappings;
};
}

using FHandedControls = HandedControlsTestsPrivate::FHandedControlsTest;

TEST_F(FHandedControls, HandSwapsTheAxisKeysInTheProjectSettingsAndSavesThem)
{
	ASSERT_EQ(Mappings(TEXT("MoveRight")), (TArray<FString>{TEXT("A -1"), TEXT("D 1"), TEXT("Gamepad_LeftX 1")}));

	Controller->ApplyHandedControls(false);
	EXPECT_EQ(Mappings(TEXT("MoveRight")), (TArray<FString>{TEXT("A -1"), TEXT("D 1"), TEXT("Gamepad_RightX 1")}));
	EXPECT_EQ(Mappings(TEXT("Turn")), (TArray<FString>{TEXT("Gamepad_LeftX -1"), TEXT("MouseX 1")}));
	// The player's own input took the project's new mappings.
	UPlayerInput* Input = Controller->PlayerInput;
	ASSERT_NE(Input, nullptr);
	TArray<FString> PlayerTurn;
	for (const FInputAxisKeyMapping& Mapping : Input->GetKeysForAxis(TEXT("Turn")))
	{
		PlayerTurn.Add(Mapping.Key.GetFName().ToString());
	}
	PlayerTurn.Sort();
	EXPECT_EQ(PlayerTurn, (TArray<FString>{TEXT("Gamepad_LeftX"), TEXT("MouseX")}));
	FString Saved;
	ASSERT_TRUE(FFileHelper::LoadFileToString(Saved, *GInputIni)) << *GInputIni;
	EXPECT_TRUE(Saved.Contains(TEXT("Key=Gamepad_RightX"))) << *Saved;
	int32 TurnLines = 0;
	TArray<FString> Lines;
	Saved.ParseIntoArrayLines(Lines);
	for (const FString& Line : Lines)
	{
		TurnLines += Line.Contains(TEXT("AxisName=\"Turn\"")) && Line.Contains(TEXT("Key=Gamepad_LeftX")) && Line.Contains(TEXT("Scale=-1")) ? 1 : 0;
	}
	EXPECT_EQ(TurnLines, 1) << *Saved;

	// Back to the right hand; applying the same hand again changes nothing.
	Controller->ApplyHandedControls(true);
	Controller->ApplyHandedControls(true);
	EXPECT_EQ(Mappings(TEXT("MoveRight")), (TArray<FString>{TEXT("A -1"), TEXT("D 1"), TEXT("Gamepad_LeftX 1")}));
	EXPECT_EQ(Mappings(TEXT("Turn")), (TArray<FString>{TEXT("Gamepad_RightX 1"), TEXT("MouseX 1")}));
}

using FControllerHud = FControllerTest;

// One HUD widget from the game mode's class, kept over later possessions, gone with the controller.
TEST_F(FControllerHud, HudWidgetIsCreatedOnceAndRemovedAtTheEnd)
{
	UHUDWidget* Hud = Controller->HUDObject;
	ASSERT_NE(Hud, nullptr);
	EXPECT_EQ(Hud->GetClass(), UHUDWidget::StaticClass());
	EXPECT_EQ(Hud->GetOwningPlayer(), Controller);
	EXPECT_TRUE(Hud->IsInViewport());
	Controller->UnPossess();
	Controller->Possess(Character);
	EXPECT_EQ(Controller->HUDObject, Hud);

	// A missing widget is made again at the next possession.
	Hud->RemoveFromParent();
	Controller->HUDObject = nullptr;
	Controller->UnPossess();
	Controller->Possess(Character);
	UHUDWidget* Second = Controller->HUDObject;
	ASSERT_NE(Second, nullptr);
	EXPECT_NE(Second, Hud);
	EXPECT_TRUE(Second->IsInViewport());

	Second->AddToRoot();
	Controller->Destroy();
	EXPECT_FALSE(Second->IsInViewport());
	EXPECT_EQ(Controller->HUDObject, nullptr);
	Second->RemoveFromRoot();
	Controller = nullptr;
}
