// Focus and navigation on a menu of buttons: gamepad and key navigation, the rules that stop,
// wrap or redirect it, focus queries and the focus path, and what the input modes do to focus.

#include "Blueprint/WidgetBlueprintLibrary.h"
#include "Components/VerticalBox.h"
#include "InputTestFixture.h"

using FUMGFocusTest = FUMGInputTest;

TEST_F(FUMGFocusTest, GamepadDownDownAcceptClicksTheThirdButton)
{
	UInputTestMenu* Menu = Show<UInputTestMenu>();
	ASSERT_NE(Menu, nullptr);
	UWidgetBlueprintLibrary::SetInputMode_UIOnlyEx(PC, Menu->GetButton(0));
	ASSERT_EQ(Focused(), Menu->GetButton(0));

	Tap(EKeys::Gamepad_DPad_Down);
	World->Step(1);
	Tap(EKeys::Gamepad_DPad_Down);
	World->Step(1);
	EXPECT_EQ(Focused(), Menu->GetButton(2));

	// Accept presses on the way down and clicks on the way up.
	World->PressKey(EKeys::Gamepad_FaceButton_Bottom);
	EXPECT_TRUE(Menu->GetButton(2)->IsPressed());
	EXPECT_EQ(Menu->GetListener(2)->Count(TEXT("Clicked")), 0);
	World->ReleaseKey(EKeys::Gamepad_FaceButton_Bottom);
	EXPECT_FALSE(Menu->GetButton(2)->IsPressed());

	EXPECT_EQ(Menu->GetListener(2)->Log, (TArray<FString>{TEXT("Pressed"), TEXT("Released"), TEXT("Clicked")}));
	EXPECT_EQ(Menu->GetListener(0)->Count(TEXT("Clicked")), 0);
	EXPECT_EQ(Menu->GetListener(1)->Count(TEXT("Clicked")), 0);
}

TEST_F(FUMGFocusTest, FocusQueriesFollowTheFocusedWidget)
{
	UInputTestMenu* Menu = Show<UInputTestMenu>();
	UButton* Button = Menu->GetButton(1);
	FSlateApplication& Slate = FSlateApplication::Get();

	// At start the game viewport has the focus.
	EXPECT_EQ(Slate.GetKeyboardFocusedWidget(), Slate.GetGameViewportWidget());
	EXPECT_FALSE(Menu->HasFocusedDescendants());

	Button->SetFocus();
	EXPECT_TRUE(Button->HasKeyboardFocus());
	EXPECT_TRUE(Button->HasUserFocus(PC));
	EXPECT_TRUE(Button->HasAnyUserFocus());
	EXPECT_FALSE(Menu->HasKeyboardFocus());
	EXPECT_TRUE(Menu->HasFocusedDescendants());
	EXPECT_TRUE(Menu->HasUserFocusedDescendants(PC));
	EXPECT_FALSE(Menu->GetButton(0)->HasFocusedDescendants());
	ASSERT_TRUE(Slate.GetUserFocusedWidget(0).IsValid());
	EXPECT_EQ(Slate.GetUserFocusedWidget(0)->GetOwnerWidget(), Button);
	EXPECT_EQ(Slate.GetKeyboardFocusedWidget()->ToString(), TEXT("SButton [Button1]"));

	// A widget that cannot take focus hands it to the nearest one above it that can: the game
	// viewport when nothing else can.
	Menu->Box->SetFocus();
	EXPECT_TRUE(Slate.IsGameViewportFocused(0));
	Menu->SetIsFocusable(true);
	Menu->Box->SetFocus();
	EXPECT_TRUE(Menu->HasKeyboardFocus());

	// Game-only input gives it back to the game viewport.
	PC->SetInputMode(FInputModeGameOnly());
	EXPECT_EQ(Focused(), nullptr);
	EXPECT_TRUE(Slate.IsGameViewportFocused(0));
	EXPECT_FALSE(Menu->HasFocusedDescendants());
}

