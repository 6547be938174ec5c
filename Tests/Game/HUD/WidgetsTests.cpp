// The HUD and menu widgets' hooks in a running world: the shared menu navigation reset, the
// targeting frame's colours, slots, sound and limits, the intranet cards listening to the
// input kind, the experience bar's bindings and colour, the shadow styles of the rich texts, the
// shader screen finishing once, and the enemy presentation's and reticle's timers.

#include "Animation/WidgetAnimation.h"
#include "Blueprint/UserWidget.h"
#include "Blueprint/WidgetLayoutLibrary.h"
#include "Blueprint/WidgetTree.h"
#include "Components/AudioComponent.h"
#include "Components/Border.h"
#include "Components/CanvasPanel.h"
#include "Components/CanvasPanelSlot.h"
#include "Components/TextBlock.h"
#include "Components/VerticalBox.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Framework/MyHUD.h"
#include "Engine/DataTable.h"
#include "GameFramework/PlayerController.h"
#include "Components/Image.h"
#include "Engine/Texture2D.h"
#include "HUD/Base3DScreenIcon.h"
#include "HUD/EnemyPresentation.h"
#include "HUD/FPPHudWidget.h"
#include "HUD/IntranetCardWidget.h"
#include "HUD/Menus/MenuUserWidget.h"
#include "HUD/Menus/PSOMenuUserWidget.h"
#include "HUD/PlayerTargetingWidget.h"
#include "HUD/QuickInfo.h"
#include "HUD/Reticle.h"
#include "HUD/Texts/MyRichTextBlock.h"
#include "HUD/UIFunctionLibrary.h"
#include "Player/Progression/PlayerProgressionManager.h"
#include "ShaderPipelineCache.h"
#include "Sound/SoundWave.h"
#include "TestWorld.h"
#include "TimerManager.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"
#include "UObject/StrongObjectPtr.h"
#include "UObject/UnrealType.h"
#include "WidgetsTestTypes.h"

#include <gtest/gtest.h>

namespace WidgetsTestsPrivate
{
// Sets just the game mode class and leaves every other option at its default. The default mode
// brings the game's own HUD and game state.
FTestWorldOptions GameOptions(UClass* GameMode = AWidgetsTestGameMode::StaticClass())
{
	FTestWorldOptions Options;
	Options.GameModeClass = GameMode;
	return Options;
}

// What the blueprint events of a test's widgets were told, in order.
TArray<FString>& EventLog()
{
	// One log shared by all tests, because the handlers that write to it sit on classes that
	// outlive a single test.
	static TArray<FString> Log;
	return Log;
}

// Reads one event parameter from the raw parameter block: the function and property are found by
// name, and the property's offset gives the address. Both names must exist, as neither lookup is
// checked for null, and T must be the property's own C++ type.
template<typename T>
const T& Param(UObject* Context, const TCHAR* Function, const TCHAR* Name, void* Parms)
{
	return *Context->FindFunction(Function)->FindPropertyByName(Name)->ContainerPtrToValuePtr<T>(Parms);
}

// A blueprint of Parent whose listed events write their name (and parameters) to the log.
UClass* LoggingClass(UClass* Parent, const TCHAR* Name)
{
	// Classes are kept by name and rooted, so the stored pointers survive garbage collection and
	// later tests reuse them. A name must stay with one Parent: a second call returns the stored
	// class without looking at Parent.
	static TMap<FName, UClass*> Classes;
	if (UClass** Found = Classes.Find(Name))
	{
		return *Found;
	}
	UClass* Class = UClass::CreateDerivedClass(Parent, nullptr, Name);
	Class->AddToRoot();
	const auto Log = [Class](const TCHAR* Event, TFunction<FString(UObject*, void*)> Describe) {
		// Events the parent does not declare are skipped, so the one list below serves menus,
		// cards, the experience bar and the enemy panel alike.
		if (Class->FindFunctionByName(Event))
		{
			// The handler keeps the Event pointer itself, not a copy of the text, so the name must
			// be a string literal that lives as long as the class.
			Class->SetFunctionHandler(Event, [Event, Describe](UObject* Context, void* Parms) {
				EventLog().Add(FString(Event) + Describe(Context, Parms));
			});
		}
	};
	const auto Nothing = [](UObject*, void*) { return FString(); };
	Log(TEXT("HandleUsingController"), Nothing);
	Log(TEXT("LoadDataFromDataTable"), Nothing);
	Log(TEXT("OnPlayerProgressionLoaded"), Nothing);
	Log(TEXT("OnControllerChange"), [](UObject* Context, void* Parms) {
		return FString::Printf(TEXT(" %d"), Param<bool>(Context, TEXT("OnControllerChange"), TEXT("bController"), Parms) ? 1 : 0);
	});
	Log(TEXT("OnPointsAdded"), [](UObject* Context, void* Parms) {
		return FString::Printf(TEXT(" %d %d"), Param<int32>(Context, TEXT("OnPointsAdded"), TEXT("ExpPoints"), Parms),
			Param<bool>(Context, TEXT("OnPointsAdded"), TEXT("bIsForced"), Parms) ? 1 : 0);
	});
	Log(TEXT("OnLevelUp"), [](UObject* Context, void* Parms) {
		return FString::Printf(TEXT(" %d"), Param<int32>(Context, TEXT("OnLevelUp"), TEXT("NewExpLevel"), Parms));
	});
	Classes.Add(Name, Class);
	return Class;
}

// Creates an animation with a play range of Length seconds and nothing else in it, enough for a
// test to ask whether it is playing.
UWidgetAnimation* MakeAnimation(UUserWidget* Owner, const TCHAR* Name, float Length)
{
	UWidgetAnimation* Animation = NewObject<UWidgetAnimation>(Owner, FName(Name));
	Animation->SetRange(0.0f, Length);
	return Animation;
}

// Base fixture. It creates no world by itself: a test either calls Start with a game mode or fills
// World and Player by hand, and must do so before it makes widgets.
class FWidgetsTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		// TearDown empties the log before it destroys the world, so this second reset drops
		// whatever widgets may log while their world goes away.
		EventLog().Reset();
	}

	void TearDown() override
	{
		EventLog().Reset();
		World.Reset();
	}

	void Start(UClass* GameMode = AWidgetsTestGameMode::StaticClass())
	{
		World = MakeUnique<FTestWorld>(GameOptions(GameMode));
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Player = World->GetPlayerController();
		ASSERT_NE(Player, nullptr);
		World->Step();
	}

	// Puts the widget on screen and lets its construction run.
	void Show(UUserWidget* Widget)
	{
		Widget->AddToViewport();
		World->Step();
		ASSERT_TRUE(Widget->IsConstructed());
	}

	// Owns the running world. Player points into it and is usable only while the world lives.
	TUniquePtr<FTestWorld> World;
	APlayerController* Player = nullptr;
};
} // namespace WidgetsTestsPrivate

