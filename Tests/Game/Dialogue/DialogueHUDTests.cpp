// The main HUD's dialogue side in a running world: the subtitle arbiter's priority, distance, tie
// and empty rules and its tick, the option callback, the hit marker's fade, and the radio message
// whose delayed hiding a new message cancels.

#include "Components/Image.h"
#include "Components/SceneComponent.h"
#include "Components/VerticalBox.h"
#include "Core/Settings/MyGameUserSettings.h"
#include "DialoguePlayerTestFixture.h"
#include "DialogueTestTypes.h"
#include "Engine/Texture2D.h"
#include "HUD/Texts/LetteredText.h"
#include "UObject/Package.h"

#include <gtest/gtest.h>

namespace DialogueHUDTestsPrivate
{
// Function-local static, so the HUD class's handler can reach it without capturing anything. It
// outlives each test, hence the resets in SetUp and TearDown and before each arbiter case.
TArray<FString>& Shown()
{
	static TArray<FString> Log;
	return Log;
}

// A HUD blueprint whose subtitle event writes "text|speaker|time" to the log.
UClass* SubtitleHUDClass()
{
	// Built once and shared by all the tests. The garbage collector does not see a static pointer,
	// so AddToRoot is what keeps the class alive between worlds.
	static UClass* Class = nullptr;
	if (!Class)
	{
		Class = UClass::CreateDerivedClass(UHUDWidget::StaticClass(), GetTransientPackage(), TEXT("WBP_DialogueHUD_C"));
		Class->AddToRoot();
		Class->SetFunctionHandler(TEXT("ShowDialogueText"), [](UObject* Context, void* Parms) {
			// The arguments arrive as one raw block. Each is located through the function's own
			// property of that name, so the names and types here must match the parameters of
			// ShowDialogueText.
			const UFunction* Function = Context->FindFunction(TEXT("ShowDialogueText"));
			const FText& Text = *Function->FindPropertyByName(TEXT("Text"))->ContainerPtrToValuePtr<FText>(Parms);
			const float Time = *Function->FindPropertyByName(TEXT("DisplayTime"))->ContainerPtrToValuePtr<float>(Parms);
			// An entry holds the text and the rounded display time. The line "far" with a time of
			// -1 becomes "far|-1", and an empty subtitle becomes "|-1", the idle entry the arbiter
			// test looks for.
			Shown().Add(FString::Printf(TEXT("%s|%.0f"), *Text.ToString(), Time));
		});
	}
	return Class;
}

class DialogueHUDTest : public DialoguePlayerTest
{
protected:
	// The base SetUp comes first because it makes the world and the pawn used here. The step lets
	// the new widget run once before a test begins.
	void SetUp() override
	{
		DialoguePlayerTest::SetUp();
		Shown().Reset();
		Hud = CreateWidget<UHUDWidget>(World->GetPlayerController(), SubtitleHUDClass());
		Hud->AddToViewport();
		World->Step();
	}

	void TearDown() override
	{
		Shown().Reset();
		DialoguePlayerTest::TearDown();
	}

	// A dialogue player speaking Text at Priority from Distance units away (none: no sound source).
	UDialoguePlayerComponent* Source(const TCHAR* Text, int32 Priority, TOptional<double> Distance)
	{
		// Counts on across tests so that each speaker has its own spot: the first stands at Y
		// 3300, the next at 3600. Where the owner stands does not set the distance; the voice
		// component does.
		static int32 Placed = 0;
		AActor* Owner = World->Spawn<ADialogueTestCharacter>(ADialogueTestCharacter::StaticClass(), FTransform(FVector(0.0, 3000.0 + 300.0 * ++Placed, 0.0)));
		// The voice comes from a point Distance in front of the player.
		USceneComponent* Voice = NewObject<USceneComponent>(Owner);
		Voice->RegisterComponent();
		Voice->SetWorldLocation(PlayerPawn->GetActorLocation() + FVector(Distance.Get(0.0), 0.0, 0.0));
		UDialoguePlayerComponent* Speaker = NewObject<UDialoguePlayerComponent>(Owner);
		Speaker->RegisterComponent();
		FDialogueText Line;
		Line.Text = FText::FromString(Text);
		Line.Priority = Priority;
		Speaker->SetCurrentText(Line);
		// At distance 0 the player's own body speaks, wherever it has moved.
		Speaker->CurrentSoundSource = !Distance.IsSet() ? nullptr : Distance.GetValue() == 0.0 ? PlayerPawn->GetRootComponent() : Voice;
		return Speaker;
	}

