// Movement styles through the common movement interface: the wishes each style sets, the
// announcement, the recorded reason, refused reasons, and overrides that hold a style, keep the
// styles asked for meanwhile and give them back only to the reason that set them.

#include "MovementTestTypes.h"

// Gives each test one settled character and a listener that records the style broadcasts in order.
// Tests count those records to tell a change that happened from one that was refused or only
// remembered.
class FMovementStyleTest : public FMovementTest
{
protected:
	void SetUp() override
	{
		FMovementTest::SetUp();
		Character = AddCharacter<AMovementTestCharacter>(FVector::ZeroVector);
		ASSERT_NE(Character, nullptr);
		Settle(Character);
		Movement = Character->GetMovement();
		Listener = NewObject<UMovementTestListener>();
		// The fixture holds a plain pointer, which the garbage collector does not see, so the
		// listener is rooted until TearDown.
		Listener->AddToRoot();
		// Bound after settling, so the record starts empty and counts only what the test itself
		// causes.
		Movement->OnMovementStyleChanged.AddDynamic(Listener, &UMovementTestListener::OnStyleChanged);
	}

	void TearDown() override
	{
		Listener->RemoveFromRoot();
		FMovementTest::TearDown();
	}

	void SetStyle(EMovementStyle Style, EMovementStyleChangeReason Reason)
	{
		ICommonMovementInterface::Execute_SetMovementStyle(Movement, Style, Reason);
	}

	EMovementStyle GetStyle() const { return ICommonMovementInterface::Execute_GetMovementStyle(Movement); }

	// The gait's limit before direction, weapon and stop are applied, so it shows which wishes are
	// in force.
	float GetUnmodified() const { return ICommonMovementInterface::Execute_GetMaxSpeedUnmodified(Movement); }

	AMovementTestCharacter* Character = nullptr;
	UMovementTestBaseMovement* Movement = nullptr;
	UMovementTestListener* Listener = nullptr;
};

// The rows build on each other: each style must also clear the wishes left by the one before, as
// WALK clears the crouch and RUN the sprint.
TEST_F(FMovementStyleTest, EachStyleSetsItsWishesAndIsAnnounced)
{
	struct FCase
	{
		EMovementStyle Style;
		bool bCrouch;
		bool bRun;
		bool bSprint;
		EMovementStyle Reads;
		float Speed;
	};
	// Applied in this order from the starting style (running).
	const FCase Cases[] = {
		{EMovementStyle::CROUCH, true, false, false, EMovementStyle::CROUCH, 300.f},
		{EMovementStyle::WALK, false, false, false, EMovementStyle::WALK, 200.f},
		{EMovementStyle::SPRINT, false, false, true, EMovementStyle::SPRINT, 700.f},
		{EMovementStyle::RUN, false, true, false, EMovementStyle::RUN, 600.f},
		// Sprint keeps the run wish: the style reads RUN while the speed is the sprint's.
		{EMovementStyle::EXTREME_FAST, false, true, true, EMovementStyle::RUN, 700.f},
	};
	int32 Announced = 0;
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(int32(Case.Style));
		SetStyle(Case.Style, EMovementStyleChangeReason::Waypoints);
		// Lets the movement turn the crouch wish into the crouched state, which is checked below
		// beside the wish.
		World->Step(2);
		EXPECT_EQ(Movement->bWantsToCrouch, Case.bCrouch);
		EXPECT_EQ(Character->bIsCrouched, Case.bCrouch);
		EXPECT_EQ(Movement->GetWantsToRun(), Case.bRun);
		EXPECT_EQ(Movement->GetWantsToSprint(), Case.bSprint);
		EXPECT_EQ(GetStyle(), Case.Reads);
		EXPECT_FLOAT_EQ(GetUnmodified(), Case.Speed);
		// Exactly one broadcast per change. It carries the style asked for, not the one read back:
		// EXTREME_FAST is announced although the getter says RUN.
		ASSERT_EQ(Listener->Styles.Num(), ++Announced);
		EXPECT_EQ(Listener->Styles.Last(), Case.Style);
		EXPECT_EQ(Movement->GetMovementStyleChangeReason(), EMovementStyleChangeReason::Waypoints);
	}

	// RUN is what it reads already: only the reason is taken; so with DEFAULT.
	SetStyle(EMovementStyle::RUN, EMovementStyleChangeReason::CustomMovement);
	// The sprint wish left by EXTREME_FAST survives, because a request for the style already read
	// sets no wishes. That is why the speed is still 700 at the end.
	EXPECT_TRUE(Movement->GetWantsToSprint());
	EXPECT_EQ(Movement->GetMovementStyleChangeReason(), EMovementStyleChangeReason::CustomMovement);
	SetStyle(EMovementStyle::DEFAULT, EMovementStyleChangeReason::AutomaticAIHeuristic);
	EXPECT_EQ(Movement->GetMovementStyleChangeReason(), EMovementStyleChangeReason::AutomaticAIHeuristic);
	EXPECT_EQ(Listener->Styles.Num(), Announced);
	EXPECT_FLOAT_EQ(GetUnmodified(), 700.f);
}

