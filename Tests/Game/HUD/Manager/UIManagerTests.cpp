// The UI manager in a running world: action markers turned into key images and key names for the
// keyboard and the gamepad preset, styles carried across markers, the preset's action list, the
// approval notices (once per staged dialogue when its speaker asks), the windows it opens, the
// weapon circle it closes and the way back to the starting level.

#include "Blueprint/UserWidget.h"
#include "Components/RichTextBlockImageDecorator.h"
#include "Core/DataTableStore.h"
#include "Core/Framework/MyGameInstance.h"
#include "Core/Framework/MyGameMode.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyPlayerController.h"
#include "Core/Input/GamePadPreset.h"
#include "Core/Settings/MyGameUserSettings.h"
#include "Core/Framework/MyViewportClient.h"
#include "Dialogue/ArticyCharacterMappingsRow.h"
#include "Dialogue/DialogueInteractiveComponent.h"
#include "Dialogue/DialoguePlayerComponent.h"
#include "Dialogue/DialogueScene.h"
#include "Engine/Engine.h"
#include "Engine/DataTable.h"
#include "Engine/Texture2D.h"
#include "Engine/World.h"
#include "EventCallText.h"
#include "GenericPlatform/InputDeviceScope.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "HUD/ApprovalInfo.h"
#include "HUD/ArticyApprovalLocalizationRow.h"
#include "HUD/FPPHudWidget.h"
#include "HUD/HUDWidget.h"
#include "HUD/KeyWithDisplayName.h"
#include "HUD/Menus/MenuWindowUserWidget.h"
#include "HUD/Menus/PadDisconnectionWindowBase.h"
#include "HUD/UIFunctionLibrary.h"
#include "HUD/UIManager.h"
#include "InputCoreTypes.h"
#include "Player/FPPCharacter.h"
#include "PlayerTestGameMode.h"
#include "TestWorld.h"
#include "UIManagerTestTypes.h"
#include "UObject/Package.h"

#include <gtest/gtest.h>

namespace UIManagerTestsPrivate
{
// The recording classes below are made once per process and handed this array, so the fixture
// empties it in place before a test instead of replacing it.
TArray<FString>& Calls()
{
	static TArray<FString> Entries;
	return Entries;
}

// Stands in for the approval notice widget. An event is logged with its arguments in brackets, as
// in "AddInfo(Mira Vale approves)", so a test can compare whole notices as text.
UClass* NoticesClass()
{
	static UClass* Class = MakeRecordingClass(UApprovalInfo::StaticClass(), TEXT("UIManagerTestNotices_C"), {TEXT("AddInfo")}, Calls());
	return Class;
}

// The class is a function static because its name is fixed: later tests reuse it instead of making
// a second class of that name.
UClass* FPPHudClass()
{
	static UClass* Class = MakeRecordingClass(UFPPHudWidget::StaticClass(), TEXT("UIManagerTestFPPHud_C"), {TEXT("ShowWeaponCircle")}, Calls());
	return Class;
}

UClass* PadWindowClass()
{
	static UClass* Class = MakeRecordingClass(UPadDisconnectionWindowBase::StaticClass(), TEXT("UIManagerTestPadWindow_C"), {TEXT("OnPadPressed")}, Calls());
	return Class;
}

// One action's entry in a gamepad preset. bHold later decides between the words "Hold" and "Press"
// in front of the icon.
FGamepadKeySetting Setting(const TCHAR* Name, const FKey& Key, bool bHold)
{
	FGamepadKeySetting Result;
	Result.Name = Name;
	Result.Key = Key;
	Result.bHold = bHold;
	return Result;
}

// Gives a test a fresh world with a small, known set of key images, key names, bindings and pad
// icons. The user settings and the instance's icon map are changed for this, so their former
// values are kept in the Saved members and put back in TearDown.
class UIManagerTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		Calls().Reset();
		FTestWorldOptions Options;
		Options.GameModeClass = APlayerTestMyGameMode::StaticClass();
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		// Without the expected game mode Manager stays null, and the assertion below ends the
		// setup instead of a null access.
		const AMyGameMode* Mode = World->GetWorld()->GetAuthGameMode<AMyGameMode>();
		Manager = Mode ? Mode->GetUIManager() : nullptr;
		ASSERT_NE(Manager, nullptr);
		// The library's lookup has to give the very manager under test, not another one.
		ASSERT_EQ(UUIFunctionLibrary::GetUIManager(World->GetWorld()), Manager);
		AMyGameState* State = World->GetWorld()->GetGameState<AMyGameState>();
		ASSERT_NE(State, nullptr);
		// A store is made only if the game state came without one. The tables the tests rely on
		// are replaced further down in either case.
		if (!State->DataTableStore)
		{
			State->DataTableStore = NewObject<UDataTableStore>(State);
		}
		Store = State->DataTableStore;
		Instance = Cast<UMyGameInstance>(World->GetGameInstance());
		ASSERT_NE(Instance, nullptr);
		Settings = UMyGameUserSettings::GetMyGameUserSettings();
		ASSERT_NE(Settings, nullptr);
		// Copied before the SetKeyMappings calls and the preset change below overwrite them.
		SavedMappings = Settings->ActionMappings;
		SavedPreset = Settings->GamepadPresetValue;
		SavedIcons = Instance->GamepadIconsMapping;
		// Only the icons set below: the content's game instance brings its own.
		Instance->GamepadIconsMapping.Reset();