	UHUDWidget* Hud = nullptr;
};
} // namespace DialogueHUDTestsPrivate

using namespace DialogueHUDTestsPrivate;

TEST_F(DialogueHUDTest, TheArbiterShowsTheNearestOfTheHighestPriorityLines)
{
	// An unset distance is not the same as 0.0. Unset leaves the speaker without a sound source,
	// while 0.0 uses the player's own root component.
	struct FSpeaker
	{
		const TCHAR* Text;
		int32 Priority;
		TOptional<double> Distance;
	};
	struct FCase
	{
		const TCHAR* Name;
		TArray<FSpeaker> Speakers;
		const TCHAR* Expected;
	};
	// The first case runs before any line was chosen: a chosen line outlives the removal of its
	// source until another is chosen.
	const TArray<FCase> Cases = {
		{TEXT("negative priority never shows"), {{TEXT("muted"), -1, 100.0}}, nullptr},
		{TEXT("priority beats distance"), {{TEXT("far"), 2, 900.0}, {TEXT("near"), 1, 100.0}}, TEXT("far|-1")},
		{TEXT("the nearer of equal priority"), {{TEXT("far"), 1, 900.0}, {TEXT("near"), 1, 100.0}}, TEXT("near|-1")},
		{TEXT("a tie keeps the first registered"), {{TEXT("first"), 1, 300.0}, {TEXT("second"), 1, 300.0}}, TEXT("first|-1")},
		{TEXT("distance 0 does not settle the choice"), {{TEXT("zero"), 1, 0.0}, {TEXT("later"), 1, 300.0}}, TEXT("later|-1")},
		{TEXT("no sound source beats a positive distance"), {{TEXT("sourced"), 1, 300.0}, {TEXT("radio"), 1, TOptional<double>()}}, TEXT("radio|-1")},
	};
	for (const FCase& Case : Cases)
	{
		// Drops the entries from the previous case, whose last removal wrote an idle line.
		Shown().Reset();
		TArray<UDialoguePlayerComponent*> Speakers;
		for (const FSpeaker& Speaker : Case.Speakers)
		{
			Speakers.Add(Source(Speaker.Text, Speaker.Priority, Speaker.Distance));
			Hud->DialogueTextArbiter.AddSource(Speakers.Last());
		}
		// One step would be enough to choose a line. The extra ones show that an unchanged choice
		// is not sent to the HUD again.
		World->Step(3);
		if (Case.Expected)
		{
			EXPECT_EQ(Shown(), TArray<FString>({Case.Expected})) << Case.Name << ": shown once, not again while the text stays";
		}
		else
		{
			EXPECT_FALSE(Shown().IsEmpty()) << Case.Name;
			EXPECT_FALSE(Shown().ContainsByPredicate([](const FString& Entry) { return Entry != TEXT("|-1"); })) << Case.Name << ": only the idle line";
		}
		// All sources have to go before the next case, or they would compete with its speakers.
		// With none left, the arbiter stops ticking.
		for (UDialoguePlayerComponent* Speaker : Speakers)
		{
			Hud->DialogueTextArbiter.RemoveSource(Speaker);
		}
		EXPECT_FALSE(Hud->DialogueTextArbiter.IsTickable()) << Case.Name;
		EXPECT_EQ(Shown().Last(), TEXT("|-1")) << Case.Name << ": the last removal takes the subtitle down";
	}
}

// The HUD keeps the callback after an option is chosen, so choices 1 and 0 both reach the
// listener, in that order. Showing a new set of options replaces the callback, here with an
// unbound one, and the listener's count stays at 2.
TEST_F(DialogueHUDTest, AChosenOptionGoesBackThroughTheStoredCallbackEveryTime)
{
	UDialogueTestOptionListener* Listener = NewObject<UDialogueTestOptionListener>();
	FOnDialogueOptionChosen Callback;
	Callback.BindDynamic(Listener, &UDialogueTestOptionListener::OnOption);
	Hud->ShowOptionsToChoose({FDialogueOption(), FDialogueOption()}, Callback);
	Hud->ChooseOption(1);
	Hud->ChooseOption(0);
	EXPECT_EQ(Listener->Chosen, TArray<int32>({1, 0}));

	Hud->SelectDialogueOption({FText::FromString(TEXT("a"))}, FOnDialogueOptionChosen());
	Hud->ChooseOption(2);
	EXPECT_EQ(Listener->Chosen.Num(), 2) << "an unbound callback does nothing";
}

