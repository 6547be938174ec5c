// The editor's small widgets: the speaker-id field, the look-at page's record, the preview
// settings' panels filled by position and read back as the preview assignment, and the asset
// picker's registry lists and its class lookup by typed name in the content folder.

#include "Blueprint/WidgetTree.h"
#include "Components/Button.h"
#include "Components/CheckBox.h"
#include "Components/ComboBoxString.h"
#include "Components/EditableTextBox.h"
#include "Components/TextBlock.h"
#include "Components/VerticalBox.h"
#include "DialogueEditorFixture.h"
#include "HAL/FileManager.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "UObject/Package.h"

using namespace EditorFixtures;

namespace DialogueEditorFieldsTestsPrivate
{
// Counts the field's change events.
int32& Changes()
{
	static int32 Count = 0;
	return Count;
}
}

using namespace DialogueEditorFieldsTestsPrivate;

class DialogueEditorFieldsTest : public DialogueEditorTest
{
protected:
	// The field is put on screen before it is filled, so the widget is constructed by the time the
	// names arrive. The tests below rely on three rows of the table: 1 is Player, 12 is Tomas and
	// 57 is Mara.
	UEditorTestSpeakerField* MakeField()
	{
		UEditorTestSpeakerField* Field = CreateWidget<UEditorTestSpeakerField>(Player, UEditorTestSpeakerField::StaticClass());
		Field->AddToViewport();
		Field->FillSpeakerNames(MakeCharacterTable(Field));
		return Field;
	}

	// Imitates typing an id and pressing Enter. SetText alone does not raise OnTextCommitted, so
	// the delegate is broadcast by hand with the same text.
	static void Commit(USpeakerIDFieldBase* Field, const TCHAR* Typed)
	{
		Field->EditableTextBox_ID->SetText(FText::FromString(Typed));
		Field->EditableTextBox_ID->OnTextCommitted.Broadcast(FText::FromString(Typed), ETextCommit::OnEnter);
	}

	// Counts how often an option is listed, so that duplicates show up. FString's == ignores case,
	// so spellings that differ only in case count as the same option.
	static int32 Count(UComboBoxString* Box, const TCHAR* Option)
	{
		int32 Found = 0;
		for (int32 Index = 0; Index < Box->GetOptionCount(); ++Index)
		{
			Found += Box->GetOptionAtIndex(Index) == Option ? 1 : 0;
		}
		return Found;
	}
};

TEST_F(DialogueEditorFieldsTest, TypedIdsSelectTheirNameOrShowInvalid)
{
	UEditorTestSpeakerField* Field = MakeField();
	int32 Raised = 0;
	UEditorTestListener* Listener = NewObject<UEditorTestListener>();
	Field->OnSpeakerIDChanged.AddDynamic(Listener, &UEditorTestListener::OnFieldChanged);

	struct FCase
	{
		const TCHAR* Typed;
		const TCHAR* Selected;
		const TCHAR* Shown;
		int32 Events;
	};
	// 12 and 57 are in the table, so each selects its name and raises one event. Text that is no
	// number and the unknown id 40 both show Invalid and raise none.
	const FCase Cases[] = {
		{TEXT("12"), TEXT("Tomas"), TEXT("12"), 1},
		{TEXT("abc"), TEXT("Invalid"), TEXT("Invalid"), 0},
		{TEXT("57"), TEXT("Mara"), TEXT("57"), 1},
		{TEXT("40"), TEXT("Invalid"), TEXT("Invalid"), 0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Typed);
		// Reset for each case, so that Events is the count of that one commit; Raised keeps the
		// total, 1 + 0 + 1 + 0 = 2.
		Listener->Count = 0;
		Commit(Field, Case.Typed);
		EXPECT_EQ(Field->GetSelectedSpeakerName(), Case.Selected);
		EXPECT_EQ(Field->EditableTextBox_ID->GetText().ToString(), Case.Shown);
		EXPECT_EQ(Listener->Count, Case.Events);
		Raised += Listener->Count;
	}
	EXPECT_EQ(Raised, 2);
	// The last case was the unknown 40, after which the id reads 0 and not the 57 accepted before
	// it.
	EXPECT_EQ(Field->GetSpeakerID(), 0);

	// Invalid is one option however often it is shown.
	Field->SetSpeakerID(-1);
	Field->SetSpeakerID(-1);
	// Invalid has been shown four times by now, for abc, for 40 and twice for -1, yet it is listed
	// once.
	EXPECT_EQ(Count(Field->ComboBoxString_Speaker, TEXT("Invalid")), 1);
	EXPECT_EQ(Field->GetSelectedSpeakerName(), TEXT("Invalid"));

	// A name picked by hand writes its id; one set from code does not.
	Listener->Count = 0;
	// The name is given in lower case on purpose: mara must still find the row Mara and its id 57.
	Field->OnSpeakerSelcted(TEXT("mara"), ESelectInfo::OnMouseClick);
	EXPECT_EQ(Field->GetSpeakerID(), 57);
	Field->OnSpeakerSelcted(TEXT("Tomas"), ESelectInfo::Direct);
	EXPECT_EQ(Field->GetSpeakerID(), 57);
	// Only the mouse pick raised the event; the Direct selection of Tomas changed neither the id
	// nor the count.
	EXPECT_EQ(Listener->Count, 1);
}

