// Menu input widgets in a running world: grids steered by the menu actions' key releases, key
// widgets registering with their menus and showing the bound keys, and the game's rich text.

#include "Blueprint/UserWidget.h"
#include "Blueprint/WidgetTree.h"
#include "Components/Image.h"
#include "Components/VerticalBox.h"
#include "Components/WidgetSwitcher.h"
#include "Core/DataTableStore.h"
#include "Core/Framework/MyGameMode.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Input/MyActionMapping.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Settings/MyGameUserSettings.h"
#include "Engine/DataTable.h"
#include "Engine/World.h"
#include "GameFramework/InputSettings.h"
#include "HUD/KeyWithDisplayName.h"
#include "HUD/Menus/KeyInputUserWidget.h"
#include "HUD/Menus/MenuWidgetNavigationUserWidget.h"
#include "HUD/StaticText.h"
#include "HUD/Texts/MyRichTextBlock.h"
#include "Input/Events.h"
#include "InputCoreTypes.h"
#include "PlayerTestGameMode.h"
#include "TestWorld.h"
#include "UObject/Package.h"

#include <gtest/gtest.h>

namespace MenuInputWidgetsTestsPrivate
{
// Shared by the widget classes' event handlers. Those classes last for the whole process, so SetUp
// empties the log in place.
TArray<FString>& Log()
{
	static TArray<FString> Entries;
	return Entries;
}

// A grid menu whose blueprint events write to the log.
UClass* GridClass()
{
	static UClass* Class = []
	{
		UClass* Made = UClass::CreateDerivedClass(UMenuWidgetNavigationUserWidget::StaticClass(), GetTransientPackage(), TEXT("MenuInputTestGrid_C"));
		// A static pointer is invisible to the garbage collector. Without the root reference the
		// class could be collected between tests and leave the pointer dangling.
		Made->AddToRoot();
		Made->SetFunctionHandler(TEXT("OnNavigationMove"), [](UObject* Context, void* Parms) {
			// The handler receives the event's arguments as a raw block of memory. The property is
			// found by name and supplies the offset, so the code does not depend on the layout of
			// the block.
			const uint8 Direction = *Context->FindFunction(TEXT("OnNavigationMove"))->FindPropertyByName(TEXT("MenuMovementDirection"))->ContainerPtrToValuePtr<uint8>(Parms);
			Log().Add(FString::Printf(TEXT("Move %d"), Direction));
		});
		Made->SetFunctionHandler(TEXT("OnNavigationSelected"), [](UObject*, void*) { Log().Add(TEXT("Select")); });
		Made->SetFunctionHandler(TEXT("OnNavigationBack"), [](UObject*, void*) { Log().Add(TEXT("Back")); });
		return Made;
	}();
	return Class;
}

// A plain user widget, as a blueprint of the engine's class would be.
UClass* PlainClass()
{
	// UUserWidget is abstract and cannot be created directly, so a class derived from it is
	// needed.
	static UClass* Class = []
	{
		UClass* Made = UClass::CreateDerivedClass(UUserWidget::StaticClass(), GetTransientPackage(), TEXT("MenuInputTestPlain_C"));
		Made->AddToRoot();
		return Made;
	}();
	return Class;
}

// A key widget whose layout is a switcher named "Switcher" holding "Image" and "Label".
UClass* KeyClass()
{
	static UClass* Class = []
	{
		UClass* Made = UClass::CreateDerivedClass(UKeyInputUserWidget::StaticClass(), GetTransientPackage(), TEXT("MenuInputTestKey_C"));
		Made->AddToRoot();
		// Makes one of the layout getters answer with the child of the given name. Event and Child
		// are string literals, so the handler can keep the pointers after this function has
		// returned.
		auto Answer = [Made](const TCHAR* Event, const TCHAR* Child)
		{
			Made->SetFunctionHandler(Event, [Event, Child](UObject* Context, void* Parms) {
				// The child is looked up when the event is called, in the tree of the widget it is
				// called on. One class thus serves differently built widgets, and a missing tree
				// or child gives null.
				UWidgetTree* Tree = CastChecked<UUserWidget>(Context)->WidgetTree;
				*Context->FindFunction(Event)->FindPropertyByName(TEXT("ReturnValue"))->ContainerPtrToValuePtr<UWidget*>(Parms) =
					Tree ? Tree->FindWidget(Child) : nullptr;
			});
		};
		Answer(TEXT("GetWidgetSwitcher"), TEXT("Switcher"));
		Answer(TEXT("GetImageButton"), TEXT("Image"));
		Answer(TEXT("GetStaticTextButton"), TEXT("Label"));
		return Made;
	}();
	return Class;
}

// Bindings live in the project's input settings and the user's settings, both of which outlast a
// test's world. They are copied in SetUp and put back in TearDown, so tests may change them
// freely.
class MenuInputWidgetsTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		Log().Reset();
		UInputSettings* Input = GetMutableDefault<UInputSettings>();
		// Taken before anything can fail: TearDown writes this copy back without a check, and an
		// empty one would wipe the project's bindings.
		SavedProjectActions = Input->ActionMappings;
		FTestWorldOptions Options;
		Options.GameModeClass = APlayerTestMyGameMode::StaticClass();
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Player = World->GetPlayerController();
		Settings = UMyGameUserSettings::GetMyGameUserSettings();
		ASSERT_NE(Settings, nullptr);
		SavedActions = Settings->ActionMappings;
		SavedPadActions = Settings->GamepadActionMappings;
	}

	void TearDown() override
	{
		GetMutableDefault<UInputSettings>()->ActionMappings = SavedProjectActions;
		// Null if SetUp stopped early; the copies below were then never taken.
		if (Settings)
		{
			Settings->ActionMappings = SavedActions;
			Settings->GamepadActionMappings = SavedPadActions;
		}
		UGlobalFunctionLibrary::SetUsingController(nullptr, false);
		World.Reset();
	}

	// Adds to the bindings in memory, so two calls for one action keep both keys, in call order. A
	// grid takes its keys when it is made, so bindings it should know have to come first.
	static void Bind(const TCHAR* Action, const FKey& Key)
	{
		GetMutableDefault<UInputSettings>()->ActionMappings.Add(FInputActionKeyMapping(Action, Key));
	}

	// A grid of Rows rows (Columns[r] widgets each) under a vertical box, built on screen.
	UMenuWidgetNavigationUserWidget* MakeGrid(const TArray<int32>& Columns)
	{
		UMenuWidgetNavigationUserWidget* Grid = CreateWidget<UMenuWidgetNavigationUserWidget>(Player, GridClass());
		UVerticalBox* Box = Grid->WidgetTree->ConstructWidget<UVerticalBox>(UVerticalBox::StaticClass(), TEXT("Box"));
		Grid->WidgetTree->RootWidget = Box;
		for (int32 Row = 0; Row < Columns.Num(); ++Row)
		{
			TArray<UWidget*> Entries;
			for (int32 Column = 0; Column < Columns[Row]; ++Column)
			{
				// The name carries the place: E2_0 is row 2, column 0. Tests compare these names,
				// so a wrong widget shows up readably in a failure.
				UImage* Entry = Grid->WidgetTree->ConstructWidget<UImage>(UImage::StaticClass(), *FString::Printf(TEXT("E%d_%d"), Row, Column));
				Box->AddChild(Entry);
				Entries.Add(Entry);
			}
			// One call adds one row, so {2, 1, 3} gives three rows with E0_0 and E0_1 in the
			// first.
			Grid->AddNavigationObjects(Entries);
		}
		Grid->AddToViewport();
		return Grid;
	}

	static FString NameOf(const UWidget* Widget) { return Widget ? Widget->GetName() : FString(TEXT("null")); }

	// Hands the release straight to the widget, so the test does not depend on focus, and tells
	// whether the widget took it.
	bool Release(UUserWidget* Widget, const FKey& Key) { return Widget->HandleKeyUp(FGeometry(), FKeyEvent(Key, FModifierKeysState(), 0, false)).IsEventHandled(); }

	TUniquePtr<FTestWorld> World;
	APlayerController* Player = nullptr;
	UMyGameUserSettings* Settings = nullptr;
	TArray<FInputActionKeyMapping> SavedProjectActions;
	TArray<FMyActionMapping> SavedActions;
	TArray<FMyActionMapping> SavedPadActions;
};

