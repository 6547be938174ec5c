// The interaction prompt of the game's content, handed candidates as the player's interaction
// component hands them: the helpers switched off, the switcher's pages by range and focus, the
// progress bar only for holds, the method change told once, and the scanning page.

#include "Components/Border.h"
#include "Components/ProgressBar.h"
#include "Components/WidgetSwitcher.h"
#include "Core/Settings/MyGameUserSettings.h"
#include "EventCallText.h"
#include "HUD/ImageShadowed.h"
#include "HUD/InteractionText.h"
#include "HUD/StaticText.h"
#include "Interaction/FPPPawnInteractionComponent.h"
#include "Interaction/InteractiveComponent.h"
#include "PlayerAtOriginTest.h"

#include <gtest/gtest.h>

namespace InteractionPromptTestsPrivate
{
// Runs the content's prompt widget through Update with hand-made candidates and reads the outcome
// back from its visibility, text, active page and recorded events. The recorded events go into
// this static list, which outlives a single test, so SetUp empties it. Tests steer the result
// through the interactive object's options, the shared user settings and the player's interaction
// component. TearDown puts the helper setting back and lifts the countdown pause.
TArray<FString>& Calls()
{
	static TArray<FString> Entries;
	return Entries;
}

UClass* PromptClass()
{
	// The lambda runs once per process, so a failed content load is remembered as null and each
	// later SetUp stops at its assertion on PromptClass.
	static UClass* Class = [] {
		UClass* Content = LoadClass<UInteractionText>(nullptr, TEXT("/Game/UI/WBP_InteractionText.WBP_InteractionText_C"));
		return Content ? MakeRecordingClass(Content, TEXT("InteractionPromptTestPrompt_C"), {TEXT("OnInteractionMethodChanged"), TEXT("PlayScanningEntryAnimation")}, Calls())
					   : nullptr;
	}();
	return Class;
}
}

class FInteractionPromptTest : public FPlayerAtOriginTest
{
protected:
	void SetUp() override
	{
		using namespace InteractionPromptTestsPrivate;
		SetUpPlayerAtOrigin(true, APlayerTestMyGameMode::StaticClass());
		// An ASSERT inside a called function leaves only that function, so a failure there has to
		// be checked here or the setup would carry on without its world or controller.
		if (HasFatalFailure())
		{
			return;
		}
		Calls().Reset();
		Settings = UMyGameUserSettings::GetMyGameUserSettings();
		ASSERT_NE(Settings, nullptr);
		// Read before the next line overwrites it, because TearDown restores this value.
		bHelpersWere = Settings->GetInteractiveObjectsHelpers();
		Settings->SetInteractiveObjectsHelpers(true);
		ASSERT_NE(PromptClass(), nullptr);
		Prompt = CreateWidget<UInteractionText>(Controller, PromptClass());
		ASSERT_NE(Prompt, nullptr);
		Prompt->NotifyConstructed();
		// Any alpha other than 1 lets the tests tell a dimmed border from a full one.
		Prompt->InteractionHelperDisableAlpha = 0.35f;
		AActor* Object = World->Spawn<AActor>();
		ASSERT_NE(Object, nullptr);
		Interactive = NewObject<UInteractiveComponent>(Object);
		Interactive->InteractionMessage = FText::FromString(TEXT("Open the crate"));
		Interactive->IndicatorLineSize = FVector2D(40.0, 2.0);
		Switcher = Cast<UWidgetSwitcher>(Prompt->GetWidgetFromName(TEXT("WidgetSwitcher")));
		ASSERT_NE(Switcher, nullptr);
		Interaction = Player->PawnInteractionComponent;
		ASSERT_NE(Interaction, nullptr);
	}

	void TearDown() override
	{
		// GoogleTest calls TearDown even after a fatal failure in SetUp, so both pointers may
		// still be null here.
		if (Settings)
		{
			Settings->SetInteractiveObjectsHelpers(bHelpersWere);
		}
		if (Interaction)
		{
			Interaction->bHoldCountdownPaused = false;
		}
		FPlayerAtOriginTest::TearDown();
	}

