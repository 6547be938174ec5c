// The pawn side of interaction (an AI pawn collecting what it overlaps, firing automatic objects,
// taken out of play and given back) and the player's detection scan.

#include "Characters/Components/WeaponComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/OverlapResult.h"
#include "Interaction/InteractionDetectionComponent.h"
#include "InteractionTestFixture.h"

#include <gtest/gtest.h>

// Checks the bookkeeping of an AI pawn's interaction component and of the player's detection
// component against real collision in a stepped world. SetUp builds on the base fixture and adds
// an AI whose component the first three tests query. The tests move props or change their
// collision, step the world so the overlaps settle, then read the candidate list or the listener's
// counters. The detection test leaves the AI alone and works from the player's eye through
// Detect().
class FPawnInteractionTest : public FInteractionTest
{
protected:
	void SetUp() override
	{
		FInteractionTest::SetUp();
		// A fatal assertion in the base SetUp leaves that function but not this one, so without
		// this check the spawn below could run on a world that was never set up.
		if (HasFatalFailure())
		{
			return;
		}
		AI = World->Spawn<AInteractionTestAI>(AInteractionTestAI::StaticClass(), FTransform(FVector(0.0, 1000.0, 100.0)));
		ASSERT_NE(AI, nullptr);
		// The engine reports an overlap when both components generate overlap events, so the
		// capsule needs this as much as the boxes do.
		AI->GetCapsuleComponent()->SetGenerateOverlapEvents(true);
		Pawn = AI->PawnInteraction;
		ASSERT_NE(Pawn, nullptr);
	}

	// A prop with two boxes, both overlapping pawns.
	AInteractionTestProp* SpawnTwoPartProp(const FVector& Location)
	{
		AInteractionTestProp* Prop = World->Spawn<AInteractionTestProp>(AInteractionTestProp::StaticClass(), FTransform(Location));
		UBoxComponent* Second = NewObject<UBoxComponent>(Prop, TEXT("Second"));
		Second->SetupAttachment(Prop->Box);
		Second->SetBoxExtent(FVector(10.0));
		Second->SetRelativeLocation(FVector(0.0, 0.0, 60.0));
		Second->SetCollisionObjectType(ECC_WorldDynamic);
		Second->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
		// Has to come before the two single-channel calls, because it overwrites the response of
		// all channels and would wipe them out.
		Second->SetCollisionResponseToAllChannels(ECR_Ignore);
		Second->SetCollisionResponseToChannel(ECC_Pawn, ECR_Overlap);
		Second->SetCollisionResponseToChannel(ECC_GameTraceChannel1, ECR_Overlap);
		Second->SetGenerateOverlapEvents(true);
		// Registered last, so the box enters the world with its attachment and collision settings
		// already complete.
		Second->RegisterComponent();
		return Prop;
	}

	// Counts the entries instead of asking whether one exists, so a component listed twice gives 2
	// and fails the tests that expect 1. An entry whose component is gone resolves to null and
	// matches no live component.
	int32 Count(const UInteractiveComponent* Interactive) const
	{
		int32 Found = 0;
		for (const TWeakObjectPtr<UInteractiveComponent>& Entry : Pawn->GetInteractiveCandidates())
		{
			Found += Entry.Get() == Interactive ? 1 : 0;
		}
		return Found;
	}

	AInteractionTestAI* AI = nullptr;
	UPawnInteractionComponent* Pawn = nullptr;
};

TEST_F(FPawnInteractionTest, OverlappedObjectsAreCandidatesOnceAndStayWhilePartOfThemStillOverlaps)
{
	const FVector At = AI->GetActorLocation();
	AInteractionTestProp* Prop = SpawnTwoPartProp(At);
	AInteractionTestProp* Closed = World->Spawn<AInteractionTestProp>(AInteractionTestProp::StaticClass(), FTransform(At + FVector(0.0, 0.0, 2000.0)));
	// Switched off while the prop is still 2000 units above the pawn, so the first overlap already
	// meets the closed state.
	Closed->Interactive->bEnableInteractionPossibility = false;
	Closed->SetActorLocation(At);
	World->Step(2);
	EXPECT_EQ(Count(Prop->Interactive), 1) << "two overlapping parts, one candidate";
	// The prop is already listed through its overlaps, so adding it by hand must not create a
	// second entry.
	Pawn->AddOverlappingActor(Prop);
	EXPECT_EQ(Count(Prop->Interactive), 1);
	EXPECT_EQ(Count(Closed->Interactive), 0) << "interaction possibility off";

	// The lower box moves away; the upper one still touches the capsule.
	Prop->Box->SetCollisionResponseToChannel(ECC_Pawn, ECR_Ignore);
	World->Step(2);
	EXPECT_EQ(Count(Prop->Interactive), 1);
	Prop->SetActorLocation(At + FVector(0.0, 0.0, 2000.0));
	World->Step(2);
	EXPECT_EQ(Count(Prop->Interactive), 0) << "no part overlaps any more";
}