// Moves change the two indices and return the widget reached. Left and right wrap within the row,
// up and down wrap across the rows, and a change of row goes back to column 0.
TEST_F(MenuInputWidgetsTest, GridMovesWrapAndSkipEntriesNotShown)
{
	UMenuWidgetNavigationUserWidget* Grid = MakeGrid({2, 1, 3});
	// This is the only entry of row 1, so moving down from row 0 has to land on row 2.
	Grid->NavigationArray[1].WidgetArray[0]->SetVisibility(ESlateVisibility::Collapsed);
	struct FStep
	{
		UWidget* (UMenuWidgetNavigationUserWidget::*Move)();
		const TCHAR* Expected;
		int32 Row;
		int32 Column;
	};
	// Each step starts where the one before ended, so the order matters. The fifth shows the
	// column reset: from row 2, column 2, moving down wraps to row 0 and lands on E0_0.
	const FStep Steps[] = {
		{&UMenuWidgetNavigationUserWidget::FindNavigationRightWidget, TEXT("E0_1"), 0, 1},
		{&UMenuWidgetNavigationUserWidget::FindNavigationRightWidget, TEXT("E0_0"), 0, 0},
		{&UMenuWidgetNavigationUserWidget::FindNavigationDownWidget, TEXT("E2_0"), 2, 0},
		{&UMenuWidgetNavigationUserWidget::FindNavigationLeftWidget, TEXT("E2_2"), 2, 2},
		{&UMenuWidgetNavigationUserWidget::FindNavigationDownWidget, TEXT("E0_0"), 0, 0},
		{&UMenuWidgetNavigationUserWidget::FindNavigationUpWidget, TEXT("E2_0"), 2, 0},
		{&UMenuWidgetNavigationUserWidget::FindNavigationFirstWidget, TEXT("E0_0"), 0, 0},
		{&UMenuWidgetNavigationUserWidget::FindNavigationLastWidget, TEXT("E2_0"), 2, 0},
		{&UMenuWidgetNavigationUserWidget::GetCurrentlySelectedWidget, TEXT("E2_0"), 2, 0},
	};
	for (const FStep& Step : Steps)
	{
		EXPECT_EQ(NameOf((Grid->*Step.Move)()), FString(Step.Expected));
		EXPECT_EQ(Grid->CurrentNavigationVerticalIndex, Step.Row) << Step.Expected;
		EXPECT_EQ(Grid->CurrentNavigationHorizontalIndex, Step.Column) << Step.Expected;
	}
	EXPECT_TRUE(Log().IsEmpty()) << "the find functions fire no event";

	// Nothing shown: the row goes round once, back where it started.
	for (FVerticalNavigationObject& Row : Grid->NavigationArray)
	{
		// Hiding column 0 is enough, although E0_1, E2_1 and E2_2 are still shown: a move between
		// rows looks at a row's first entry and does not search the rest.
		Row.WidgetArray[0]->SetVisibility(ESlateVisibility::Hidden);
	}
	EXPECT_EQ(Grid->FindNavigationDownWidget(), nullptr);
	EXPECT_EQ(Grid->CurrentNavigationVerticalIndex, 2);
	EXPECT_EQ(Grid->FindNavigationFirstWidget(), nullptr);
	// The search for the first row counts up past the end, 0, 1, 2, and stops at 3, the number of
	// rows. The search for the last one counts down and stops at -1.
	EXPECT_EQ(Grid->CurrentNavigationVerticalIndex, 3);
	EXPECT_EQ(Grid->FindNavigationLastWidget(), nullptr);
	EXPECT_EQ(Grid->CurrentNavigationVerticalIndex, -1);
	// The index is still -1 here, so the getter has to check the range before it reads the array.
	EXPECT_EQ(Grid->GetCurrentlySelectedWidget(), nullptr);
}

