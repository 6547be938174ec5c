// Lettered texts, menu navigation, menu windows and the dialogue window in a running world: the
// reveal steps and blinks on the game instance's timers, one typing sound for a chain, the
// held-direction repeats and the stick, windows stacking and their action keys, and the options
// the window's selection skips.

#include "Blueprint/WidgetTree.h"
#include "Components/TextBlock.h"
#include "Components/VerticalBox.h"
#include "Core/Framework/MyGameInstance.h"
#include "Core/Framework/MyGameMode.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Dialogue/DialogueWindow.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "HUD/Menus/ActionPanelWidget.h"
#include "HUD/Menus/MenuWindowUserWidget.h"
#include "HUD/Texts/LetteredText.h"
#include "Input/Events.h"
#include "TestWorld.h"
#include "TimerManager.h"
#include "UObject/Package.h"
#include "WidgetsTestTypes.h"

#include <gtest/gtest.h>

namespace MenusAndTextsTestsPrivate
{
// The function-local static outlives each world, so entries would carry over between tests; SetUp
// and TearDown both empty it.
TArray<FString>& Log()
{
	static TArray<FString> Entries;
	return Entries;
}

// A derived class whose listed events write "<event> <button>" to the log; GetOptionsVerticalBox
// answers the box the test hands it.
UClass* ScriptedClass(UClass* Parent, const TCHAR* Name)
{
	// The name alone is the key: asking again with another Parent would return the class made for
	// the first one, so give each parent its own name.
	static TMap<FName, UClass*> Classes;
	if (UClass** Found = Classes.Find(Name))
	{
		return *Found;
	}
	UClass* Class = UClass::CreateDerivedClass(Parent, GetTransientPackage(), Name);
	// The static map is invisible to the garbage collector, so the class is rooted; otherwise a
	// later test could find a pointer to a collected class here.
	Class->AddToRoot();
	for (const TCHAR* Event : {TEXT("Action"), TEXT("OnAction")})
	{
		// Parents that lack one of the events are skipped, which lets one function serve windows,
		// action panels and dialogue windows.
		if (Class->FindFunctionByName(Event))
		{
			// Event is captured by value. It points at a string literal, so it stays valid long
			// after the loop and this call have ended.
			Class->SetFunctionHandler(Event, [Event](UObject* Context, void* Parms) {
				// Parms is the raw parameter block of the call; the reflected Button property
				// supplies the offset to read from. The value is logged as a number, so a click on
				// Left reads "Action 2".
				const uint8 Button = *Context->FindFunction(Event)->FindPropertyByName(TEXT("Button"))->ContainerPtrToValuePtr<uint8>(Parms);
				Log().Add(FString::Printf(TEXT("%s %d"), Event, Button));
			});
		}
	}
	if (Class->FindFunctionByName(TEXT("GetOptionsVerticalBox")))
	{
		// The box is looked up by name in the calling widget's own tree at each call, so a test
		// may add it after the widget is created. Without a tree the answer is null.
		Class->SetFunctionHandler(TEXT("GetOptionsVerticalBox"), [](UObject* Context, void* Parms) {
			UWidgetTree* Tree = CastChecked<UUserWidget>(Context)->WidgetTree;
			*Context->FindFunction(TEXT("GetOptionsVerticalBox"))->FindPropertyByName(TEXT("ReturnValue"))->ContainerPtrToValuePtr<UVerticalBox*>(Parms) =
				Tree ? Tree->FindWidget<UVerticalBox>(TEXT("Options")) : nullptr;
		});
	}
	Classes.Add(Name, Class);
	return Class;
}

class MenusAndTextsTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		Log().Reset();
		FTestWorldOptions Options;
		Options.GameModeClass = AWidgetsTestGameMode::StaticClass();
		World = MakeUnique<FTestWorld>(Options);
		// A fatal failure here leaves SetUp at once, and googletest then skips the test body but
		// still runs TearDown.
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Player = World->GetPlayerController();
		World->Step();
		// The navigation state is static and shared by the menus, so it outlives the world.
		// Without the reset, a direction held in one test would still be held in the next.
		UMenuUserWidget::GetNavigationState() = UMenuUserWidget::FNavigationState();
	}

	void TearDown() override
	{
		Log().Reset();
		UMenuUserWidget::GetNavigationState() = UMenuUserWidget::FNavigationState();
		World.Reset();
	}

	// A lettered text whose tree holds its two blocks by name.
	ULetteredText* Lettered(const TCHAR* Prompt = TEXT("_"), const TCHAR* EmptySign = TEXT(" "))
	{
		ULetteredText* Text = CreateWidget<ULetteredText>(Player, ULetteredText::StaticClass());
		UVerticalBox* Root = Text->WidgetTree->ConstructWidget<UVerticalBox>();
		// The names matter: Block finds the two text blocks by them.
		Root->AddChild(Text->WidgetTree->ConstructWidget<UTextBlock>(UTextBlock::StaticClass(), TEXT("TextBlock")));
		Root->AddChild(Text->WidgetTree->ConstructWidget<UTextBlock>(UTextBlock::StaticClass(), TEXT("TextBlockShadow")));
		Text->WidgetTree->RootWidget = Root;
		Text->Prompt = Prompt;
		Text->EmptySign = EmptySign;
		// With one second per letter step and per blink, a test can advance second by second and
		// look at one state at a time.
		Text->LetterTime = 1.0f;
		Text->BlinkTime = 1.0f;
		return Text;
	}

	// The lookup result is used unchecked, so Name has to be one of the two blocks that Lettered
	// creates.
	static FString Block(ULetteredText* Text, const TCHAR* Name)
	{
		return Text->WidgetTree->FindWidget<UTextBlock>(Name)->GetText().ToString();
	}

	// Calls the handler directly instead of sending the key through Slate, so the reply is the
	// widget's own and no focus is needed.
	static FReply Key(UWidget* Widget, const FKey& InKey, bool bRepeat = false)
	{
		return Widget->HandleKeyDown(FGeometry(), FKeyEvent(InKey, FModifierKeysState(), 0, bRepeat));
	}

	// Builds a window with its panel but does not show it; the tests do that with ShowWindow.
	// Labels are indexed by button: "Back" is button 0, which Escape runs, and BottomLabel is
	// button 1, which Enter runs.
	UMenuWindowUserWidget* Window(const TCHAR* BottomLabel)
	{
		UMenuWindowUserWidget* Made = CreateWidget<UMenuWindowUserWidget>(Player, ScriptedClass(UMenuWindowUserWidget::StaticClass(), TEXT("WBP_TestWindow_C")));
		UActionPanelWidget* Panel = CreateWidget<UActionPanelWidget>(Player, ScriptedClass(UActionPanelWidget::StaticClass(), TEXT("WBP_TestPanel_C")));
		Panel->CurrentActions = {FText::FromString(TEXT("Back")), FText::FromString(BottomLabel)};
		Made->WindowActionPanel = Panel;
		Panel->AddToViewport();
		return Made;
	}

	TUniquePtr<FTestWorld> World;
	APlayerController* Player = nullptr;
};
} // namespace MenusAndTextsTestsPrivate