TEST_F(DialogueEditorFieldsTest, OfferedIdsNarrowTheNamesAndKeepTheSelection)
{
	UEditorTestSpeakerField* Field = MakeField();
	Field->SetSpeakerID(57);
	Field->OfferSpeakerIDs({12, 1, 99});
	TArray<FString> Options;
	for (int32 Index = 0; Index < Field->ComboBoxString_Speaker->GetOptionCount(); ++Index)
	{
		Options.Add(Field->ComboBoxString_Speaker->GetOptionAtIndex(Index));
	}
	// The names follow the order of the offered ids. 99 has no row and adds nothing, while Mara
	// (57) was not offered but is kept at the end because she is selected.
	EXPECT_EQ(Options, (TArray<FString>{TEXT("Tomas"), TEXT("Player"), TEXT("Mara")}));
	EXPECT_EQ(Field->GetSelectedSpeakerName(), TEXT("Mara"));
}

TEST_F(DialogueEditorFieldsTest, LookAtPageMakesItsRecord)
{
	UEditorTestLookAtPanel* Page = CreateWidget<UEditorTestLookAtPanel>(Player, UEditorTestLookAtPanel::StaticClass());
	Page->AddToViewport();
	EXPECT_EQ(Page->LookAtResetWidget->LabelText.ToString(), TEXT("Speaker To Reset:"));
	EXPECT_EQ(Page->LookAtFromWidget->LabelText.ToString(), TEXT("Look From:"));
	EXPECT_EQ(Page->LookAtToWidget->LabelText.ToString(), TEXT("Look At:"));
	UDataTable* Table = MakeCharacterTable(Page);
	// The names go in before the ids below are set, since an id can only select a name that its
	// field already knows.
	for (USpeakerIDFieldBase* Field : {Page->LookAtResetWidget.Get(), Page->LookAtFromWidget.Get(), Page->LookAtToWidget.Get()})
	{
		Field->FillSpeakerNames(Table);
	}
	Page->LookAtResetWidget->SetSpeakerID(12);
	Page->LookAtFromWidget->SetSpeakerID(57);
	Page->LookAtToWidget->SetSpeakerID(1);
	// One page gives both kinds of record: unchecked takes the speaker from the Look From field
	// (57), checked from the reset field (12). The target stays 1 in both.
	for (const bool bReset : {false, true})
	{
		SCOPED_TRACE(bReset);
		Page->CheckBox_IsResetEvent->SetIsChecked(bReset);
		const FDialogueTimelineLookAtEvent Event = Page->MakeLookAtEvent();
		EXPECT_EQ(Event.SpeakerID, bReset ? 12 : 57);
		EXPECT_EQ(Event.SpeakerDialogueIDToLookAt, 1);
		EXPECT_EQ(Event.bIsLookAtStopEvent, bReset);
		EXPECT_EQ(Event.Speaker, EDialogueSpeaker::VE_Previous);
		// One check covers both times, which the page is expected to leave at zero.
		EXPECT_FLOAT_EQ(Event.TimeStart + Event.TimeEnd, 0.f);
	}
}