TEST_F(FMovementStyleTest, ForbiddenReasonsChangeNothingAtAll)
{
	Movement->ForbiddenMovementStyleChanges.Add(EMovementStyleChangeReason::AutomaticAIHeuristic);
	EXPECT_FALSE(Movement->CanChangeMovementStyle(EMovementStyleChangeReason::AutomaticAIHeuristic));
	EXPECT_TRUE(Movement->CanChangeMovementStyle(EMovementStyleChangeReason::ReferencePoint));
	SetStyle(EMovementStyle::WALK, EMovementStyleChangeReason::Waypoints);
	// A refused request must leave the recorded reason alone too, so it still names the earlier
	// WALK request.
	SetStyle(EMovementStyle::SPRINT, EMovementStyleChangeReason::AutomaticAIHeuristic);
	EXPECT_EQ(GetStyle(), EMovementStyle::WALK);
	EXPECT_EQ(Movement->GetMovementStyleChangeReason(), EMovementStyleChangeReason::Waypoints);
	EXPECT_EQ(Listener->Styles.Num(), 1);
	// An override is checked against the same list before anything is stored, so none is in force
	// afterwards.
	Movement->SetMovementStyleOverride(EMovementStyle::CROUCH, EMovementStyleChangeReason::AutomaticAIHeuristic);
	EXPECT_EQ(Movement->MovementStyleOverride, EMovementStyle::DEFAULT);
	EXPECT_EQ(GetStyle(), EMovementStyle::WALK);
}

// Follows one style through two overrides. WALK is put aside when the first begins, RUN replaces
// it as the style to give back, and the second override takes over without touching it. Only the
// reason of the override in force can end it.
TEST_F(FMovementStyleTest, OverrideHoldsItsStyleAndGivesBackTheLastOneAskedFor)
{
	SetStyle(EMovementStyle::WALK, EMovementStyleChangeReason::Waypoints);
	Movement->SetMovementStyleOverride(EMovementStyle::CROUCH, EMovementStyleChangeReason::ReferencePoint);
	World->Step(2);
	EXPECT_TRUE(Character->bIsCrouched);
	EXPECT_EQ(GetStyle(), EMovementStyle::CROUCH);
	EXPECT_EQ(Movement->GetMovementStyleOverrideReason(), EMovementStyleChangeReason::ReferencePoint);
	// The style in use when the override begins is the one put aside.
	EXPECT_EQ(Movement->PendingMovementStyle, EMovementStyle::WALK);
	// The override's own change goes through as NotDefined.
	EXPECT_EQ(Movement->GetMovementStyleChangeReason(), EMovementStyleChangeReason::NotDefined);

	// Meanwhile a request is only remembered.
	SetStyle(EMovementStyle::RUN, EMovementStyleChangeReason::Waypoints);
	EXPECT_EQ(GetStyle(), EMovementStyle::CROUCH);
	EXPECT_EQ(Movement->PendingMovementStyle, EMovementStyle::RUN);
	// The remembered request still records its reason at once, although its style has to wait.
	EXPECT_EQ(Movement->GetMovementStyleChangeReason(), EMovementStyleChangeReason::Waypoints);

	// Another reason cannot release it.
	Movement->SetMovementStyleOverride(EMovementStyle::DEFAULT, EMovementStyleChangeReason::Waypoints);
	EXPECT_EQ(GetStyle(), EMovementStyle::CROUCH);
	EXPECT_EQ(Movement->MovementStyleOverride, EMovementStyle::CROUCH);

	// A second override replaces the first and keeps the style to give back.
	Movement->SetMovementStyleOverride(EMovementStyle::SPRINT, EMovementStyleChangeReason::CustomMovement);
	EXPECT_EQ(GetStyle(), EMovementStyle::SPRINT);
	EXPECT_EQ(Movement->PendingMovementStyle, EMovementStyle::RUN);
	// The first override's reason lost its hold when the second replaced it, so this release is
	// ignored.
	Movement->SetMovementStyleOverride(EMovementStyle::DEFAULT, EMovementStyleChangeReason::ReferencePoint);
	EXPECT_EQ(Movement->MovementStyleOverride, EMovementStyle::SPRINT);

	Movement->SetMovementStyleOverride(EMovementStyle::DEFAULT, EMovementStyleChangeReason::CustomMovement);
	World->Step(2);
	EXPECT_EQ(Movement->MovementStyleOverride, EMovementStyle::DEFAULT);
	EXPECT_EQ(Movement->GetMovementStyleOverrideReason(), EMovementStyleChangeReason::NotDefined);
	// DEFAULT here means that nothing is waiting; a release clears the override, its reason and
	// the style put aside.
	EXPECT_EQ(Movement->PendingMovementStyle, EMovementStyle::DEFAULT);
	EXPECT_EQ(GetStyle(), EMovementStyle::RUN);
	// Giving back RUN goes through a real style change, which clears the sprint wish the override
	// had set.
	EXPECT_FALSE(Movement->GetWantsToSprint());
	EXPECT_FALSE(Character->bIsCrouched);
	// RUN was asked for before SPRINT but comes last, since a remembered style is announced only
	// when it is applied. Neither refused release adds an entry.
	const TArray<EMovementStyle> Expected = {EMovementStyle::WALK, EMovementStyle::CROUCH, EMovementStyle::SPRINT, EMovementStyle::RUN};
	EXPECT_EQ(Listener->Styles, Expected);
}