using namespace MenusAndTextsTestsPrivate;

TEST_F(MenusAndTextsTest, ARevealStepsThroughTheTextAndEndsWithTheEmptySign)
{
	struct FCase
	{
		int32 CharNumOnce;
		TArray<FString> Steps;
	};
	// The reveal ends on the step that would go past the last letter. One at a time, "ABC" is
	// complete after three steps and the fourth swaps the prompt for the empty sign; two at a
	// time, the second step would reach four letters, so it ends there.
	const FCase Cases[] = {
		{1, {TEXT("A_"), TEXT("AB_"), TEXT("ABC_"), TEXT("ABC ")}},
		{2, {TEXT("AB_"), TEXT("ABC ")}},
	};
	for (const FCase& Case : Cases)
	{
		ULetteredText* Text = Lettered();
		Text->CharNumOnce = Case.CharNumOnce;
		Text->AnimateText(FText::FromString(TEXT("ABC")));
		UMyGameInstance* GameInstance = UGlobalFunctionLibrary::GetMyGameInstance(Text);
		ASSERT_NE(GameInstance, nullptr);
		// The reveal runs on the game instance's second timer manager, so the handle has to be
		// looked up there and not in the world's.
		EXPECT_TRUE(GameInstance->GetSecondTimerManager().IsTimerActive(Text->GetLetterTimerHandle()));
		// Half a second of offset puts the checks at 1.5, 2.5 and so on, midway between timer
		// steps, where frame rounding cannot move a step across a check.
		World->AdvanceSeconds(0.5);
		for (const FString& Step : Case.Steps)
		{
			World->AdvanceSeconds(1.0);
			EXPECT_EQ(Block(Text, TEXT("TextBlock")), Step) << Case.CharNumOnce;
			EXPECT_EQ(Block(Text, TEXT("TextBlockShadow")), Step) << Case.CharNumOnce;
		}
		EXPECT_TRUE(Text->bCanBlink) << "the prompt blinks for ever by default";
	}
}