TEST_F(DialogueEditorFieldsTest, PreviewPanelsAreFilledByPositionInTheSet)
{
	UEditorTestPreviewSettings* Page = CreateWidget<UEditorTestPreviewSettings>(Player, UEditorTestPreviewSettings::StaticClass());
	Page->AddToViewport();
	UDataTable* Table = MakeCharacterTable(Page);
	const FString PlayerAnim = UEditorTestPlayerAnim::StaticClass()->GetPathName();
	const FString NpcAnim = UEditorTestNpcAnim::StaticClass()->GetPathName();

	struct FSlotCase
	{
		EDialogueSpeaker::Type Slot;
		const TCHAR* Name;
		bool bFieldCollapsed;
		// A pointer, so that null can say the picker of this slot must have been given no value at
		// all.
		const FString* Anim;
	};
	struct FCase
	{
		TArray<int32> Ids;
		TArray<FSlotCase> Slots;
	};
	// The position of an id decides its slot, but the id itself decides the rest. Id 1 hides its
	// speaker field and gets the player's anim class even in second place, where it sits on
	// VE_NPC; 57 in first place sits on VE_Player and still gets the NPC anim class. A slot past
	// the last id shows Invalid.
	const FCase Cases[] = {
		{{1, 57, 12}, {{EDialogueSpeaker::VE_Player, TEXT("Player"), true, &PlayerAnim}, {EDialogueSpeaker::VE_NPC, TEXT("Mara"), false, &NpcAnim},
						  {EDialogueSpeaker::VE_NPC2, TEXT("Tomas"), false, &NpcAnim}, {EDialogueSpeaker::VE_NPC3, TEXT("Invalid"), false, nullptr}}},
		{{57, 1}, {{EDialogueSpeaker::VE_Player, TEXT("Mara"), false, &NpcAnim}, {EDialogueSpeaker::VE_NPC, TEXT("Player"), true, &PlayerAnim}}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Ids.Num());
		// The map is shared by the whole process, so values from the previous case are dropped
		// before the panels are built again.
		PickerValues().Reset();
		// A TSet that has only been added to iterates in the order of adding, so the order of Ids
		// is the order of the slots.
		Page->BuildReferencePanels(Table, TSet<int32>(Case.Ids));
		// There are 12 panels however few ids are given. The second case also proves that building
		// again replaces the old panels, as adding to them would leave 24 children.
		EXPECT_EQ(Page->SpeakerTypeToReferencePanel.Num(), 12);
		EXPECT_EQ(Page->VerticalBox_PreviewRefSettings->GetChildrenCount(), 12);
		for (const FSlotCase& Slot : Case.Slots)
		{
			SCOPED_TRACE(int32(Slot.Slot));
			UNpcPreviewReferencePanel* Panel = Page->SpeakerTypeToReferencePanel.FindRef(Slot.Slot);
			// FindRef gives null for a slot without a panel, so the test must stop here before the
			// panel is used.
			ASSERT_NE(Panel, nullptr);
			EXPECT_EQ(Panel->TextBlock_SelectedSpeaker->GetText().ToString(), Slot.Name);
			EXPECT_EQ(Panel->WB_SpeakerIDField->GetVisibility() == ESlateVisibility::Collapsed, Slot.bFieldCollapsed);
			const FName* Given = PickerValues().Find(Panel->WB_AnimAssetSelector);
			EXPECT_EQ(Given ? Given->ToString() : FString(), Slot.Anim ? *Slot.Anim : FString());
		}
		EXPECT_EQ(Page->SpeakerTypeToReferencePanel.FindRef(EDialogueSpeaker::VE_NPC2)->TextBlock_NPCType->GetText().ToString(), TEXT("VE_NPC2"));
	}

	// The same id on two panels belongs to the later slot.
	Page->BuildReferencePanels(Table, {1, 57, 12});
	// The build put 57 on VE_NPC, its second slot; this adds it to VE_NPC4 as well. The assignment
	// is keyed by id and can hold only one slot for 57, while 1 and 12 keep theirs.
	Page->SpeakerTypeToReferencePanel.FindRef(EDialogueSpeaker::VE_NPC4)->WB_SpeakerIDField->SetSpeakerID(57);
	const TMap<int32, TEnumAsByte<EDialogueSpeaker::Type>> Assignment = Page->CollectPreviewAssignment();
	EXPECT_EQ(Assignment.FindRef(57), EDialogueSpeaker::VE_NPC4);
	EXPECT_EQ(Assignment.FindRef(1), EDialogueSpeaker::VE_Player);
	EXPECT_EQ(Assignment.FindRef(12), EDialogueSpeaker::VE_NPC2);
}