using namespace WidgetsTestsPrivate;

using FMenuNavigationTest = FWidgetsTest;

// The navigation state is shared by the class, so the test dirties it before each showing and
// expects construction to clear it. The log is not reset between rounds, so its length equals the
// round: 1, then 2.
TEST_F(FMenuNavigationTest, EveryConstructionForgetsTheLastNavigationAndAsksForTheInputKind)
{
	Start();
	UMenuUserWidget* Menu = CreateWidget<UMenuUserWidget>(Player, LoggingClass(UMenuUserWidget::StaticClass(), TEXT("WidgetsTestMenu_C")));
	ASSERT_NE(Menu, nullptr);
	for (int32 Showing = 1; Showing <= 2; ++Showing)
	{
		UMenuUserWidget::FNavigationState& State = UMenuUserWidget::GetNavigationState();
		State.KeyNavigationDirection = EUINavigation::Up;
		State.AnalogX = 0.7f;
		State.AnalogY = -0.3f;
		Show(Menu);
		EXPECT_EQ(State.KeyNavigationDirection, EUINavigation::Invalid);
		EXPECT_EQ(State.AnalogX, 0.f);
		EXPECT_EQ(State.AnalogY, 0.f);
		EXPECT_EQ(EventLog().Num(), Showing) << "HandleUsingController once per construction";
		Menu->RemoveFromParent();
		// The step after the removal lets the menu leave the screen, so that the next Show
		// constructs the same widget a second time.
		World->Step();
	}
}

// ---- Targeting frame ----

class FTargetingWidgetTest : public FWidgetsTest
{
protected:
	// A frame of four borders, a cross and a limit circle on a canvas; the vertical line optionally
	// sits in a box instead of the canvas.
	UPlayerTargetingWidget* Build(bool bVerticalLineInCanvas)
	{
		// The native class brings no designed layout, so the tree and its named parts are filled
		// in by hand. This has to happen before Show, because the widget looks at them when it is
		// constructed.
		UPlayerTargetingWidget* Widget = CreateWidget<UPlayerTargetingWidget>(Player);
		UWidgetTree* Tree = Widget->WidgetTree;
		UCanvasPanel* Canvas = Tree->ConstructWidget<UCanvasPanel>();
		Tree->RootWidget = Canvas;
		// Gives each child a known size in its canvas slot, so a later check can tell a changed
		// side from an untouched one.
		const auto OnCanvas = [&](UWidget* Child, FVector2D Size) {
			Canvas->AddChildToCanvas(Child)->SetSize(Size);
		};
		Widget->TargetingText = Tree->ConstructWidget<UTextBlock>();
		Widget->TargetingText->SetColorAndOpacity(FSlateColor(Designed));
		OnCanvas(Widget->TargetingText, FVector2D(100.0, 20.0));
		// Iterates over the addresses of the widget's members, so that the assignment in the loop
		// sets the members themselves and not copies.
		for (TObjectPtr<UBorder>* Border : {&Widget->BorderTop, &Widget->BorderBot, &Widget->BorderLeft, &Widget->BorderRight})
		{
			*Border = Tree->ConstructWidget<UBorder>();
			(*Border)->SetBrushColor(Designed);
			OnCanvas(*Border, FVector2D(50.0, 50.0));
		}
		Widget->HorizontalLine = Tree->ConstructWidget<UBorder>();
		// Height 9 differs from the line thickness of 3 set below, so the expected 300 by 3 shows
		// that the height was replaced and the width was not.
		OnCanvas(Widget->HorizontalLine, FVector2D(300.0, 9.0));
		Widget->VerticalLine = Tree->ConstructWidget<UBorder>();
		if (bVerticalLineInCanvas)
		{
			OnCanvas(Widget->VerticalLine, FVector2D(7.0, 200.0));
		}
		else
		{
			// A child of a vertical box gets a box slot, not a canvas slot. This gives the widget
			// a line whose size it cannot set through the canvas.
			UVerticalBox* Box = Tree->ConstructWidget<UVerticalBox>();
			OnCanvas(Box, FVector2D(7.0, 200.0));
			Box->AddChild(Widget->VerticalLine);
		}
		Widget->TargetLimitCircle = Tree->ConstructWidget<UBorder>();
		// The limit radius is half this width: 400 gives 200, and the expected squared radius is
		// 40000.
		OnCanvas(Widget->TargetLimitCircle, FVector2D(400.0, 400.0));
		Widget->TargetLimitMode = 1;
		Widget->LineThickness = 3.f;
		// Half a second is much shorter than the two seconds the layout check waits, so an
		// animation played once would have ended by then.
		Widget->TargetingAnimation = MakeAnimation(Widget, TEXT("Targeting"), 0.5f);
		Widget->TargetingLoopSound = NewObject<USoundWave>(GetTransientPackage());
		Widget->TargetingLoopVolumeMultiplier = 0.4f;
		return Widget;
	}