TEST_F(MenusAndTextsTest, ALimitedBlinkTogglesTwiceTheBlinksLessOne)
{
	ULetteredText* Text = Lettered();
	// With the persistent prompt off, NumberOfBlinks sets the limit; left on, the prompt would go
	// on blinking.
	Text->bShowPromptPersistant = false;
	Text->NumberOfBlinks = 2;
	Text->AnimateText(FText::GetEmpty());
	// The samples fall at 1.5, 2.5, 3.5, 4.5 and 5.5 seconds. The prompt is seen only at 2.5; the
	// last samples show that it rests on the empty sign.
	World->AdvanceSeconds(1.5);
	TArray<FString> Seen = {Block(Text, TEXT("TextBlock"))};
	for (int32 Second = 0; Second < 4; ++Second)
	{
		World->AdvanceSeconds(1.0);
		Seen.Add(Block(Text, TEXT("TextBlock")));
	}
	EXPECT_EQ(Seen, TArray<FString>({TEXT(" "), TEXT("_"), TEXT(" "), TEXT(" "), TEXT(" ")})) << "three toggles, then rest";
	EXPECT_EQ(Text->BlinksLeft, 0);
}

TEST_F(MenusAndTextsTest, AChainSharesOneTypingSoundAndResetsByStructure)
{
	UMyGameInstance* GameInstance = UGlobalFunctionLibrary::GetMyGameInstance(Player);
	AMyGameMode* GameMode = UGlobalFunctionLibrary::GetMyGameMode(Player);
	ASSERT_NE(GameMode, nullptr);
	GameInstance->bIsInLoadingScreen = true;
	ULetteredText* First = Lettered();
	ULetteredText* Second = Lettered();
	// Both flags are set before Prepare, because linking is what clears the second one; set
	// afterwards, the check below would prove nothing.
	Second->bShouldPlaySound = true;
	First->bShouldPlaySound = true;
	First->Prepare(FText::FromString(TEXT("AB")), Second);
	Second->Text = TEXT("CD");
	EXPECT_FALSE(Second->bShouldPlaySound) << "only the first of a chain starts the sound";
	First->Animate();
	EXPECT_EQ(GameMode->GetLetteringCounter(0), 1);
	// "AB" takes its steps at 1 and 2 seconds and ends at 3, so at 3.5 the second text is already
	// running. The counter is still 1: the running sound was handed over, not started again.
	World->AdvanceSeconds(3.5);
	EXPECT_TRUE(Second->bSoundPlayed) << "the reference went on with the reveal";
	EXPECT_FALSE(First->bSoundPlayed);
	EXPECT_EQ(GameMode->GetLetteringCounter(0), 1);
	// At 6.5 seconds "CD", started at 3, has ended too. The text that holds bSoundPlayed by then
	// releases the one reference.
	World->AdvanceSeconds(3.0);
	EXPECT_EQ(GameMode->GetLetteringCounter(0), 0) << "one stop for the chain";
	EXPECT_EQ(Block(First, TEXT("TextBlock")), TEXT("AB "));

	// Reset reaches down the chain in both forms, as the second text's blink flag shows; the
	// argument decides only whether the link itself is cut.
	First->Reset(false);
	EXPECT_EQ(First->NextWidget, Second) << "false keeps the link";
	EXPECT_FALSE(Second->bCanBlink);
	First->Reset(true);
	EXPECT_EQ(First->NextWidget, nullptr);
	GameInstance->bIsInLoadingScreen = false;

	UWidgetsTestListener* Listener = NewObject<UWidgetsTestListener>();
	First->OnFinished.AddDynamic(Listener, &UWidgetsTestListener::OnFinished);
	// Made visible first, so that the collapse is a real change and showing can be seen not to
	// fire the event.
	First->SetVisibility(ESlateVisibility::Visible);
	EXPECT_EQ(Listener->Finished, 0);
	First->SetVisibility(ESlateVisibility::Collapsed);
	EXPECT_EQ(Listener->Finished, 1) << "hiding finishes the text";
}