	// Every candidate refers to the same Interactive, so a test changes that object's options
	// between updates instead of building another object.
	FInteractionCandidate Candidate(bool bInRange, bool bDetected = true) const
	{
		FInteractionCandidate Result;
		Result.InteractiveComponent = Interactive;
		Result.bIsInActivationRange = bInRange;
		Result.bIsInDetectionRange = bDetected;
		return Result;
	}

	// The result is null when the name is unknown or the widget found is not a T.
	template <typename T>
	T* Part(const TCHAR* Name) const
	{
		return Cast<T>(Prompt->GetWidgetFromName(FName(Name)));
	}

	FString Message() const { return Part<UStaticText>(TEXT("StaticTextInteract"))->GetText().ToString(); }

	UMyGameUserSettings* Settings = nullptr;
	bool bHelpersWere = true;
	UInteractionText* Prompt = nullptr;
	UInteractiveComponent* Interactive = nullptr;
	UWidgetSwitcher* Switcher = nullptr;
	UFPPPawnInteractionComponent* Interaction = nullptr;
};

TEST_F(FInteractionPromptTest, TheHelpersDecideTheCircleTheLineAndTheBorderAlpha)
{
	// Both passes use one prompt, so the second also shows that Update takes back what the first
	// one set. Without helpers the circle is Hidden and keeps its layout space, while the line is
	// Collapsed and takes none.
	for (const bool bHelpers : {true, false})
	{
		Settings->SetInteractiveObjectsHelpers(bHelpers);
		Prompt->Update(Candidate(true), true);
		EXPECT_EQ(Prompt->GetCircleImage()->GetVisibility(), bHelpers ? ESlateVisibility::HitTestInvisible : ESlateVisibility::Hidden);
		EXPECT_EQ(Prompt->GetLineImage()->GetVisibility(), bHelpers ? ESlateVisibility::HitTestInvisible : ESlateVisibility::Collapsed);
		EXPECT_FLOAT_EQ(Prompt->GetBorder()->GetBrushColor().A, bHelpers ? 1.f : 0.35f);
		EXPECT_EQ(Message(), TEXT("Open the crate"));
	}
	// No line without a size, or with the extension switched off.
	Settings->SetInteractiveObjectsHelpers(true);
	// Helpers are on and the line size is still 40 by 2, which leaves this flag as the only reason
	// for the line to collapse.
	Interactive->bDisableInteractionLineExtension = true;
	Prompt->Update(Candidate(true), true);
	EXPECT_EQ(Prompt->GetLineImage()->GetVisibility(), ESlateVisibility::Collapsed);
}

TEST_F(FInteractionPromptTest, PagesFollowRangeAndFocusAndAnUnfocusedObjectOutOfRangeChangesOnlyTheCircleAndThePage)
{
	Prompt->Update(Candidate(true), true);
	EXPECT_EQ(Switcher->GetActiveWidgetIndex(), 0) << "the key";
	Interactive->bShowInputActionToInteract = false;
	Prompt->Update(Candidate(true), true);
	EXPECT_EQ(Switcher->GetActiveWidgetIndex(), 1) << "the icon instead of the key";
	Interactive->bShowInputActionToInteract = true;
	Prompt->Update(Candidate(true), true);
	ASSERT_EQ(Switcher->GetActiveWidgetIndex(), 0);

	// The message and the helpers change before the update, so a full refresh would show "Changed"
	// and an alpha of 0.35. The old text and an alpha of 1 prove that both were left alone.
	Interactive->InteractionMessage = FText::FromString(TEXT("Changed"));
	Settings->SetInteractiveObjectsHelpers(false);
	Prompt->Update(Candidate(false), false);
	EXPECT_EQ(Switcher->GetActiveWidgetIndex(), 1);
	EXPECT_EQ(Prompt->GetCircleImage()->GetVisibility(), ESlateVisibility::Hidden);
	EXPECT_EQ(Message(), TEXT("Open the crate")) << "the message stays";
	EXPECT_FLOAT_EQ(Prompt->GetBorder()->GetBrushColor().A, 1.f) << "the border stays";
}