	// Compares whole colours, alpha included, on the text and on all four borders. Pass Designed
	// to check that nothing was recoloured.
	void ExpectColours(const UPlayerTargetingWidget* Widget, const FLinearColor& Expected)
	{
		EXPECT_EQ(Widget->TargetingText->GetColorAndOpacity(), FSlateColor(Expected));
		for (const UBorder* Border : {Widget->BorderTop.Get(), Widget->BorderBot.Get(), Widget->BorderLeft.Get(), Widget->BorderRight.Get()})
		{
			EXPECT_EQ(Border->GetBrushColor(), Expected);
		}
	}

	// What does not depend on the HUD: slots, line heights, the looping sound and animation, the limits.
	void ExpectLayoutAndSound(UPlayerTargetingWidget* Widget)
	{
		EXPECT_EQ(Widget->BorderTopSlot, Widget->BorderTop->Slot);
		EXPECT_EQ(Widget->BorderBotSlot, Widget->BorderBot->Slot);
		EXPECT_EQ(Widget->BorderLeftSlot, Widget->BorderLeft->Slot);
		EXPECT_EQ(Widget->BorderRightSlot, Widget->BorderRight->Slot);
		// The equalities above would also hold if both sides were null; this rules that out for
		// the right border.
		EXPECT_NE(Widget->BorderRightSlot, nullptr);
		EXPECT_EQ(Cast<UCanvasPanelSlot>(Widget->HorizontalLine->Slot)->GetSize(), FVector2D(300.0, 3.0)) << "width kept";

		UAudioComponent* Sound = Widget->LoopingTargetingSoundComponent;
		ASSERT_NE(Sound, nullptr);
		EXPECT_EQ(Sound->Sound, Widget->TargetingLoopSound);
		EXPECT_FLOAT_EQ(Sound->VolumeMultiplier, 0.4f);
		EXPECT_TRUE(Sound->bIsUISound);
		// A component that destroyed itself when its sound ended could not be kept and reused
		// through the widget's pointer.
		EXPECT_FALSE(Sound->bAutoDestroy);

		// Two seconds cover four runs of the 0.5 second animation, so it can still be playing only
		// if it repeats.
		World->AdvanceSeconds(2.0);
		EXPECT_TRUE(Widget->IsAnimationPlaying(Widget->TargetingAnimation)) << "loops without end";

		const FVector2D Viewport = UWidgetLayoutLibrary::GetViewportSize(Player);
		// The limit is centred on the screen, so the expected value is computed from the real
		// viewport size instead of a fixed number.
		EXPECT_EQ(Widget->GetLimitCenter(), Viewport * 0.5);
		EXPECT_FLOAT_EQ(Widget->GetLimitRadiusSquared(), 200.f * 200.f);
	}

	// Differs in every channel from the HUD colour used in the first test below, so a kept colour
	// cannot be mistaken for a taken one.
	const FLinearColor Designed = FLinearColor(0.1f, 0.9f, 0.2f, 1.f);
};

TEST_F(FTargetingWidgetTest, TakesTheGameHUDsBaseColourOnTextAndBorders)
{
	Start();
	AMyHUD* HUD = AMyHUD::GetMyHud(Player);
	ASSERT_NE(HUD, nullptr);
	// Set before the widget is shown, since the frame takes the colour during construction. The
	// alpha of 0.5 must arrive as well.
	HUD->BaseWidgetColor = FLinearColor(0.8f, 0.3f, 0.1f, 0.5f);
	UPlayerTargetingWidget* Widget = Build(true);
	Show(Widget);
	ExpectColours(Widget, HUD->BaseWidgetColor);
	EXPECT_EQ(Cast<UCanvasPanelSlot>(Widget->VerticalLine->Slot)->GetSize(), FVector2D(7.0, 3.0)) << "treated like the horizontal line";
	ExpectLayoutAndSound(Widget);
}