TEST_F(MenusAndTextsTest, AHeldDirectionRepeatsAfterHalfASecondThenAtMostOnceAFrame)
{
	UWidgetsTestNavigationMenu* Menu = CreateWidget<UWidgetsTestNavigationMenu>(Player, UWidgetsTestNavigationMenu::StaticClass());
	Menu->SetIsFocusable(true);
	Menu->AddToViewport();
	World->Step();
	// The step before this lets the menu get onto the screen, since a widget has to be there to
	// take focus.
	Menu->SetUserFocus(Player);
	Key(Menu, EKeys::Right);
	World->Step();
	ASSERT_EQ(Menu->Sent.Num(), 1) << "sent at once";
	const double Pressed = Menu->Sent[0].Value;
	// 0.45 seconds stays short of the half-second delay; the next 0.1 brings the total to 0.55 and
	// past it.
	World->AdvanceSeconds(0.45);
	EXPECT_EQ(Menu->Sent.Num(), 1);
	World->AdvanceSeconds(0.1);
	ASSERT_GE(Menu->Sent.Num(), 2);
	EXPECT_NEAR(Menu->Sent[1].Value - Pressed, 0.5, 0.02) << "the first repeat once held for half a second";
	World->AdvanceSeconds(0.5);
	// Leaves out the press and the first repeat. The remainder is checked against a range, because
	// repeats can only fall on frames and their exact number depends on frame timing.
	const int32 Repeats = Menu->Sent.Num() - 2;
	EXPECT_GE(Repeats, 8);
	EXPECT_LE(Repeats, 13);
	for (int32 Index = 1; Index < Menu->Sent.Num(); ++Index)
	{
		EXPECT_EQ(Menu->Sent[Index].Key, EUINavigation::Right);
		EXPECT_GT(Menu->Sent[Index].Value, Menu->Sent[Index - 1].Value) << "at most one a frame";
	}
	Menu->HandleKeyUp(FGeometry(), FKeyEvent(EKeys::Right, FModifierKeysState(), 0, false));
	const int32 AtRelease = Menu->Sent.Num();
	World->AdvanceSeconds(1.0);
	EXPECT_EQ(Menu->Sent.Num(), AtRelease);

	struct FStick
	{
		float X;
		float Y;
		TOptional<EUINavigation> Expected;
	};
	// Positive Y is up. In the first row both axes are far enough out and the vertical one wins;
	// at 0.3 neither axis counts, so the third row gives Right from X alone.
	const FStick Sticks[] = {
		{0.5f, 0.6f, EUINavigation::Up}, {0.3f, 0.3f, {}}, {0.5f, 0.3f, EUINavigation::Right}, {-0.5f, -0.3f, EUINavigation::Left}, {0.1f, -0.5f, EUINavigation::Down}};
	for (const FStick& Stick : Sticks)
	{
		UMenuUserWidget::FNavigationState& State = UMenuUserWidget::GetNavigationState();
		// Clearing the last direction makes each row count as a new push, which is sent on the
		// next step instead of waiting out the repeat delay.
		State.LastNavigationDirection = EUINavigation::Invalid;
		State.AnalogX = Stick.X;
		State.AnalogY = Stick.Y;
		Menu->Sent.Reset();
		World->Step();
		if (Stick.Expected.IsSet())
		{
			ASSERT_EQ(Menu->Sent.Num(), 1) << Stick.X << " " << Stick.Y;
			EXPECT_EQ(Menu->Sent[0].Key, Stick.Expected.GetValue()) << Stick.X << " " << Stick.Y;
		}
		else
		{
			EXPECT_EQ(Menu->Sent.Num(), 0) << "inside the thresholds the held key counts";
		}
	}

	// The focused menu has to go first, or it would still be there to answer the shared state that
	// the unfocused one is tested with.
	Menu->RemoveFromParent();
	World->Step();
	UWidgetsTestNavigationMenu* Unfocused = CreateWidget<UWidgetsTestNavigationMenu>(Player, UWidgetsTestNavigationMenu::StaticClass());
	Unfocused->AddToViewport();
	World->Step();
	UMenuUserWidget::GetNavigationState().KeyNavigationDirection = EUINavigation::Down;
	World->Step(3);
	EXPECT_EQ(Unfocused->Sent.Num(), 0) << "only a focused menu navigates";
}

