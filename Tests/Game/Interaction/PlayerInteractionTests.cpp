// The player's interaction: which object is focused, how a press, a hold or a look turns into an
// interaction, what blocks it, and the prompts.

#include "Components/ProgressBar.h"
#include "InteractionTestFixture.h"

#include <gtest/gtest.h>

#include <cmath>

// Plays the player's interaction from detection to callback: props are placed relative to the eye,
// Detect() scans for them, and a frame of search picks the focus. Key presses, elapsed time or
// direct calls then trigger the focused object, and the listener's counters show what came of it.
// Counters run on within a test, so several checks compare against a value read just before.
// Candidates can be collected again without a new scan, which lets a test change a setting and
// look at the effect at once.
class FPlayerInteractionTest : public FInteractionTest
{
protected:
	// The focus after the detection scan and a frame of search.
	UInteractiveComponent* FocusAfterDetection()
	{
		// The scan goes first because the focus is searched among the objects it found.
		Detect();
		return Focus();
	}

	// Keeps the order and any duplicates of the collected candidates, so a comparison with a
	// literal array checks ranking and uniqueness together.
	TArray<const UInteractiveComponent*> Collected()
	{
		TArray<const UInteractiveComponent*> Found;
		for (const FInteractionCandidate& Candidate : Interaction->CollectInteractionCandidates())
		{
			Found.Add(Candidate.InteractiveComponent.Get());
		}
		return Found;
	}
};

TEST_F(FPlayerInteractionTest, TheAimedAtObjectWinsOverTheOneNearestTheScreenCentre)
{
	AInteractionTestProp* Centre = SpawnProp(400.0);
	AInteractionTestProp* Aimed = SpawnProp(150.0, 0.0, -8.0, ECR_Block);
	EXPECT_EQ(FocusAfterDetection(), Aimed->Interactive);
	EXPECT_EQ(Collected(), (TArray<const UInteractiveComponent*>{Aimed->Interactive, Centre->Interactive})) << "the aimed-at one first, once";

	// The prop still overlaps but no longer stops the aim, so closeness to the screen centre
	// decides. Centre lies straight ahead, while this one is 8 units off at a distance of 150.
	Aimed->SetResponses(ECR_Overlap, ECR_Ignore);
	World->Step(1);
	EXPECT_EQ(Focus(), Centre->Interactive) << "without aim, the nearest to the centre";
}

TEST_F(FPlayerInteractionTest, AnOnScreenObjectMustLieStrictlyInsideTheClampBox)
{
	AInteractionTestProp* Prop = SpawnProp(300.0, 100.0);
	Detect();
	FVector2D Screen;
	int32 Width = 0;
	int32 Height = 0;
	Controller->GetViewportSize(Width, Height);
	// Guards the division by Width below; a viewport without an area has no screen position to
	// compare.
	ASSERT_GT(Width * Height, 0);
	ASSERT_TRUE(Controller->ProjectWorldLocationToScreen(Prop->Interactive->GetInteractionLocation(), Screen, true));
	// Maps the pixel column to a distance from the middle: 0 at the centre and 1 at either edge.
	// In a viewport 1000 wide, column 600 gives |1200 / 1000 - 1| = 0.2.
	const double Exact = FMath::Abs(2.0 * Screen.X / Width - 1.0);
	// The prop has to be clearly off centre, or the clamp would have nothing to cut off.
	ASSERT_GT(Exact, 0.05);
	// The largest clamp that is not above the object's own position: equal is still outside.
	float X = float(Exact);
	if (double(X) > Exact)
	{
		// Converting to float may round upwards, which would put the object just inside the clamp.
		// One representable step towards zero brings X back to or below the exact position, so the
		// first case must be refused.
		X = std::nextafter(X, 0.f);
	}
	struct FCase
	{
		float Clamp;
		bool bCandidate;
	};
	// X + 0.01 lies just beyond the object and lets it in. What 0.7 gives depends on the
	// viewport's shape, so the expected value is worked out from X.
	for (const FCase& Case : {FCase{X, false}, FCase{X + 0.01f, true}, FCase{0.7f, X < 0.7f}})
	{
		Prop->Interactive->InteractionWidgetClamp = Case.Clamp;
		EXPECT_EQ(Collected().Contains(Prop->Interactive), Case.bCandidate) << "nx " << X << " against " << Case.Clamp;
	}
}