TEST_F(FTargetingWidgetTest, WithoutTheGameHUDKeepsDesignedColoursAndALineOutsideTheCanvasAsItIs)
{
	// Start would install the game's HUD through its game mode, so this world is made with default
	// options. The assertion on GetMyHud confirms that the premise holds.
	World = MakeUnique<FTestWorld>();
	ASSERT_TRUE(World->IsValid()) << *World->GetError();
	Player = World->GetPlayerController();
	ASSERT_EQ(AMyHUD::GetMyHud(Player), nullptr);
	UPlayerTargetingWidget* Widget = Build(false);
	Show(Widget);
	ExpectColours(Widget, Designed);
	EXPECT_EQ(Cast<UCanvasPanelSlot>(Widget->VerticalLine->Slot), nullptr);
	// The box around the line keeps its 7 by 200, so the thickness is not applied to the line's
	// parent either.
	EXPECT_EQ(Cast<UCanvasPanelSlot>(Widget->VerticalLine->GetParent()->Slot)->GetSize(), FVector2D(7.0, 200.0));
	ExpectLayoutAndSound(Widget);
}

// ---- Intranet cards ----

TEST_F(FWidgetsTest, IntranetCardsListenToTheInputKindUntilTheyAreDestroyed)
{
	Start();
	// Must be taken by reference: the cards bind to this shared delegate, and a copy would not see
	// their entries. It is not reached through the test's world, which is why the test unbinds its
	// cards at the end.
	FOnUsingControllerChangeDelegate& Delegate = UGlobalFunctionLibrary::GetOnUsingControllerChange();
	UClass* CardClass = LoggingClass(UIntranetCardWidget::StaticClass(), TEXT("WidgetsTestCard_C"));
	UIntranetCardWidget* First = CreateWidget<UIntranetCardWidget>(Player, CardClass);
	UIntranetCardWidget* Second = CreateWidget<UIntranetCardWidget>(Player, CardClass);
	ASSERT_TRUE(First && Second);
	// Only the first card goes with the collection below.
	Second->AddToRoot();
	EXPECT_EQ(First->GetCachedHUD(), AMyHUD::GetMyHud(Player));
	// The cards were created but never put on screen, so the binding has to come from
	// initialisation and not from construction.
	EXPECT_TRUE(Delegate.Contains(First, TEXT("OnControllerChange")));
	EXPECT_TRUE(Delegate.Contains(Second, TEXT("OnControllerChange")));

	Delegate.Broadcast(true);
	// One entry per card. Both entries are equal, so the check does not depend on the order in
	// which the listeners are called.
	EXPECT_EQ(EventLog(), (TArray<FString>{TEXT("OnControllerChange 1"), TEXT("OnControllerChange 1")}));

	// A card's destruction takes its entry away; the other card still hears.
	First->MarkAsGarbage();
	CollectGarbage(GARBAGE_COLLECTION_KEEPFLAGS);
	const TArray<UObject*> Listeners = Delegate.GetAllObjects();
	// The null test comes first because the list may hold null for a listener that is gone. What
	// must not appear is an object that is still there but already marked as garbage.
	EXPECT_FALSE(Listeners.ContainsByPredicate([](UObject* Object) { return Object && !IsValid(Object); }));
	// Filtered to cards because other objects may listen to the shared delegate too.
	EXPECT_EQ(Listeners.FilterByPredicate([](UObject* Object) { return Object && Object->IsA<UIntranetCardWidget>(); }), (TArray<UObject*>{Second}));
	EventLog().Reset();
	Delegate.Broadcast(false);
	EXPECT_EQ(EventLog(), (TArray<FString>{TEXT("OnControllerChange 0")}));

	// Without an owning player the cached HUD stays unset.
	UIntranetCardWidget* Loose = NewObject<UIntranetCardWidget>(World->GetWorld(), CardClass);
	// NewObject does not initialise a widget as CreateWidget does, so it is called here; the
	// card's binding is made in this call.
	Loose->Initialize();
	EXPECT_EQ(Loose->GetCachedHUD(), nullptr);
	EXPECT_TRUE(Delegate.Contains(Loose, TEXT("OnControllerChange")));

	// Undoes the rooting and the bindings, so that neither the card nor its entries in the shared
	// delegate carry over into later tests.
	Second->RemoveFromRoot();
	Delegate.RemoveAll(Second);
	Delegate.RemoveAll(Loose);
}

// ---- The interface's library ----

namespace WidgetsTestsPrivate
{
// Gives a null object the text "None", so the log can show a missing parent or texture as a
// readable word.
FString NameOrNone(const UObject* Object)
{
	return Object ? Object->GetName() : FString(TEXT("None"));
}
} // namespace WidgetsTestsPrivate