TEST_F(DialogueEditorFieldsTest, SettingsToggleFoldsThePanel)
{
	UEditorTestNpcPanel* Panel = CreateWidget<UEditorTestNpcPanel>(Player, UEditorTestNpcPanel::StaticClass());
	Panel->AddToViewport();
	Panel->InitPanel(EDialogueSpeaker::VE_NPC, 57, MakeCharacterTable(Panel), {57});
	EXPECT_EQ(Panel->TextBlock_SelectedSpeaker->GetText().ToString(), TEXT("Mara"));
	// The starting state is set by hand, so the two presses have a known result whatever InitPanel
	// left: first open, then folded again.
	Panel->VerticalBox_SettingsBox->SetVisibility(ESlateVisibility::Collapsed);
	Panel->Button_SpeakerRefSettings->OnPressed.Broadcast();
	EXPECT_EQ(Panel->VerticalBox_SettingsBox->GetVisibility(), ESlateVisibility::Visible);
	Panel->Button_SpeakerRefSettings->OnPressed.Broadcast();
	EXPECT_EQ(Panel->VerticalBox_SettingsBox->GetVisibility(), ESlateVisibility::Collapsed);
}

// A project folder of its own whose content holds Characters/BP_Guard.uasset, and a class
// registered where that package's class lives.
class AssetPickerTest : public DialogueEditorTest
{
protected:
	void SetUp() override
	{
		DialogueEditorTest::SetUp();
		PreviousProjectDir = FPaths::ProjectDir();
		// Made absolute while the old project folder is still set, because the saved folder is
		// found from it. The closing slash is needed, as file names are appended directly.
		ProjectDir = FPaths::ConvertRelativePathToFull(FPaths::ProjectSavedDir() + TEXT("AssetPickerTest/"));
		// Clears what an interrupted run may have left; a missing folder is no error.
		IFileManager::Get().DeleteDirectory(*ProjectDir, false, true);
		// The file is empty because only its name and place count; the class itself is registered
		// in memory by RegisteredClass.
		ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT(""), *(ProjectDir + TEXT("Content/Characters/BP_Guard.uasset"))));
		// Outside the content folder: a typed name must never reach it.
		ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT(""), *(ProjectDir + TEXT("Secret.uasset"))));
		ASSERT_TRUE(FPaths::SetProjectDir(ProjectDir));
		Picker = CreateWidget<UEditorTestAssetPicker>(Player, UEditorTestAssetPicker::StaticClass());
	}

	// The project folder is a setting of the whole process, so it is put back before the temporary
	// folder is deleted and the world is taken down.
	void TearDown() override
	{
		FPaths::SetProjectDir(PreviousProjectDir);
		IFileManager::Get().DeleteDirectory(*ProjectDir, false, true);
		DialogueEditorTest::TearDown();
	}

	// Gives the class of that name in the package, making it on first use. Classes are rooted
	// against garbage collection and stay for the rest of the process, so a later call must find
	// the old one instead of making a second.
	static UClass* RegisteredClass(const TCHAR* PackagePath, const TCHAR* ClassName)
	{
		UPackage* Package = CreatePackage(PackagePath);
		if (UClass* Existing = FindObject<UClass>(Package, ClassName))
		{
			return Existing;
		}
		UClass* Class = UClass::CreateDerivedClass(AEditorTestDialogue::StaticClass(), Package, ClassName);
		Class->AddToRoot();
		return Class;
	}

	FString PreviousProjectDir;
	FString ProjectDir;
	UEditorTestAssetPicker* Picker = nullptr;
};

