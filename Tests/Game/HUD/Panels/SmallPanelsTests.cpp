// The first-person HUD's small panels in a running world: the directive panel's title and delayed
// content, the enemy card filled from its table, the throw and release prompts following the
// player's thrower and input device, and the damage indicators held back by their option.

#include "Animation/WidgetAnimation.h"
#include "Blueprint/UserWidget.h"
#include "Blueprint/WidgetTree.h"
#include "Components/RetainerBox.h"
#include "Components/TextBlock.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Settings/MyGameUserSettings.h"
#include "Engine/DataTable.h"
#include "EventCallText.h"
#include "GameFramework/PlayerController.h"
#include "HUD/DamageIndicatorPanel.h"
#include "HUD/DirectiveDataRow.h"
#include "HUD/DirectiveWidgetBase.h"
#include "HUD/EnemyPresentation.h"
#include "HUD/EnemyPresentationDataRow.h"
#include "HUD/FPPHudWidget.h"
#include "HUD/StaticText.h"
#include "HUD/Texts/LetteredText.h"
#include "HUD/Texts/MyRichtTextUserWidget.h"
#include "HUD/ThrowingInfo.h"
#include "HUD/UIFunctionLibrary.h"
#include "Interaction/Throwing/FPPThrowerComponent.h"
#include "PlayerTestGameMode.h"
#include "Player/FPPCharacter.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

namespace SmallPanelsTestsPrivate
{
// The recording class writes here through a reference it was given once, so the array has to live
// as long as that class: for the whole run, not for one test.
TArray<FString>& Calls()
{
	static TArray<FString> Entries;
	return Entries;
}

UClass* RichTextClass()
{
	// The static makes the class on first use only; later tests share it and its log.
	static UClass* Class = MakeRecordingClass(UMyRichtTextUserWidget::StaticClass(), TEXT("SmallPanelsTestRichText_C"), {TEXT("OnRefreshText")}, Calls());
	return Class;
}

class SmallPanelsTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		Calls().Reset();
		FTestWorldOptions Options;
		Options.GameModeClass = APlayerTestMyGameMode::StaticClass();
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Player = World->GetPlayerController();
		ASSERT_NE(Player, nullptr);
		// The cast gives null for any other pawn, so the assertion below also checks that the game
		// mode spawned the first-person character.
		Character = Cast<AFPPCharacter>(Player->GetPawn());
		ASSERT_NE(Character, nullptr);
		World->Step();
	}

	void TearDown() override { World.Reset(); }

	// The assertion here returns from this helper only; a test that calls it carries on after a
	// failure.
	void Show(UUserWidget* Widget)
	{
		Widget->AddToViewport();
		World->Step();
		ASSERT_TRUE(Widget->IsConstructed());
	}

	// A lettered text with the block it writes to.
	ULetteredText* MakeLetteredText()
	{
		ULetteredText* Text = CreateWidget<ULetteredText>(Player, ULetteredText::StaticClass());
		// Only the main block is built, and there is no shadow block, so texts made here have to
		// work without one.
		Text->WidgetTree->RootWidget = Text->WidgetTree->ConstructWidget<UTextBlock>(UTextBlock::StaticClass(), TEXT("TextBlock"));
		return Text;
	}

	// The parts a widget blueprint would bind are filled in by hand, and have to be in place
	// before the panel is shown. NAME_None lets the engine choose a unique name, so several panels
	// can exist in one test.
	UDirectiveWidgetBase* MakeDirectivePanel(FName Name = NAME_None)
	{
		UDirectiveWidgetBase* Panel = CreateWidget<UDirectiveWidgetBase>(Player, UDirectiveWidgetBase::StaticClass(), Name);
		Panel->LetteredText_Title = MakeLetteredText();
		Panel->LetteredText_Content = MakeLetteredText();
		Panel->DirectiveAnim = NewObject<UWidgetAnimation>(Panel, TEXT("DirectiveAnim"));
		// Half a second is long enough to catch the animation playing: the checks look at it at
		// most about 0.1 seconds after it starts.
		Panel->DirectiveAnim->SetRange(0.f, 0.5f);
		Panel->DirectivesDataTable = NewObject<UDataTable>(Panel);
		// Set before the rows are added, because AddRow lays out its copy of a row by this struct.
		Panel->DirectivesDataTable->RowStruct = FDirectiveDataRow::StaticStruct();
		// The order counts, since ShowDirective takes a row's position starting from one: 1 is the
		// relay, 2 is the gate. Each title doubles as the row name.
		const TPair<const TCHAR*, const TCHAR*> Rows[] = {{TEXT("Reach the relay"), TEXT("Follow the rail line north.")},
			{TEXT("Hold the gate"), TEXT("Until the convoy is through.")}};
		for (const TPair<const TCHAR*, const TCHAR*>& Entry : Rows)
		{
			FDirectiveDataRow Row;
			Row.Title = FText::FromString(Entry.Key);
			Row.Content = FText::FromString(Entry.Value);
			Panel->DirectivesDataTable->AddRow(FName(Entry.Key), Row);
		}
		return Panel;
	}

	TUniquePtr<FTestWorld> World;
	APlayerController* Player = nullptr;
	AFPPCharacter* Character = nullptr;
};

