// The enemy health bar in a running world: which actor it picks from the player's real look-at
// trace, the front bar easing towards the health, the fade after losing the target and its cancel,
// and a target killed by real damage while its bar is shown.

#include "Animation/WidgetAnimation.h"
#include "Blueprint/UserWidget.h"
#include "Blueprint/WidgetTree.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Components/CanvasPanel.h"
#include "Components/Image.h"
#include "Components/ProgressBar.h"
#include "Components/TextBlock.h"
#include "Core/Settings/MyGameUserSettings.h"
#include "Core/Framework/MyPlayerController.h"
#include "PlayerAtOriginTest.h"
#include "Weapons/Damage/MyDamageType.h"
#include "EnemyHealthTestTypes.h"
#include "Engine/World.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/DefaultPawn.h"
#include "HUD/EnemyHealth.h"
#include "Kismet/GameplayStatics.h"
#include "LevelFlow/GameplayComponent.h"
#include "Math/RotationMatrix.h"
#include "Player/FPPCharacter.h"
#include "ScopedMountPoint.h"
#include "TestWorld.h"
#include "Templates/UniquePtr.h"
#include "TimerManager.h"
#include "Weapons/FPPWeaponComponent.h"

#include <gtest/gtest.h>

namespace EnemyHealthTestsPrivate
{
// Puts a hand-built bar on the player's viewport and moves targets in and out of the line of
// sight. The tests step the world and then read what the bar made of it.
class FEnemyHealthTest : public FPlayerAtOriginTest
{
protected:
	void SetUp() override
	{
		MountTestFixtureContent();
		SetUpPlayerAtOrigin();
		// A fatal assertion inside a helper returns from that helper alone, so the failure has to
		// be caught here before World and Controller are used.
		if (HasFatalFailure())
		{
			return;
		}
		Settings = UMyGameUserSettings::GetMyGameUserSettings();
		ASSERT_NE(Settings, nullptr);
		// The old values are kept for TearDown, because the tests need both switches on whatever
		// the settings held before.
		bBarsWere = Settings->GetEnemiesHealthBarVisible();
		bNamesWere = Settings->GetCharacterNamesVisible();
		Settings->SetEnemiesHealthBarVisible(true);
		Settings->SetCharacterNamesVisible(true);
		World->Step(2);
		// OnView places targets relative to this one reading, so a test that turned or moved the
		// player later would leave them off the trace.
		Controller->GetPlayerViewPoint(ViewLocation, ViewRotation);
		Bar = MakeBar();
	}

	void TearDown() override
	{
		// Settings is still null when SetUp stopped early, and then there is nothing to put back.
		if (Settings)
		{
			Settings->SetEnemiesHealthBarVisible(bBarsWere);
			Settings->SetCharacterNamesVisible(bNamesWere);
		}
		World.Reset();
	}

	// Builds the widget tree in code rather than from a content class. The root and the parts have
	// to be in place before AddToViewport, which builds the on-screen widgets from the tree.
	UEnemyHealth* MakeBar()
	{
		UEnemyHealth* Widget = CreateWidget<UEnemyHealth>(Controller);
		UWidgetTree* Tree = Widget->WidgetTree;
		UCanvasPanel* Canvas = Tree->ConstructWidget<UCanvasPanel>();
		Tree->RootWidget = Canvas;
		Widget->HealthBarFront = Tree->ConstructWidget<UProgressBar>();
		Widget->HealthBarBack = Tree->ConstructWidget<UProgressBar>();
		Widget->NameText = Tree->ConstructWidget<UTextBlock>();
		Widget->StatusWidget = Tree->ConstructWidget<UImage>();
		for (UWidget* Child : {(UWidget*)Widget->HealthBarFront, (UWidget*)Widget->HealthBarBack, (UWidget*)Widget->NameText, (UWidget*)Widget->StatusWidget.Get()})
		{
			Canvas->AddChildToCanvas(Child);
		}
		Widget->ShowAnimation = NewObject<UWidgetAnimation>(Widget, TEXT("Show"));
		Widget->ShowAnimation->SetRange(0.f, 0.2f);
		Widget->HideAnimation = NewObject<UWidgetAnimation>(Widget, TEXT("Hide"));
		// With 0.2 s the hide animation is still running when the fade test looks at it shortly
		// after the delay has passed.
		Widget->HideAnimation->SetRange(0.f, 0.2f);
		// The tests calculate with these two: the front bar closes frame time times 6 of its gap
		// per frame, and hiding waits for 1 s.
		Widget->BarInterpSpeed = 6.f;
		Widget->HideDelay = 1.f;
		Widget->AddToViewport();
		return Widget;
	}