TEST_F(AssetPickerTest, ClassNamesLoadFromTheirPackageInTheContentFolder)
{
	UClass* Guard = RegisteredClass(TEXT("/Game/Characters/BP_Guard"), TEXT("BP_Guard_C"));
	EXPECT_EQ(Picker->GetClassByName(TEXT("BP_Guard_C")), Guard);
	EXPECT_EQ(Guard->GetPathName(), TEXT("/Game/Characters/BP_Guard.BP_Guard_C"));
	// Not in the content folder: the bare name is tried, which names no class.
	EXPECT_EQ(Picker->GetClassByName(TEXT("BP_Nobody_C")), nullptr);
	EXPECT_EQ(Picker->GetClassByName(TEXT("X")), nullptr);

	// Names holding a path or a pattern are refused, whatever lies there.
	RegisteredClass(TEXT("/Game/Secret"), TEXT("Secret_C"));
	// Secret_C is registered first, so a null result cannot come from the class being absent. The
	// first two names would climb out of the content folder with either kind of slash, the third
	// is a path to a file that exists, the next two are patterns that fit BP_Guard_C, and the last
	// has dots without a slash.
	for (const TCHAR* Name : {TEXT("../Secret_C"), TEXT("..\\Secret_C"), TEXT("Characters/BP_Guard_C"), TEXT("*_C"), TEXT("BP_Gu?rd_C"), TEXT("..Secret_C")})
	{
		EXPECT_EQ(Picker->GetClassByName(FName(Name)), nullptr) << Name;
	}
}

TEST_F(AssetPickerTest, ClassListsLeaveOutSkeletonClasses)
{
	UClass* Base = RegisteredClass(TEXT("/Game/Tests/BP_PickerBase"), TEXT("BP_PickerBase_C"));
	for (const TCHAR* Name : {TEXT("BP_PickerGuard_C"), TEXT("SKEL_PickerGuard_C"), TEXT("skel_PickerScout_C"), TEXT("BP_PickerScout_C")})
	{
		// These classes are rooted too, so a repeated run in the same process finds them here and
		// does not create them twice.
		UClass* Class = FindObject<UClass>(GetTransientPackage(), Name);
		if (!Class)
		{
			Class = UClass::CreateDerivedClass(Base, GetTransientPackage(), Name);
			Class->AddToRoot();
		}
	}
	Picker->ClassType = Base;
	Picker->bFindClass = true;
	// The base class is listed along with its children. Both skeleton classes are missing, so the
	// SKEL_ prefix counts in upper and lower case.
	EXPECT_EQ(Picker->GetFiles(TEXT("")), (TArray<FName>{TEXT("BP_PickerBase_C"), TEXT("BP_PickerGuard_C"), TEXT("BP_PickerScout_C")}));
	// The search ignores case, and skel_PickerScout_C stays out although it contains the typed
	// text.
	EXPECT_EQ(Picker->GetFiles(TEXT("scout")), TArray<FName>{TEXT("BP_PickerScout_C")});
	EXPECT_EQ(Picker->GetFilePath(Base), FName(TEXT("/Game/Tests/BP_PickerBase.BP_PickerBase_C")));
	EXPECT_EQ(Picker->GetFilePath(nullptr), NAME_None);
	EXPECT_EQ(Picker->GetFromContentBrowser(), NAME_None);
}