		// Images for the space bar and both mouse buttons; names for the space bar and E.
		Store->RichtTextImages = NewObject<UDataTable>(State);
		// The row struct has to be set before AddRow, since the table uses it to allocate and copy
		// its rows.
		Store->RichtTextImages->RowStruct = FRichImageRow::StaticStruct();
		for (const FKey& Key : {EKeys::SpaceBar, EKeys::LeftMouseButton, EKeys::RightMouseButton})
		{
			// The row is named after the key, and that name is the id in the expected markup, such
			// as "SpaceBar". An empty row will do, as the tests compare the text and draw no
			// image.
			Store->RichtTextImages->AddRow(Key.GetFName(), FRichImageRow());
		}
		Store->KeysWithDisplayNames = NewObject<UDataTable>(State);
		Store->KeysWithDisplayNames->RowStruct = FKeyWithDisplayName::StaticStruct();
		AddKeyName(TEXT("Space"), EKeys::SpaceBar, TEXT("Space"));
		// E gets a name but no image, so [Activate] has to fall back to the name form,
		// <Blue>[E]</>.
		AddKeyName(TEXT("E"), EKeys::E, TEXT("E"));
		// Written in lower case to cover the "any case" rule for the name None. Q has no image
		// either, so [Ghost] leaves nothing behind.
		AddKeyName(TEXT("Q"), EKeys::Q, TEXT("none"));
		Settings->SetKeyMappings(TEXT("Jump"), {EKeys::SpaceBar}, false, 1.f);
		// Two keys, to tell apart the form that lists both with a slash from the one that stops at
		// the first.
		Settings->SetKeyMappings(TEXT("Shoot"), {EKeys::LeftMouseButton, EKeys::RightMouseButton}, false, 1.f);
		Settings->SetKeyMappings(TEXT("Activate"), {EKeys::E}, false, 1.f);
		Settings->SetKeyMappings(TEXT("Ghost"), {EKeys::Q}, false, 1.f);

