// The life of user widgets: initialized once, pre-construct and construct when their screen
// widget is built (nested ones first), destruct when it is released (outer ones first), and
// panels that build and release the children they gain and lose.

#include "Blueprint/UserWidget.h"
#include "Blueprint/WidgetTree.h"
#include "Components/VerticalBox.h"
#include "TestWorld.h"
#include "WidgetTestTypes.h"

#include <gtest/gtest.h>

namespace UserWidgetLifecycleTestsPrivate
{
// The form is package path, a dot and the class name, which ends in _C for a class generated from
// a blueprint.
const TCHAR* const LifecycleMenuPath = TEXT("/Test/UMG/WBP_TestMenu.WBP_TestMenu_C");
const TCHAR* const LifecycleBadgePath = TEXT("/Test/UMG/WBP_TestBadge.WBP_TestBadge_C");

// The hooks logged since the last call.
TArray<FString> TakeHooks()
{
	// The log is shared by all widgets of this type, so it is copied before the reset below
	// empties it. Each check therefore sees just the hooks since the one before.
	TArray<FString> Hooks = UTestLifecycleWidget::GetHookLog();
	UTestLifecycleWidget::GetHookLog().Reset();
	return Hooks;
}
}

using namespace UserWidgetLifecycleTestsPrivate;

// Follows one menu from creation through two showings. The order matters as much as the number of
// hooks: Badge comes before Menu on the way up and after it on the way down.
TEST(UserWidgetLifecycle, HooksRunOnceEachInOrderForNestedWidgets)
{
	FTestWorld World;
	UClass* Class = LoadClass<UUserWidget>(nullptr, LifecycleMenuPath);
	ASSERT_NE(Class, nullptr);
	// Drops whatever earlier tests or the class load left in the log.
	TakeHooks();
	UTestMenuWidget* Menu = CreateWidget<UTestMenuWidget>(World.GetPlayerController(), Class, TEXT("Menu"));
	ASSERT_NE(Menu, nullptr);
	// Creation alone initializes both widgets. No construct hook may appear before something asks
	// for the screen widget.
	EXPECT_EQ(TakeHooks(), (TArray<FString>{TEXT("Badge.Initialized"), TEXT("Menu.Initialized")}));
	EXPECT_TRUE(Menu->Initialize()) << "a second initialize does nothing";
	EXPECT_TRUE(TakeHooks().IsEmpty());

	// The second round shows that a released menu can be built again with the same hooks, and that
	// the Initialized hooks do not come back.
	for (int32 Showing = 0; Showing < 2; ++Showing)
	{
		// The result is discarded, yet the checks below still find the widgets built, so the menu
		// itself must hold on to what it made.
		Menu->TakeWidget();
		EXPECT_EQ(TakeHooks(), (TArray<FString>{TEXT("Badge.PreConstruct"), TEXT("Badge.Construct"), TEXT("Menu.PreConstruct"), TEXT("Menu.Construct")}));
		EXPECT_TRUE(Menu->IsConstructed());
		EXPECT_TRUE(Menu->Badge->IsConstructed());
		EXPECT_TRUE(Menu->Title->GetCachedWidget().IsValid()) << "the whole tree is built";
		Menu->TakeWidget();
		EXPECT_TRUE(TakeHooks().IsEmpty()) << "built once per showing";

		// True releases the children along with the menu, which is why Badge and Title lose their
		// screen widgets below.
		Menu->ReleaseSlateResources(true);
		EXPECT_EQ(TakeHooks(), (TArray<FString>{TEXT("Menu.Destruct"), TEXT("Badge.Destruct")}));
		EXPECT_FALSE(Menu->IsConstructed());
		EXPECT_FALSE(Menu->Badge->GetCachedWidget().IsValid());
		EXPECT_FALSE(Menu->Title->GetCachedWidget().IsValid());
		// Nothing is left to release, so Destruct must not run a second time.
		Menu->ReleaseSlateResources(true);
		EXPECT_TRUE(TakeHooks().IsEmpty());
	}
}

