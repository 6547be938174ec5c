// The targeting mode on a player character possessed by the game's controller, with targets drawn
// in its view: when it runs, which target it picks, the skip counters, the view cone, the perk that
// outlines everything at once, the frame's screen limits and the highlight that marks a target.

#include "TargetingModeTestTypes.h"

#include "AudioDevice.h"
#include "Blueprint/WidgetLayoutLibrary.h"
#include "Blueprint/WidgetTree.h"
#include "AI/MaterialOverrideComponent.h"
#include "AI/TargetingAimComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/AudioComponent.h"
#include "Components/Border.h"
#include "Components/BoxComponent.h"
#include "Components/CanvasPanel.h"
#include "Components/CanvasPanelSlot.h"
#include "Components/StaticMeshComponent.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyPlayerController.h"
#include "Curves/CurveFloat.h"
#include "Engine/Engine.h"
#include "Engine/GameViewportClient.h"
#include "Engine/World.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameplayTagsManager.h"
#include "HUD/PlayerTargetingWidget.h"
#include "Interaction/Throwing/FPPThrowerComponent.h"
#include "Player/DetectiveMode/DetectiveModeComponent.h"
#include "Player/Abilities/MyAbilitySystemComponent.h"
#include "Player/DetectiveMode/PlayerTargetingManager.h"
#include "Player/DetectiveMode/PlayerTargetingModeComponent.h"
#include "Sound/SoundWave.h"
#include "TestWorld.h"
#include "Templates/UniquePtr.h"

#include <gtest/gtest.h>

namespace TargetingModeTestsPrivate
{
// One name serves both for registering the tag and for requesting it, so the two cannot drift
// apart.
const TCHAR* const InstantScanTagName = TEXT("Ability.Passive.InstantEnemyScan");

// Adds to a possessed player a targeting frame laid out by hand, with known sizes, sounds and
// timing that the tests' numbers rely on. The raw pointers belong to the world and are valid until
// TearDown resets it.
class FTargetingModeTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		FTestWorldOptions Options;
		Options.GameModeClass = ATargetingTestGameMode::StaticClass();
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		// The game registers its native tags at start-up; this program does without that module part.
		if (!FGameplayTag::RequestGameplayTag(InstantScanTagName, false).IsValid())
		{
			// The tag manager outlives each test's world, so the tag is added only when an earlier
			// test has not done so already. The lookup passes false so that a missing tag is not
			// reported as an error.
			UGameplayTagsManager::Get().AddNativeGameplayTag(InstantScanTagName);
		}
		Controller = Cast<AMyPlayerController>(World->GetPlayerController());
		ASSERT_NE(Controller, nullptr);
		Player = Cast<ATargetingTestPlayer>(Controller->GetPawn());
		ASSERT_NE(Player, nullptr);
		// Without gravity the view keeps its place over the many steps these tests take.
		Player->GetCharacterMovement()->SetMovementMode(MOVE_Flying);
		Mode = Player->PlayerTargetingModeComponent;
		ASSERT_NE(Mode, nullptr);
		Detective = Player->DetectiveModeComponent;
		Manager = World->GetWorld()->GetGameState<AMyGameState>()->PlayerTargetingManager;
		ASSERT_NE(Manager, nullptr);
		// The mode component has already made the widget by the time the world is ready, so the
		// fixture changes that one and does not create its own.
		Widget = Mode->TargetingWidget;
		ASSERT_NE(Widget, nullptr) << "made for the player's controller";
		EXPECT_EQ(Widget->GetOwningPlayer(), Controller);
		EXPECT_TRUE(Widget->IsInViewport());