		// Preset 2: Jump pressed on A, Crouch held on B; icons named after the pad kind.
		Settings->GamepadPresetValue = 2;
		Store->GamepadPresets = NewObject<UDataTable>(State);
		Store->GamepadPresets->RowStruct = FGamePadPreset::StaticStruct();
		FGamePadPreset Preset;
		Preset.Jump = Setting(TEXT("Jump"), EKeys::Gamepad_FaceButton_Bottom, false);
		Preset.Crouch = Setting(TEXT("Crouch"), EKeys::Gamepad_FaceButton_Right, true);
		// This key gets no Icon call below, which makes it the case of a preset key without an
		// icon.
		Preset.Activate = Setting(TEXT("Activate"), EKeys::Gamepad_FaceButton_Left, false);
		Preset.ExitCSI = Setting(TEXT("ExitCSI"), EKeys::Gamepad_Special_Right, false);
		// Given a key on purpose: when the action list leaves this action out, it is not because
		// the entry was empty.
		Preset.TriggerFreeCamera = Setting(TEXT("TriggerFreeCamera"), EKeys::Gamepad_LeftThumbstick, false);
		// The row name is the preset value written as text: value 2 finds row "2", while value 5
		// finds nothing.
		Store->GamepadPresets->AddRow(TEXT("2"), Preset);
		Icon(EKeys::Gamepad_FaceButton_Bottom, TEXT("XB_A"), TEXT("PS_Cross"));
		Icon(EKeys::Gamepad_FaceButton_Right, TEXT("XB_B"), TEXT("PS_Circle"));
	}

	void TearDown() override
	{
		// A failed assertion in SetUp skips the test body but not TearDown, so these pointers may
		// still be null here.
		if (Settings)
		{
			Settings->ActionMappings = SavedMappings;
			Settings->GamepadPresetValue = SavedPreset;
		}
		if (Instance)
		{
			Instance->GamepadIconsMapping = SavedIcons;
		}
		// Goes last, because Instance was taken from this world and must not be used once the
		// world is gone.
		World.Reset();
	}

	// The row name need not be the key's own name: the space bar is FKey "SpaceBar" but sits in
	// row "Space". An entry is therefore tied to its key by the Key field.
	void AddKeyName(const TCHAR* Row, const FKey& Key, const TCHAR* Name)
	{
		FKeyWithDisplayName Entry;
		Entry.Key = Key;
		Entry.DisplayName = FText::FromString(Name);
		Store->KeysWithDisplayNames->AddRow(Row, Entry);
	}

	// The texture names matter: the id in the gamepad markup is the name of the icon chosen,
	// "XB_A" or "PS_Cross" for the bottom face button.
	void Icon(const FKey& Key, const TCHAR* XBox, const TCHAR* PS)
	{
		FGamepadImagePair Pair;
		Pair.XBoxIcon = NewObject<UTexture2D>(GetTransientPackage(), XBox);
		Pair.PSIcon = NewObject<UTexture2D>(GetTransientPackage(), PS);
		Instance->GamepadIconsMapping.Add(Key, Pair);
	}

	// Gives the player's controller a HUD whose notice widget records its calls. SetUp leaves this
	// out, so a test that counts notices has to call it before it adds approval points.
	void ShowNotices()
	{
		AMyPlayerController* Controller = Cast<AMyPlayerController>(World->GetPlayerController());
		ASSERT_NE(Controller, nullptr);
		Controller->HUDObject = CreateWidget<UHUDWidget>(Controller, UHUDWidget::StaticClass());
		ASSERT_NE(Controller->HUDObject, nullptr);
		Controller->HUDObject->WB_ApprovalInfo = CreateWidget<UApprovalInfo>(Controller, NoticesClass());
	}

	TUniquePtr<FTestWorld> World;
	// None of the objects behind these raw pointers is owned by the fixture. SetUp looks them up,
	// and a null tells TearDown that the setup stopped before reaching that one.
	AUIManager* Manager = nullptr;
	UDataTableStore* Store = nullptr;
	UMyGameInstance* Instance = nullptr;
	UMyGameUserSettings* Settings = nullptr;
	TArray<FMyActionMapping> SavedMappings;
	int32 SavedPreset = 0;
	TMap<FKey, FGamepadImagePair> SavedIcons;
};

// One call of InterpretInputActionText: the fields follow the order of its arguments, with the
// expected markup last.
struct FTextCase
{
	const TCHAR* Input;
	// Asks for the word "Press" or "Hold" along with the key.
	bool bShowPressHold;
	bool bGamepad;
	// Forces the key's name even where an image exists: [Jump] becomes <Blue>[Space]</> instead of
	// the space bar image.
	bool bKeyboardText;
	bool bOnlyFirst;
	// In Width and Height, -1 leaves the attribute out of the image tag. The two are independent:
	// -1 and 24 give a height alone.
	int32 Width;
	int32 Height;
	const TCHAR* Expected;
};