TEST_F(FPawnInteractionTest, AnAutomaticObjectIsTriedEveryTickWhileThePawnIsFree)
{
	AInteractionTestProp* Prop = World->Spawn<AInteractionTestProp>(AInteractionTestProp::StaticClass(), FTransform(AI->GetActorLocation() + FVector(40.0, 0.0, 0.0)));
	Prop->Interactive->InteractionMethod = EInteractionMethod::IM_Automatic;
	Listener->Listen(Prop->Interactive);
	World->Step(1);
	// Taken as a baseline, whatever the count is after the first frame. The next five frames must
	// then add exactly five tries, one per frame.
	const int32 First = Listener->AITries;
	World->Step(5);
	EXPECT_EQ(Listener->AITries, First + 5);
	EXPECT_EQ(Listener->LastAI.Get(), AI);

	Pawn->StartInteraction(false, false, false, Prop, Prop->Interactive);
	World->Step(3);
	EXPECT_EQ(Listener->AITries, First + 5) << "an interacting pawn fires nothing";
	// The pawn is freed before the component is deactivated. Otherwise the busy pawn alone would
	// explain the unchanged count.
	Pawn->StopInteraction();
	Prop->Interactive->Deactivate();
	World->Step(3);
	EXPECT_EQ(Listener->AITries, First + 5) << "inactive";
}

TEST_F(FPawnInteractionTest, TheInteractionGivesBackTheMeshesAndTheWeaponModeItFound)
{
	USkeletalMeshComponent* Body = AI->GetMesh();
	ASSERT_NE(Body, nullptr);
	USkeletalMeshComponent* Hidden = NewObject<USkeletalMeshComponent>(AI, TEXT("AlreadyHidden"));
	Hidden->SetupAttachment(AI->GetRootComponent());
	Hidden->RegisterComponent();
	Hidden->SetVisibility(false);
	ASSERT_TRUE(Body->IsVisible());

	// A nested start keeps what the first one found.
	Pawn->StartInteraction(false, true, false, nullptr, nullptr);
	EXPECT_FALSE(Body->IsVisible());
	// The body is already hidden at this second start. If the start recorded visibility afresh it
	// would store "hidden", and the stop would leave the body invisible. One stop is enough to
	// undo both starts.
	Pawn->StartInteraction(false, true, false, nullptr, nullptr);
	Pawn->StopInteraction();
	EXPECT_TRUE(Body->IsVisible()) << "the first start's record is kept";
	EXPECT_FALSE(Hidden->IsVisible()) << "a mesh hidden before stays hidden";

	UWeaponComponent* Weapons = AI->FindComponentByClass<UWeaponComponent>();
	if (!Weapons)
	{
		return;
	}
	struct FCase
	{
		bool bNoWeaponBefore;
		bool bUnequip;
		bool bNoWeaponDuring;
	};
	// In the first case no-weapon mode was on beforehand and must survive the stop. In the second
	// the interaction turns it on and the stop turns it off again. In the third nothing is
	// unequipped, so the mode stays off throughout.
	for (const FCase& Case : {FCase{true, true, true}, FCase{false, true, true}, FCase{false, false, false}})
	{
		Weapons->EnableNoWeaponMode(Case.bNoWeaponBefore, false, false, false);
		Pawn->StartInteraction(false, false, Case.bUnequip, nullptr, nullptr);
		EXPECT_EQ(Weapons->IsNoWeaponModeEnabled(), Case.bNoWeaponDuring);
		Pawn->StopInteraction();
		EXPECT_EQ(Weapons->IsNoWeaponModeEnabled(), Case.bNoWeaponBefore) << "unequip " << Case.bUnequip;
	}
}

TEST_F(FPawnInteractionTest, DetectionReportsEachActorOnceAndOnlyWhatOverlapsItsChannel)
{
	UInteractionDetectionComponent* Detection = Interaction->InteractionDetectionComponent;
	ASSERT_NE(Detection, nullptr);
	EXPECT_FLOAT_EQ(Detection->DetectionRadius, Interaction->InteractionDetectionRange);
	AInteractionTestProp* TwoParts = SpawnTwoPartProp(Eye() + FVector(100.0, 0.0, 0.0));
	AInteractionTestProp* Blocker = SpawnProp(100.0, 50.0);
	Blocker->SetResponses(ECR_Block, ECR_Block);
	AInteractionTestProp* Doomed = SpawnProp(100.0, -50.0);
	Detect();
	auto Has = [Detection](const AActor* Actor) { return Detection->GetDetectedActors().Contains(Actor); };
	EXPECT_TRUE(Has(TwoParts));
	EXPECT_FALSE(Has(Blocker)) << "blocking the detection channel is not overlapping it";
	EXPECT_TRUE(Has(Doomed));
	EXPECT_TRUE(Interaction->GetInteractiveCandidates().Contains(TwoParts->Interactive.Get()));
	EXPECT_FALSE(Interaction->GetInteractiveCandidates().Contains(Blocker->Interactive.Get()));

	// Results of a request that is no longer the latest change nothing.
	FOverlapDatum Stale;
	// The handle is made up and does not match the scan Detect() ran. Had the empty result been
	// accepted, TwoParts would have dropped off the list.
	Detection->OnOverlapCompleted(FTraceHandle(1, 4321, true), Stale);
	EXPECT_TRUE(Has(TwoParts)) << "an empty answer to an old request";

	// Destroyed while still on the detected list, so the next scan has to get rid of an entry
	// whose actor is gone as well as one that moved out of reach.
	Doomed->Destroy();
	TwoParts->SetActorLocation(Eye() + FVector(0.0, 3000.0, 0.0));
	Detect();
	EXPECT_FALSE(Has(TwoParts));
	EXPECT_EQ(Detection->GetDetectedActors().Num(), 0) << "the destroyed one dropped too";
	EXPECT_FALSE(Interaction->GetInteractiveCandidates().Contains(TwoParts->Interactive.Get())) << "lost actors leave the list";
}