	// Gives the point Distance units along the stored view direction, moved Side units along the
	// view's right axis.
	FVector OnView(double Distance, double Side = 0.0) const
	{
		const FRotationMatrix Axes(ViewRotation);
		return ViewLocation + Axes.GetScaledAxis(EAxis::X) * Distance + Axes.GetScaledAxis(EAxis::Y) * Side;
	}

	AEnemyHealthTestTarget* SpawnTarget(uint8 Team)
	{
		AEnemyHealthTestTarget* Target = World->Spawn<AEnemyHealthTestTarget>(AEnemyHealthTestTarget::StaticClass(), FTransform(OnView(600.0)));
		if (Target)
		{
			// The team is set after the spawn but before the world steps again, so the bar meets
			// the target with its final team.
			Target->TeamId = FGenericTeamId(Team);
		}
		return Target;
	}

	void AimAt(AActor* Target) { Target->SetActorLocation(OnView(600.0)); }
	// 3000 units sideways is far beyond the box, whose largest half extent is 200, so the trace
	// misses it.
	void AimAwayFrom(AActor* Target) { Target->SetActorLocation(OnView(600.0, 3000.0)); }

	// Enough frames for the look-at trace to answer and the bar to settle on its candidate.
	void Settle() { World->Step(4); }

	float Front() const { return Bar->HealthBarFront->GetPercent(); }
	float Back() const { return Bar->HealthBarBack->GetPercent(); }
	bool HideTimerActive() const { return World->GetWorld()->GetTimerManager().IsTimerActive(Bar->GetHideTimer()); }

	UMyGameUserSettings* Settings = nullptr;
	UEnemyHealth* Bar = nullptr;
	FVector ViewLocation;
	FRotator ViewRotation;
	bool bBarsWere = false;
	bool bNamesWere = false;
};
} // namespace EnemyHealthTestsPrivate

using FEnemyHealthTest = EnemyHealthTestsPrivate::FEnemyHealthTest;

