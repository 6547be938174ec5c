// The player's key bindings on the game's real player controller and its player input: reading and
// overriding the keyboard keys of actions and half axes, applying them with the gamepad bindings
// (engine mappings, held lists, the key widgets and menus refreshed, the controller listeners told),
// the reset to the project's keys, gamepad presets by row (also the VR ones of the game mode), the
// shipped preset tables, the look inversion through a rebinding, and "Activate" taking its button
// only for an interaction the player can start.

#include "KeyMappingsTestTypes.h"

#include "Blueprint/UserWidget.h"
#include "Components/InputComponent.h"
#include "Core/DataTableStore.h"
#include "Core/Input/GamePadPreset.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Framework/MyGameInstance.h"
#include "Core/Framework/MyGameMode.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Settings/MyGameUserSettings.h"
#include "Core/Framework/MyPlayerController.h"
#include "Core/Input/MyPlayerInput.h"
#include "Dialogue/DialogueInteractiveComponent.h"
#include "Engine/DataTable.h"
#include "GameFramework/InputSettings.h"
#include "GenericPlatform/InputDeviceScope.h"
#include "HUD/Menus/KeyInputUserWidget.h"
#include "HUD/Menus/MenuUserWidget.h"
#include "Interaction/FPPPawnInteractionComponent.h"
#include "Interaction/InteractiveComponent.h"
#include "Misc/ConfigCacheIni.h"
#include "Player/FPPCharacter.h"
#include "ScopedSavedDirOverride.h"
#include "TestWorld.h"
#include "UObject/Package.h"
#include "UObject/StrongObjectPtr.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace KeyMappingsTestsPrivate
{
FString Describe(const FKey& Key)
{
	return Key.IsValid() ? Key.GetFName().ToString() : FString(TEXT("-"));
}

FString Describe(const TArray<FKey>& Keys)
{
	TArray<FString> Names;
	for (const FKey& Key : Keys)
	{
		Names.Add(Describe(Key));
	}
	return FString::Join(Names, TEXT(" "));
}

// "Action@Key" of each binding, in order.
TArray<FString> Describe(const TArray<FInputActionKeyMapping>& Bindings)
{
	TArray<FString> Out;
	for (const FInputActionKeyMapping& Binding : Bindings)
	{
		Out.Add(Binding.ActionName.ToString() + TEXT("@") + Describe(Binding.Key));
	}
	return Out;
}

std::string Str(const FString& Text)
{
	return TCHAR_TO_UTF8(*Text);
}

std::string Str(const TArray<FString>& Lines)
{
	return Str(FString::Join(Lines, TEXT(", ")));
}

// The widget events the apply raised, as "Class.Event".
TArray<FString>& WidgetEvents()
{
	static TArray<FString> Events;
	return Events;
}

// A widget class as its blueprint would be: each named event notes itself.
UClass* RecordingWidgetClass(UClass* Parent, const TCHAR* Name, std::initializer_list<const TCHAR*> Events)
{
	UClass* Made = UClass::CreateDerivedClass(Parent, GetTransientPackage(), Name);
	for (const TCHAR* Event : Events)
	{
		const FString Entry = FString(Name) + TEXT(".") + Event;
		Made->SetFunctionHandler(Event, [Entry](UObject*, void*) { WidgetEvents().Add(Entry); });
	}
	Made->AddToRoot();
	return Made;
}

UClass* KeyWidgetClass()
{
	static UClass* Class =
		RecordingWidgetClass(UKeyInputUserWidget::StaticClass(), TEXT("WBP_KeyEntry_C"), {TEXT("RefreshBoundKeys"), TEXT("HandleUsingController")});
	return Class;
}

UClass* MenuWidgetClass()
{
	static UClass* Class = RecordingWidgetClass(UMenuUserWidget::StaticClass(), TEXT("WBP_ControlsMenu_C"), {TEXT("HandleUsingController")});
	return Class;
}

// The user-settings ini read from and written to a temporary saved-data folder (applying a preset
// saves the settings), and the project's input settings and the using-controller flag as they were.
// Made once the engine is up, so the project's input settings are the loaded ones.
class FProcessStateScope
{
public:
	FProcessStateScope()
		: Folder(MakeFolder())
		, Override(MakeUnique<FScopedSavedDirOverride>(FString(Folder.string().c_str()) + TEXT("/")))
		, ProjectActions(GetDefault<UInputSettings>()->ActionMappings)
		, ProjectAxes(GetDefault<UInputSettings>()->AxisMappings)
	{
		FConfigCacheIni::LoadGlobalIniFile(GGameUserSettingsIni, TEXT("GameUserSettings"));
	}
	~FProcessStateScope()
	{
		UInputSettings* Settings = GetMutableDefault<UInputSettings>();
		Settings->ActionMappings = ProjectActions;
		Settings->AxisMappings = ProjectAxes;
		UGlobalFunctionLibrary::SetUsingController(nullptr, false);
		// The ini goes back to the real folder once the override has been undone.
		Override.Reset();
		FConfigCacheIni::LoadGlobalIniFile(GGameUserSettingsIni, TEXT("GameUserSettings"));
		std::error_code Error;
		std::filesystem::remove_all(Folder, Error);
	}

private:
	static std::filesystem::path MakeFolder()
	{
		static std::atomic<int32> Counter{0};
		const std::filesystem::path Path =
			std::filesystem::temp_directory_path() / ("key-mappings-" + std::to_string(getpid()) + "-" + std::to_string(Counter++));
		std::filesystem::create_directories(Path);
		return Path;
	}

	std::filesystem::path Folder;
	TUniquePtr<FScopedSavedDirOverride> Override;
	TArray<FInputActionKeyMapping> ProjectActions;
	TArray<FInputAxisKeyMapping> ProjectAxes;
};

// One key setting of a preset.
FGamepadKeySetting Setting(const TCHAR* Name, const FKey& Key, bool bHold = false, const FKey& CombinationKey = FKey())
{
	FGamepadKeySetting Made;
	Made.Name = Name;
	Made.Key = Key;
	Made.bHold = bHold;
	Made.bCombination = CombinationKey.IsValid();
	Made.CombinationKey = CombinationKey;
	return Made;
}

// A preset table with the given rows; every setting the row leaves alone has no name.
UDataTable* MakePresetTable(const TArray<TPair<FName, FGamePadPreset>>& Rows)
{
	UDataTable* Table = NewObject<UDataTable>(GetTransientPackage());
	Table->RowStruct = FGamePadPreset::StaticStruct();
	for (const TPair<FName, FGamePadPreset>& Row : Rows)
	{
		Table->AddRow(Row.Key, Row.Value);
	}
	Table->AddToRoot();
	return Table;
}

class FKeyMappingsTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		FTestWorldOptions Options;
		Options.GameModeClass = AKeyMappingsTestGameMode::StaticClass();
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		State = MakeUnique<FProcessStateScope>();
		ASSERT_TRUE(GetMutableDefault<UInputSettings>()->DoesActionExist(TEXT("Jump"))) << "the project's input settings are loaded";
		Controller = Cast<AMyPlayerController>(World->GetPlayerController());
		ASSERT_NE(Controller, nullptr);
		Input = Controller->GetMyPlayerInput();
		ASSERT_NE(Input, nullptr) << "the controller makes the game's player input";
		ASSERT_EQ(Controller->PlayerInput.Get(), Input);
		Character = Cast<AFPPCharacter>(Controller->GetPawn());
		ASSERT_NE(Character, nullptr);

		Settings.Reset(NewObject<UMyGameUserSettings>(GetTransientPackage()));
		// Not a first start: applying a preset must not reset the test's bindings.
		Settings->bNotFirstTimeRunningGame = true;
		Settings->WorldContextObject = Controller;

		// Whatever the map start applied, the player begins from the project's mappings.
		Input->ClearHeldBindings();
		Input->ForceRebuildingKeyMaps(true);
		Input->RebuildHeldBindings();
	}

	void TearDown() override
	{
		for (UDataTable* Table : Tables)
		{
			Table->RemoveFromRoot();
		}
		Settings.Reset();
		World.Reset();
		State.Reset();
		WidgetEvents().Reset();
	}

	// An input component on top of the controller's stack; its handlers log "Action" for presses.
	UInputComponent* PushListener(const TArray<FName>& Actions, const TArray<FName>& Axes = {})
	{
		UInputComponent* Component = NewObject<UInputComponent>(Controller);
		for (const FName& Action : Actions)
		{
			Component->BindAction(Action, IE_Pressed, FInputActionUnifiedDelegate(FInputActionHandlerSignature::CreateLambda([this, Action] {
				Heard.Add(Action.ToString());
			})));
		}
		for (const FName& Axis : Axes)
		{
			Component->BindAxis(Axis);
		}
		Controller->PushInputComponent(Component);
		return Component;
	}

	// What a press and release of the key brought the listener's press handlers.
	TArray<FString> PressAndRelease(const FKey& Key)
	{
		Heard.Reset();
		World->PressKey(Key);
		World->Step(2);
		World->ReleaseKey(Key);
		World->Step(2);
		return Heard;
	}

	UDataTable* Keep(UDataTable* Table)
	{
		Tables.Add(Table);
		return Table;
	}

	// The engine mappings of the player input on gamepad keys.
	TArray<FString> PadMappings() const
	{
		TArray<FInputActionKeyMapping> Pad = Input->ActionMappings.FilterByPredicate(
			[](const FInputActionKeyMapping& Mapping) { return Mapping.Key.IsGamepadKey(); });
		return Describe(Pad);
	}

	int32 CountAction(FName Action, const FKey& Key) const
	{
		return Input->ActionMappings.FilterByPredicate([&](const FInputActionKeyMapping& M) { return M.ActionName == Action && M.Key == Key; }).Num();
	}

	bool HasAxis(FName Axis, const FKey& Key, float Scale) const
	{
		return Input->AxisMappings.Contains(FInputAxisKeyMapping(Axis, Key, Scale));
	}

	TUniquePtr<FTestWorld> World;
	TUniquePtr<FProcessStateScope> State;
	AMyPlayerController* Controller = nullptr;
	UMyPlayerInput* Input = nullptr;
	AFPPCharacter* Character = nullptr;
	TStrongObjectPtr<UMyGameUserSettings> Settings;
	TArray<UDataTable*> Tables;
	TArray<FString> Heard;
};
}