// On the keyboard an action's key is looked up among the images first and among the names second,
// so Jump gives an image and Activate a name. With bGamepad set the settings' keys play no part:
// the key comes from the preset and the id from its icon. The XB_ ids rely on the current pad not
// being a PlayStation one.
TEST_F(UIManagerTest, MarkersBecomeKeyImagesOrNames)
{
	const FTextCase Cases[] = {
		{TEXT("Hit [Jump] now"), false, false, false, true, -1, -1, TEXT("Hit <img id=\"SpaceBar\"/> now")},
		// The word goes in front of all built up to the marker.
		{TEXT("Hit [Jump] now"), true, false, false, true, -1, -1, TEXT("Press Hit <img id=\"SpaceBar\"/> now")},
		{TEXT("Hit [Jump] now"), false, false, false, true, -1, 24, TEXT("Hit <img id=\"SpaceBar\" height=\"24\"/> now")},
		{TEXT("[Jump]"), false, false, false, true, 32, 24, TEXT("<img id=\"SpaceBar\" width=\"32\" height=\"24\"/>")},
		{TEXT("[Shoot]!"), false, false, false, false, -1, -1, TEXT("<img id=\"LeftMouseButton\"/>/<img id=\"RightMouseButton\"/>!")},
		{TEXT("[Shoot]!"), false, false, false, true, -1, -1, TEXT("<img id=\"LeftMouseButton\"/>!")},
		{TEXT("Use [Activate]"), false, false, false, true, -1, -1, TEXT("Use <Blue>[E]</>")},
		{TEXT("Hit [Jump]"), false, false, true, true, -1, -1, TEXT("Hit <Blue>[Space]</>")},
		// A key named "None" (any case) and without an image adds nothing, but the text resolves.
		{TEXT("Boo [Ghost]!"), false, false, false, true, -1, -1, TEXT("Boo !")},
		// The gamepad form: the preset's icon, the hold word for held actions, no space.
		{TEXT("Hit [Jump] now"), false, true, false, true, -1, -1, TEXT("Hit <img id=\"XB_A\"/> now")},
		{TEXT("[Crouch] to hide"), true, true, false, true, -1, -1, TEXT("Hold<img id=\"XB_B\"/> to hide")},
		{TEXT("[Jump] to leap"), true, true, false, true, -1, -1, TEXT("Press<img id=\"XB_A\"/> to leap")},
		// An action the preset lacks vanishes once another marker resolved; alone, nothing changes.
		{TEXT("[Jump] or [Fly]"), false, true, false, true, -1, -1, TEXT("<img id=\"XB_A\"/> or ")},
		{TEXT("[Fly] away"), false, true, false, true, -1, -1, TEXT("[Fly] away")},
		// A key of the preset without an icon gives an empty id.
		{TEXT("[Activate]"), false, true, false, true, -1, -1, TEXT("<img id=\"\"/>")},
		// A style open across a marker is closed before it and opened again after it.
		{TEXT("<Bold>Hit [Jump] now</>"), false, true, false, true, -1, -1, TEXT("<Bold>Hit </><img id=\"XB_A\"/><Bold> now</>")},
		{TEXT("<Bold>Hit</> [Jump] now"), false, true, false, true, -1, -1, TEXT("<Bold>Hit</> <img id=\"XB_A\"/> now")},
	};
	for (const FTextCase& Case : Cases)
	{
		// Several rows share the text "Hit [Jump] now", so two of the flags go into the trace to
		// help tell them apart.
		SCOPED_TRACE(*FString::Printf(TEXT("%s press=%d pad=%d"), Case.Input, Case.bShowPressHold, Case.bGamepad));
		const FText Result = Manager->InterpretInputActionText(FText::FromString(Case.Input), Case.bShowPressHold, Case.bGamepad, Case.bKeyboardText,
			Case.bOnlyFirst, Case.Width, Case.Height);
		EXPECT_EQ(Result.ToString(), FString(Case.Expected));
	}
}