// An icon's image takes the texture (none leaves it without one) before the icon takes its
// visibility; a quick message is made only from a quick-message class and is told the text, the
// image and the auto-hide flag, never the message name.
TEST_F(FWidgetsTest, TheUILibrarySetsIconsAndShowsQuickMessages)
{
	Start();
	// The strong pointer keeps the image alive. The handler below captures a raw pointer, which
	// the garbage collector does not see.
	TStrongObjectPtr<UImage> Image(NewObject<UImage>(GetTransientPackage()));
	UClass* IconClass = UClass::CreateDerivedClass(UBase3DScreenIcon::StaticClass(), nullptr, TEXT("WidgetsTestIcon_C"));
	IconClass->AddToRoot();
	// Answers the blueprint event by writing the image into the return value's place in the
	// parameter block, where the caller reads it.
	IconClass->SetFunctionHandler(TEXT("GetIcon"), [Image = Image.Get()](UObject* Context, void* Parms) {
		*Context->FindFunction(TEXT("GetIcon"))->GetReturnProperty()->ContainerPtrToValuePtr<UImage*>(Parms) = Image;
	});
	UBase3DScreenIcon* Icon = CreateWidget<UBase3DScreenIcon>(Player, IconClass);
	// Uses the native class, whose GetIcon has no handler, to stand for an icon that has no image.
	UBase3DScreenIcon* Bare = CreateWidget<UBase3DScreenIcon>(Player, UBase3DScreenIcon::StaticClass());
	UTexture2D* Texture = NewObject<UTexture2D>(GetTransientPackage(), TEXT("T_WidgetsTestIcon"));
	ASSERT_TRUE(Icon && Bare);

	// A null icon must simply be ignored; the check is that the call returns.
	UUIFunctionLibrary::ChangeIconVisibility(nullptr, ESlateVisibility::Hidden, Texture);
	UUIFunctionLibrary::ChangeIconVisibility(Icon, ESlateVisibility::Hidden, Texture);
	EXPECT_EQ(Image->GetBrush().GetResourceObject(), Texture);
	EXPECT_EQ(Icon->GetVisibility(), ESlateVisibility::Hidden);
	UUIFunctionLibrary::ChangeIconVisibility(Icon, ESlateVisibility::Visible, nullptr);
	EXPECT_EQ(Image->GetBrush().GetResourceObject(), nullptr);
	EXPECT_EQ(Icon->GetVisibility(), ESlateVisibility::Visible);
	UUIFunctionLibrary::ChangeIconVisibility(Bare, ESlateVisibility::Collapsed, Texture);
	EXPECT_EQ(Bare->GetVisibility(), ESlateVisibility::Collapsed) << "an icon without an image still takes its visibility";
	IconClass->RemoveFromRoot();

	UClass* InfoClass = UClass::CreateDerivedClass(UQuickInfo::StaticClass(), nullptr, TEXT("WidgetsTestQuickInfo_C"));
	InfoClass->AddToRoot();
	for (const TCHAR* Event : {TEXT("ShowMessage"), TEXT("ShowMessageAndTexture")})
	{
		InfoClass->SetFunctionHandler(Event, [Event](UObject* Context, void* Parms) {
			// Only the second event declares a Texture parameter, so it is looked up for that
			// event alone; Param needs the property to exist.
			const FString Texture = FString(Event) == TEXT("ShowMessageAndTexture")
				? FString(TEXT(" ")) + NameOrNone(Param<UTexture2D*>(Context, Event, TEXT("Texture"), Parms))
				: FString();
			// Writes event, message name, text, optional texture, parent and hide flag. The first
			// call below gives "ShowMessage None Saved None 0": the first None is the message
			// name, although "Row" was passed in, and the second is the missing parent.
			EventLog().Add(FString::Printf(TEXT("%s %s %s%s %s %d"), Event, *Param<FName>(Context, Event, TEXT("Message"), Parms).ToString(),
				*Param<FText>(Context, Event, TEXT("LocalizedMessage"), Parms).ToString(), *Texture,
				*NameOrNone(Param<UWidget*>(Context, Event, TEXT("Parent"), Parms)), Param<bool>(Context, Event, TEXT("bAutomaticallyHide"), Parms) ? 1 : 0));
		});
	}
	UQuickInfo* Shown = UUIFunctionLibrary::ShowMessageOnScreen(Player, InfoClass, TEXT("Row"), FText::FromString(TEXT("Saved")), false);
	UQuickInfo* WithImage =
		UUIFunctionLibrary::ShowQuickInfoMessageAndTextureOnScreen(Player, InfoClass, TEXT("Row"), Texture, FText::FromString(TEXT("Clue")), true);
	EXPECT_TRUE(Shown && WithImage && Shown != WithImage);
	// The pointer is tested again because the expectation above does not stop the test when it
	// fails.
	EXPECT_FALSE(Shown && Shown->IsInViewport()) << "the message places itself";
	EXPECT_EQ(EventLog(), (TArray<FString>{TEXT("ShowMessage None Saved None 0"), TEXT("ShowMessageAndTexture None Clue T_WidgetsTestIcon None 1")}));
	// Three refusals follow: a class that is not a quick message, no class, and no context object.
	// Each returns null, and the log must stay at its two entries.
	EXPECT_EQ(UUIFunctionLibrary::ShowMessageOnScreen(Player, UBase3DScreenIcon::StaticClass(), NAME_None, FText::FromString(TEXT("x")), true), nullptr);
	EXPECT_EQ(UUIFunctionLibrary::ShowQuickInfoMessageAndTextureOnScreen(Player, nullptr, NAME_None, Texture, FText(), true), nullptr);
	EXPECT_EQ(UUIFunctionLibrary::ShowMessageOnScreen(nullptr, InfoClass, NAME_None, FText(), true), nullptr);
	EXPECT_EQ(EventLog().Num(), 2);
	InfoClass->RemoveFromRoot();
}

// ---- Experience bar ----