TEST_F(FPlayerInteractionTest, LargeObjectsWallsFiltersAndBlockedClassesKeepObjectsOutOfFocus)
{
	AInteractionTestProp* Large = SpawnProp(150.0, 30.0, 0.0, ECR_Block);
	Large->Interactive->bRespectObjectSize = true;
	Detect();
	EXPECT_FALSE(Collected().Contains(Large->Interactive)) << "beside the crosshair a large object is not a candidate";
	// Moved without another scan: the prop is still known from the first one, and what changes is
	// whether the aim hits it.
	Large->SetActorLocation(Eye() + FVector(150.0, 0.0, 0.0));
	EXPECT_EQ(Collected(), TArray<const UInteractiveComponent*>{Large->Interactive}) << "aimed at, it is";
	Large->Destroy();

	AInteractionTestProp* Behind = SpawnProp(300.0, 0.0, 20.0);
	World->Spawn<AInteractionTestWall>(AInteractionTestWall::StaticClass(), FTransform(Eye() + FVector(150.0, 0.0, 0.0)));
	Detect();
	EXPECT_FALSE(Collected().Contains(Behind->Interactive)) << "behind a wall";
	Behind->Destroy();

	AInteractionTestProp* Clue = SpawnProp(100.0, 20.0);
	Clue->Interactive->SetInteractiveFilter(EInteractiveTypeFilter::Investigate);
	AInteractionTestProp* Crate = SpawnProp(100.0, -20.0, 0.0);
	UInteractionTestOtherInteractive* Other = NewObject<UInteractionTestOtherInteractive>(Crate, TEXT("Other"));
	// Set before registration, since registering is what activates an auto-activating component on
	// a live actor.
	Other->bAutoActivate = true;
	Other->RegisterComponent();
	Detect();
	Interaction->AddInteractiveFilter(EInteractiveTypeFilter::Investigate);
	EXPECT_EQ(Collected(), TArray<const UInteractiveComponent*>{Clue->Interactive});
	// The same filter is given twice and removed once. No filter may remain, so a duplicate must
	// not survive the removal.
	Interaction->SetInteractiveFilters({EInteractiveTypeFilter::Investigate, EInteractiveTypeFilter::Investigate});
	Interaction->RemoveInteractiveFilter(EInteractiveTypeFilter::Investigate);
	EXPECT_FALSE(Interaction->IsAnyInteractiveFilterEnabled());
	// The clue, the crate's own component and the second component added to the crate.
	EXPECT_EQ(Collected().Num(), 3);

	// The first path resolves to no loaded class. It must neither block anything nor keep the
	// entry after it from being applied.
	Interaction->BlockedInteractionClasses = {TSoftClassPtr<UInteractiveComponent>(FSoftObjectPath(TEXT("/Game/Nowhere/BP_Missing.BP_Missing_C"))),
		TSoftClassPtr<UInteractiveComponent>(UInteractionTestOtherInteractive::StaticClass())};
	const TArray<const UInteractiveComponent*> Left = Collected();
	EXPECT_EQ(Left.Num(), 2) << "an unloaded class is skipped, the other class is blocked";
	EXPECT_FALSE(Left.Contains(Other));
}

TEST_F(FPlayerInteractionTest, BlocksCountAndRefuseOnlyTheTrigger)
{
	AInteractionTestProp* Prop = SpawnProp(100.0);
	Listener->Listen(Prop->Interactive);
	ASSERT_EQ(FocusAfterDetection(), Prop->Interactive);
	Interaction->AddInteractionBlock();
	Interaction->AddInteractionBlock();
	// Two blocks minus one leaves one, so the key press below is still refused.
	Interaction->RemoveInteractionBlock();
	EXPECT_TRUE(Interaction->AreInteractionsBlocked());
	World->TapKey(EKeys::E);
	EXPECT_EQ(Listener->Successes, 0) << "blocked";
	World->Step(1);
	EXPECT_EQ(Focus(), Prop->Interactive) << "the focus moves on while blocked";
	Interaction->RemoveInteractionBlock();
	// One removal more than there were blocks. The count must stop at 0; at -1 the next block
	// would merely bring it back to 0 and block nothing.
	Interaction->RemoveInteractionBlock();
	EXPECT_EQ(Interaction->InteractionBlockCount, 0);
	World->TapKey(EKeys::E);
	EXPECT_EQ(Listener->Successes, 1);
}