TEST_F(FInteractionPromptTest, OnlyHoldsShowTheProgressAndTheMethodChangeIsToldOnce)
{
	using namespace InteractionPromptTestsPrivate;
	UWidget* Container = Prompt->GetProgressBarContainer();
	ASSERT_NE(Container, nullptr);
	const struct
	{
		EInteractionMethod Method;
		bool bInteracting;
		ESlateVisibility Expected;
	} Cases[] = {
		{EInteractionMethod::IM_PressKey, false, ESlateVisibility::Hidden},
		{EInteractionMethod::IM_HoldKey, false, ESlateVisibility::Visible},
		{EInteractionMethod::IM_HoldKey, true, ESlateVisibility::Hidden},
		{EInteractionMethod::IM_LookAt, false, ESlateVisibility::Visible},
		{EInteractionMethod::IM_LookAtInDetectiveMode, false, ESlateVisibility::Visible},
		{EInteractionMethod::IM_Automatic, false, ESlateVisibility::Hidden},
	};
	// The order of the cases matters for the call count below. PressKey adds nothing, the first
	// HoldKey makes one call, the second none, LookAt makes two, LookAtInDetectiveMode three and
	// Automatic four. The extra update after the loop repeats Automatic and leaves it at four.
	for (const auto& Case : Cases)
	{
		Interactive->InteractionMethod = Case.Method;
		Interactive->bIsInteracting = Case.bInteracting;
		Prompt->Update(Candidate(true), true);
		EXPECT_EQ(Container->GetVisibility(), Case.Expected) << int32(Case.Method) << " interacting " << Case.bInteracting;
	}
	Interactive->bIsInteracting = false;
	Prompt->Update(Candidate(true), true);
	EXPECT_EQ(Calls().Num(), 4) << "the first press matched the start; the second hold and the last update changed nothing";
	EXPECT_EQ(Prompt->GetLastInteractionMethod(), EInteractionMethod::IM_Automatic);
}

TEST_F(FInteractionPromptTest, AScanHoldsTheCountdownOnItsOwnPageAndShowsItsPercentageOnceItRuns)
{
	using namespace InteractionPromptTestsPrivate;
	Interactive->InteractionMethod = EInteractionMethod::IM_HoldKey;
	Interactive->bUseScanningPrompt = true;
	Prompt->ScanningEntryTime = 0.f;
	// The hold method, the scanning option and the running attempt are all in place before the
	// update that is expected to start the scan.
	Interaction->bAttemptingInteraction = true;
	Prompt->Update(Candidate(true), true);
	EXPECT_TRUE(Prompt->IsScanning());
	EXPECT_TRUE(Interaction->bHoldCountdownPaused) << "the entry holds the countdown";
	EXPECT_EQ(Switcher->GetActiveWidgetIndex(), 2);
	Prompt->Update(Candidate(true), true);
	// Counted by prefix because a recorded entry also carries its arguments, and the list may hold
	// the method change as well. The second update must not play the entry again.
	EXPECT_EQ(Calls().FilterByPredicate([](const FString& Call) { return Call.StartsWith(TEXT("PlayScanningEntry")); }).Num(), 1);

	// The test never ticks the world, so it calls the step that ends the entry itself; this
	// releases the countdown.
	Prompt->StartDelayedInteraction();
	EXPECT_FALSE(Interaction->bHoldCountdownPaused);
	Prompt->Update(Candidate(true), true);
	UStaticText* Percentage = Part<UStaticText>(TEXT("WB_StaticText_Percentage"));
	ASSERT_NE(Percentage, nullptr);
	// Nothing to wait for on a prompt outside the player's focus: the attempt is complete.
	EXPECT_EQ(Percentage->GetText().ToString(), TEXT("100%"));
	EXPECT_FLOAT_EQ(Part<UProgressBar>(TEXT("ProgressBar_Scanning"))->GetPercent(), 1.f);

	// Cleared before the broadcast, so that whatever handles the stop finds the attempt already
	// over.
	Interaction->bAttemptingInteraction = false;
	Interaction->OnScanningStopped.Broadcast();
	EXPECT_FALSE(Prompt->IsScanning());
	EXPECT_FLOAT_EQ(Prompt->GetProgressBar()->GetPercent(), 0.f);
}