TEST_F(FUMGFocusTest, TheFocusPathAndFocusEventsFollowChanges)
{
	UInputTestPanel* Panel = Show<UInputTestPanel>();
	UInputTestMenu* Menu = Show<UInputTestMenu>();
	Menu->GetButton(0)->SetFocus();
	Menu->GetButton(1)->SetFocus();
	// Moving inside the menu does not leave its focus path.
	EXPECT_EQ(Menu->Events, (TArray<FString>{TEXT("AddedToFocusPath")}));

	Panel->SetFocus();
	EXPECT_EQ(Menu->Events.Last(), TEXT("RemovedFromFocusPath"));
	EXPECT_EQ(Panel->Events, (TArray<FString>{TEXT("FocusReceived")}));

	// Leaving the screen takes the focus away; the game viewport gets it back.
	Panel->RemoveFromParent();
	EXPECT_EQ(Panel->Events.Last(), TEXT("FocusLost"));
	EXPECT_EQ(Focused(), nullptr);
	EXPECT_TRUE(FSlateApplication::Get().IsGameViewportFocused(0));

	// A widget not on screen cannot be focused.
	Panel->SetFocus();
	EXPECT_EQ(Focused(), nullptr);
}

TEST_F(FUMGFocusTest, NavigationSkipsWidgetsThatCannotTakeFocus)
{
	UInputTestMenu::NumButtonsToBuild = 4;
	UInputTestMenu* Menu = Show<UInputTestMenu>();
	Menu->GetButton(1)->SetIsEnabled(false);
	Menu->GetButton(2)->SetVisibility(ESlateVisibility::Collapsed);
	World->Step(1);
	Menu->GetButton(0)->SetFocus();

	Tap(EKeys::Down);
	EXPECT_EQ(Focused(), Menu->GetButton(3));
	Tap(EKeys::Up);
	EXPECT_EQ(Focused(), Menu->GetButton(0));
	// Nothing above the first button: the focus stays.
	Tap(EKeys::Up);
	EXPECT_EQ(Focused(), Menu->GetButton(0));
}

struct FNavigationRuleCase
{
	const TCHAR* Name;
	int32 From;
	FKey Key;
	// Applies the rule under test to the menu.
	void (*Setup)(UInputTestMenu& Menu);
	int32 Expected;
};

class FUMGNavigationRules : public FUMGInputTest, public ::testing::WithParamInterface<FNavigationRuleCase>
{
};

TEST_P(FUMGNavigationRules, MovesTheFocusAsTheRuleSays)
{
	const FNavigationRuleCase& Case = GetParam();
	UInputTestMenu* Menu = Show<UInputTestMenu>();
	Case.Setup(*Menu);
	// UI only: the game binds some of these keys (Tab) and would take them first.
	UWidgetBlueprintLibrary::SetInputMode_UIOnlyEx(PC, Menu->GetButton(Case.From));
	World->PressKey(Case.Key);
	World->ReleaseKey(Case.Key);
	EXPECT_EQ(Focused(), Menu->GetButton(Case.Expected)) << Case.Name;
}

namespace FocusNavigationTestsPrivate
{
void NoRule(UInputTestMenu&) {}
void WrapOnMenu(UInputTestMenu& Menu)
{
	Menu.SetNavigationRuleBase(EUINavigation::Up, EUINavigationRule::Wrap);
	Menu.SetNavigationRuleBase(EUINavigation::Down, EUINavigationRule::Wrap);
}
void WrapOnButton(UInputTestMenu& Menu) { Menu.GetButton(2)->SetNavigationRuleBase(EUINavigation::Down, EUINavigationRule::Wrap); }
void StopOnButton(UInputTestMenu& Menu) { Menu.GetButton(0)->SetNavigationRuleBase(EUINavigation::Down, EUINavigationRule::Stop); }
void StopOnMenu(UInputTestMenu& Menu) { Menu.SetNavigationRuleBase(EUINavigation::Down, EUINavigationRule::Stop); }
void ExplicitOnButton(UInputTestMenu& Menu) { Menu.GetButton(0)->SetNavigationRuleExplicit(EUINavigation::Down, Menu.GetButton(2)); }
void ExplicitBeatsParentStop(UInputTestMenu& Menu)
{
	StopOnMenu(Menu);
	Menu.GetButton(1)->SetNavigationRuleExplicit(EUINavigation::Down, Menu.GetButton(0));
}
} // namespace FocusNavigationTestsPrivate