TEST_F(MenusAndTextsTest, WindowKeysRunLabelledActionsOnceAndOtherKeysFallThrough)
{
	// The local variable hides the method of the same name even in its own initialiser, hence
	// this->.
	UMenuWindowUserWidget* Window = this->Window(TEXT("Accept"));
	Window->ShowWindow(nullptr, 0);
	World->Step();
	EXPECT_EQ(Window->WindowActionPanel->WindowParent, Window);
	// Only two labels were given; showing the window fills the list up to four.
	EXPECT_EQ(Window->WindowActionPanel->CurrentActions.Num(), 4) << "the panel holds one label per button";

	EXPECT_TRUE(Key(Window, EKeys::Enter).IsEventHandled());
	EXPECT_FALSE(Key(Window, EKeys::Enter, true).IsEventHandled()) << "a repeat is not handled";
	EXPECT_TRUE(Key(Window, EKeys::Escape).IsEventHandled());
	EXPECT_FALSE(Key(Window, EKeys::Gamepad_FaceButton_Top).IsEventHandled()) << "no label for Top";
	// Each handled press logs a pair, Action before OnAction. The repeated Enter and the
	// unlabelled Top button add nothing, so four key events after the first leave just two pairs.
	EXPECT_EQ(Log(), TArray<FString>({TEXT("Action 1"), TEXT("OnAction 1"), TEXT("Action 0"), TEXT("OnAction 0")}));

	Log().Reset();
	Window->WindowActionPanel->ButtonClicked(EUIActionButton::Left);
	EXPECT_EQ(Log(), TArray<FString>({TEXT("Action 2"), TEXT("OnAction 2")})) << "a click routes through the window";
	Window->SetAction(EUIActionButton::Bottom, FText::GetEmpty());
	Log().Reset();
	// Enter now has an entry in KeyActionMap as well, yet with the label gone neither window event
	// runs.
	Window->KeyActionMap.Add(EKeys::Enter, TEXT("Confirm"));
	EXPECT_FALSE(Key(Window, EKeys::Enter).IsEventHandled()) << "an empty label falls through to the menu keys";
	EXPECT_TRUE(Log().IsEmpty());
	// The "Back" label is still set, so it is the disabled state alone that stops Escape.
	Window->EnableWindow(false);
	EXPECT_FALSE(Key(Window, EKeys::Escape).IsEventHandled());
}

