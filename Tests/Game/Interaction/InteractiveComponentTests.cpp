// The interactive component: who may use it (skill and perk checks, the cone, the look test) and
// the staged part of an interaction (the character brought onto the object, the view moved to it
// and given back, the deferred switch-off).

#include "AbilitySystemComponent.h"
#include "Engine/DataTable.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "InteractionTestFixture.h"
#include "Player/Abilities/AttributeSetBase.h"
#include "Player/GameNativeTags.h"
#include "Player/Progression/SkillsBranch.h"
#include "Logging/ScopedLogCapture.h"

#include <gtest/gtest.h>

namespace InteractiveComponentTestsPrivate
{
// A complete row that the attribute check can evaluate. The fixture also copies it and clears the
// attribute, so the broken row differs from the good one in that single point.
FSkillsBranch WeaponsBranch()
{
	FSkillsBranch Row;
	Row.SkillName = FText::FromString(TEXT("Weapons"));
	Row.AttributeReference = UAttributeSetBase::GetWeaponsLevelAttribute();
	return Row;
}
}

using namespace InteractiveComponentTestsPrivate;

class FInteractiveComponentTest : public FInteractionTest
{
protected:
	void SetUp() override
	{
		FInteractionTest::SetUp();
		// A fatal failure in the base SetUp returns from that function alone, so it has to be
		// checked here before anything uses the world.
		if (HasFatalFailure())
		{
			return;
		}
		// Three rows serve the tests: Weapons is complete, Broken has no attribute, and Technology
		// has no attribute but grants the perk tag at level 4.
		Skills = NewObject<UDataTable>(GetTransientPackage());
		Skills->RowStruct = FSkillsBranch::StaticStruct();
		Skills->AddRow(TEXT("Weapons"), WeaponsBranch());
		FSkillsBranch NoAttribute = WeaponsBranch();
		NoAttribute.AttributeReference = FGameplayAttribute();
		Skills->AddRow(TEXT("Broken"), NoAttribute);
		FSkillsBranch Tech;
		Tech.SkillName = FText::FromString(TEXT("Technology"));
		Tech.PerksForSkillLevel.Add(4).GameplayEffects.Add(UInteractionTestPerkEffect::StaticClass());
		Skills->AddRow(TEXT("Technology"), Tech);
		// The fixture is not a UObject, so its raw pointer does not keep the table alive. Rooting
		// does, and TearDown has to undo it.
		Skills->AddToRoot();
		Prop = SpawnProp(100.0);
		Listener->Listen(Prop->Interactive);
	}

	void TearDown() override
	{
		// Null when SetUp stopped before the table was made.
		if (Skills)
		{
			Skills->RemoveFromRoot();
		}
		FInteractionTest::TearDown();
	}

	UDataTable* Skills = nullptr;
	AInteractionTestProp* Prop = nullptr;
};