		// The frame as its blueprint lays it out: four borders, a line, the frame and a limit circle
		// 400 wide; built again with a looping sound.
		UWidgetTree* Tree = Widget->WidgetTree;
		UCanvasPanel* Canvas = Tree->ConstructWidget<UCanvasPanel>();
		Tree->RootWidget = Canvas;
		// Puts a child on the canvas and sizes its slot, since on a canvas the slot holds a
		// child's layout size.
		const auto OnCanvas = [&](UWidget* Child, FVector2D Size) { Canvas->AddChildToCanvas(Child)->SetSize(Size); };
		for (TObjectPtr<UBorder>* Border : {&Widget->BorderTop, &Widget->BorderBot, &Widget->BorderLeft, &Widget->BorderRight})
		{
			*Border = Tree->ConstructWidget<UBorder>();
			OnCanvas(*Border, FVector2D(50.0, 50.0));
		}
		Widget->TargetLine = Tree->ConstructWidget<UBorder>();
		OnCanvas(Widget->TargetLine, FVector2D(2.0, 2.0));
		// A recognisable starting offset: the highlight test later checks that the line has moved
		// away from it.
		Widget->TargetLine->SetRenderTranslation(FVector2D(10.0, 20.0));
		Widget->TargetRectangle = Tree->ConstructWidget<UBorder>();
		OnCanvas(Widget->TargetRectangle, FVector2D(100.0, 100.0));
		Widget->TargetLimitCircle = Tree->ConstructWidget<UBorder>();
		// A width of 400 means a limit radius of 200, which the limit cases count on.
		OnCanvas(Widget->TargetLimitCircle, FVector2D(400.0, 400.0));
		USoundWave* Loop = NewObject<USoundWave>(GetTransientPackage());
		// Looping keeps the sound going until something stops it, so the tests can tell a stopped
		// loop from one that merely ran out.
		Loop->bLooping = true;
		Widget->TargetingLoopSound = Loop;
		Widget->TargetingBeepSound = NewObject<USoundWave>(GetTransientPackage());
		Widget->TargetingBeepVolumeMultiplier = 0.6f;
		Widget->RectangleThickness = 4.f;
		Widget->HighlightBlinkingTime = 0.2f;
		// The widget was in the viewport before it had this tree and these sounds. Taking it out
		// and adding it again has it constructed with them, and the looping sound component
		// checked below comes from that.
		Widget->RemoveFromParent();
		Widget->AddToViewport(-1);
		ASSERT_NE(Widget->LoopingTargetingSoundComponent, nullptr);

		// The curve climbs from 0 to 1 over half a second, so the tests can catch the frame part
		// way through closing.
		Curve = NewObject<UCurveFloat>(GetTransientPackage());
		Curve->FloatCurve.AddKey(0.f, 0.f);
		Curve->FloatCurve.AddKey(0.5f, 1.f);
		Mode->VisualTargetingData.FloatCurve = Curve;
	}

	void TearDown() override { World.Reset(); }

	// A target Distance ahead of the view, Side to the right.
	ATargetingTestTarget* SpawnTarget(double Distance, double Side = 0.0, int32 Priority = 0)
	{
		// Unlike a target stamped by hand, this one gets its render time from a frame, so tests
		// step the world once before they expect it to be found.
		ATargetingTestTarget* Target = World->Spawn<ATargetingTestTarget>(ATargetingTestTarget::StaticClass(), FTransform(InView(Distance, Side)));
		Target->Aim->Priority = Priority;
		return Target;
	}

	FVector InView(double Distance, double Side = 0.0) const
	{
		const FVector Forward = Mode->GetViewDirection();
		const FVector Right = FVector::CrossProduct(FVector::UpVector, Forward).GetSafeNormal();
		// Distance is measured along the view, so a negative one lands behind the player.
		return Mode->GetViewLocation() + Forward * Distance + Right * Side;
	}

	// Detective mode on and the aim input held, as the aim press does.
	void HoldAimInDetectiveMode()
	{
		// Drives the real input path, where one press both enters detective mode and holds aim.
		World->PressKey(EKeys::RightMouseButton);
		World->Step();
		// A fatal assertion here leaves only this helper; the calling test carries on, though it
		// is marked as failed.
		ASSERT_TRUE(Detective->bDetectiveModeEnabled);
		ASSERT_TRUE(Mode->IsInputHeld());
	}

	TUniquePtr<FTestWorld> World;
	AMyPlayerController* Controller = nullptr;
	ATargetingTestPlayer* Player = nullptr;
	UPlayerTargetingModeComponent* Mode = nullptr;
	UDetectiveModeComponent* Detective = nullptr;
	UPlayerTargetingManager* Manager = nullptr;
	UPlayerTargetingWidget* Widget = nullptr;
	UCurveFloat* Curve = nullptr;
};
} // namespace TargetingModeTestsPrivate

using namespace TargetingModeTestsPrivate;