using namespace KeyMappingsTestsPrivate;
using FKeyMappings = FKeyMappingsTest;

// The project's keys of an action or of one half of an axis until the player overrides them; the
// answer always holds two keys and never a gamepad key.
TEST_F(FKeyMappings, KeysOfAnActionOrHalfAxisComeFromTheOverrideElseFromTheProject)
{
	// An action the project binds to a pad key and three keyboard keys.
	UInputSettings* Project = GetMutableDefault<UInputSettings>();
	for (const FKey& Key : {EKeys::Gamepad_FaceButton_Top, EKeys::One, EKeys::Two, EKeys::Three})
	{
		Project->AddActionMapping(FInputActionKeyMapping(TEXT("ThrowKnife"), Key), false);
	}

	struct FCase
	{
		const TCHAR* Action;
		bool bAxis;
		float Sign;
		FString Expected;
	};
	const auto Check = [this](const TArray<FCase>& Cases) {
		for (const FCase& Case : Cases)
		{
			EXPECT_EQ(Str(Describe(Settings->GetKeyMappings(Case.Action, Case.bAxis, Case.Sign))), Str(Case.Expected))
				<< Str(FString(Case.Action)) << " sign " << Case.Sign;
		}
	};
	Check({
		{TEXT("ThrowKnife"), false, 1.0f, TEXT("One Two")},
		{TEXT("NeverBound"), false, 1.0f, TEXT("- -")},
		{TEXT("Crouch"), false, 1.0f, TEXT("LeftControl C")},
		{TEXT("MoveForward"), true, 1.0f, TEXT("W -")},
		{TEXT("MoveForward"), true, -1.0f, TEXT("S -")},
		{TEXT("MoveRight"), true, -0.5f, TEXT("A -")},
		{TEXT("LookUpGamepad"), true, 1.0f, TEXT("- -")},
	});

	Settings->SetKeyMappings(TEXT("MoveForward"), {EKeys::Down, EKeys::PageDown, EKeys::End}, true, -1.0f);
	Settings->SetKeyMappings(TEXT("Crouch"), {}, false, 1.0f);
	Settings->SetKeyMappings(TEXT("Jump"), {EKeys::J}, false, 1.0f);
	Settings->SetKeyMappings(TEXT("Jump"), {EKeys::K, EKeys::L}, false, -1.0f);
	Check({
		{TEXT("MoveForward"), true, -2.0f, TEXT("Down PageDown")},
		{TEXT("MoveForward"), true, 1.0f, TEXT("W -")},
		{TEXT("Crouch"), false, 1.0f, TEXT("- -")},
		// An action has one override whatever sign it is asked with.
		{TEXT("Jump"), false, 1.0f, TEXT("K L")},
		{TEXT("Jump"), false, -1.0f, TEXT("K L")},
	});
	TArray<FString> Stored;
	for (const FMyActionMapping& Entry : Settings->ActionMappings)
	{
		Stored.Add(FString::Printf(TEXT("%s %s %.1f %s %s"), *Entry.Action.ToString(), Entry.bIsAxis ? TEXT("axis") : TEXT("action"),
			double(Entry.Scale), *Describe(Entry.Key1), *Describe(Entry.Key2)));
	}
	EXPECT_EQ(Str(Stored), Str(TArray<FString>{TEXT("MoveForward axis -1.0 Down PageDown"), TEXT("Crouch action 1.0 - -"), TEXT("Jump action 1.0 K L")}));

	// Stored only: the player still plays with the project's keys.
	EXPECT_EQ(CountAction(TEXT("Jump"), EKeys::SpaceBar), 1);
	EXPECT_EQ(CountAction(TEXT("Jump"), EKeys::K), 0);
	EXPECT_TRUE(HasAxis(TEXT("MoveForward"), EKeys::S, -1.0f));
}