// Runs TryInteract once per case and reads the outcome from the listener: a pass raises one
// success, a refusal one failure with the skill-check result. A missing table or an empty perk tag
// passes, whereas a bad row is refused.
TEST_F(FInteractiveComponentTest, TheSkillCheckComparesTheRowsAttributeAndOnlyAMissingTableOrAnEmptyPerkPasses)
{
	UInteractiveComponent* Interactive = Prop->Interactive;
	Interactive->bPerformSkillCheck = true;
	struct FCase
	{
		const TCHAR* Name;
		bool bAttribute;
		const UDataTable* Table;
		const TCHAR* Row;
		float Level;
		bool bOwnsPerk;
		bool bPasses;
	};
	const FCase Cases[] = {
		{TEXT("2.9 against 3"), true, Skills, TEXT("Weapons"), 2.9f, false, false},
		{TEXT("3.0 against 3"), true, Skills, TEXT("Weapons"), 3.0f, false, true},
		{TEXT("a row that is not there"), true, Skills, TEXT("Nowhere"), 5.f, false, false},
		{TEXT("a row without an attribute"), true, Skills, TEXT("Broken"), 5.f, false, false},
		{TEXT("no table"), true, nullptr, TEXT("Weapons"), 0.f, false, true},
		{TEXT("an empty perk tag"), false, nullptr, nullptr, 0.f, false, true},
		{TEXT("a perk the player owns"), false, nullptr, TEXT("perk"), 0.f, true, true},
		{TEXT("a perk the player lacks"), false, nullptr, TEXT("perk"), 0.f, false, false},
	};
	UAbilitySystemComponent* Abilities = Player->GetAbilitySystemComponent();
	ASSERT_NE(Abilities, nullptr);
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Interactive->bCheckAttributeLevel = Case.bAttribute;
		Interactive->RequiredAttribute.DataTable = Case.Table;
		// The row name is set in attribute mode only. In perk mode a non-null Row merely says that
		// a tag is required, and its text is not used.
		Interactive->RequiredAttribute.RowName = Case.bAttribute && Case.Row ? FName(Case.Row) : NAME_None;
		Interactive->RequiredAttributeLevel = 3;
		Interactive->PerkTagToCheck = !Case.bAttribute && Case.Row ? TAG_Ability_Passive_ReloadWhilePunch.GetTag() : FGameplayTag();
		Abilities->SetNumericAttributeBase(UAttributeSetBase::GetWeaponsLevelAttribute(), Case.Level);
		// Confirms that the base value is also the current one, since a modifier on the attribute
		// would shift the boundary. The level is compared as a fraction: 2.9 is refused against 3
		// and not rounded up.
		ASSERT_FLOAT_EQ(Abilities->GetNumericAttribute(UAttributeSetBase::GetWeaponsLevelAttribute()), Case.Level);
		if (Case.bOwnsPerk)
		{
			Abilities->AddLooseGameplayTag(TAG_Ability_Passive_ReloadWhilePunch);
		}
		Listener->Successes = Listener->Failures = 0;
		{
			// The capture covers this one call, so messages from preparing the case cannot count
			// as the component's own.
			FScopedLogCapture Log;
			Interactive->TryInteract(Player);
			// True for the rows Nowhere and Broken. The case without a table also lacks a usable
			// set-up, but it passes and must not be logged.
			const bool bBroken = Case.bAttribute && Case.Table && FName(Case.Row) != TEXT("Weapons");
			EXPECT_EQ(Log.Contains(TEXT("UInteractiveComponent::TryInteract")), bBroken) << "a broken set-up is logged, nothing else";
		}
		EXPECT_EQ(Listener->Successes, Case.bPasses ? 1 : 0);
		EXPECT_EQ(Listener->Failures, Case.bPasses ? 0 : 1);
		if (!Case.bPasses)
		{
			EXPECT_EQ(Listener->LastResult, EInteractionResult::IR_SKILL_CHECK_FAIL);
		}
		if (Case.bOwnsPerk)
		{
			// The tag has to go before the next case, which expects a player without the perk.
			Abilities->RemoveLooseGameplayTag(TAG_Ability_Passive_ReloadWhilePunch);
		}
	}
}

TEST_F(FInteractiveComponentTest, TheFailMessageNamesTheSkillAndLevelThatWouldHavePassed)
{
	UInteractiveComponent* Interactive = Prop->Interactive;
	Interactive->bPerformSkillCheck = true;
	Interactive->bShowErrorMessageAfterFail = true;
	Interactive->FailMessageWidgetClass = UInteractionTestQuickInfo::StaticClass();
	Interactive->TextForInsufficientSkillMessage = FText::FromString(TEXT("Needs {SkillName} {SkillLvl}"));

	Interactive->bCheckAttributeLevel = true;
	Interactive->RequiredAttribute.DataTable = Skills;
	Interactive->RequiredAttribute.RowName = TEXT("Weapons");
	Interactive->RequiredAttributeLevel = 2;
	Interactive->TryInteract(Player);
	// {SkillName} is filled from the row's display name and {SkillLvl} from the required level of
	// 2, not from the level the player has.
	EXPECT_EQ(UInteractionTestQuickInfo::Shown(), TArray<FString>{TEXT("Needs Weapons 2")});

	// In perk mode the skill tree is searched for the level whose perk effects grant the tag.
	AMyGameState* State = World->GetWorld()->GetGameState<AMyGameState>();
	ASSERT_NE(State, nullptr);
	// A store is made only if the game state does not have one yet. Its skill tree is what the
	// perk search reads, not the table in RequiredAttribute.
	if (!State->DataTableStore)
	{
		State->DataTableStore = NewObject<UDataTableStore>(State);
	}
	State->DataTableStore->SkillTree = Skills;
	Interactive->bCheckAttributeLevel = false;
	Interactive->PerkTagToCheck = TAG_Ability_Passive_ReloadWhilePunch;
	// The search finds the tag in the effect listed under key 4 of the Technology row, so that key
	// becomes the level in the text.
	EXPECT_EQ(Interactive->GenerateInsuficientSkillMessage().ToString(), TEXT("Needs Technology 4"));
	Interactive->PerkTagToCheck = TAG_Ability_Dash_Ability;
	// With no matching row the template text comes back with its placeholders unfilled.
	EXPECT_EQ(Interactive->GenerateInsuficientSkillMessage().ToString(), TEXT("Needs {SkillName} {SkillLvl}")) << "no skill carries the perk";

	Interactive->FailMessageWidgetClass = nullptr;
	Listener->Failures = 0;
	Interactive->TryInteract(Player);
	EXPECT_EQ(Listener->Failures, 1) << "no widget, no message, still a failure";
	// Still the one message from the first attempt, because the list was not reset in between.
	EXPECT_EQ(UInteractionTestQuickInfo::Shown().Num(), 1);
}