TEST_F(UIManagerTest, PlayStationPadsUseTheirIconsAndTheDeviceFlagPicksTheForm)
{
	{
		// The scope names the active hardware for as long as it lives, so the update has to run
		// inside the braces. The type is then remembered: the check below runs after the scope has
		// ended.
		FInputDeviceScope Device(nullptr, TEXT("TestPad"), 0, TEXT("DualSense"));
		Instance->UpdateCurrentGamepadType();
	}
	ASSERT_EQ(UGlobalFunctionLibrary::GetCurrentGamepadType(World->GetWorld()), EGamepadType::PlayStation);
	EXPECT_EQ(Manager->InterpretInputActionText(FText::FromString(TEXT("[Jump]")), false, true, false, true, -1, -1).ToString(),
		FString(TEXT("<img id=\"PS_Cross\"/>")));
	// From here bGamepad is false in the calls, so the pad icon can come only from the flag set
	// here.
	UGlobalFunctionLibrary::SetUsingController(World->GetWorld(), true);
	EXPECT_EQ(Manager->InterpretInputActionText(FText::FromString(TEXT("[Jump]")), false, false, false, true, -1, -1).ToString(),
		FString(TEXT("<img id=\"PS_Cross\"/>")));
	// With the flag off the keyboard form returns, although the pad type is still PlayStation.
	UGlobalFunctionLibrary::SetUsingController(World->GetWorld(), false);
	EXPECT_EQ(Manager->InterpretInputActionText(FText::FromString(TEXT("[Jump]")), false, false, false, true, -1, -1).ToString(),
		FString(TEXT("<img id=\"SpaceBar\"/>")));
	// Names an XInput pad last, so that PlayStation does not stay behind as the instance's pad
	// type.
	FInputDeviceScope Device(nullptr, TEXT("TestPad"), 0, TEXT("XInputController"));
	Instance->UpdateCurrentGamepadType();
}

// Both arrays grow in step, so the key at an index belongs to the action at the same index.
// Callers may pass arrays already in use: new entries go to the end and the old ones stay.
TEST_F(UIManagerTest, PresetListsItsFortyOneActionsAfterWhatTheArraysHold)
{
	TArray<FKeyHoldData> Keys;
	TArray<FName> Actions;
	// One entry in each array moves the preset's own entries to 1 through 41, which gives 1 + 41 =
	// 42 in all.
	Keys.AddDefaulted();
	Actions.Add(TEXT("Earlier"));
	Manager->GetGamepadActionsAndKeys(Keys, Actions);
	ASSERT_EQ(Actions.Num(), 42);
	ASSERT_EQ(Keys.Num(), 42);
	EXPECT_EQ(Actions[0], FName(TEXT("Earlier")));
	EXPECT_EQ(Actions[1], FName(TEXT("Activate")));
	EXPECT_EQ(Keys[1].Key, EKeys::Gamepad_FaceButton_Left);
	EXPECT_EQ(Actions[41], FName(TEXT("ExitCSI")));
	EXPECT_EQ(Keys[41].Key, EKeys::Gamepad_Special_Right);
	EXPECT_FALSE(Actions.Contains(FName(TEXT("TriggerFreeCamera"))));
	const int32 Crouch = Actions.IndexOfByKey(FName(TEXT("Crouch")));
	// Third in the preset's order, as index 0 holds "Earlier". The index is asserted because it is
	// used to read Keys next.
	ASSERT_EQ(Crouch, 3);
	EXPECT_TRUE(Keys[Crouch].bHold);

	// A preset value without a row adds nothing.
	Settings->GamepadPresetValue = 5;
	// The arrays still hold the 42 entries from the first call. Adding the list again would give
	// 83.
	Manager->GetGamepadActionsAndKeys(Keys, Actions);
	EXPECT_EQ(Actions.Num(), 42);
}