// Each case sets every condition by itself, takes one frame and reads the result, then undoes what
// would leak into the next case.
TEST_F(FTargetingModeTest, TargetingRunsOnlyInDetectiveModeWithAimHeldAndAnIdleThrowerAndNoScope)
{
	UFPPThrowerComponent* Thrower = Player->FindComponentByClass<UFPPThrowerComponent>();
	ASSERT_NE(Thrower, nullptr);
	UWeaponComponent* Weapons = Player->FindComponentByClass<UWeaponComponent>();
	ASSERT_NE(Weapons, nullptr);
	// The weapon is only announced through the equip event below; it is not given to the player.
	ATargetingTestScopeWeapon* Scoped = World->Spawn<ATargetingTestScopeWeapon>();
	UAbilitySystemComponent* Abilities = Player->AbilitySystemComponent;
	const FGameplayTag Perk = FGameplayTag::RequestGameplayTag(InstantScanTagName);
	struct FCase
	{
		const TCHAR* Name;
		bool bDetective;
		bool bHeld;
		EThrowingState Throwing;
		bool bScope;
		bool bScopeAllowed;
		bool bPerk;
		bool bExpected;
	};
	const FCase Cases[] = {
		{TEXT("aim held outside the detective mode"), false, true, EThrowingState::IDLE, false, false, false, false},
		{TEXT("detective mode without aim"), true, false, EThrowingState::IDLE, false, false, false, false},
		{TEXT("both"), true, true, EThrowingState::IDLE, false, false, false, true},
		{TEXT("while holding a throw"), true, true, EThrowingState::HOLDING, false, false, false, false},
		{TEXT("with a scope"), true, true, EThrowingState::IDLE, true, false, false, false},
		{TEXT("with a scope that is allowed"), true, true, EThrowingState::IDLE, true, true, false, true},
		{TEXT("with a scope and the perk"), true, true, EThrowingState::IDLE, true, false, true, true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		if (Case.bDetective)
		{
			Detective->ActivateMode(false);
		}
		// Called directly because the key would also enter detective mode, and the first two cases
		// need one without the other.
		Mode->InputPressed(Case.bHeld);
		Thrower->SetState(Case.Throwing);
		// A null weapon is announced when the case has no scope, which also replaces the scoped
		// weapon announced by an earlier case.
		Weapons->OnWeaponEquipped.Broadcast(Weapons, Case.bScope ? Scoped : nullptr);
		Mode->bShouldUseTargetingWithScopeWeapons = Case.bScopeAllowed;
		if (Case.bPerk)
		{
			// A loose tag grants the perk without any ability behind it. Loose tags are counted,
			// so the removal below has to match this call.
			Abilities->AddLooseGameplayTag(Perk);
		}
		World->Step();
		EXPECT_EQ(Mode->IsTargetingActive(), Case.bExpected);

		// Leaving the detective mode stops it on the next frame.
		Detective->DeactivateMode(false, false);
		// Aim is still held and the perk, if any, is still granted at this point, so detective
		// mode ending is what stops the targeting.
		World->Step();
		EXPECT_FALSE(Mode->IsTargetingActive());
		if (Case.bPerk)
		{
			Abilities->RemoveLooseGameplayTag(Perk);
		}
		// Otherwise the case that holds a throw would keep the thrower busy for the cases after
		// it.
		Thrower->SetState(EThrowingState::IDLE);
	}
}

// The search keeps its current choice until a later target has a smaller aim measure and a
// priority that is not lower. Registration order therefore matters: a priority of 1 at 60 aside
// loses to an earlier 0 at 10 aside, but wins when it was registered first.
TEST_F(FTargetingModeTest, TheHigherPriorityOrTheSmallerAimMeasureWinsAndALaterTargetMustBeatBoth)
{
	struct FTargetSpec
	{
		double Side;
		int32 Priority;
	};
	struct FCase
	{
		const TCHAR* Name;
		TArray<FTargetSpec> InRegistrationOrder;
		// An index into the list above, and so into Targets, which is filled in the same order.
		int32 Expected;
	};
	const FCase Cases[] = {
		{TEXT("equal priorities: the nearer the centre"), {{60.0, 0}, {10.0, 0}}, 1},
		{TEXT("a later higher priority farther off does not replace"), {{10.0, 0}, {60.0, 1}}, 0},
		{TEXT("a later one nearer the centre does not replace a higher priority"), {{60.0, 1}, {10.0, 0}}, 0},
		{TEXT("a later one of higher priority nearer the centre does"), {{60.0, 0}, {10.0, 1}}, 1},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		TArray<ATargetingTestTarget*> Targets;
		for (const FTargetSpec& Spec : Case.InRegistrationOrder)
		{
			// Spawning registers a target, so the order of this loop is the order in which the
			// manager holds them.
			Targets.Add(SpawnTarget(400.0, Spec.Side, Spec.Priority));
		}
		// Lets the new targets be drawn before aim is pressed, since undrawn ones are not
		// eligible.
		World->Step();
		HoldAimInDetectiveMode();
		World->Step();
		EXPECT_EQ(Mode->GetCurrentTarget(), Targets[Case.Expected]->Aim.Get());
		EXPECT_EQ(Widget->GetTarget(), Targets[Case.Expected]->Aim.Get());
		// Letting go clears the current target, so the next case starts its choice from nothing.
		World->ReleaseKey(EKeys::RightMouseButton);
		World->Step();
		EXPECT_EQ(Mode->GetCurrentTarget(), nullptr);
		for (ATargetingTestTarget* Target : Targets)
		{
			Target->Destroy();
		}
		// The step lets the removal settle before the next case spawns its own targets.
		World->Step();
	}
}

// A candidate that passes the cone but fails the sight check gets a skip count equal to the number
// of registered targets, and each later search takes one off. With two targets the count runs 2,
// 1, 0, and then 2 again when the retry fails.
TEST_F(FTargetingModeTest, ACandidateBehindAWallIsPassedOverByTheNextSearchesWhileItStaysEligible)
{
	ATargetingTestTarget* Hidden = SpawnTarget(400.0);
	// Registered, never eligible: too far away. Two targets, so a failed candidate skips two searches.
	ATargetingTestTarget* Far = SpawnTarget(5000.0);
	// Stands half way to the target at 400, across its line of sight.
	World->Spawn<ATargetingTestWall>(ATargetingTestWall::StaticClass(), FTransform(InView(200.0)));
	World->Step();
	HoldAimInDetectiveMode();
	TArray<int32> Counters;
	for (int32 Search = 0; Search < 5; ++Search)
	{
		World->Step();
		// Read after every frame, so the list shows the count search by search.
		Counters.Add(Hidden->Aim->GetSkipCounter());
	}
	EXPECT_EQ(Mode->GetCurrentTarget(), nullptr);
	EXPECT_EQ(Counters[0], 2);
	EXPECT_EQ(Counters[1], 1);
	EXPECT_EQ(Counters[2], 0);
	EXPECT_EQ(Counters[3], 2) << "tried again and failed again";
	// Too far away to become a candidate, this target never fails the sight check and so never
	// gets a count.
	EXPECT_EQ(Far->Aim->GetSkipCounter(), 0);

	// Out of the cone, it loses its count.
	Hidden->SetActorLocation(InView(-400.0));
	World->Step(2);
	EXPECT_EQ(Hidden->Aim->GetSkipCounter(), 0);
}

// No threshold is set here, so the cases hold the mode component to the values it starts with.
TEST_F(FTargetingModeTest, TheViewConeIsStrictAtItsDotProductsAndAtTheBoundaryDistance)
{
	ATargetingTestTarget* Target = SpawnTarget(400.0);
	struct FCase
	{
		double Distance;
		double Dot;
		bool bExpected;
	};
	// Near (below 250) needs a dot above 0.4, far above 0.8; the boundary and 1000 are never eligible.
	const FCase Cases[] = {
		{200.0, 0.45, true}, {200.0, 0.38, false}, {500.0, 0.85, true}, {500.0, 0.78, false},
		{250.0, 1.0, false}, {249.0, 1.0, true}, {251.0, 1.0, true}, {999.0, 1.0, true}, {1000.0, 1.0, false}, {1200.0, 1.0, false},
	};
	const FVector Forward = Mode->GetViewDirection();
	const FVector Right = FVector::CrossProduct(FVector::UpVector, Forward).GetSafeNormal();
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << "distance " << Case.Distance << ", dot " << Case.Dot);
		// Turns the wanted dot product back into an angle: 0.45 is about 63 degrees off the view
		// axis, and 1.0 is dead ahead.
		const double Angle = FMath::Acos(Case.Dot);
		const FVector Direction = Forward * FMath::Cos(Angle) + Right * FMath::Sin(Angle);
		// Direction has unit length, so Distance is the true distance from the view point and does
		// not grow with the angle.
		Target->SetActorLocation(Mode->GetViewLocation() + Direction * Case.Distance);
		// Off the screen the stamp would not come: drawn just now, by hand.
		Target->Box->SetLastRenderTime(World->GetWorld()->GetTimeSeconds());
		EXPECT_EQ(Target->Aim->CanBeTargeted(Mode), Case.bExpected);
	}
	Target->SetActorLocation(InView(400.0));
	// The target is back in front at an eligible distance, which leaves the old stamp as the
	// reason for the refusal.
	Target->Box->SetLastRenderTime(World->GetWorld()->GetTimeSeconds() - 0.5f);
	EXPECT_FALSE(Target->Aim->CanBeTargeted(Mode)) << "not drawn lately";
}