// The cone angle is the full opening, so 90 allows 45 degrees to either side of the pivot's
// forward axis: 44 is inside and 46 outside. At 360 even a player directly behind the pivot is
// inside.
TEST_F(FInteractiveComponentTest, TheConeOfTheMessagePivotDecidesWhereThePlayerMayStand)
{
	UInteractiveComponent* Interactive = Prop->Interactive;
	Interactive->SetMessagePivot(Prop->Pivot);
	// The pivot faces -X, towards the player at 100 units.
	Prop->Pivot->SetWorldRotation(FRotator(0.0, 180.0, 0.0));
	const FVector Pivot = Prop->Pivot->GetComponentLocation();
	struct FCase
	{
		float Cone;
		double AngleFromAxis;
		bool bInside;
	};
	const FCase Cases[] = {{90.f, 44.0, true}, {90.f, 46.0, false}, {360.f, 180.0, true}, {90.f, 0.0, true}};
	for (const FCase& Case : Cases)
	{
		Interactive->ArrowConeAngle = Case.Cone;
		const double Radians = FMath::DegreesToRadians(Case.AngleFromAxis);
		// Places the player 150 units from the pivot at the given angle from its -X axis. At 44
		// degrees the offset is about (-107.9, 104.2, 0). The height equals the pivot's, so the
		// angle lies purely in the horizontal plane.
		Player->SetActorLocation(Pivot + FVector(-FMath::Cos(Radians), FMath::Sin(Radians), 0.0) * 150.0);
		EXPECT_EQ(Interactive->IsInArrowCone(Player), Case.bInside) << Case.AngleFromAxis << " degrees off a cone of " << Case.Cone;
	}
	Interactive->SetMessagePivot(nullptr);
	Interactive->ArrowConeAngle = 90.f;
	EXPECT_TRUE(Interactive->IsInArrowCone(Player)) << "no pivot, no cone";
}

// The props at 150 and 250 units lie on either side of the 200-unit reach. They block the aim
// channel, which the fixture's own prop ignores.
TEST_F(FInteractiveComponentTest, LookingAtReachesTwoHundredUnitsOnTheAimChannel)
{
	struct FCase
	{
		double Ahead;
		bool bLooking;
	};
	for (const FCase& Case : {FCase{150.0, true}, FCase{250.0, false}})
	{
		AInteractionTestProp* Target = SpawnProp(Case.Ahead, 0.0, 0.0, ECR_Block);
		// The fixture's prop stands at 100 units on the same line, so it is removed to leave the
		// target alone in front of the camera.
		Prop->Destroy();
		EXPECT_EQ(Target->Interactive->IsLookingAt(Player), Case.bLooking) << Case.Ahead << " units away";
		Target->Destroy();
	}
	AInteractionTestProp* Near = SpawnProp(150.0, 0.0, 0.0, ECR_Block);
	Near->Interactive->bEnforceVisibilityCheck = true;
	// The sight check is now on and still passes with a clear view, so the refusal further down
	// can be put down to the wall.
	EXPECT_TRUE(Near->Interactive->IsLookingAt(Player));
	AInteractionTestWall* Glass = World->Spawn<AInteractionTestWall>(AInteractionTestWall::StaticClass(), FTransform(Eye() + FVector(100.0, 0.0, 0.0)));
	// The wall lets the aim channel through but goes on blocking visibility. The aim trace
	// therefore still reaches the prop, and the sight check alone makes the answer false.
	Glass->Box->SetCollisionResponseToChannel(ECC_GameTraceChannel2, ECR_Ignore);
	EXPECT_FALSE(Near->Interactive->IsLookingAt(Player)) << "something in the way of the sight line";
	EXPECT_FALSE(Near->Interactive->IsLookingAt(nullptr));
}