TEST_F(MenusAndTextsTest, AWindowOverAnotherDisablesItUntilItCloses)
{
	UMenuWindowUserWidget* Below = Window(TEXT("Accept"));
	UMenuWindowUserWidget* Above = Window(TEXT("Accept"));
	// Needed for the last part: a widget that cannot take focus could not get it back when the
	// window above closes.
	Below->SetIsFocusable(true);
	Below->ShowWindow(nullptr, 0);
	Above->ShowWindow(Below, 1);
	World->Step();
	EXPECT_FALSE(Below->IsEnabled());
	// Hit-test invisible keeps the lower window drawn while the mouse passes it by.
	EXPECT_EQ(Below->GetVisibility(), ESlateVisibility::HitTestInvisible);
	EXPECT_EQ(Above->ParentWidget, Below);
	Above->HideWindow(false);
	World->Step();
	EXPECT_TRUE(Below->IsEnabled());
	EXPECT_EQ(Below->GetVisibility(), ESlateVisibility::Visible);
	EXPECT_TRUE(Below->HasUserFocus(Player));
	EXPECT_EQ(Above->ParentWidget, nullptr);
	EXPECT_FALSE(Above->IsInViewport());
}

TEST_F(MenusAndTextsTest, TheDialogueWindowSkipsOptionsThatCannotBeChosen)
{
	UDialogueWindow* Options = CreateWidget<UDialogueWindow>(Player, ScriptedClass(UDialogueWindow::StaticClass(), TEXT("WBP_TestDialogueWindow_C")));
	// The name has to be "Options", as the scripted GetOptionsVerticalBox searches for it.
	UVerticalBox* Box = Options->WidgetTree->ConstructWidget<UVerticalBox>(UVerticalBox::StaticClass(), TEXT("Options"));
	Options->WidgetTree->RootWidget = Box;
	TArray<UWidgetsTestOption*> Entries;
	for (int32 Index = 0; Index < 4; ++Index)
	{
		Entries.Add(Options->WidgetTree->ConstructWidget<UWidgetsTestOption>(UWidgetsTestOption::StaticClass()));
		Box->AddChild(Entries.Last());
		if (Index == 1)
		{
			// The separator takes child index 2, so the last two options are children 3 and 4. The
			// selected id is this child index, not the option's place in Entries.
			Box->AddChild(Options->WidgetTree->ConstructWidget<UTextBlock>());
		}
	}
	// Children: option 0 (unavailable), option 1, a separator, option 2, option 3.
	Entries[0]->bAvailable = false;
	struct FStep
	{
		EUINavigation Direction;
		bool bSelected;
		int32 Selected;
	};
	// The rows run on one window, each starting from the last selection. The first Down passes
	// unavailable child 0; Up from 1 finds nothing and keeps it. Down then jumps the separator
	// from 1 to 3, goes on to 4, and wraps past 0 back to 1. Left is not handled.
	const FStep Steps[] = {
		{EUINavigation::Down, true, 1},
		{EUINavigation::Up, false, 1},
		{EUINavigation::Down, true, 3},
		{EUINavigation::Down, true, 4},
		{EUINavigation::Down, true, 1},
		{EUINavigation::Left, false, 1},
	};
	for (const FStep& Step : Steps)
	{
		EXPECT_EQ(Options->HandleNavigationInput(Step.Direction), Step.bSelected) << static_cast<int32>(Step.Direction);
		EXPECT_EQ(Options->GetCurrentlySelectedOptionId(), Step.Selected);
	}
}