INSTANTIATE_TEST_SUITE_P(Rules, FUMGNavigationRules,
	::testing::Values(FNavigationRuleCase{TEXT("escape past the end stays"), 2, EKeys::Down, &FocusNavigationTestsPrivate::NoRule, 2},
		FNavigationRuleCase{TEXT("wrap on the menu, down from the last"), 2, EKeys::Down, &FocusNavigationTestsPrivate::WrapOnMenu, 0},
		FNavigationRuleCase{TEXT("wrap on the menu, up from the first"), 0, EKeys::Gamepad_DPad_Up, &FocusNavigationTestsPrivate::WrapOnMenu, 2},
		FNavigationRuleCase{TEXT("wrap on the button wraps in its menu"), 2, EKeys::Down, &FocusNavigationTestsPrivate::WrapOnButton, 0},
		FNavigationRuleCase{TEXT("stop on the button"), 0, EKeys::Down, &FocusNavigationTestsPrivate::StopOnButton, 0},
		FNavigationRuleCase{TEXT("stop on the menu"), 1, EKeys::Down, &FocusNavigationTestsPrivate::StopOnMenu, 1},
		FNavigationRuleCase{TEXT("explicit skips a button"), 0, EKeys::Down, &FocusNavigationTestsPrivate::ExplicitOnButton, 2},
		FNavigationRuleCase{TEXT("the button's rule is asked first"), 1, EKeys::Down, &FocusNavigationTestsPrivate::ExplicitBeatsParentStop, 0},
		FNavigationRuleCase{TEXT("tab goes to the next"), 0, EKeys::Tab, &FocusNavigationTestsPrivate::NoRule, 1},
		FNavigationRuleCase{TEXT("tab wraps to the first"), 2, EKeys::Tab, &FocusNavigationTestsPrivate::NoRule, 0}));

TEST_F(FUMGFocusTest, ShiftTabGoesBackAndTheStickMovesOncePerPush)
{
	UInputTestMenu* Menu = Show<UInputTestMenu>();
	UWidgetBlueprintLibrary::SetInputMode_UIOnlyEx(PC, Menu->GetButton(1));
	World->PressKey(EKeys::LeftShift);
	Tap(EKeys::Tab);
	World->ReleaseKey(EKeys::LeftShift);
	EXPECT_EQ(Focused(), Menu->GetButton(0));

	// Held past the threshold for several frames: one move; back to the centre and again: another.
	World->SetAxis(EKeys::Gamepad_LeftY, -0.8f);
	World->Step(5);
	EXPECT_EQ(Focused(), Menu->GetButton(1));
	World->SetAxis(EKeys::Gamepad_LeftY, -0.3f);
	World->Step(1);
	World->SetAxis(EKeys::Gamepad_LeftY, -0.8f);
	World->Step(1);
	EXPECT_EQ(Focused(), Menu->GetButton(2));
	World->SetAxis(EKeys::Gamepad_LeftY, 0.f);
}

TEST_F(FUMGFocusTest, AKeyHandledByTheMenuDoesNotNavigate)
{
	UInputTestMenu* Menu = Show<UInputTestMenu>();
	Menu->KeysToHandle.Add(EKeys::Down);
	Menu->GetButton(0)->SetFocus();
	Tap(EKeys::Down);
	EXPECT_EQ(Focused(), Menu->GetButton(0));
	EXPECT_EQ(Menu->Events, (TArray<FString>{TEXT("AddedToFocusPath"), TEXT("Preview Down"), TEXT("Down Down"), TEXT("Up Down")}));
}