TEST_F(FInteractiveComponentTest, TryInteractTellsThePlayerFromOthersAndRefusesWhileUnavailable)
{
	UInteractiveComponent* Interactive = Prop->Interactive;
	AAICharacter* AI = World->Spawn<AAICharacter>(AAICharacter::StaticClass(), FTransform(FVector(300.0, 300.0, 100.0)));
	ASSERT_NE(AI, nullptr);
	Interactive->TryInteract(AI);
	EXPECT_EQ(Listener->AITries, 1);
	EXPECT_EQ(Listener->LastAI.Get(), AI);
	// A null character is not refused: it takes the same path as an AI and is reported with a null
	// character, so handlers of that event have to expect one.
	Interactive->TryInteract(nullptr);
	EXPECT_EQ(Listener->AITries, 2);
	EXPECT_EQ(Listener->LastAI.Get(), nullptr);

	Interactive->bGreyedOut = true;
	Interactive->TryInteract(Player);
	// Greying out is undone before the component is deactivated, so each attempt meets one reason
	// for refusal at a time.
	Interactive->bGreyedOut = false;
	Interactive->Deactivate();
	Interactive->TryInteract(Player);
	EXPECT_EQ(Listener->Successes, 0) << "greyed out or inactive: nothing";
	Interactive->Activate();
	// The forced start reports a success without going through TryInteract.
	Interactive->ForceBeginInteraction(Player);
	EXPECT_EQ(Listener->Successes, 1);
}

// Follows one exclusive interaction through its stages: requested, started on the next tick,
// blending in, attached and ended. The pawn's side changes at the request, the component's own
// flag with the tick.
TEST_F(FInteractiveComponentTest, AnAttachedPlayerBlendsOntoTheObjectFollowsItAndEndsAtOnce)
{
	UInteractiveComponent* Interactive = Prop->Interactive;
	Player->SetActorLocation(FVector(-100.0, 0.0, 0.0));
	Interactive->StartInteraction(Player, true, false, false, true, false, Prop->Pivot, nullptr, 0.5f, VTBlend_Linear, 0.f, false);
	EXPECT_TRUE(Interaction->bIsInteracting) << "the pawn is taken out of play at once";
	EXPECT_TRUE(Interaction->IsInputDisabledByInteraction());
	EXPECT_EQ(Listener->Starts, 0) << "the start is completed on the next tick";
	World->Step(1);
	EXPECT_EQ(Listener->Starts, 1);
	EXPECT_TRUE(Interactive->bIsInteracting);
	EXPECT_TRUE(Interactive->IsExclusiveInteractionRunning());
	// Tried while the interaction runs. The success count staying at 0 shows the refusal, although
	// the same player is asking.
	Interactive->TryInteract(Player);
	EXPECT_EQ(Listener->Successes, 0) << "an exclusive interaction refuses others";
	const FInteractionRecord* Record = Interactive->FindInteractionRecord(Player);
	ASSERT_NE(Record, nullptr);
	EXPECT_EQ(Record->State, EInteractionRecordState::BlendingIn);

	// Half way the player is between where it stood and the object.
	World->AdvanceSeconds(0.25);
	const double Halfway = Player->GetActorLocation().X;
	// The blend is linear over 0.5 seconds, so after one frame and 0.25 seconds the player is
	// about half way. The margins of 10 units rule out a player that has not moved or has already
	// arrived.
	EXPECT_GT(Halfway, -100.0 + 10.0);
	EXPECT_LT(Halfway, Prop->Pivot->GetComponentLocation().X - 10.0);
	World->AdvanceSeconds(0.4);
	// Roughly 0.65 seconds have passed by now, more than the 0.5 of the blend.
	EXPECT_EQ(Interactive->FindInteractionRecord(Player)->State, EInteractionRecordState::Attached);

	// Attached, the player keeps its offset from the moving object.
	const FVector Offset = Player->GetActorLocation() - Prop->GetActorLocation();
	// Moves sideways, across the direction of the blend, so that keeping the offset cannot be
	// mistaken for a leftover of the approach. The following takes place in the tick, hence the
	// step before the check.
	Prop->SetActorLocation(Prop->GetActorLocation() + FVector(0.0, 300.0, 0.0));
	World->Step(1);
	EXPECT_TRUE((Player->GetActorLocation() - Prop->GetActorLocation()).Equals(Offset, 1.0));

	Interactive->EndInteraction(Player, nullptr, nullptr, 0.f, VTBlend_Linear, 0.f, false);
	// Counted right after the call with no step between. An interaction that moved the view needs
	// at least one more tick, even with a blend time of 0.
	EXPECT_EQ(Listener->Ends, 1) << "no view was moved: the end is immediate";
	EXPECT_FALSE(Interaction->bIsInteracting);
	EXPECT_FALSE(Interaction->IsInputDisabledByInteraction());
	EXPECT_FALSE(Interactive->IsExclusiveInteractionRunning());
	EXPECT_EQ(Interactive->GetInteractionRecordCount(), 0);
}