TEST_F(MenuInputWidgetsTest, KeyReleasesOfTheMenuActionsMoveSelectAndGoBack)
{
	Bind(TEXT("MenuUp"), EKeys::Up);
	// Enter is bound to both up and select, to show which of the two wins.
	Bind(TEXT("MenuUp"), EKeys::Enter);
	Bind(TEXT("MenuSelect"), EKeys::Enter);
	Bind(TEXT("MenuDown"), EKeys::Down);
	Bind(TEXT("MenuSelect"), EKeys::SpaceBar);
	Bind(TEXT("MenuBack"), EKeys::Escape);
	UMenuWidgetNavigationUserWidget* Grid = MakeGrid({1, 1});
	// The container has an entry for each action the grid knows, bound or not: just four names are
	// bound above.
	ASSERT_EQ(Grid->ActionToMappingContainer.Num(), 6);
	EXPECT_EQ(Grid->ActionToMappingContainer.FindChecked(TEXT("menuup")).Mapping.Num(), 2) << "names match without regard to case";

	// Presses do nothing; a key bound to up and select acts as up.
	EXPECT_FALSE(Grid->HandleKeyDown(FGeometry(), FKeyEvent(EKeys::Down, FModifierKeysState(), 0, false)).IsEventHandled());
	// Acting on the release alone keeps one keystroke from moving twice.
	EXPECT_TRUE(Log().IsEmpty());
	EXPECT_TRUE(Release(Grid, EKeys::Down));
	EXPECT_TRUE(Release(Grid, EKeys::Enter));
	EXPECT_TRUE(Release(Grid, EKeys::SpaceBar));
	EXPECT_TRUE(Release(Grid, EKeys::Escape));
	// A key bound to no menu action is reported as not handled, so others may still use it.
	EXPECT_FALSE(Release(Grid, EKeys::F));
	// Direction 1 is down and 0 is up. Enter gave "Move 0" and no "Select", since up is tried
	// before select.
	EXPECT_EQ(Log(), TArray<FString>({TEXT("Move 1"), TEXT("Move 0"), TEXT("Select"), TEXT("Back")}));
	EXPECT_EQ(Grid->CurrentNavigationVerticalIndex, 0) << "down to row 1, then up to row 0";

	// Rebinding later does not reach a made widget.
	Bind(TEXT("MenuBack"), EKeys::BackSpace);
	// The grid works from the keys it collected when it was made, so Backspace does not go back
	// here.
	EXPECT_FALSE(Release(Grid, EKeys::BackSpace));
}