TEST_F(FWidgetsTest, ExperienceBarFollowsTheProgressionEventsAndTheHUDColour)
{
	Start();
	AMyHUD* HUD = AMyHUD::GetMyHud(Player);
	ASSERT_NE(HUD, nullptr);
	// Set before the bar is shown, because the bar reads the current colour when it is
	// constructed.
	HUD->CurrentWidgetColor = FLinearColor(0.2f, 0.4f, 0.6f, 1.f);
	UWidgetsTestExpLevel* Bar = CreateWidget<UWidgetsTestExpLevel>(Player, LoggingClass(UWidgetsTestExpLevel::StaticClass(), TEXT("WidgetsTestExpLevel_C")));
	Show(Bar);

	UPlayerProgressionManager* Progression = UGlobalFunctionLibrary::GetPlayerProgressionManager(Player);
	ASSERT_NE(Progression, nullptr);
	EXPECT_EQ(Bar->PlayerProgressionManager, Progression);
	// Broadcasting on the manager itself tests the bar's bindings without earning real points. The
	// values 30 and true must arrive as "OnPointsAdded 30 1".
	Progression->OnExpPointsAdded.Broadcast(30, true);
	Progression->OnLevelUp.Broadcast(4);
	Progression->OnPlayerProgressionLoaded.Broadcast();
	EXPECT_EQ(EventLog(), (TArray<FString>{TEXT("OnPointsAdded 30 1"), TEXT("OnLevelUp 4"), TEXT("OnPlayerProgressionLoaded")}));

	EXPECT_EQ(Bar->Colors, (TArray<FLinearColor>{HUD->CurrentWidgetColor}));
	HUD->ChangeWidgetColor(FLinearColor::Red);
	// The change adds one entry after the colour received at construction, so the bar was told
	// exactly once each time.
	EXPECT_EQ(Bar->Colors, (TArray<FLinearColor>{FLinearColor(0.2f, 0.4f, 0.6f, 1.f), FLinearColor::Red}));
}

TEST_F(FWidgetsTest, ExperienceBarWithoutTheGameStateBindsNothingButStillTakesTheColour)
{
	// This game mode replaces the game state but keeps the game's HUD, so the bar finds a colour
	// source and no progression manager.
	Start(AWidgetsTestBareStateGameMode::StaticClass());
	AMyHUD* HUD = AMyHUD::GetMyHud(Player);
	ASSERT_NE(HUD, nullptr);
	HUD->CurrentWidgetColor = FLinearColor::Blue;
	UWidgetsTestExpLevel* Bar = CreateWidget<UWidgetsTestExpLevel>(Player);
	Show(Bar);
	EXPECT_EQ(Bar->PlayerProgressionManager, nullptr);
	EXPECT_EQ(Bar->Colors, (TArray<FLinearColor>{FLinearColor::Blue}));
	// Being in the HUD's list is what lets later colour changes reach the bar, even though it has
	// no progression to follow.
	EXPECT_TRUE(HUD->ColorChangingWidgets.Contains(TWeakObjectPtr<UUserWidget>(Bar)));
}

// ---- Rich text shadows ----

class FRichTextShadowTest : public FWidgetsTest
{
protected:
	// Must run before Build, which hands the table to the block. Both rows get the same style, so
	// one set of expected values covers them. The outline of 2 makes its removal visible.
	void MakeStyles()
	{
		Styles = NewObject<UDataTable>(GetTransientPackage());
		Styles->RowStruct = FRichTextStyleRow::StaticStruct();
		for (const TCHAR* Name : {TEXT("Default"), TEXT("Title")})
		{
			FRichTextStyleRow Row;
			Row.TextStyle.ColorAndOpacity = FSlateColor(RowColour);
			Row.TextStyle.ShadowColorAndOpacity = RowShadow;
			Row.TextStyle.Font.OutlineSettings.OutlineSize = 2;
			Styles->AddRow(Name, Row);
		}
	}

	UMyRichTextBlock* Build(ERichTextBlockType Type)
	{
		// UReticle serves here merely as a concrete widget class whose tree can hold the block.
		UUserWidget* Owner = CreateWidget<UUserWidget>(Player, UReticle::StaticClass());
		UMyRichTextBlock* Block = Owner->WidgetTree->ConstructWidget<UMyRichTextBlock>();
		Owner->WidgetTree->RootWidget = Block;
		Block->RichTextBlockType = Type;
		Block->TextStyleSet = Styles;
		Block->DecoratorClasses.Add(UWidgetsTestDecorator::StaticClass());
		// Builds the underlying Slate widget, and with it the styles and decorators. Type, style
		// set and decorator class must therefore be set first.
		Block->TakeWidget();
		return Block;
	}

	// Each row's style as built, and the untagged style, are the expected one.
	void ExpectStyles(const UMyRichTextBlock* Block, const FLinearColor& Colour, int32 Outline)
	{
		ASSERT_TRUE(Block->GetStyleInstance().IsValid());
		EXPECT_EQ(Block->GetStyleInstance()->GetStyleSetName(), FName(TEXT("RichTextStyle")));
		for (const TCHAR* Name : {TEXT("Default"), TEXT("Title")})
		{
			// Checked before the style is read, so a missing row is reported by its name and not
			// as a wrong colour.
			ASSERT_TRUE(Block->GetStyleInstance()->HasWidgetStyle<FTextBlockStyle>(Name)) << Name;
			const FTextBlockStyle& Style = Block->GetStyleInstance()->GetWidgetStyle<FTextBlockStyle>(Name);
			EXPECT_EQ(Style.ColorAndOpacity, FSlateColor(Colour)) << Name;
			EXPECT_EQ(Style.Font.OutlineSettings.OutlineSize, Outline) << Name;
			EXPECT_EQ(Style.ShadowColorAndOpacity, RowShadow) << Name << ": the row's shadow stays";
		}
		// Untagged text takes its colour from here and not from a tagged row, so it needs its own
		// check.
		EXPECT_EQ(Block->GetDefaultTextStyle().ColorAndOpacity, FSlateColor(Colour));
		ASSERT_EQ(Block->GetInstanceDecorators().Num(), 1);
		EXPECT_EQ(Block->GetInstanceDecorators()[0]->GetOuter(), Block);
	}