// At five per second a full marker loses 0.5 in 0.1 s and would be empty after 0.2 s. The further
// 0.2 s goes past that point, so the opacity must stop at exactly 0 and not go below.
TEST_F(DialogueHUDTest, TheHitMarkerFadesAtFivePerSecondAndNeverShowsWithoutTheCrosshair)
{
	// The test class has no designed layout, so the marker and a root to hold it are built by hand
	// and assigned to the HUD's field.
	UImage* Marker = Hud->WidgetTree->ConstructWidget<UImage>(UImage::StaticClass(), TEXT("ImageDamageDealedIndicator"));
	UVerticalBox* Root = Hud->WidgetTree->ConstructWidget<UVerticalBox>();
	Root->AddChild(Marker);
	Hud->WidgetTree->RootWidget = Root;
	Hud->ImageDamageDealedIndicator = Marker;
	UMyGameUserSettings* Settings = UMyGameUserSettings::GetMyGameUserSettings();
	ASSERT_NE(Settings, nullptr);
	// The settings object is shared beyond this test, so the old value is kept and put back after
	// the last crosshair check.
	const bool bWasVisible = Settings->GetCrosshairVisible();

	Settings->SetCrosshairVisible(true);
	Marker->SetOpacity(1.f);
	World->AdvanceSeconds(0.1);
	EXPECT_NEAR(Marker->ColorAndOpacity.A, 0.5f, 0.1f);
	World->AdvanceSeconds(0.2);
	EXPECT_EQ(Marker->ColorAndOpacity.A, 0.f);

	Settings->SetCrosshairVisible(false);
	Marker->SetOpacity(1.f);
	// One step takes the marker from 1 to 0. A fade would still leave most of it, so without the
	// crosshair it is cleared at once.
	World->Step();
	EXPECT_EQ(Marker->ColorAndOpacity.A, 0.f);
	Settings->SetCrosshairVisible(bWasVisible);

	Hud->ImageDamageDealedIndicator = nullptr;
	World->Step();
	SUCCEED() << "a HUD without the hit marker skips the fade";
}

// The first hide is requested at 0 s and a new message comes at 0.5 s. At 1.5 s the widget must
// still be up, although the first request would have taken it down by then. A second request with
// no message after it does hide the widget.
TEST_F(DialogueHUDTest, ANewRadioMessageCancelsTheDelayedHidingAndRevealsItsName)
{
	URadioMessage* Radio = CreateWidget<URadioMessage>(World->GetPlayerController(), URadioMessage::StaticClass());
	// Assigned by hand because the widget is made from the plain class, with no layout to supply
	// the name text.
	Radio->SpeakerName = CreateWidget<ULetteredText>(World->GetPlayerController(), ULetteredText::StaticClass());
	Radio->AddToViewport();
	World->Step();
	Radio->ShowRadioMessage(nullptr, FText::FromString(TEXT("Overwatch")), FText::FromString(TEXT("Sergeant")), false);
	EXPECT_TRUE(Radio->IsShown());
	EXPECT_EQ(Radio->SpeakerName->Text, TEXT("Overwatch"));
	EXPECT_TRUE(Radio->SpeakerName->bCanWriteLetter) << "the name is revealed letter by letter";

	Radio->HideRadioMessageDelayed();
	World->AdvanceSeconds(0.5);
	Radio->ShowRadioMessage(nullptr, FText::FromString(TEXT("Overwatch")), FText::GetEmpty(), false);
	// Now 1.5 s after the hide was requested. The end of the test shows that 1.1 s is enough for a
	// hide to take effect, so a timer left running would have fired.
	World->AdvanceSeconds(1.0);
	EXPECT_TRUE(Radio->IsShown()) << "the show cleared the hide timer";
	EXPECT_EQ(Radio->GetVisibility(), ESlateVisibility::Visible);

	Radio->HideRadioMessageDelayed();
	World->AdvanceSeconds(1.1);
	EXPECT_FALSE(Radio->IsShown());
	EXPECT_EQ(Radio->GetVisibility(), ESlateVisibility::Hidden);
}