// Applying: each override replaces the keyboard keys of its action or half axis, and the chosen pad
// bindings replace every pad mapping; held ones go to the hold list, their button's other actions
// become taps. Applying again changes nothing.
TEST_F(FKeyMappings, ApplyPutsOverridesAndTheChosenPadBindingsIntoThePlayerInput)
{
	Settings->SetKeyMappings(TEXT("Jump"), {EKeys::SpaceBar}, false, 1.0f);
	Settings->SetKeyMappings(TEXT("MoveForward"), {EKeys::Up}, true, 1.0f);
	Settings->SetKeyMappings(TEXT("Crouch"), {}, false, 1.0f);
	Settings->SetGamepadMappings(TEXT("Jump"), EKeys::Gamepad_FaceButton_Right, false, 1.0f, false);
	Settings->SetGamepadMappings(TEXT("Shoot"), EKeys::Gamepad_RightTrigger, false, 1.0f, false);
	Settings->SetGamepadMappings(TEXT("Inventory"), EKeys::Gamepad_FaceButton_Top, false, 1.0f, true);
	Settings->SetGamepadMappings(TEXT("Grab"), EKeys::Gamepad_FaceButton_Top, false, 1.0f, false);
	// A second call for the same action replaces its key and hold flag.
	Settings->SetGamepadMappings(TEXT("Jump"), EKeys::Gamepad_FaceButton_Bottom, false, 1.0f, false);
	ASSERT_EQ(Settings->GamepadActionMappings.Num(), 4);

	UInputComponent* Listener = PushListener({TEXT("Jump"), TEXT("Crouch"), TEXT("Reload")}, {TEXT("MoveForward")});
	for (int32 Round = 0; Round < 2; ++Round)
	{
		SCOPED_TRACE(Round == 0 ? "first apply" : "second apply");
		Settings->ApplyKeyMappings();

		EXPECT_EQ(CountAction(TEXT("Jump"), EKeys::SpaceBar), 1);
		EXPECT_EQ(CountAction(TEXT("Crouch"), EKeys::LeftControl) + CountAction(TEXT("Crouch"), EKeys::C), 0);
		EXPECT_TRUE(HasAxis(TEXT("MoveForward"), EKeys::Up, 1.0f));
		EXPECT_FALSE(HasAxis(TEXT("MoveForward"), EKeys::W, 1.0f));
		EXPECT_TRUE(HasAxis(TEXT("MoveForward"), EKeys::S, -1.0f)) << "the other half keeps its keys";
		EXPECT_TRUE(HasAxis(TEXT("MoveForward"), EKeys::Gamepad_LeftY, 1.0f)) << "pad axes are not bindings of the settings";

		// The project's pad mappings (Crouch, Reload, Skip, ... on pad keys) are gone.
		EXPECT_EQ(Str(PadMappings()), Str(TArray<FString>{TEXT("Jump@Gamepad_FaceButton_Bottom"), TEXT("Shoot@Gamepad_RightTrigger")}));
		EXPECT_EQ(Str(Describe(Input->GetHoldBindings())), Str(TArray<FString>{TEXT("Inventory@Gamepad_FaceButton_Top")}));
		EXPECT_EQ(Str(Describe(Input->GetTapBindings())), Str(TArray<FString>{TEXT("Grab@Gamepad_FaceButton_Top")}));
	}

	// Played: the new keys work and the old ones are dead.
	EXPECT_EQ(Str(PressAndRelease(EKeys::SpaceBar)), Str(TArray<FString>{TEXT("Jump")}));
	EXPECT_EQ(Str(PressAndRelease(EKeys::Gamepad_FaceButton_Bottom)), Str(TArray<FString>{TEXT("Jump")}));
	EXPECT_TRUE(PressAndRelease(EKeys::C).IsEmpty());
	EXPECT_TRUE(PressAndRelease(EKeys::Gamepad_FaceButton_Right).IsEmpty()) << "Jump's old pad key";
	EXPECT_TRUE(PressAndRelease(EKeys::Gamepad_FaceButton_Left).IsEmpty()) << "the project's Reload pad key";
	World->PressKey(EKeys::Up);
	World->Step(1);
	EXPECT_FLOAT_EQ(Listener->AxisBindings[0].AxisValue, 1.0f);
	World->ReleaseKey(EKeys::Up);
	World->PressKey(EKeys::W);
	World->Step(1);
	EXPECT_FLOAT_EQ(Listener->AxisBindings[0].AxisValue, 0.0f);
	World->ReleaseKey(EKeys::W);
}