// ---- Directive panel ----

TEST_F(SmallPanelsTest, TheDirectiveTitleComesAtOnceAndItsContentAfterTheDelay)
{
	struct FCase
	{
		float TimeToShowContent;
		double SecondsBeforeContent;
	};
	// A delay of 0.0005 seconds is expected to act like zero: the content is there when
	// ShowDirective returns, without any time passing.
	const FCase Cases[] = {{1.f, 1.0}, {0.25f, 0.25}, {0.f, 0.0}, {0.0005f, 0.0}};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.TimeToShowContent);
		UDirectiveWidgetBase* Panel = MakeDirectivePanel();
		Panel->TimeToShowContent = Case.TimeToShowContent;
		Show(Panel);

		Panel->ShowDirective(2);
		EXPECT_EQ(Panel->LetteredText_Title->Text, TEXT("Hold the gate"));
		if (Case.SecondsBeforeContent > 0.0)
		{
			EXPECT_TRUE(Panel->LetteredText_Content->Text.IsEmpty());
			EXPECT_FALSE(Panel->IsAnimationPlaying(Panel->DirectiveAnim));
			// Looks 0.1 seconds before the delay is up and again 0.1 after. For 0.25 that means at
			// 0.15 and 0.35 seconds.
			World->AdvanceSeconds(Case.SecondsBeforeContent - 0.1);
			EXPECT_TRUE(Panel->LetteredText_Content->Text.IsEmpty());
			World->AdvanceSeconds(0.2);
		}
		EXPECT_EQ(Panel->LetteredText_Content->Text, TEXT("Until the convoy is through."));
		EXPECT_TRUE(Panel->IsAnimationPlaying(Panel->DirectiveAnim));
		// Taken off the screen so that the next case runs with its own panel alone.
		Panel->RemoveFromParent();
	}
}

TEST_F(SmallPanelsTest, ADirectiveOutsideTheTableOnlyCancelsTheWaitingContent)
{
	UDirectiveWidgetBase* Panel = MakeDirectivePanel();
	Show(Panel);
	// The table has two rows and counting starts at one, so these are the values just below and
	// just above the range, and a negative one.
	for (const int32 Outside : {0, 3, -1})
	{
		SCOPED_TRACE(Outside);
		// Emptied by hand so that text left from elsewhere cannot hide whether this round's
		// content arrived.
		Panel->LetteredText_Content->Text.Reset();
		Panel->ShowDirective(1);
		// The panel keeps its default delay here, which has to be longer than this half second;
		// otherwise the content would be shown before the second call could cancel it.
		World->AdvanceSeconds(0.5);
		Panel->ShowDirective(Outside);
		EXPECT_EQ(Panel->LetteredText_Title->Text, TEXT("Reach the relay"));
		// By now 1.5 seconds have passed since the valid call, so a timer left running would have
		// delivered its content.
		World->AdvanceSeconds(1.0);
		EXPECT_TRUE(Panel->LetteredText_Content->Text.IsEmpty()) << "the content timer was cleared";
	}

	// Without a table nothing happens, not even the cancelling.
	Panel->ShowDirective(2);
	World->AdvanceSeconds(0.5);
	// The table goes while the content of directive 2 is still waiting. The call for directive 1
	// then returns before it touches the timer, and the waiting text still arrives about 1.1
	// seconds after it was asked for, which means it does not depend on the table by then.
	Panel->DirectivesDataTable = nullptr;
	Panel->ShowDirective(1);
	World->AdvanceSeconds(0.6);
	EXPECT_EQ(Panel->LetteredText_Content->Text, TEXT("Until the convoy is through."));
}