// A notice is put together from up to three sources: the localization row found by the story's
// character name, the mapping row found by that row's character id, and the manager's general
// texts. Mira uses all three, Odo has no mapping, and Sil asks for no text.
TEST_F(UIManagerTest, ApprovalNoticesNameTheCharacterOrItsOwnTexts)
{
	ShowNotices();
	Manager->ApprovalPositiveText = FText::FromString(TEXT("approves"));
	Manager->ApprovalNegativeText = FText::FromString(TEXT("disapproves"));
	Store->ArticyCharacterMappings = NewObject<UDataTable>(Store);
	Store->ArticyCharacterMappings->RowStruct = FArticyCharacterMappingsRow::StaticStruct();
	FArticyCharacterMappingsRow Character;
	// The link to the localization row: its AssociatedCharacterID 7 leads here, so the notice says
	// "Mira Vale" and not "MiraApproval".
	Character.UniqueId = 7;
	Character.CharacterName = FText::FromString(TEXT("Mira Vale"));
	Store->ArticyCharacterMappings->AddRow(TEXT("Mira"), Character);
	Store->ArticyApprovalLocalization = NewObject<UDataTable>(Store);
	Store->ArticyApprovalLocalization->RowStruct = FArticyApprovalLocalizationRow::StaticStruct();
	// Sets just the positive text of a row. The negative one stays empty, so a loss of points
	// falls back to the general wording even for a character with a text of its own.
	auto AddRow = [this](const TCHAR* Row, const TCHAR* Name, int32 Id, const TCHAR* Positive, bool bForceEmpty)
	{
		FArticyApprovalLocalizationRow Entry;
		Entry.CharacterName = FText::FromString(Name);
		Entry.AssociatedCharacterID = Id;
		Entry.OverridenApprovalPositiveText = FText::FromString(Positive);
		Entry.bForceCustomEmptyDescriptions = bForceEmpty;
		Store->ArticyApprovalLocalization->AddRow(Row, Entry);
	};
	AddRow(TEXT("Mira"), TEXT("MiraApproval"), 7, TEXT(""), false);
	AddRow(TEXT("Odo"), TEXT("OdoApproval"), 9, TEXT("Odo grins."), false);
	// Empty text here means "show nothing" because of the flag. Mira's empty text without the flag
	// means "use the general one".
	AddRow(TEXT("Sil"), TEXT("SilApproval"), 11, TEXT(""), true);
	// A later row for the same character wins; its filter asks for a dialogue, so it is skipped.
	FArticyApprovalLocalizationRow Specific;
	Specific.CharacterName = FText::FromString(TEXT("MiraApproval"));
	Specific.bSpecificDialogue = true;
	Specific.ArticyDialogueId = TEXT("Dlg_Market");
	Specific.OverridenApprovalPositiveText = FText::FromString(TEXT("Only at the market."));
	Store->ArticyApprovalLocalization->AddRow(TEXT("MiraMarket"), Specific);

	// The name is matched without regard to case: "miraapproval" finds the row of "MiraApproval".
	Manager->OnApprovalRatingPointsAdded(TEXT("miraapproval"), 2);
	// Zero points count as disapproval, so a notice is positive from 1 upwards.
	Manager->OnApprovalRatingPointsAdded(TEXT("MiraApproval"), 0);
	// A text of the character's own replaces the whole notice, with no name put in front.
	Manager->OnApprovalRatingPointsAdded(TEXT("OdoApproval"), 1);
	// No mapping row for Odo: the name stays the story's, with its space.
	Manager->OnApprovalRatingPointsAdded(TEXT("OdoApproval"), -3);
	// Neither of these two adds a notice: Sil's row forces an empty text, and "Nobody" has no row
	// at all. Six calls thus leave four entries.
	Manager->OnApprovalRatingPointsAdded(TEXT("SilApproval"), 4);
	Manager->OnApprovalRatingPointsAdded(TEXT("Nobody"), 4);
	const TArray<FString> Expected = {TEXT("AddInfo(Mira Vale approves)"), TEXT("AddInfo(Mira Vale disapproves)"), TEXT("AddInfo(Odo grins.)"),
		TEXT("AddInfo(OdoApproval  disapproves)")};
	EXPECT_EQ(Calls(), Expected);
	// No dialogue is staged in this test, so no speaker could have asked for a single notice.
	EXPECT_FALSE(Manager->IsApprovalHUDBlocked());
}