TEST_F(FPlayerInteractionTest, OutOfRangeTheFocusIsTakenAnewEveryFrameAndAutomaticObjectsFireInRange)
{
	AInteractionTestProp* Far = SpawnProp(300.0);
	ASSERT_EQ(FocusAfterDetection(), Far->Interactive);
	// At 300 units the prop can be focused but is out of interaction range, so the focus is taken
	// again each frame and four frames give four more changes.
	const int32 Changes = Listener->Changes;
	World->Step(4);
	EXPECT_EQ(Listener->Changes, Changes + 4);
	Far->SetActorLocation(Eye() + FVector(150.0, 0.0, 0.0));
	// Lets the change of range settle before the new baseline is read, so a last change of focus
	// is not counted against the steady state.
	World->Step(2);
	const int32 InRange = Listener->Changes;
	World->Step(4);
	EXPECT_EQ(Listener->Changes, InRange) << "in range the focus holds";

	// Placed behind and below the eye, where it cannot gain focus by being looked at. An automatic
	// object in range fires without it.
	AInteractionTestProp* Auto = SpawnProp(-60.0, 0.0, -60.0);
	Auto->Interactive->InteractionMethod = EInteractionMethod::IM_Automatic;
	Listener->Listen(Auto->Interactive);
	Detect();
	const int32 Uses = Listener->Successes;
	World->Step(5);
	EXPECT_EQ(Listener->Successes, Uses + 5) << "behind the player, unfocused, every frame";
}

TEST_F(FPlayerInteractionTest, AFastHoldNeedsItsTimeAndGivesMoveAndLookBack)
{
	AInteractionTestProp* Prop = SpawnProp(100.0);
	Prop->Interactive->InteractionMethod = EInteractionMethod::IM_HoldKey;
	Listener->Listen(Prop->Interactive);
	ASSERT_EQ(FocusAfterDetection(), Prop->Interactive);

	World->PressKey(EKeys::E);
	// Just short of the time this hold needs: 1.4 seconds must not complete it, while the 1.6
	// seconds further down must. Looking and moving are suspended in the meantime.
	World->AdvanceSeconds(1.4);
	EXPECT_TRUE(Controller->IsLookInputIgnored());
	EXPECT_TRUE(Controller->IsMoveInputIgnored());
	World->ReleaseKey(EKeys::E);
	World->Step(2);
	// The press counts as an attempt and the early release as a break, without a success.
	EXPECT_EQ(Listener->Attempts, 1);
	EXPECT_EQ(Listener->Breaks, 1);
	EXPECT_EQ(Listener->Successes, 0);
	EXPECT_FALSE(Controller->IsLookInputIgnored());

	World->PressKey(EKeys::E);
	World->AdvanceSeconds(1.6);
	EXPECT_EQ(Listener->Successes, 1) << "TryInteract once";
	EXPECT_FALSE(Controller->IsLookInputIgnored());
	EXPECT_FALSE(Controller->IsMoveInputIgnored());
	// Letting go after the hold has completed must not trigger the object a second time.
	World->ReleaseKey(EKeys::E);
	World->Step(1);
	EXPECT_EQ(Listener->Successes, 1);
}

TEST_F(FPlayerInteractionTest, AHeldObjectThatGoesAwayLetsTheKeyGo)
{
	AInteractionTestProp* Prop = SpawnProp(100.0);
	Prop->Interactive->InteractionMethod = EInteractionMethod::IM_HoldKey;
	ASSERT_EQ(FocusAfterDetection(), Prop->Interactive);
	World->PressKey(EKeys::E);
	World->AdvanceSeconds(0.5);
	ASSERT_TRUE(Interaction->bKeyIsPressed);
	// The key is still down here, so no release event can end the hold. The component has to
	// notice the lost object itself in the next frame, or the player would stay unable to move and
	// look.
	Prop->Destroy();
	World->Step(1);
	EXPECT_FALSE(Interaction->bKeyIsPressed);
	EXPECT_FALSE(Controller->IsLookInputIgnored());
	EXPECT_FALSE(Controller->IsMoveInputIgnored());
	World->ReleaseKey(EKeys::E);
}