	UDataTable* Styles = nullptr;
	const FLinearColor RowColour = FLinearColor(0.9f, 0.9f, 0.1f, 0.8f);
	const FLinearColor RowShadow = FLinearColor(0.f, 0.f, 0.f, 0.6f);
};

TEST_F(FRichTextShadowTest, EachTypeBuildsItsStylesWithTheGameHUD)
{
	Start();
	AMyHUD* HUD = AMyHUD::GetMyHud(Player);
	ASSERT_NE(HUD, nullptr);
	// The alphas of 0.25 and 0 are deliberately not 1: the cases below expect the same red, green
	// and blue with alpha 1, so the text is opaque whatever the HUD's shadow alpha is.
	HUD->PrimaryWidgetShadowColor = FLinearColor(0.1f, 0.2f, 0.3f, 0.25f);
	HUD->SecondaryWidgetShadowColor = FLinearColor(0.7f, 0.6f, 0.5f, 0.f);
	MakeStyles();

	struct FCase
	{
		ERichTextBlockType Type;
		FLinearColor Colour;
		int32 Outline;
	};
	// The original type keeps the row's colour and its outline of 2; both shadow types take the
	// HUD's colour and lose the outline.
	const FCase Cases[] = {
		{ERichTextBlockType::OriginalText, RowColour, 2},
		{ERichTextBlockType::PrimaryShadow, FLinearColor(0.1f, 0.2f, 0.3f, 1.f), 0},
		{ERichTextBlockType::SecondaryShadow, FLinearColor(0.7f, 0.6f, 0.5f, 1.f), 0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(int32(Case.Type));
		UMyRichTextBlock* Block = Build(Case.Type);
		ExpectStyles(Block, Case.Colour, Case.Outline);

		// Built once: a later HUD colour does not reach a block that has its styles.
		const FLinearColor Before = HUD->PrimaryWidgetShadowColor;
		HUD->PrimaryWidgetShadowColor = FLinearColor::Green;
		Block->TakeWidget();
		ExpectStyles(Block, Case.Colour, Case.Outline);
		// Restored for the next round. If green stayed, the primary case would be built with it
		// and miss its expected 0.1, 0.2, 0.3.
		HUD->PrimaryWidgetShadowColor = Before;
	}
}

TEST_F(FRichTextShadowTest, ShadowWithoutTheGameHUDKeepsTheRowColourButDropsTheOutline)
{
	World = MakeUnique<FTestWorld>();
	ASSERT_TRUE(World->IsValid()) << *World->GetError();
	Player = World->GetPlayerController();
	ASSERT_EQ(AMyHUD::GetMyHud(Player), nullptr);
	MakeStyles();
	// With no HUD to give a colour, the row's own remains, including its alpha of 0.8, while the
	// outline still goes from 2 to 0.
	ExpectStyles(Build(ERichTextBlockType::SecondaryShadow), RowColour, 0);
}

// ---- Shader screen ----

class FPSOScreenTest : public FWidgetsTest
{
protected:
	void TearDown() override
	{
		// The cache's state is static and would otherwise pass its remaining count and listeners
		// on to the next test.
		FShaderPipelineCache::Reset();
		FWidgetsTest::TearDown();
	}

	// A screen that is listened to before the engine initialises it.
	UPSOMenuUserWidget* Make(uint32 Ignore)
	{
		// CreateWidget would initialise the screen at once, and a screen with little left to
		// compile finishes during that call. Creating it by hand leaves room to set the ignore
		// count and bind the listener first.
		UPSOMenuUserWidget* Screen = NewObject<UPSOMenuUserWidget>(Player);
		Screen->SetOwningPlayer(Player);
		Screen->NumberOfPSOShadersToIgnore = Ignore;
		Listener = NewObject<UWidgetsTestListener>(Screen);
		Screen->OnPSOLoadingFinished.AddDynamic(Listener, &UWidgetsTestListener::OnFinished);
		Screen->Initialize();
		return Screen;
	}

	// Belongs to the screen made last; each call of Make replaces it with a new one whose count
	// starts at 0.
	UWidgetsTestListener* Listener = nullptr;
};

TEST_F(FPSOScreenTest, WaitsForThePrecompilationAndFinishesOnce)
{
	Start();
	// 40 remaining is above the 10 to ignore, so the screen has to wait and keeps its progress
	// timer running.
	FShaderPipelineCache::SetPrecompilesRemaining(40);
	UPSOMenuUserWidget* Screen = Make(10);
	FTimerManager& Timers = World->GetWorld()->GetTimerManager();
	EXPECT_EQ(Listener->Finished, 0);
	EXPECT_TRUE(Timers.IsTimerActive(Screen->GetProgressTimerHandle()));

	World->AdvanceSeconds(1.0);
	ASSERT_TRUE(FShaderPipelineCache::FinishPrecompiling());
	EXPECT_EQ(Listener->Finished, 1);
	EXPECT_TRUE(Screen->IsPSOLoadingFinished());
	// An invalid handle shows that the progress timer was cleared and not just left to run out.
	EXPECT_FALSE(Screen->GetProgressTimerHandle().IsValid());

	// A second completion finds the screen finished.
	FShaderPipelineCache::GetPrecompilationCompleteDelegate().Broadcast(0, 0.0);
	// A whole further run follows, with 20 left and so again above the 10 to ignore. The count
	// must still be 1.
	FShaderPipelineCache::SetPrecompilesRemaining(20);
	FShaderPipelineCache::FinishPrecompiling();
	EXPECT_EQ(Listener->Finished, 1);
}

TEST_F(FPSOScreenTest, FinishesAtOnceWhenLittleOrNothingIsLeft)
{
	Start();
	// Nothing left, exactly as many as are ignored, and fewer. The middle case fixes the boundary:
	// 10 remaining with 10 ignored already counts as finished.
	const struct
	{
		uint32 Remaining;
		uint32 Ignore;
	} Cases[] = {{0, 0}, {10, 10}, {3, 10}};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Remaining);
		// Clears what the previous round left in the cache. It has to come before the new count is
		// set.
		FShaderPipelineCache::Reset();
		FShaderPipelineCache::SetPrecompilesRemaining(Case.Remaining);
		UPSOMenuUserWidget* Screen = Make(Case.Ignore);
		// No time has passed since Make, so the event was sent from within Initialize.
		EXPECT_EQ(Listener->Finished, 1);
		EXPECT_FALSE(Screen->GetProgressTimerHandle().IsValid());
		FShaderPipelineCache::FinishPrecompiling();
		EXPECT_EQ(Listener->Finished, 1) << "not bound to the completion";
	}
}