// Moving "Activate" to another key takes it off the old one, though its button's bindings had been
// set aside for the shared-key handling.
TEST_F(FKeyMappings, RebindingActivateLeavesNoBindingOnItsOldKeys)
{
	Settings->SetGamepadMappings(TEXT("Activate"), EKeys::Gamepad_FaceButton_Left, false, 1.0f, false);
	Settings->ApplyKeyMappings();
	PushListener({TEXT("Activate")});
	ASSERT_EQ(Str(PressAndRelease(EKeys::E)), Str(TArray<FString>{TEXT("Activate")}));
	ASSERT_EQ(Str(PressAndRelease(EKeys::Gamepad_FaceButton_Left)), Str(TArray<FString>{TEXT("Activate")}));

	Settings->SetKeyMappings(TEXT("Activate"), {EKeys::F}, false, 1.0f);
	Settings->SetGamepadMappings(TEXT("Activate"), EKeys::Gamepad_FaceButton_Top, false, 1.0f, false);
	Settings->ApplyKeyMappings();
	EXPECT_TRUE(PressAndRelease(EKeys::E).IsEmpty());
	EXPECT_TRUE(PressAndRelease(EKeys::Gamepad_FaceButton_Left).IsEmpty());
	EXPECT_EQ(Str(PressAndRelease(EKeys::F)), Str(TArray<FString>{TEXT("Activate")}));
	EXPECT_EQ(Str(PressAndRelease(EKeys::Gamepad_FaceButton_Top)), Str(TArray<FString>{TEXT("Activate")}));
}