TEST_F(SmallPanelsTest, TheLibraryReachesTheHudsDirectiveAndEnemyPanels)
{
	UFPPHudWidget* Hud = CreateWidget<UFPPHudWidget>(Player, UFPPHudWidget::StaticClass());
	ASSERT_NE(Hud, nullptr);
	UDirectiveWidgetBase* Directive = MakeDirectivePanel(TEXT("WB_Directive"));
	// Without a delay the title and the content can both be checked right after the call.
	Directive->TimeToShowContent = 0.f;
	// Bound as a widget blueprint's child of that name would be.
	FObjectProperty* Bound = FindFProperty<FObjectProperty>(UFPPHudWidget::StaticClass(), TEXT("WB_Directive"));
	ASSERT_NE(Bound, nullptr);
	Bound->SetObjectPropertyValue_InContainer(Hud, Directive);

	UEnemyPresentation* Card = CreateWidget<UEnemyPresentation>(Player, UEnemyPresentation::StaticClass());
	Hud->WB_EnemyPresentation = Card;
	UStaticText* Texts[3];
	// The loop variable is a reference to the pointer, so the assignment fills the array itself.
	for (UStaticText*& Text : Texts)
	{
		Text = CreateWidget<UStaticText>(Player, UStaticText::StaticClass());
	}
	Card->WB_StaticText_EnemyName = Texts[0];
	Card->WB_StaticText_FirstInformation = Texts[1];
	Card->WB_StaticText_SecondInformation = Texts[2];
	Card->EnemyPresentationDataDataTable = NewObject<UDataTable>(Card);
	Card->EnemyPresentationDataDataTable->RowStruct = FEnemyPresentationDataRow::StaticStruct();
	FEnemyPresentationDataRow Brute;
	Brute.EnemyName = FText::FromString(TEXT("Brute"));
	Brute.EnemyFirstInformation = FText::FromString(TEXT("Heavy armour"));
	Brute.EnemySecondInformation = FText::FromString(TEXT("Slow to turn"));
	Card->EnemyPresentationDataDataTable->AddRow(TEXT("Brute"), Brute);

	// No first-person HUD yet: nothing to reach.
	UUIFunctionLibrary::ShowDirective(World->GetWorld(), 1);
	// The HUD already exists and is fully bound, but the character does not point to it yet. The
	// library goes through the character, so the call does nothing.
	EXPECT_TRUE(Directive->LetteredText_Title->Text.IsEmpty());

	Character->FPPHUDWidget = Hud;
	UUIFunctionLibrary::ShowDirective(World->GetWorld(), 1);
	EXPECT_EQ(Directive->LetteredText_Title->Text, TEXT("Reach the relay"));
	EXPECT_EQ(Directive->LetteredText_Content->Text, TEXT("Follow the rail line north."));

	UUIFunctionLibrary::ShowEnemyPresentation(World->GetWorld(), TEXT("Brute"), 2.f);
	// The card remembers the row it was asked for as well as filling its three texts from it.
	EXPECT_EQ(Card->GetRowName(), FName(TEXT("Brute")));
	EXPECT_EQ(Texts[0]->GetText().ToString(), TEXT("Brute"));
	EXPECT_EQ(Texts[1]->GetText().ToString(), TEXT("Heavy armour"));
	EXPECT_EQ(Texts[2]->GetText().ToString(), TEXT("Slow to turn"));

	// A missing row, or a table of other rows, leaves the card as it was.
	UUIFunctionLibrary::ShowEnemyPresentation(World->GetWorld(), TEXT("Sniper"), 2.f);
	// "Sniper" is not in the table, and the card keeps the previous enemy's texts instead of going
	// blank.
	EXPECT_EQ(Texts[0]->GetText().ToString(), TEXT("Brute"));
	Card->EnemyPresentationDataDataTable->RowStruct = FDirectiveDataRow::StaticStruct();
	FDirectiveDataRow Other;
	Other.Title = FText::FromString(TEXT("Not an enemy"));
	Card->EnemyPresentationDataDataTable->AddRow(TEXT("Brute"), Other);
	UUIFunctionLibrary::ShowEnemyPresentation(World->GetWorld(), TEXT("Brute"), 2.f);
	EXPECT_EQ(Texts[0]->GetText().ToString(), TEXT("Brute"));
	// The character lives until the world is torn down, so the hand-made HUD is unhooked from it
	// first.
	Character->FPPHUDWidget = nullptr;
}