// ---- Widget timers ----

TEST_F(FWidgetsTest, EnemyPresentationHidesAfterItsTimeCountedFromTheLastShowing)
{
	Start();
	UFPPHudWidget* HUD = CreateWidget<UFPPHudWidget>(Player);
	UEnemyPresentation* Panel = CreateWidget<UEnemyPresentation>(Player, LoggingClass(UEnemyPresentation::StaticClass(), TEXT("WidgetsTestPresentation_C")));
	ASSERT_TRUE(HUD && Panel);
	HUD->WB_EnemyPresentation = Panel;
	Panel->Show_anim = MakeAnimation(Panel, TEXT("Show_anim"), 0.25f);
	Panel->Hide_anim = MakeAnimation(Panel, TEXT("Hide_anim"), 0.25f);
	// Starts out collapsed, so the visibility checks after the first showing prove a change.
	Panel->SetVisibility(ESlateVisibility::Collapsed);
	Show(Panel);

	HUD->ShowEnemyPresentation(TEXT("Brute"), 2.f);
	EXPECT_NE(Panel->GetVisibility(), ESlateVisibility::Collapsed);
	EXPECT_NE(Panel->GetVisibility(), ESlateVisibility::Hidden);
	EXPECT_EQ(Panel->GetRowName(), FName(TEXT("Brute")));
	EXPECT_EQ(EventLog(), (TArray<FString>{TEXT("LoadDataFromDataTable")}));
	EXPECT_TRUE(Panel->IsAnimationPlaying(Panel->Show_anim));

	World->AdvanceSeconds(1.0);
	// The second showing comes 1 second after the first and restarts the 2 seconds: hiding moves
	// from second 2 to second 3.
	HUD->ShowEnemyPresentation(TEXT("Sniper"), 2.f);
	EXPECT_EQ(Panel->GetRowName(), FName(TEXT("Sniper")));
	// Now at 2.5 seconds, past the first deadline and before the second.
	World->AdvanceSeconds(1.5);
	EXPECT_FALSE(Panel->IsAnimationPlaying(Panel->Hide_anim)) << "the first timer was cleared";
	// Now at 3.1 seconds. The hide animation began near second 3 and lasts 0.25 seconds, so it is
	// still playing when checked.
	World->AdvanceSeconds(0.6);
	EXPECT_TRUE(Panel->IsAnimationPlaying(Panel->Hide_anim));
}

TEST_F(FWidgetsTest, ReticleShowsAgainAfterItsTimeUnlessItIsGone)
{
	Start();
	UReticle* Reticle = CreateWidget<UReticle>(Player);
	UReticle* Doomed = CreateWidget<UReticle>(Player);
	ASSERT_TRUE(Reticle && Doomed);
	// Both timers get the same length, so they fall due together after one of the reticles has
	// been destroyed.
	Reticle->HideForSomeTime(1.f);
	Doomed->HideForSomeTime(1.f);
	EXPECT_EQ(Reticle->GetVisibility(), ESlateVisibility::Hidden);

	// Rooted because no other owner is set up for it here, and the collection below must take only
	// the other reticle.
	Reticle->AddToRoot();
	TWeakObjectPtr<UReticle> WeakDoomed(Doomed);
	Doomed->MarkAsGarbage();
	CollectGarbage(GARBAGE_COLLECTION_KEEPFLAGS);
	// Confirms that the reticle is really gone; otherwise the rest would not test a timer that
	// outlives its widget.
	ASSERT_FALSE(WeakDoomed.IsValid());

	World->AdvanceSeconds(0.5);
	EXPECT_EQ(Reticle->GetVisibility(), ESlateVisibility::Hidden);
	// 1.1 seconds in total, so both timers are past due. The one whose reticle is gone must pass
	// without touching it.
	World->AdvanceSeconds(0.6);
	// The reticle comes back drawn but not catching the mouse, hence not plain Visible.
	EXPECT_EQ(Reticle->GetVisibility(), ESlateVisibility::SelfHitTestInvisible);
	Reticle->RemoveFromRoot();
}