TEST_F(MenuInputWidgetsTest, KeyWidgetsRegisterWithEveryEnclosingMenuUnlessTheyDisplayAnAction)
{
	static UClass* MenuClass = []
	{
		UClass* Made = UClass::CreateDerivedClass(UMenuUserWidget::StaticClass(), GetTransientPackage(), TEXT("MenuInputTestMenu_C"));
		Made->AddToRoot();
		return Made;
	}();
	UMenuUserWidget* Menu = CreateWidget<UMenuUserWidget>(Player, MenuClass);
	ASSERT_NE(Menu, nullptr);
	UVerticalBox* Box = Menu->WidgetTree->ConstructWidget<UVerticalBox>(UVerticalBox::StaticClass(), TEXT("Box"));
	Menu->WidgetTree->RootWidget = Box;
	// A plain user widget between the menu and the first key widget.
	UUserWidget* Plain = Menu->WidgetTree->ConstructWidget<UUserWidget>(PlainClass(), TEXT("Plain"));
	ASSERT_NE(Plain, nullptr);
	Box->AddChild(Plain);
	// A class made in code has no designed layout, so the widget may come without a tree to put
	// the key widget in.
	if (!Plain->WidgetTree)
	{
		Plain->WidgetTree = NewObject<UWidgetTree>(Plain, TEXT("WidgetTree"));
	}
	// Made in Plain's tree and not in the menu's, so to register it has to look past the widget
	// directly around it.
	UKeyInputUserWidget* Nested = Plain->WidgetTree->ConstructWidget<UKeyInputUserWidget>(KeyClass(), TEXT("Nested"));
	Plain->WidgetTree->RootWidget = Nested;
	Nested->Action = TEXT("Confirm");
	Nested->InputKeyboard = EKeys::E;
	Nested->InputGamepad = EKeys::Gamepad_FaceButton_Bottom;
	UKeyInputUserWidget* Displaying = Menu->WidgetTree->ConstructWidget<UKeyInputUserWidget>(KeyClass(), TEXT("Displaying"));
	Box->AddChild(Displaying);
	Displaying->Action = TEXT("Drop");
	Displaying->InputKeyboard = EKeys::Q;
	// Showing another action's key makes this widget a mere label, so its own key Q must not reach
	// the menu.
	Displaying->DisplayedInputAction = TEXT("Jump");
	// The keys and actions are set before the menu goes on screen, so they are in place when the
	// key widgets are built.
	Menu->AddToViewport();

	const TMap<FKey, FName> Expected = {{EKeys::E, TEXT("Confirm")}, {EKeys::Gamepad_FaceButton_Bottom, TEXT("Confirm")}};
	// Both entries come from Nested, one for its keyboard key and one for its pad key. Displaying
	// would have made it three.
	EXPECT_EQ(Menu->KeyActionMap.Num(), 2);
	for (const TPair<FKey, FName>& Entry : Expected)
	{
		// FindRef gives NAME_None for a missing key, so a lost entry fails here without a crash.
		EXPECT_EQ(Menu->KeyActionMap.FindRef(Entry.Key), Entry.Value) << *Entry.Key.ToString();
	}
}