TEST_F(UIManagerTest, WindowsOpenOnlyForWindowClassesAndThePadWindowIsKept)
{
	// No widget is passed as the first argument, yet the window must still end up owned by the
	// player's controller.
	UMenuWindowUserWidget* Window = Manager->ShowMenuUserWidget(nullptr, UMenuWindowUserWidget::StaticClass(), true);
	ASSERT_NE(Window, nullptr);
	EXPECT_TRUE(Window->IsInViewport());
	EXPECT_EQ(Window->GetOwningPlayer(), World->GetPlayerController());
	EXPECT_EQ(Manager->ShowMenuUserWidget(Window, nullptr, false), nullptr);
	TSubclassOf<UMenuWindowUserWidget> NotAWindow;
	// UMenuUserWidget is a menu but not a window, so a class that is set yet of the wrong kind
	// must be refused just as null is.
	NotAWindow = reinterpret_cast<UClass*>(UMenuUserWidget::StaticClass());
	EXPECT_EQ(Manager->ShowMenuUserWidget(Window, NotAWindow, false), nullptr);

	// There is no window yet, so this must pass without effect. The log at the end proves it,
	// holding the later hide alone.
	Manager->HidePadDisconnectedWindow(EKeys::Gamepad_FaceButton_Bottom);
	Manager->ShowPadDisconnectedWindow(nullptr);
	EXPECT_EQ(Manager->PadDisconnectedWidget, nullptr);
	Manager->ShowPadDisconnectedWindow(PadWindowClass());
	UPadDisconnectionWindowBase* Pad = Manager->PadDisconnectedWidget;
	ASSERT_NE(Pad, nullptr);
	EXPECT_TRUE(Pad->IsInViewport());
	Manager->HidePadDisconnectedWindow(EKeys::Gamepad_FaceButton_Bottom);
	// Asks for a different class than before. Getting the same pointer back shows that the class
	// counts only while no window exists.
	Manager->ShowPadDisconnectedWindow(UPadDisconnectionWindowBase::StaticClass());
	EXPECT_EQ(Manager->PadDisconnectedWidget, Pad) << "made once, then reused";
	EXPECT_EQ(Calls(), TArray<FString>({TEXT("OnPadPressed(0)")}));
}

TEST_F(UIManagerTest, KeyNamesAndImmersiveMode)
{
	EXPECT_EQ(Manager->GetKeyLocalizableName(EKeys::SpaceBar).ToString(), FString(TEXT("Space")));
	// A key without a row gives an empty text, not the engine's own name for the key.
	EXPECT_TRUE(Manager->GetKeyLocalizableName(EKeys::F).IsEmpty());
	// The fixture does not save this value, so the test does. The loop uses EXPECT and not ASSERT,
	// so a mismatch does not skip the restore at the end.
	const int32 Saved = Settings->GetImmersivePresetValue();
	for (const int32 Value : {0, 1, 2})
	{
		Settings->ImmersivePresetValue = Value;
		EXPECT_EQ(Manager->IsImmersiveModeActive(), Value == 1) << Value;
	}
	Settings->ImmersivePresetValue = Saved;
}
// The single-notice rule lives on the speaker's dialogue component, and the manager applies it
// while that speaker's scene is the current one. Both settings run through the same steps, so the
// difference in the count comes from the flag alone.
TEST_F(UIManagerTest, AStagedDialogueWhoseSpeakerAsksShowsOneApprovalNoticeUntilItEnds)
{
	ShowNotices();
	Manager->ApprovalPositiveText = FText::FromString(TEXT("approves"));
	Store->ArticyApprovalLocalization = NewObject<UDataTable>(Store);
	Store->ArticyApprovalLocalization->RowStruct = FArticyApprovalLocalizationRow::StaticStruct();
	FArticyApprovalLocalizationRow Row;
	// No id and no mapping table are given, so the notice uses the story's name "Vey".
	Row.CharacterName = FText::FromString(TEXT("Vey"));
	Store->ArticyApprovalLocalization->AddRow(TEXT("Vey"), Row);

	for (const bool bOnce : {true, false})
	{
		SCOPED_TRACE(bOnce);
		// The notices of the first pass must not count towards the second, as the totals are
		// compared at the end of each.
		Calls().Reset();
		AUIManagerTestSpeaker* Speaker = World->Spawn<AUIManagerTestSpeaker>();
		ASSERT_NE(Speaker, nullptr);
		Speaker->Dialogue->bShowApprovalHUDOnce = bOnce;
		// The scene staged for the speaker's dialogue becomes the dialogue player's.
		ADialogueScene* Scene = World->Spawn<ADialogueScene>();
		ASSERT_NE(Scene, nullptr);
		Scene->InitFromInteraction(Speaker->Dialogue);
		// Checked before any points are added: without a current scene there would be no speaker,
		// and nothing would be held back even with the flag on.
		ASSERT_EQ(UGlobalFunctionLibrary::GetDialoguePlayerComponent(World->GetWorld())->GetCurrentScene(), Scene);

		Manager->OnApprovalRatingPointsAdded(TEXT("Vey"), 1);
		Manager->OnApprovalRatingPointsAdded(TEXT("Vey"), 2);
		// With the flag on, the first notice sets the block and the second is swallowed. With it
		// off, both are shown and no block appears.
		EXPECT_EQ(Manager->IsApprovalHUDBlocked(), bOnce);
		// Ending the dialogue has to lift the block, or later notices would stay hidden.
		Speaker->Dialogue->ForceEndDialogue(false);
		EXPECT_FALSE(Manager->IsApprovalHUDBlocked());
		// The dialogue is over: no speaker to ask any more.
		UGlobalFunctionLibrary::GetDialoguePlayerComponent(World->GetWorld())->SetCurrentScene(nullptr);
		Manager->OnApprovalRatingPointsAdded(TEXT("Vey"), 3);
		Manager->OnApprovalRatingPointsAdded(TEXT("Vey"), 4);

		// With the flag on, one of the first two notices is shown plus both after the end, 1 + 2 =
		// 3. With it off, all four are.
		const int32 Shown = bOnce ? 3 : 4;
		EXPECT_EQ(Calls().Num(), Shown);
		for (const FString& Call : Calls())
		{
			EXPECT_EQ(Call, TEXT("AddInfo(Vey  approves)"));
		}
		Scene->Destroy();
		Speaker->Destroy();
	}
}