TEST_F(FPlayerInteractionTest, ProgressOfAHoldALookAndAnAutomaticObject)
{
	AInteractionTestProp* Prop = SpawnProp(100.0);
	Prop->Interactive->InteractionMethod = EInteractionMethod::IM_HoldKey;
	Prop->Interactive->PredefinedHoldKeyInteractionTime = EPredefinedHoldKeyInteractionTime::Long;
	Listener->Listen(Prop->Interactive);
	ASSERT_EQ(FocusAfterDetection(), Prop->Interactive);
	World->PressKey(EKeys::E);
	World->AdvanceSeconds(1.5);
	// Half of the long hold is over after 1.5 seconds, so the whole takes about 3. The tolerance
	// absorbs the rounding to whole frames.
	EXPECT_NEAR(Interaction->GetStartInteractionProgress(), 0.5f, 0.02f);
	// Using a weapon cancels the countdown although the key is still held. Progress then reads -1,
	// which sets "nothing running" apart from a countdown that stands at 0.
	Interaction->OnWeaponStartUsing();
	EXPECT_FLOAT_EQ(Interaction->GetStartInteractionProgress(), -1.f) << "no countdown";
	World->ReleaseKey(EKeys::E);
	World->Step(1);

	// Focused anew, the look takes its own time.
	Prop->Interactive->InteractionMethod = EInteractionMethod::IM_LookAt;
	// Clearing the focus makes the next frame focus the prop again, which starts the look time
	// from zero. After 0.9 seconds it must not have fired; after 1.1 it must have, once.
	Interaction->CurrentInteractionCandidate.Reset();
	World->Step(1);
	World->AdvanceSeconds(0.9);
	EXPECT_EQ(Listener->Successes, 0);
	World->AdvanceSeconds(0.2);
	EXPECT_EQ(Listener->Successes, 1) << "looked at for a second";

	Prop->Interactive->InteractionMethod = EInteractionMethod::IM_Automatic;
	// Set by hand and read without a frame in between, so the full progress comes from the method
	// alone and not from a countdown.
	Interaction->CurrentInteractionCandidate = Prop->Interactive;
	EXPECT_FLOAT_EQ(Interaction->GetStartInteractionProgress(), 1.f);
}

TEST_F(FPlayerInteractionTest, TheShootAndGrabKeysReachOnlyTheObjectsThatUseThem)
{
	AInteractionTestProp* Prop = SpawnProp(100.0);
	// Moves the object from the activate key to the shoot key. The three inputs below are tried on
	// the same focused object, and the last one alone may trigger it.
	Prop->Interactive->bUseShootAsInteractionKey = true;
	Listener->Listen(Prop->Interactive);
	ASSERT_EQ(FocusAfterDetection(), Prop->Interactive);
	EXPECT_EQ(Prop->Interactive->GetInputActionName(), FName(TEXT("Shoot")));
	World->TapKey(EKeys::E);
	EXPECT_EQ(Listener->Successes, 0) << "Activate does nothing for it";
	Interaction->OnGrabPressed();
	EXPECT_EQ(Listener->Successes, 0) << "not a throwing receiver";
	Interaction->OnShootPressed();
	EXPECT_EQ(Listener->Successes, 1);
}

TEST_F(FPlayerInteractionTest, EachCandidateHasAPromptGreyedWhileBlocked)
{
	MakePrompts(2);
	ASSERT_EQ(Interaction->GetInteractionWidgets().Num(), 2);
	// Blocks the aim and therefore ranks first, which gives it the first prompt. The prop off to
	// the side gets the second.
	AInteractionTestProp* Aimed = SpawnProp(100.0, 0.0, -5.0, ECR_Block);
	AInteractionTestProp* Aside = SpawnProp(200.0, 40.0);
	ASSERT_EQ(FocusAfterDetection(), Aimed->Interactive);
	UInteractionText* First = Interaction->GetInteractionWidgets()[0];
	UInteractionText* Second = Interaction->GetInteractionWidgets()[1];
	EXPECT_EQ(First->Candidate.InteractiveComponent.Get(), Aimed->Interactive);
	EXPECT_TRUE(First->bCorrectCandidate);
	EXPECT_EQ(Second->Candidate.InteractiveComponent.Get(), Aside->Interactive);
	EXPECT_FALSE(Second->bCorrectCandidate) << "only the focus is the correct candidate";
	EXPECT_EQ(First->GetVisibility(), ESlateVisibility::SelfHitTestInvisible);
	EXPECT_EQ(Second->GetVisibility(), ESlateVisibility::SelfHitTestInvisible);
	EXPECT_FALSE(First->bGreyedOut);

	Interaction->AddInteractionBlock();
	World->Step(1);
	EXPECT_TRUE(First->bGreyedOut);
	EXPECT_TRUE(Second->bGreyedOut);

	// A request resets every prompt's progress.
	ASSERT_NE(First->GetProgressBar(), nullptr);
	// Filled by hand so that a reset to 0 can be told from a bar that never moved. The block from
	// above is still in force, and no frame runs before the check, so the request itself does the
	// reset.
	First->GetProgressBar()->SetPercent(0.7f);
	Aimed->Interactive->TryInteract(Player);
	EXPECT_FLOAT_EQ(First->GetProgressBar()->GetPercent(), 0.f);

	// Takes effect with the next frame's prompt update, hence the step before the check.
	Interaction->SetInteractionTextWidgetsVisibility(false);
	World->Step(1);
	EXPECT_EQ(First->GetVisibility(), ESlateVisibility::Hidden);
}