TEST_F(MenuInputWidgetsTest, BoundKeysComeFromTheSettingsThenTheProject)
{
	Bind(TEXT("Jump"), EKeys::Gamepad_FaceButton_Bottom);
	Bind(TEXT("Jump"), EKeys::SpaceBar);
	Bind(TEXT("Lean"), EKeys::Gamepad_LeftShoulder);
	FMyActionMapping Override;
	Override.Action = TEXT("Jump");
	// Key1 stays empty, so the settings' entry counts only if the second slot is read too.
	Override.Key2 = EKeys::J;
	Settings->ActionMappings = {Override};
	// With no pad binding in the settings, the pad key has to come from the project, while the
	// keyboard key still comes from the settings.
	Settings->GamepadActionMappings.Reset();

	UKeyInputUserWidget* Key = CreateWidget<UKeyInputUserWidget>(Player, KeyClass());
	Key->DisplayedInputAction = TEXT("Jump");
	Key->RefreshBoundKeys();
	EXPECT_EQ(Key->InputKeyboard, EKeys::J) << "Key2 when Key1 is empty";
	EXPECT_EQ(Key->InputGamepad, EKeys::Gamepad_FaceButton_Bottom) << "the project's first pad key";

	Key->SetNewInputAction(TEXT("Lean"));
	EXPECT_EQ(Key->DisplayedInputAction, FName(TEXT("Jump"))) << "changes are not allowed";
	Key->bAllowInputActionChange = true;
	// Cleared so that the J found for Jump cannot pass for a key of Lean.
	Key->InputKeyboard = FKey();
	Key->SetNewInputAction(TEXT("Lean"));
	EXPECT_EQ(Key->InputKeyboard, FKey()) << "a pad-only action has no keyboard key";
	EXPECT_EQ(Key->InputGamepad, EKeys::Gamepad_LeftShoulder);
}