// After the bindings the key widgets show the new keys, every menu follows the controller state and
// the listeners hear the current flag; the pad family is read from the device being handled.
TEST_F(FKeyMappings, ApplyRefreshesKeyWidgetsMenusAndControllerListeners)
{
	UMyGameInstance* GameInstance = Cast<UMyGameInstance>(World->GetGameInstance());
	ASSERT_NE(GameInstance, nullptr);
	UUserWidget* KeyEntry = CreateWidget<UUserWidget>(Controller, KeyWidgetClass());
	UUserWidget* Menu = CreateWidget<UUserWidget>(Controller, MenuWidgetClass());
	ASSERT_TRUE(KeyEntry && Menu);
	UGlobalFunctionLibrary::SetUsingController(Controller, true);
	{
		// The pad family starts as the XInput one.
		FInputDeviceScope Device(nullptr, TEXT("TestPad"), 0, TEXT("XInputController"));
		GameInstance->UpdateCurrentGamepadType();
	}
	ASSERT_EQ(GameInstance->GetCurrentGamepadType(), 0);
	TStrongObjectPtr<UKeyMappingsControllerListener> Listener(NewObject<UKeyMappingsControllerListener>(GetTransientPackage()));
	UGlobalFunctionLibrary::GetOnUsingControllerChange().AddDynamic(Listener.Get(), &UKeyMappingsControllerListener::OnUsingControllerChange);

	struct FCase
	{
		const char* Name;
		bool bGamePlayer;
		TArray<FString> Widgets;
		TArray<bool> Heard;
		uint8 GamepadType;
	};
	const TArray<FCase> Cases = {
		{"without the game's player nothing happens", false, {}, {}, 0},
		{"with it", true,
			{TEXT("WBP_ControlsMenu_C.HandleUsingController"), TEXT("WBP_KeyEntry_C.HandleUsingController"), TEXT("WBP_KeyEntry_C.RefreshBoundKeys")},
			{true}, 1},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		WidgetEvents().Reset();
		Listener->Heard.Reset();
		Settings->WorldContextObject = Case.bGamePlayer ? static_cast<UObject*>(Controller) : nullptr;
		{
			FInputDeviceScope Device(nullptr, TEXT("TestPad"), 0, TEXT("DualSense"));
			Settings->ApplyKeyMappings();
		}
		TArray<FString> Events = WidgetEvents();
		Events.Sort();
		EXPECT_EQ(Str(Events), Str(Case.Widgets));
		EXPECT_EQ(Listener->Heard, Case.Heard);
		EXPECT_EQ(GameInstance->GetCurrentGamepadType(), Case.GamepadType);
	}
	// The key widgets refresh after the bindings are in place, before the menus hear of them.
	const int32 Refreshed = WidgetEvents().IndexOfByKey(FString(TEXT("WBP_KeyEntry_C.RefreshBoundKeys")));
	const int32 MenuHandled = WidgetEvents().IndexOfByKey(FString(TEXT("WBP_ControlsMenu_C.HandleUsingController")));
	EXPECT_LT(Refreshed, MenuHandled);
	UGlobalFunctionLibrary::GetOnUsingControllerChange().RemoveAll(Listener.Get());
}

// The reset gives every overridden action (or half axis) its project keys back, at most two, and
// forgets the overrides; without the game's player the overrides stay.
TEST_F(FKeyMappings, ResetPutsTheProjectKeysBack)
{
	UInputSettings* Project = GetMutableDefault<UInputSettings>();
	for (const FKey& Key : {EKeys::One, EKeys::Two, EKeys::Three})
	{
		Project->AddActionMapping(FInputActionKeyMapping(TEXT("ThrowKnife"), Key), false);
	}
	Project->ForceRebuildKeymaps();
	ASSERT_EQ(CountAction(TEXT("ThrowKnife"), EKeys::Three), 1);

	Settings->SetKeyMappings(TEXT("Jump"), {EKeys::J}, false, 1.0f);
	Settings->SetKeyMappings(TEXT("Crouch"), {}, false, 1.0f);
	Settings->SetKeyMappings(TEXT("MoveForward"), {EKeys::Down}, true, -1.0f);
	Settings->SetKeyMappings(TEXT("ThrowKnife"), {EKeys::Four}, false, 1.0f);
	Settings->ApplyKeyMappings();
	ASSERT_EQ(CountAction(TEXT("Jump"), EKeys::J), 1);

	Settings->WorldContextObject = nullptr;
	Settings->ResetKeyMappingsToDefaults();
	EXPECT_EQ(Settings->ActionMappings.Num(), 4) << "no player: the overrides stay";

	Settings->WorldContextObject = Controller;
	Settings->ResetKeyMappingsToDefaults();
	EXPECT_TRUE(Settings->ActionMappings.IsEmpty());
	EXPECT_EQ(CountAction(TEXT("Jump"), EKeys::J), 0);
	EXPECT_EQ(CountAction(TEXT("Jump"), EKeys::SpaceBar), 1);
	EXPECT_EQ(CountAction(TEXT("Crouch"), EKeys::LeftControl), 1);
	EXPECT_EQ(CountAction(TEXT("Crouch"), EKeys::C), 1);
	EXPECT_TRUE(HasAxis(TEXT("MoveForward"), EKeys::S, -1.0f));
	EXPECT_FALSE(HasAxis(TEXT("MoveForward"), EKeys::Down, -1.0f));
	EXPECT_EQ(CountAction(TEXT("ThrowKnife"), EKeys::Four), 0);
	EXPECT_EQ(CountAction(TEXT("ThrowKnife"), EKeys::One) + CountAction(TEXT("ThrowKnife"), EKeys::Two), 2);
	EXPECT_EQ(CountAction(TEXT("ThrowKnife"), EKeys::Three), 0) << "only the project's first two keys come back";

	PushListener({TEXT("Jump")});
	EXPECT_EQ(Str(PressAndRelease(EKeys::SpaceBar)), Str(TArray<FString>{TEXT("Jump")}));
	EXPECT_TRUE(PressAndRelease(EKeys::J).IsEmpty());
}