// The friend serves as the fallback in each case: when the bar turns the aimed target down, the
// candidate is the friend and not null.
TEST_F(FEnemyHealthTest, PicksTheAimedActorOnlyWhenItShowsABarAndMayBeHurt)
{
	ADefaultPawn* Friend = World->Spawn<ADefaultPawn>(ADefaultPawn::StaticClass(), FTransform(FVector(0.0, 3000.0, 0.0)));
	ASSERT_NE(Friend, nullptr);
	// The friendly-name target is set by hand; the character's own awareness step would clear it.
	Player->SetActorTickEnabled(false);
	Player->CurrentFriendlyDisplayingName = Friend;

	struct FCase
	{
		const TCHAR* Name;
		uint8 Team;
		bool bShowHealthBar;
		bool bCanDamageAllies;
		bool bPicked;
	};
	// Team 1 is turned down until allies may be hurt, team 2 is turned down only without its bar,
	// and team 12 is turned down although its bar is on.
	const FCase Cases[] = {
		{TEXT("enemy with a bar"), 2, true, false, true},
		{TEXT("ally with a bar"), 1, true, false, false},
		{TEXT("ally while allies may be hurt"), 1, true, true, true},
		{TEXT("enemy without a bar"), 2, false, false, false},
		{TEXT("neutral with a bar"), 12, true, false, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		AEnemyHealthTestTarget* Target = SpawnTarget(Case.Team);
		ASSERT_NE(Target, nullptr);
		Target->Health->bShowHealthBar = Case.bShowHealthBar;
		Player->WeaponComponent->AllowDamageAllies(Case.bCanDamageAllies);
		Settle();
		// The trace has to hit the target in the rejected cases too; otherwise they would pass
		// because nothing was seen.
		ASSERT_EQ(Controller->AimingTarget, Target);
		EXPECT_EQ(Bar->GetCandidateTarget(), Case.bPicked ? (AActor*)Target : (AActor*)Friend);
		if (Case.bPicked)
		{
			EXPECT_EQ(Bar->GetDisplayedTarget(), Target);
			EXPECT_EQ(Bar->NameText->GetText().ToString(), TEXT("Raider"));
			EXPECT_EQ(Bar->NameText->GetVisibility(), ESlateVisibility::SelfHitTestInvisible);
			EXPECT_FLOAT_EQ(Bar->GetTargetPercent(), 1.f);
		}
		else
		{
			EXPECT_EQ(Bar->StatusWidget->GetVisibility(), ESlateVisibility::Hidden) << "a friendly shows no status";
		}
		// The next case spawns its target at the same spot, so this one has to be gone and the
		// world stepped before then.
		Target->Destroy();
		World->Step(2);
	}
	Player->WeaponComponent->AllowDamageAllies(false);
}

// An empty name hides the name text alone, while switching the bars off hides both bars and the
// name with them.
TEST_F(FEnemyHealthTest, SettingsAndAnEmptyNameHideWhatTheyHide)
{
	AEnemyHealthTestTarget* Target = SpawnTarget(2);
	ASSERT_NE(Target, nullptr);
	Target->Gameplay->OwnerDisplayedName = FText::GetEmpty();
	Settle();
	ASSERT_EQ(Bar->GetDisplayedTarget(), Target);
	EXPECT_EQ(Bar->NameText->GetVisibility(), ESlateVisibility::Hidden) << "no name, nothing to show";
	EXPECT_EQ(Bar->HealthBarFront->GetVisibility(), ESlateVisibility::SelfHitTestInvisible);

	Settings->SetEnemiesHealthBarVisible(false);
	// The name is filled in again so that the hidden text below comes from the setting and not
	// from an empty name.
	Target->Gameplay->OwnerDisplayedName = FText::FromString(TEXT("Raider"));
	World->Step();
	EXPECT_EQ(Bar->HealthBarFront->GetVisibility(), ESlateVisibility::Hidden);
	EXPECT_EQ(Bar->HealthBarBack->GetVisibility(), ESlateVisibility::Hidden);
	EXPECT_EQ(Bar->NameText->GetVisibility(), ESlateVisibility::Hidden);
}

// Of 100 health, the first hit of 20 leaves 0.8 and the second hit of 40 leaves 0.4.
TEST_F(FEnemyHealthTest, FrontBarEasesTowardsTheHealthOnceTheTargetIsLost)
{
	AEnemyHealthTestTarget* Target = SpawnTarget(2);
	ASSERT_NE(Target, nullptr);
	Settle();
	ASSERT_EQ(Bar->GetDisplayedTarget(), Target);
	EXPECT_FLOAT_EQ(Front(), 1.f);

	// A steady target's bars follow the health straight away.
	UGameplayStatics::ApplyDamage(Target, 20.f, Controller, Player, UMyDamageType::StaticClass());
	World->Step(2);
	EXPECT_FLOAT_EQ(Target->Health->GetHealthPercentage(), 0.8f);
	EXPECT_FLOAT_EQ(Front(), 0.8f);
	EXPECT_FLOAT_EQ(Back(), 0.8f);

	// Hit and lost in one go: the back bar drops at once, the front one eases down.
	UGameplayStatics::ApplyDamage(Target, 40.f, Controller, Player, UMyDamageType::StaticClass());
	AimAwayFrom(Target);
	// The share of the remaining gap closed in one frame: at 60 frames a second it would be 6 / 60
	// = 0.1. The cap at 1 keeps a long frame from overshooting.
	const float Step = FMath::Min(float(World->GetFrameSeconds()) * Bar->BarInterpSpeed, 1.f);
	// Stops on the very frame in which the candidate clears. A fixed number of steps could run on
	// into further easing frames and make the expected value below wrong.
	for (int32 Frame = 0; Frame < 5 && Bar->GetCandidateTarget() != nullptr; ++Frame)
	{
		World->Step();
	}
	ASSERT_EQ(Bar->GetCandidateTarget(), nullptr);
	EXPECT_FLOAT_EQ(Back(), 0.4f);
	// With a Step of 0.1 the first frame gives 0.8 - 0.4 * 0.1 = 0.76, and the second 0.76 - 0.36
	// * 0.1 = 0.724.
	float Expected = 0.8f + (0.4f - 0.8f) * Step;
	EXPECT_NEAR(Front(), Expected, 1e-4);
	World->Step();
	Expected += (0.4f - Expected) * Step;
	EXPECT_NEAR(Front(), Expected, 1e-4);
	EXPECT_GT(Front(), 0.4f) << "still easing";

	// Without a speed the front bar stays where it is.
	Bar->BarInterpSpeed = 0.f;
	// The bar is still above 0.4 here, so an unchanged value means that it stopped and not that it
	// arrived.
	const float Held = Front();
	World->Step(3);
	EXPECT_FLOAT_EQ(Front(), Held);
	EXPECT_FLOAT_EQ(Back(), 0.4f);
}

// The first loss is undone halfway through the 1 s delay, and the second is left to run out.
TEST_F(FEnemyHealthTest, FadesAfterItsDelayUnlessTheTargetComesBack)
{
	AEnemyHealthTestTarget* Target = SpawnTarget(2);
	ASSERT_NE(Target, nullptr);
	Settle();
	ASSERT_EQ(Bar->GetDisplayedTarget(), Target);

	AimAwayFrom(Target);
	Settle();
	EXPECT_TRUE(HideTimerActive());
	World->AdvanceSeconds(0.5);
	AimAt(Target);
	Settle();
	EXPECT_FALSE(HideTimerActive()) << "coming back cancels the fade";
	// Longer than the whole delay, so a timer that had survived the return would have hidden the
	// bar by now.
	World->AdvanceSeconds(1.5);
	EXPECT_EQ(Bar->GetDisplayedTarget(), Target);
	EXPECT_FALSE(Bar->IsAnimationPlaying(Bar->HideAnimation));

	AimAwayFrom(Target);
	// 0.9 s is short of the delay even when counted from the move itself. The next 0.2 s makes 1.1
	// s, which leaves room for the frames the trace needs to notice the loss.
	World->AdvanceSeconds(0.9);
	EXPECT_EQ(Bar->GetDisplayedTarget(), Target) << "not before the delay";
	World->AdvanceSeconds(0.2);
	EXPECT_EQ(Bar->GetDisplayedTarget(), nullptr);
	EXPECT_TRUE(Bar->IsAnimationPlaying(Bar->HideAnimation));
}

TEST_F(FEnemyHealthTest, ATargetKilledWhileShownLosesItsBarForGood)
{
	AEnemyHealthTestTarget* Target = SpawnTarget(2);
	ASSERT_NE(Target, nullptr);
	Settle();
	ASSERT_EQ(Bar->GetDisplayedTarget(), Target);

	// Five times the full health, so the percentage has to stop at 0 and not turn negative.
	UGameplayStatics::ApplyDamage(Target, 500.f, Controller, Player, UMyDamageType::StaticClass());
	World->Step();
	ASSERT_FALSE(Target->Health->IsAlive());
	EXPECT_FALSE(Target->Health->bShowHealthBar);
	EXPECT_FLOAT_EQ(Front(), 0.f);
	EXPECT_FLOAT_EQ(Back(), 0.f);
	EXPECT_FLOAT_EQ(Bar->GetTargetPercent(), 0.f);

	// Still aimed at, it is no longer a candidate.
	Settle();
	// The dead actor still blocks the trace, so the bar itself turns it down while AimingTarget
	// stays set.
	EXPECT_EQ(Controller->AimingTarget, Target);
	EXPECT_EQ(Bar->GetCandidateTarget(), nullptr);
	EXPECT_FALSE(Target->Health->bShowHealthBar);
}