// Uses one extra badge that belongs to no tree at first and moves it through a hidden host, a
// shown one, a second panel and out again.
TEST(UserWidgetLifecycle, APanelBuildsWhatItGainsAndReleasesWhatItLoses)
{
	FTestWorld World;
	APlayerController* Player = World.GetPlayerController();
	UTestMenuWidget* Host = CreateWidget<UTestMenuWidget>(Player, LoadClass<UUserWidget>(nullptr, LifecycleMenuPath), TEXT("Host"));
	UClass* BadgeClass = LoadClass<UUserWidget>(nullptr, LifecycleBadgePath);
	ASSERT_NE(Host, nullptr);
	UTestBadgeWidget* Extra = CreateWidget<UTestBadgeWidget>(Player, BadgeClass, TEXT("Extra"));
	ASSERT_NE(Extra, nullptr);

	// Not shown: gaining a child builds nothing.
	TakeHooks();
	// Added and removed while the host has no screen widget, so neither step may log a hook.
	Host->Items->AddChild(Extra);
	EXPECT_TRUE(TakeHooks().IsEmpty());
	Host->Items->RemoveChild(Extra);
	EXPECT_TRUE(TakeHooks().IsEmpty());

	// From here on the host is built, so its panels have to build and release children as they
	// come and go.
	Host->TakeWidget();
	// Throws away the construct hooks of the host and its own badge, which leaves just those of
	// Extra for the checks below.
	TakeHooks();
	ASSERT_NE(Host->Items->AddChild(Extra), nullptr);
	EXPECT_EQ(TakeHooks(), (TArray<FString>{TEXT("Extra.PreConstruct"), TEXT("Extra.Construct")}));
	EXPECT_TRUE(Extra->GetCachedWidget().IsValid());
	EXPECT_EQ(Extra->GetScreenParent(), Host->Items.Get());

	// Moving it to another panel of the shown tree: released from the first, built in the second.
	UPanelWidget* Root = Cast<UPanelWidget>(Host->GetRootWidget());
	// There is no RemoveChild before this. Adding to the new panel takes the widget out of the old
	// one, and Destruct must be logged before the new construct pair.
	ASSERT_NE(Root->AddChild(Extra), nullptr);
	EXPECT_EQ(TakeHooks(), (TArray<FString>{TEXT("Extra.Destruct"), TEXT("Extra.PreConstruct"), TEXT("Extra.Construct")}));
	EXPECT_FALSE(Host->Items->HasChild(Extra));

	// Leaving the tree clears the parent, the slot and the screen widget together.
	Extra->RemoveFromParent();
	EXPECT_EQ(TakeHooks(), (TArray<FString>{TEXT("Extra.Destruct")}));
	EXPECT_EQ(Extra->GetParent(), nullptr);
	EXPECT_EQ(Extra->Slot, nullptr);
	EXPECT_FALSE(Extra->GetCachedWidget().IsValid());
	EXPECT_TRUE(Host->IsConstructed()) << "the host stays shown";
}

// The hooks carry the name given at creation, hence Shown where the first test has Menu.
TEST(UserWidgetLifecycle, ShownOnTheViewportItConstructsTicksAndDestructs)
{
	FTestWorld World;
	UTestMenuWidget* Menu = CreateWidget<UTestMenuWidget>(World.GetPlayerController(), LoadClass<UUserWidget>(nullptr, LifecycleMenuPath), TEXT("Shown"));
	ASSERT_NE(Menu, nullptr);
	TakeHooks();
	// The widget is built during this call: the hooks are checked before the world has made a
	// step.
	Menu->AddToViewport();
	EXPECT_EQ(TakeHooks(), (TArray<FString>{TEXT("Badge.PreConstruct"), TEXT("Badge.Construct"), TEXT("Shown.PreConstruct"), TEXT("Shown.Construct")}));
	// One tick per step reaches the menu and the nested badge alike, and the steps also give the
	// title its geometry.
	World.Step(3);
	EXPECT_EQ(Menu->TickCount, 3);
	EXPECT_EQ(Menu->Badge->TickCount, 3);
	EXPECT_TRUE(Menu->Title->HasValidGeometry());

	// Hidden widgets and what they hold do not tick.
	Menu->Items->SetVisibility(ESlateVisibility::Collapsed);
	// The badge sits inside Items, so it stays at 3 while the menu goes on to 3 + 2 = 5.
	World.Step(2);
	EXPECT_EQ(Menu->TickCount, 5);
	EXPECT_EQ(Menu->Badge->TickCount, 3);

	Menu->RemoveFromParent();
	EXPECT_EQ(TakeHooks(), (TArray<FString>{TEXT("Shown.Destruct"), TEXT("Badge.Destruct")}));
	// A step after the removal shows that the menu no longer ticks: the count stays at 5.
	World.Step();
	EXPECT_EQ(Menu->TickCount, 5);
	EXPECT_FALSE(Menu->Title->HasValidGeometry());
}