// A preset number picks the row of that name: from the game state's table for the normal presets,
// from the game mode's for the VR ones. A combination leaves its combination key as the binding; a
// missing row or table changes nothing but the stored number.
TEST_F(FKeyMappings, PresetsAreTakenByRowFromTheirTables)
{
	FGamePadPreset Standard;
	Standard.Jump = Setting(TEXT("Jump"), EKeys::Gamepad_DPad_Up);
	Standard.Sprint = Setting(TEXT("Sprint"), EKeys::Gamepad_LeftThumbstick, false, EKeys::Gamepad_LeftStick_Up);
	Standard.Grenade = Setting(TEXT("Grenade"), EKeys::Gamepad_RightShoulder, true);
	Standard.NextWeapon = Setting(TEXT("NextWeapon"), EKeys::Gamepad_RightShoulder);
	Standard.bUseLeftThumbstickForWeaponCircle = true;
	FGamePadPreset Vr;
	Vr.VRLeftGripAction = Setting(TEXT("VRLeftGripAction"), EKeys::Gamepad_LeftShoulder);
	Vr.Jump = Setting(TEXT("Jump"), EKeys::Gamepad_FaceButton_Bottom);

	AMyGameState* GameState = World->GetWorld()->GetGameState<AMyGameState>();
	AMyGameMode* GameMode = World->GetWorld()->GetAuthGameMode<AMyGameMode>();
	ASSERT_TRUE(GameState && GameMode);
	GameState->DataTableStore = NewObject<UDataTableStore>(GameState);

	struct FCase
	{
		const char* Name;
		bool bVR;
		int32 Value;
		bool bWithTable;
		// Expected bindings ("Action@Key", "Action@Key hold"), and the weapon-circle flag.
		TArray<FString> Bindings;
		bool bLeftStickCircle;
	};
	const TArray<FString> Before = {TEXT("Jump@Gamepad_FaceButton_Right")};
	const TArray<FString> FromStandard = {TEXT("Jump@Gamepad_DPad_Up"), TEXT("Sprint@Gamepad_LeftStick_Up"),
		TEXT("Grenade@Gamepad_RightShoulder hold"), TEXT("NextWeapon@Gamepad_RightShoulder")};
	const TArray<FString> FromVr = {TEXT("Jump@Gamepad_FaceButton_Bottom"), TEXT("VRLeftGripAction@Gamepad_LeftShoulder")};
	const TArray<FCase> Cases = {
		{"no table", false, 12, false, Before, false},
		{"no such row", false, 7, true, Before, false},
		{"row 12", false, 12, true, FromStandard, true},
		{"VR without the game mode's table", true, 3, false, Before, false},
		{"VR row 3", true, 3, true, FromVr, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Settings->GamepadActionMappings.Reset();
		Settings->bUseLeftThumbstickForWeaponCircle = false;
		Settings->SetGamepadMappings(TEXT("Jump"), EKeys::Gamepad_FaceButton_Right, false, 1.0f, false);
		GameState->DataTableStore->GamepadPresets = Case.bWithTable && !Case.bVR ? Keep(MakePresetTable({{TEXT("12"), Standard}, {TEXT("0"), Vr}})) : nullptr;
		// The game mode's table also has a row 12: a VR number never reads the game state's.
		GameMode->VRGamepadPresets = Case.bWithTable && Case.bVR ? Keep(MakePresetTable({{TEXT("3"), Vr}, {TEXT("12"), Standard}})) : nullptr;

		if (Case.bVR)
		{
			Settings->SetVRGamepadPreset(Case.Value);
			EXPECT_EQ(Settings->GetVRGamepadPreset(), Case.Value);
		}
		else
		{
			Settings->SetGamepadPresetValue(Case.Value);
			EXPECT_EQ(Settings->GetGamepadPresetValue(), Case.Value);
		}

		TArray<FString> Bindings;
		for (const FMyActionMapping& Entry : Settings->GamepadActionMappings)
		{
			if (!Entry.Action.IsNone() && Entry.GamepadKey.IsValid())
			{
				Bindings.Add(Entry.Action.ToString() + TEXT("@") + Describe(Entry.GamepadKey) + (Entry.bHold ? TEXT(" hold") : TEXT("")));
			}
		}
		EXPECT_EQ(Str(Bindings), Str(Case.Bindings));
		EXPECT_EQ(Settings->UseLeftThumbstickForWeaponCircle(), Case.bLeftStickCircle);
	}

	// The preset was applied with the settings: its bindings are the player's.
	EXPECT_EQ(CountAction(TEXT("Jump"), EKeys::Gamepad_FaceButton_Bottom), 1);
	EXPECT_EQ(CountAction(TEXT("VRLeftGripAction"), EKeys::Gamepad_LeftShoulder), 1);
	EXPECT_EQ(CountAction(TEXT("Jump"), EKeys::Gamepad_DPad_Up), 0);
}

// The shipped preset tables: the game state's store and the game mode each name one, every row has
// all its settings named after their actions, and every action a normal preset puts on the pad also
// has keyboard keys in the project.
TEST_F(FKeyMappings, ShippedPresetTablesBindEveryActionByItsName)
{
	UClass* StateClass = LoadClass<AMyGameState>(nullptr, TEXT("/Game/Core/BP_MyGameState.BP_MyGameState_C"));
	UClass* ModeClass = LoadClass<AMyGameMode>(nullptr, TEXT("/Game/Core/BP_MyGameMode.BP_MyGameMode_C"));
	ASSERT_TRUE(StateClass && ModeClass);
	const UClass* StoreClass = StateClass->GetDefaultObject<AMyGameState>()->DataTableStoreClass.Get();
	ASSERT_NE(StoreClass, nullptr);
	const UDataTable* Normal = StoreClass->GetDefaultObject<UDataTableStore>()->GamepadPresets;
	const UDataTable* Vr = ModeClass->GetDefaultObject<AMyGameMode>()->VRGamepadPresets;
	ASSERT_TRUE(Normal && Vr);

	for (const UDataTable* Table : {Normal, Vr})
	{
		EXPECT_EQ(Table->GetRowNames(), (TArray<FName>{TEXT("0"), TEXT("1")})) << Str(Table->GetName());
		for (const FName& RowName : Table->GetRowNames())
		{
			const FGamePadPreset* Row = Table->FindRow<FGamePadPreset>(RowName, FString());
			ASSERT_NE(Row, nullptr);
			int32 SettingCount = 0;
			for (TFieldIterator<FStructProperty> It(FGamePadPreset::StaticStruct()); It; ++It)
			{
				if (It->Struct != FGamepadKeySetting::StaticStruct())
				{
					continue;
				}
				++SettingCount;
				const FGamepadKeySetting& KeySetting = *It->ContainerPtrToValuePtr<FGamepadKeySetting>(Row);
				const FString Where = Table->GetName() + TEXT(" row ") + RowName.ToString() + TEXT(" ") + It->GetName();
				EXPECT_EQ(KeySetting.Name, It->GetFName()) << Str(Where);
				const FKey Bound = KeySetting.bCombination ? KeySetting.CombinationKey : KeySetting.Key;
				EXPECT_TRUE(!Bound.IsValid() || Bound.IsGamepadKey()) << Str(Where);
				if (Table == Normal && Bound.IsValid())
				{
					EXPECT_TRUE(Settings->GetKeyMappings(KeySetting.Name, false, 1.0f)[0].IsValid()) << Str(Where) << " has no keyboard key";
				}
			}
			EXPECT_EQ(SettingCount, 43);
		}
	}
}

// The look inversion the options ask for holds through a rebinding of the look axes: the mouse
// axis is inverted with its option, the pad axis (defined with the other sign) without it.
TEST_F(FKeyMappings, LookInversionFollowsTheOptionsThroughARebinding)
{
	UInputComponent* Listener = PushListener({}, {TEXT("LookUpMouse"), TEXT("LookUpGamepad")});
	struct FCase
	{
		bool bMouseOption;
		bool bPadOption;
		float MouseSign;
		float PadSign;
	};
	const TArray<FCase> Cases = {{true, true, 1.0f, 1.0f}, {true, true, 1.0f, 1.0f}, {false, false, -1.0f, -1.0f}, {true, false, 1.0f, -1.0f}};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << "mouse " << Case.bMouseOption << " pad " << Case.bPadOption);
		Settings->SetMouseInvertY(Case.bMouseOption);
		Settings->SetGamepadInvertY(Case.bPadOption);
		EXPECT_EQ(Input->GetInvertAxis(TEXT("LookUpMouse")), Case.bMouseOption);
		EXPECT_EQ(Input->GetInvertAxis(TEXT("LookUpGamepad")), !Case.bPadOption);

		// The mouse look moves to another key and is applied again.
		Settings->SetKeyMappings(TEXT("LookUpMouse"), {EKeys::MouseWheelAxis}, true, -1.0f);
		Settings->ApplyKeyMappings();
		Controller->InputKey(FInputKeyParams(EKeys::MouseWheelAxis, 2.0, 1.0f / 60.0f, 1));
		World->SetAxis(EKeys::Gamepad_RightY, 1.0f);
		World->Step(1);
		World->SetAxis(EKeys::Gamepad_RightY, 0.0f);
		// MouseWheelAxis has no axis properties: the value is the movement, its scale -1 undone by the
		// inversion when the option is on.
		EXPECT_FLOAT_EQ(Listener->AxisBindings[0].AxisValue, 2.0f * Case.MouseSign);
		EXPECT_GT(Listener->AxisBindings[1].AxisValue * Case.PadSign, 0.0f);
		World->Step(1);
	}
	// The player's inversion goes back to what the project ships.
	Settings->SetMouseInvertY(false);
	Settings->SetGamepadInvertY(true);
}