// Both starts come before the first tick, so the second updates the waiting record instead of
// adding one. The switch-off is then requested during the interaction and has to hold until the
// view is back.
TEST_F(FInteractiveComponentTest, AMovedViewBlendsBackBeforeTheEndAndADeactivationWaitsForIt)
{
	UInteractiveComponent* Interactive = Prop->Interactive;
	Interactive->StartInteraction(Player, false, false, false, false, true, nullptr, nullptr, 0.2f, VTBlend_Linear, 0.f, false);
	Interactive->StartInteraction(Player, false, false, false, false, true, nullptr, nullptr, 0.1f, VTBlend_Linear, 0.f, false);
	EXPECT_EQ(Interactive->GetInteractionRecordCount(), 1) << "one record per character";
	EXPECT_FLOAT_EQ(Interactive->FindInteractionRecord(Player)->BlendTime, 0.1f) << "the second call's values";
	World->Step(1);
	EXPECT_EQ(Controller->GetViewTarget(), Prop);
	Interactive->Deactivate();
	// Deactivate leaves the component active and only notes the request, because switching it off
	// now would cut off the interaction that still has to end.
	EXPECT_TRUE(Interactive->IsActive()) << "someone still interacts";
	EXPECT_TRUE(Interactive->IsDeactivationPending());

	Interactive->EndInteraction(Player, nullptr, nullptr, 0.3f, VTBlend_Linear, 0.f, false);
	// The controller names the player as view target as soon as the blend back begins, so the view
	// target does not tell whether the interaction is over. The record's state does.
	EXPECT_EQ(Controller->GetViewTarget(), Player);
	EXPECT_EQ(Interactive->FindInteractionRecord(Player)->State, EInteractionRecordState::BlendingOut);
	// 0.2 of the 0.3 seconds have passed here. The second advance brings it to 0.4, past the end
	// of the blend, and the end event and the pending switch-off both follow.
	World->AdvanceSeconds(0.2);
	EXPECT_EQ(Listener->Ends, 0) << "the camera is still blending back";
	EXPECT_TRUE(Interactive->IsActive());
	World->AdvanceSeconds(0.2);
	EXPECT_EQ(Listener->Ends, 1);
	EXPECT_FALSE(Interactive->IsActive()) << "switched off once the last interaction ended";

	// A blend time of 0 ends on the next tick.
	Interactive->Activate();
	// Activating again starts with no switch-off pending, so the next end must leave the component
	// active.
	EXPECT_FALSE(Interactive->IsDeactivationPending());
	Interactive->StartInteraction(Player, false, false, false, false, true, nullptr, nullptr, 0.f, VTBlend_Linear, 0.f, false);
	World->Step(2);
	Interactive->EndInteraction(Player, nullptr, nullptr, 0.f, VTBlend_Linear, 0.f, false);
	// Still the 1 from the first round: the end of a moved view is handled in the tick, even when
	// there is nothing to blend.
	EXPECT_EQ(Listener->Ends, 1);
	World->Step(1);
	EXPECT_EQ(Listener->Ends, 2);
	EXPECT_TRUE(Interactive->IsActive());
}