TEST_F(MenuInputWidgetsTest, RefreshShowsTheKeyNameOrCollapses)
{
	AMyGameState* State = World->GetWorld()->GetGameState<AMyGameState>();
	ASSERT_NE(State, nullptr);
	if (!State->DataTableStore)
	{
		State->DataTableStore = NewObject<UDataTableStore>(State);
	}
	UDataTable* Names = NewObject<UDataTable>(State);
	Names->RowStruct = FKeyWithDisplayName::StaticStruct();
	FKeyWithDisplayName Row;
	Row.Key = EKeys::E;
	Row.DisplayName = FText::FromString(TEXT("E"));
	Names->AddRow(TEXT("E"), Row);
	State->DataTableStore->KeysWithDisplayNames = Names;

	UKeyInputUserWidget* Key = CreateWidget<UKeyInputUserWidget>(Player, KeyClass());
	// The names "Switcher", "Image" and "Label" are the ones KeyClass's getters search for. With
	// other names they would answer null.
	UWidgetSwitcher* Switcher = Key->WidgetTree->ConstructWidget<UWidgetSwitcher>(UWidgetSwitcher::StaticClass(), TEXT("Switcher"));
	Key->WidgetTree->RootWidget = Switcher;
	// The image is added first and so has index 0. An active label therefore shows that Refresh
	// switched to it.
	Switcher->AddChild(Key->WidgetTree->ConstructWidget<UImage>(UImage::StaticClass(), TEXT("Image")));
	UStaticText* Label = Key->WidgetTree->ConstructWidget<UStaticText>(UStaticText::StaticClass(), TEXT("Label"));
	Switcher->AddChild(Label);

	struct FCase
	{
		FKey Keyboard;
		bool bBrackets;
		ESlateVisibility Visibility;
		const TCHAR* Text;
	};
	const FCase Cases[] = {
		{EKeys::E, true, ESlateVisibility::Visible, TEXT("[E]")},
		{EKeys::E, false, ESlateVisibility::Visible, TEXT("E")},
		{EKeys::Gamepad_LeftShoulder, false, ESlateVisibility::Collapsed, TEXT("E")},
	};
	// The cases share one widget, and the last relies on the one before: a pad key has no row in
	// the names table, so the widget collapses and the label keeps the "E" it already showed.
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(*Case.Keyboard.ToString());
		Key->InputKeyboard = Case.Keyboard;
		Key->bUseBrackets = Case.bBrackets;
		Key->Refresh();
		EXPECT_EQ(Key->GetVisibility(), Case.Visibility);
		EXPECT_EQ(Label->GetText().ToString(), FString(Case.Text));
		EXPECT_EQ(Switcher->GetActiveWidget(), Label);
	}
}

TEST_F(MenuInputWidgetsTest, RichTextUpperCasesInTheGameWorldAndTakesItsWrapWidthOnRebuild)
{
	AMyGameMode* Mode = World->GetWorld()->GetAuthGameMode<AMyGameMode>();
	ASSERT_NE(Mode, nullptr);
	UUserWidget* Owner = CreateWidget<UUserWidget>(Player, PlainClass());
	ASSERT_NE(Owner, nullptr);
	UMyRichTextBlock* Block = Owner->WidgetTree->ConstructWidget<UMyRichTextBlock>();
	Owner->WidgetTree->RootWidget = Block;
	// Has the transient package as its outer and so no way to a game world or its mode, which is
	// why its text stays as given.
	UMyRichTextBlock* Loose = NewObject<UMyRichTextBlock>(GetTransientPackage());
	for (const bool bUpper : {false, true})
	{
		// Switched between the passes on the same blocks, so the mode must be asked each time a
		// text is set.
		Mode->bAllTextsInUppercase = bUpper;
		Block->MySetText(FText::FromString(TEXT("Hit <Blue>[E]</> now")));
		Loose->MySetText(FText::FromString(TEXT("Hit now")));
		// The style tag is upper-cased along with the words, <Blue> to <BLUE>.
		EXPECT_EQ(Block->GetText().ToString(), FString(bUpper ? TEXT("HIT <BLUE>[E]</> NOW") : TEXT("Hit <Blue>[E]</> now")));
		EXPECT_EQ(Loose->GetText().ToString(), FString(TEXT("Hit now"))) << "outside a game world";
	}

	// Builds the Slate widget first, so that the new wrap width arrives after the build and has to
	// wait for the next one.
	Block->TakeWidget();
	Block->SetWrapTextAt(120.f);
	EXPECT_EQ(Block->GetWrapTextAt(), 0.f) << "until the block is built again";
	Block->Rebuild();
	EXPECT_EQ(Block->GetWrapTextAt(), 120.f);
	Block->SetColor(FLinearColor::Red);
	// Unlike the wrap width, the colour is in the default style at once, with no rebuild in
	// between.
	EXPECT_EQ(Block->GetDefaultTextStyle().ColorAndOpacity, FSlateColor(FLinearColor::Red));
}
} // namespace MenuInputWidgetsTestsPrivate