// An override passes two checks: its own reason decides whether it is stored, and NotDefined
// decides whether its style is applied. Forbidding only NotDefined separates the two.
TEST_F(FMovementStyleTest, OverrideStylesAreRefusedWhenUndefinedReasonsAre)
{
	SetStyle(EMovementStyle::WALK, EMovementStyleChangeReason::Waypoints);
	Movement->ForbiddenMovementStyleChanges.Add(EMovementStyleChangeReason::NotDefined);
	// The override is in force but its style change is refused.
	Movement->SetMovementStyleOverride(EMovementStyle::SPRINT, EMovementStyleChangeReason::ReferencePoint);
	EXPECT_EQ(Movement->MovementStyleOverride, EMovementStyle::SPRINT);
	EXPECT_EQ(GetStyle(), EMovementStyle::WALK);
	// And so is the style given back at release.
	SetStyle(EMovementStyle::CROUCH, EMovementStyleChangeReason::Waypoints);
	// The release itself succeeds because the reason matches, but the CROUCH remembered meanwhile
	// is also applied as NotDefined and so is refused, leaving WALK.
	Movement->SetMovementStyleOverride(EMovementStyle::DEFAULT, EMovementStyleChangeReason::ReferencePoint);
	EXPECT_EQ(Movement->MovementStyleOverride, EMovementStyle::DEFAULT);
	EXPECT_EQ(GetStyle(), EMovementStyle::WALK);
	// Only the first WALK was ever applied, so it is the only broadcast.
	EXPECT_EQ(Listener->Styles.Num(), 1);
}

TEST_F(FMovementStyleTest, StoppedCharacterKeepsItsGaitSpeedAndOrientationGoesThroughTheInterface)
{
	// Stopping brings the effective limit to 0 and leaves the wishes alone, so the unmodified
	// limit still reads the running speed.
	Movement->SetIsMovementStopped(true);
	EXPECT_TRUE(Movement->GetIsMovementStopped());
	EXPECT_FLOAT_EQ(Movement->GetMaxSpeed(), 0.f);
	EXPECT_FLOAT_EQ(GetUnmodified(), 600.f);
	// Input is given on every frame, so a velocity of zero afterwards comes from the stop and not
	// from a lack of input.
	for (int32 Frame = 0; Frame < 10; ++Frame)
	{
		Character->AddMovementInput(FVector(1.0, 0.0, 0.0));
		World->Step();
	}
	EXPECT_TRUE(Character->GetVelocity().IsZero());

	Movement->SetOrientRotationToMovement(true);
	// The setter has to reach the engine's own flag, not just a value that the getter returns.
	EXPECT_TRUE(Movement->bOrientRotationToMovement);
	EXPECT_TRUE(Movement->GetOrientRotationToMovement());
	Movement->SetOrientRotationToMovement(false);
	EXPECT_FALSE(Movement->GetOrientRotationToMovement());
}