// With the perk, targeting counts as active but picks no target. Instead, the rule that holds
// outlines back is lifted from every registered target.
TEST_F(FTargetingModeTest, TheInstantScanPerkSelectsNothingAndLetsEveryTargetShowItsOutline)
{
	Mode->bOnlyOutlineAfterTargeted = true;
	// Has to come before the spawns, because a target copies the manager's setting when it
	// registers.
	Manager->SetOnlyOutlineAfterTargeted(true);
	ATargetingTestTarget* First = SpawnTarget(400.0);
	ATargetingTestTarget* Second = SpawnTarget(400.0, 40.0);
	World->Step();
	for (ATargetingTestTarget* Target : {First, Second})
	{
		EXPECT_TRUE(Target->Aim->GetOnlyOutlineAfterTargeted()) << "copied at registration";
		EXPECT_FALSE(Target->Aim->IsOutlineShown());
		EXPECT_FALSE(Target->Mesh->bRenderCustomDepth);
	}
	Player->AbilitySystemComponent->AddLooseGameplayTag(FGameplayTag::RequestGameplayTag(InstantScanTagName));
	HoldAimInDetectiveMode();
	// Several frames pass, so an empty selection is not just a search that has yet to run.
	World->Step(10);
	EXPECT_TRUE(Mode->IsTargetingActive());
	EXPECT_EQ(Mode->GetCurrentTarget(), nullptr);
	for (ATargetingTestTarget* Target : {First, Second})
	{
		EXPECT_FALSE(Target->Aim->GetOnlyOutlineAfterTargeted());
		EXPECT_TRUE(Target->Aim->IsOutlineShown());
		EXPECT_TRUE(Target->Mesh->bRenderCustomDepth);
		// Ten frames with the perk still leave a single request, so the outline is asked for once
		// and not once a frame. A second request would keep it on after one release.
		EXPECT_EQ(Target->MaterialOverride->GetCustomDepthRequestCount(), 1);
	}
}