// ---- Throwing prompts ----

TEST_F(SmallPanelsTest, ThrowPromptsFollowThePlayersThrowerAndInputDevice)
{
	UFPPThrowerComponent* Thrower = NewObject<UFPPThrowerComponent>(Character, TEXT("FPPThrowerComponent"));
	// The thrower is in place before the panel is shown, and the panel has found it by the time
	// Show returns.
	Thrower->RegisterComponent();

	UThrowingInfo* Panel = CreateWidget<UThrowingInfo>(Player, UThrowingInfo::StaticClass());
	Panel->ThrowingRetainerBox = Panel->WidgetTree->ConstructWidget<URetainerBox>(URetainerBox::StaticClass(), TEXT("ThrowingRetainerBox"));
	Panel->ReleasingRetainerBox = Panel->WidgetTree->ConstructWidget<URetainerBox>(URetainerBox::StaticClass(), TEXT("ReleasingRetainerBox"));
	Panel->ThrowInfo = MakeLetteredText();
	Panel->ReleaseInfo = MakeLetteredText();
	Panel->WB_RichText_Throw = CreateWidget<UMyRichtTextUserWidget>(Player, RichTextClass());
	Panel->WB_RichText_Release = CreateWidget<UMyRichtTextUserWidget>(Player, RichTextClass());
	// Set before showing, because the labels have to be written to the two lettered texts by the
	// time Show returns.
	Panel->ThrowInputInformation = FText::FromString(TEXT("Throw"));
	Panel->ReleaseInputInformation = FText::FromString(TEXT("Let go"));
	Show(Panel);
	EXPECT_EQ(Panel->GetThrower(), Thrower);
	EXPECT_EQ(Panel->ThrowInfo->GetTextBlock()->GetText().ToString(), TEXT("Throw"));
	EXPECT_EQ(Panel->ReleaseInfo->GetTextBlock()->GetText().ToString(), TEXT("Let go"));

	struct FStep
	{
		EThrowingState State;
		bool bReleaseBlocked;
		ESlateVisibility Panel;
		ESlateVisibility Release;
	};
	// The rows run in order on one panel. Holding and idle show the panel, the other states
	// collapse it. The release prompt is visible only for an unblocked hold when the panel shows,
	// and reads the same as before in the rows where the panel is collapsed.
	const FStep Steps[] = {
		{EThrowingState::HOLDING, false, ESlateVisibility::Visible, ESlateVisibility::Visible},
		{EThrowingState::THROWING, false, ESlateVisibility::Collapsed, ESlateVisibility::Visible},
		{EThrowingState::COOLDOWN, false, ESlateVisibility::Collapsed, ESlateVisibility::Visible},
		// A held pawn cannot be let go of: its prompt goes.
		{EThrowingState::HOLDING, true, ESlateVisibility::Visible, ESlateVisibility::Collapsed},
		{EThrowingState::IDLE, false, ESlateVisibility::Visible, ESlateVisibility::Collapsed},
		{EThrowingState::HOLDING, false, ESlateVisibility::Visible, ESlateVisibility::Visible},
		{EThrowingState::RELEASING, false, ESlateVisibility::Collapsed, ESlateVisibility::Visible},
	};
	for (const FStep& Step : Steps)
	{
		SCOPED_TRACE(int32(Step.State));
		// Set before the state, because the panel looks at the block when it hears of the state
		// change; the other way round it would use the previous row's value.
		Thrower->bReleaseBlocked = Step.bReleaseBlocked;
		Thrower->SetState(Step.State);
		EXPECT_EQ(Panel->GetVisibility(), Step.Panel);
		EXPECT_EQ(Panel->ReleasingRetainerBox->GetVisibility(), Step.Release);
	}

	const bool bWasUsingController = UGlobalFunctionLibrary::IsUsingController(World->GetWorld());
	// Flipping whatever is current makes this a real change on any machine. Both prompts log to
	// the same list, hence two equal entries, and the exact match also shows that no state change
	// above refreshed them.
	UGlobalFunctionLibrary::SetUsingController(World->GetWorld(), !bWasUsingController);
	EXPECT_EQ(Calls(), TArray<FString>({TEXT("OnRefreshText()"), TEXT("OnRefreshText()")}));

	// Off the screen it listens to neither.
	Panel->RemoveFromParent();
	// Lets the removal take effect before the notifications are tried again.
	World->Step();
	Calls().Reset();
	// Puts the device setting back and at the same time serves as the change the removed panel
	// must not hear.
	UGlobalFunctionLibrary::SetUsingController(World->GetWorld(), bWasUsingController);
	Thrower->SetState(EThrowingState::HOLDING);
	EXPECT_TRUE(Calls().IsEmpty());
	// The last row, RELEASING, left the panel collapsed. A panel still listening would have become
	// visible on HOLDING, as in the first row.
	EXPECT_EQ(Panel->GetVisibility(), ESlateVisibility::Collapsed);
}