TEST_F(UIManagerTest, ClearingTheHudClosesTheWeaponCircleWithoutChangingWeapons)
{
	AFPPCharacter* Character = Cast<AFPPCharacter>(World->GetPlayerController()->GetPawn());
	ASSERT_NE(Character, nullptr);
	// The pawn's own widget is put back at the end, so the test leaves the character as it found
	// it.
	UFPPHudWidget* Saved = Character->FPPHUDWidget;
	Character->FPPHUDWidget = nullptr;
	// Without a HUD widget there is no circle to close, and the call must simply do nothing.
	Manager->ClearHud();
	EXPECT_TRUE(Calls().IsEmpty());

	Character->FPPHUDWidget = CreateWidget<UFPPHudWidget>(World->GetPlayerController(), FPPHudClass());
	Manager->ClearHud();
	// One call with both flags false; a true in either place would fail the comparison.
	EXPECT_EQ(Calls(), TArray<FString>({TEXT("ShowWeaponCircle(false,false)")}));
	Character->FPPHUDWidget = Saved;
}

TEST_F(UIManagerTest, AccountValidationShowsTheInitialScreenAndGoesToTheStartingLevel)
{
	UMyViewportClient* Client = Cast<UMyViewportClient>(GEngine->GameViewport);
	ASSERT_NE(Client, nullptr);
	AMyGameMode* Mode = World->GetWorld()->GetAuthGameMode<AMyGameMode>();
	ASSERT_NE(Mode, nullptr);
	// A dynamic delegate binds to a UFUNCTION of a UObject, which is why the listener is a class
	// of its own and not a lambda.
	UUIManagerTestLevelListener* Listener = NewObject<UUIManagerTestLevelListener>(Mode);
	Mode->OnGoToTheLevel.AddDynamic(Listener, &UUIManagerTestLevelListener::OnGoToTheLevel);
	// The viewport client is reached through the engine and not through the test's world, so its
	// flag is put back by hand.
	const bool bWasOn = Client->bInitialScreenOn;
	const FString SavedLevel = Instance->StartingLevelName;

	// Starts from false, so the true found afterwards must come from the call.
	Client->bInitialScreenOn = false;
	Instance->StartingLevelName = TEXT("MAP_StartingMap");
	Manager->ShowConsoleAccountValidation();
	EXPECT_TRUE(Client->bInitialScreenOn);
	// Comparing the whole list also shows that the level was asked for just once.
	EXPECT_EQ(Listener->Levels, TArray<FName>({TEXT("MAP_StartingMap")}));

	Client->bInitialScreenOn = bWasOn;
	Instance->StartingLevelName = SavedLevel;
}
} // namespace UIManagerTestsPrivate