TEST_F(FTargetingModeTest, TheFrameLimitIsAStrictCircleOrAHalfOpenSquare)
{
	ATargetingTestTarget* Target = SpawnTarget(400.0);
	const FVector2D Viewport = UWidgetLayoutLibrary::GetViewportSize(Player);
	// Makes sure the circle of radius 200 fits across the screen, so the points near its edge can
	// be reached.
	ASSERT_GT(Viewport.X, 400.0);
	// The square: a 200 x 100 area from (100, 50).
	UCanvasPanel* Canvas = Cast<UCanvasPanel>(Widget->WidgetTree->RootWidget);
	UBorder* Square = Widget->WidgetTree->ConstructWidget<UBorder>();
	UCanvasPanelSlot* SquareSlot = Canvas->AddChildToCanvas(Square);
	// The slot is anchored to the top left, so the area spans 100 to 300 across and 50 to 150
	// down.
	SquareSlot->SetPosition(FVector2D(100.0, 50.0));
	SquareSlot->SetSize(FVector2D(200.0, 100.0));
	Widget->TargetLimitSquare = Square;

	// Where the target's root lands on the screen.
	const auto PlaceAt = [&](const FVector2D& Screen) {
		FVector Origin;
		FVector Direction;
		// Turns the screen point into a ray and sets the target 400 along it. Projecting the
		// result back confirms that the target covers the wanted pixel before the limit is judged.
		ASSERT_TRUE(Controller->DeprojectScreenPositionToWorld(Screen.X, Screen.Y, Origin, Direction));
		Target->SetActorLocation(Origin + Direction * 400.0);
		FVector2D Check;
		ASSERT_TRUE(Controller->ProjectWorldLocationToScreen(Target->GetActorLocation(), Check));
		ASSERT_NEAR(Check.X, Screen.X, 0.01);
		ASSERT_NEAR(Check.Y, Screen.Y, 0.01);
	};
	const FVector2D Centre = Viewport * 0.5;
	struct FCase
	{
		const TCHAR* Name;
		uint8 LimitMode;
		FVector2D Screen;
		bool bExpected;
	};
	// In the circle, 199 from the centre is within the radius of 200 and 201 is beyond it. In the
	// square, 299 and 149 fall short of the far edges at 300 and 150, while 151 is past the
	// bottom. A mode that is neither 0 nor 1 accepts nothing, not even the centre.
	const FCase Cases[] = {
		{TEXT("circle centre"), 1, Centre, true},
		{TEXT("circle, just inside"), 1, Centre + FVector2D(199.0, 0.0), true},
		{TEXT("circle, just outside"), 1, Centre + FVector2D(0.0, 201.0), false},
		{TEXT("square inside"), 0, FVector2D(200.0, 100.0), true},
		{TEXT("square, by the right and bottom edges"), 0, FVector2D(299.0, 149.0), true},
		{TEXT("square, by the left and top edges"), 0, FVector2D(101.0, 51.0), true},
		{TEXT("square, past the left edge"), 0, FVector2D(99.0, 100.0), false},
		{TEXT("square, past the top edge"), 0, FVector2D(200.0, 49.0), false},
		{TEXT("square, below"), 0, FVector2D(200.0, 151.0), false},
		{TEXT("another mode"), 2, Centre, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Widget->TargetLimitMode = Case.LimitMode;
		// The limits are worked out again after the mode changes and before the question is asked,
		// so that no case is judged by the previous one's area.
		Widget->RefreshScreenLimits();
		PlaceAt(Case.Screen);
		EXPECT_EQ(Widget->IsInsideTargetLimit(Target->Aim), Case.bExpected);
	}

	// A resized viewport moves the limit with it.
	Widget->TargetLimitMode = 1;
	UGameViewportClient* Client = GEngine->GameViewport;
	ASSERT_NE(Client, nullptr);
	// The centre of a viewport twice as large is the old size itself: 800 wide becomes 1600, with
	// its centre at 800. No refresh is called here, so the widget has to follow the resize by
	// itself.
	Client->SetViewportSize(Viewport * 2.0);
	EXPECT_EQ(Widget->GetLimitCenter(), Viewport);
	// Puts the size back and checks that the limit follows in this direction too.
	Client->SetViewportSize(Viewport);
	EXPECT_EQ(Widget->GetLimitCenter(), Centre);
}

// Follows one target through the whole cycle: picked, frame closing in, highlight with its outline
// and beep, then marked and dropped. Each stage relies on the time spent in the ones before it.
TEST_F(FTargetingModeTest, AFrameThatReachesItsHighlightMarksTheTargetAsAlreadyTargeted)
{
	FAudioDevice* Audio = FAudioDevice::GetForWorld(World->GetWorld());
	ASSERT_NE(Audio, nullptr);
	Mode->bOnlyOutlineAfterTargeted = true;
	// Holds the outline back until the highlight, so that its appearance can be timed.
	Manager->SetOnlyOutlineAfterTargeted(true);
	ATargetingTestTarget* Target = SpawnTarget(400.0);
	World->Step();
	HoldAimInDetectiveMode();
	// Drops sounds played before the target was picked, so the count below covers this frame
	// alone.
	Audio->ClearPlayedSounds();
	World->Step();
	ASSERT_EQ(Mode->GetCurrentTarget(), Target->Aim.Get());
	EXPECT_EQ(Widget->GetVisibility(), ESlateVisibility::HitTestInvisible);
	EXPECT_TRUE(Widget->LoopingTargetingSoundComponent->IsPlaying());

	World->AdvanceSeconds(0.2);
	EXPECT_GT(Widget->GetFrameScale(), 0.f);
	EXPECT_LT(Widget->GetFrameScale(), 1.f) << "closing in";
	EXPECT_NEAR(Widget->TargetRectangle->GetRenderTransform().Scale.X, Widget->GetFrameScale(), 1e-5);
	// The borders are scaled together with the frame, so their slots grow by the inverse. At a
	// scale of 0.4 a thickness of 4 needs a slot of 10, which is drawn as 4 again.
	EXPECT_NEAR(Widget->BorderTopSlot->GetSize().Y, 4.f / Widget->GetFrameScale(), 1e-3) << "borders keep their thickness";
	EXPECT_NEAR(Widget->BorderLeftSlot->GetSize().X, 4.f / Widget->GetFrameScale(), 1e-3);
	EXPECT_EQ(Widget->BorderTopSlot->GetSize().X, 50.0) << "and their length";
	EXPECT_NE(Widget->TargetLine->GetRenderTransform().Translation, FVector2D(10.0, 20.0)) << "the line runs to the target";
	EXPECT_FALSE(Widget->HasReachedHighlight());
	EXPECT_FALSE(Target->Aim->IsOutlineShown());

	// About 0.35 seconds in, the highlight has begun: the outline shows and the loop has stopped,
	// but the target is not released yet.
	World->AdvanceSeconds(0.15);
	EXPECT_TRUE(Widget->HasReachedHighlight());
	EXPECT_TRUE(Target->Aim->IsOutlineShown());
	EXPECT_FALSE(Widget->LoopingTargetingSoundComponent->IsPlaying());
	int32 Beeps = 0;
	for (const FAudioPlayedSound& Played : Audio->GetPlayedSounds())
	{
		// Matches the sound object itself, so other sounds in the record do not count as beeps.
		if (Played.Sound == Widget->TargetingBeepSound)
		{
			++Beeps;
			EXPECT_FLOAT_EQ(Played.VolumeMultiplier, 0.6f);
		}
	}
	// One beep per highlight, although several frames have passed since it began.
	EXPECT_EQ(Beeps, 1);

	// Longer than the blinking time of 0.2, so the highlight runs out and the target is marked and
	// let go.
	World->AdvanceSeconds(0.3);
	EXPECT_EQ(Mode->GetCurrentTarget(), nullptr);
	EXPECT_TRUE(Target->Aim->IsAlreadyTargeted());
	EXPECT_TRUE(Target->Aim->IsOutlineShown()) << "a targeted target keeps its outline";
	EXPECT_EQ(Widget->GetVisibility(), ESlateVisibility::Hidden);
	// The target is still in view with aim held, so its mark is what keeps these further searches
	// from taking it.
	World->Step(5);
	EXPECT_EQ(Mode->GetCurrentTarget(), nullptr) << "never picked again";

	// Letting go of aim clears the marks for the next time.
	World->ReleaseKey(EKeys::RightMouseButton);
	World->Step();
	EXPECT_FALSE(Target->Aim->IsAlreadyTargeted());
}

TEST_F(FTargetingModeTest, ATargetLeavingTheLimitIsDroppedAtOnceAndTheNextIsFoundInTheSameFrame)
{
	// Equal priorities, with this one dead centre, so it is picked first and the other is left as
	// the replacement.
	ATargetingTestTarget* First = SpawnTarget(400.0);
	ATargetingTestTarget* Second = SpawnTarget(400.0, 40.0);
	World->Step();
	HoldAimInDetectiveMode();
	World->Step();
	ASSERT_EQ(Mode->GetCurrentTarget(), First->Aim.Get());
	// Well short of the highlight: the frame is still closing in when the target moves away.
	World->AdvanceSeconds(0.1);

	// Far off to the side but still in the view cone: outside the circle.
	First->SetActorLocation(InView(300.0, 250.0));
	// Confirms that the new place really lies outside the circle before the step that has to react
	// to it.
	ASSERT_FALSE(Widget->IsInsideTargetLimit(First->Aim));
	// A single step covers both the drop and the new search, so there is no frame without a target
	// in between.
	World->Step();
	EXPECT_EQ(Mode->GetCurrentTarget(), Second->Aim.Get());
	EXPECT_EQ(Widget->GetTarget(), Second->Aim.Get());
	EXPECT_FALSE(First->Aim->IsAlreadyTargeted()) << "its highlight was never reached";
}