TEST_F(SmallPanelsTest, WithoutAThrowerThePromptsStayAsTheyAre)
{
	// None of the boxes, texts or prompts are bound, so this also covers the handlers running with
	// those members null.
	UThrowingInfo* Panel = CreateWidget<UThrowingInfo>(Player, UThrowingInfo::StaticClass());
	Show(Panel);
	EXPECT_EQ(Panel->GetThrower(), nullptr);
	// Collapsed by hand first, so that the visible result below can only come from the handler.
	// The handlers are called directly because there is no thrower to announce a state.
	Panel->SetVisibility(ESlateVisibility::Collapsed);
	Panel->OnThrowingStateChanged(EThrowingState::HOLDING);
	EXPECT_EQ(Panel->GetVisibility(), ESlateVisibility::Visible) << "no release box and no thrower to ask";
	Panel->OnControllerChange(true);
	EXPECT_TRUE(Calls().IsEmpty());
}

// ---- Damage indicators ----

TEST_F(SmallPanelsTest, DamageIndicatorsShowOnlyWhileTheirOptionIsOn)
{
	UMyGameUserSettings* Settings = UMyGameUserSettings::GetMyGameUserSettings();
	ASSERT_NE(Settings, nullptr);
	// The settings object is shared and outlives this world, so the player's value is kept and put
	// back at the end. The loop uses only EXPECT checks, which do not return early, so a mismatch
	// cannot skip that.
	const bool bWasOn = Settings->GetDamageIndicatorVisible();
	UDamageIndicatorPanel* Panel = CreateWidget<UDamageIndicatorPanel>(Player, UDamageIndicatorPanel::StaticClass());
	struct FCase
	{
		bool bOption;
		ESlateVisibility Requested;
		ESlateVisibility Applied;
	};
	// With the option on, a request passes through unchanged. With it off the result is Collapsed,
	// even where Hidden was asked for, so the panel takes up no layout space either.
	const FCase Cases[] = {
		{true, ESlateVisibility::Visible, ESlateVisibility::Visible},
		{true, ESlateVisibility::HitTestInvisible, ESlateVisibility::HitTestInvisible},
		{true, ESlateVisibility::Hidden, ESlateVisibility::Hidden},
		{false, ESlateVisibility::Visible, ESlateVisibility::Collapsed},
		{false, ESlateVisibility::Hidden, ESlateVisibility::Collapsed},
	};
	for (const FCase& Case : Cases)
	{
		// Adding ten for the option keeps the rows apart in a failure message: Visible traces as
		// 10 with the option on and as 0 with it off.
		SCOPED_TRACE(int32(Case.Requested) + (Case.bOption ? 10 : 0));
		// The option goes first because it is applied when a visibility is requested.
		Settings->SetDamageIndicatorVisible(Case.bOption);
		Panel->SetVisibility(Case.Requested);
		EXPECT_EQ(Panel->GetVisibility(), Case.Applied);
	}
	Settings->SetDamageIndicatorVisible(bWasOn);
}
} // namespace SmallPanelsTestsPrivate