// "Activate" takes its button from the other actions only while the player character's interaction
// component has a live candidate in reach that is no conversation, and nothing blocks interacting.
TEST_F(FKeyMappings, ActivateTakesItsButtonOnlyForAnInteractionThePlayerCanStart)
{
	Settings->SetGamepadMappings(TEXT("Reload"), EKeys::Gamepad_FaceButton_Left, false, 1.0f, false);
	Settings->SetGamepadMappings(TEXT("Activate"), EKeys::Gamepad_FaceButton_Left, false, 1.0f, false);
	Settings->ApplyKeyMappings();
	PushListener({TEXT("Reload"), TEXT("Activate")});

	UFPPPawnInteractionComponent* Interaction = Character->PawnInteractionComponent;
	ASSERT_NE(Interaction, nullptr);
	AActor* Door = World->Spawn<AActor>();
	ASSERT_NE(Door, nullptr);
	const auto Candidate = [Door](UClass* Class) {
		UInteractiveComponent* Made = NewObject<UInteractiveComponent>(Door, Class);
		Made->RegisterComponent();
		return Made;
	};
	UInteractiveComponent* Handle = Candidate(UInteractiveComponent::StaticClass());
	UInteractiveComponent* Talk = Candidate(UDialogueInteractiveComponent::StaticClass());
	UInteractiveComponent* Gone = Candidate(UInteractiveComponent::StaticClass());
	Gone->DestroyComponent();

	struct FCase
	{
		const char* Name;
		UInteractiveComponent* Candidate;
		bool bInRange;
		bool bBlocked;
		bool bActivateOnly;
	};
	const TArray<FCase> Cases = {
		{"no candidate", nullptr, true, false, false},
		{"out of reach", Handle, false, false, false},
		{"in reach", Handle, true, false, true},
		{"a conversation", Talk, true, false, false},
		{"blocked", Handle, true, true, false},
		{"a candidate that is gone", Gone, true, false, false},
		{"in reach again", Handle, true, false, true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Interaction->CurrentInteractionCandidate = Case.Candidate;
		Interaction->bInteractionCandidateInActivationRange = Case.bInRange;
		Interaction->InteractionBlockCount = 0;
		if (Case.bBlocked)
		{
			Interaction->AddInteractionBlock();
		}
		const TArray<FString> Expected = Case.bActivateOnly ? TArray<FString>{TEXT("Activate")} : TArray<FString>{TEXT("Reload"), TEXT("Activate")};
		TArray<FString> Pressed = PressAndRelease(EKeys::Gamepad_FaceButton_Left);
		Pressed.Sort();
		TArray<FString> Sorted = Expected;
		Sorted.Sort();
		EXPECT_EQ(Str(Pressed), Str(Sorted));
	}
}

// The game as shipped: its game state holds the preset table, so resetting the presets gives the
// player the standard layout, holds and taps sharing their buttons.
TEST(KeyMappingsShipped, ResettingThePresetsGivesThePlayerTheStandardLayout)
{
	FTestWorldOptions Options;
	Options.GameModeClass = LoadClass<AMyGameMode>(nullptr, TEXT("/Game/Core/BP_MyGameMode.BP_MyGameMode_C"));
	ASSERT_NE(Options.GameModeClass, nullptr);
	FTestWorld World(Options);
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	FProcessStateScope State;
	AMyPlayerController* Controller = Cast<AMyPlayerController>(World.GetPlayerController());
	ASSERT_TRUE(Controller && Controller->GetMyPlayerInput());
	UMyPlayerInput* Input = Controller->GetMyPlayerInput();
	TStrongObjectPtr<UMyGameUserSettings> Settings(NewObject<UMyGameUserSettings>(GetTransientPackage()));
	Settings->bNotFirstTimeRunningGame = true;
	Settings->WorldContextObject = Controller;
	Settings->SetGamepadPresetValue(5);
	Settings->SetToDefaultsPresets();

	EXPECT_EQ(Settings->GetGamepadPresetValue(), 0);
	EXPECT_TRUE(Input->ActionMappings.Contains(FInputActionKeyMapping(TEXT("Shoot"), EKeys::Gamepad_RightTrigger)));
	const TArray<FString> Holds = Describe(Input->GetHoldBindings());
	EXPECT_TRUE(Holds.Contains(TEXT("Grenade@Gamepad_RightShoulder"))) << Str(Holds);
	EXPECT_TRUE(Describe(Input->GetTapBindings()).Contains(TEXT("NextWeapon@Gamepad_RightShoulder")));
	// Reload shares its button with "Activate".
	EXPECT_TRUE(Describe(Input->GetSharedKeyBindings()).Contains(TEXT("Reload@Gamepad_FaceButton_Left")));
	EXPECT_FALSE(Input->ActionMappings.Contains(FInputActionKeyMapping(TEXT("Activate"), EKeys::Gamepad_FaceButton_Top)))
		<< "the project's own pad keys make way for the preset's";
}