// A new start while the previous interaction still blends the view back ends that one first, so
// its end is not lost.
TEST_F(FInteractiveComponentTest, ANewStartDuringTheBlendBackEndsThePreviousInteractionFirst)
{
	UInteractiveComponent* Interactive = Prop->Interactive;
	Interactive->StartInteraction(Player, false, false, false, false, true, nullptr, nullptr, 0.1f, VTBlend_Linear, 0.f, false);
	World->Step(1);
	// The long blend keeps the first interaction in its blending-out state while the next start
	// arrives, as no time passes between the two calls.
	Interactive->EndInteraction(Player, nullptr, nullptr, 0.5f, VTBlend_Linear, 0.f, false);
	ASSERT_EQ(Interactive->FindInteractionRecord(Player)->State, EInteractionRecordState::BlendingOut);
	Interactive->StartInteraction(Player, false, false, false, false, true, nullptr, nullptr, 0.1f, VTBlend_Linear, 0.f, false);
	// The old end is delivered inside the StartInteraction call, before the new interaction has
	// started. Handlers therefore see the ends and starts in the right order.
	EXPECT_EQ(Listener->Ends, 1) << "the blending-out interaction ended";
	EXPECT_TRUE(Interaction->bIsInteracting) << "the new one holds the pawn";
	EXPECT_EQ(Interactive->GetInteractionRecordCount(), 1);
	// The single record now belongs to the new interaction, which waits for its first tick and so
	// has no blending state yet.
	EXPECT_EQ(Interactive->FindInteractionRecord(Player)->State, EInteractionRecordState::None);
	World->Step(1);
	EXPECT_EQ(Listener->Starts, 2);
	EXPECT_EQ(Controller->GetViewTarget(), Prop);
	// One second is longer than the 0.5-second blend that was cut short, so an end left over from
	// it would have shown up by now.
	World->AdvanceSeconds(1.0);
	EXPECT_EQ(Listener->Ends, 1) << "no late end of the replaced interaction";
}

// For an AI the start marks the pawn as interacting and keeps a record, but the start event and
// the component's own flag stay untouched. The end event is still raised when EndInteraction is
// called.
TEST_F(FInteractiveComponentTest, ANonPlayerCharacterIsRecordedButNeverStartsTheStagedPart)
{
	UInteractiveComponent* Interactive = Prop->Interactive;
	AInteractionTestAI* AI = World->Spawn<AInteractionTestAI>(AInteractionTestAI::StaticClass(), FTransform(FVector(300.0, 300.0, 100.0)));
	ASSERT_NE(AI, nullptr);
	Interactive->StartInteraction(AI, false, false, false, false, false, Prop->Pivot, nullptr, 0.1f, VTBlend_Linear, 0.f, false);
	EXPECT_TRUE(AI->PawnInteraction->bIsInteracting);
	// A player's start is completed after one tick, so three are ample to show that none comes for
	// the AI.
	World->Step(3);
	EXPECT_EQ(Listener->Starts, 0);
	EXPECT_FALSE(Interactive->bIsInteracting);
	ASSERT_NE(Interactive->FindInteractionRecord(AI), nullptr);
	EXPECT_EQ(Interactive->FindInteractionRecord(AI)->State, EInteractionRecordState::None);
	Interactive->EndInteraction(AI, nullptr, nullptr, 0.f, VTBlend_Linear, 0.f, false);
	EXPECT_EQ(Listener->Ends, 1);
	EXPECT_FALSE(AI->PawnInteraction->bIsInteracting) << "its pawn is given back";

	// A character destroyed meanwhile loses its record without an end.
	Interactive->StartInteraction(AI, false, false, false, false, false, nullptr, nullptr, 0.f, VTBlend_Linear, 0.f, false);
	// The record is dropped in the next tick once its character is gone. The end count stays at 1,
	// so a listener that pairs starts with ends cannot rely on an end for a destroyed character.
	AI->Destroy();
	World->Step(1);
	EXPECT_EQ(Interactive->GetInteractionRecordCount(), 0);
	EXPECT_EQ(Listener->Ends, 1);
}
