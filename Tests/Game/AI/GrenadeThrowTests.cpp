// AI grenade throwing on AI pawns in the game world, with the player as the target: the decision
// chain's refusals in order (distance bounds, the slightest movement, cover states, dodging, AI
// targets), the ally-safety overlap that the first decision only queues and a later one uses within
// its validity, allies near the target, the local and global cooldowns across two AIs, completions
// by handle, and a throw cut short.

#include "AIPawnFixture.h"
#include "TestAnimationAssets.h"

#include "AI/AIAggressiveActivityManager.h"
#include "AI/AIGrenadeThrowControlComponent.h"
#include "AI/AIGrenadesManager.h"
#include "AI/Covers/CoverComponent.h"
#include "AI/Perception/AITargetsComponent.h"
#include "Characters/Components/AI/DodgeComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/BoxComponent.h"
#include "Core/Framework/MyGameMode.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Templates/Function.h"

namespace GrenadeThrowTestsPrivate
{
// Supplies a floor, throwers and targets. Tests first make a thrower and then aim it with
// TargetPlayer or Target, since MakeThrower leaves it without a target.
class FGrenadeThrowTest : public FAIPawnTest
{
protected:
	void SetUp() override
	{
		// The base set-up has to run first, because the lines below already use the world and the
		// AI manager.
		FAIPawnTest::SetUp();
		AAIPawnTestBlock* Floor = World->Spawn<AAIPawnTestBlock>(AAIPawnTestBlock::StaticClass(), FTransform(FVector(0.0, 0.0, -20.0)));
		ASSERT_NE(Floor, nullptr);
		// The block is 20 in half height and centred at -20, so its top lies at Z = 0, under pawns
		// placed at 100.
		Floor->Box->SetBoxExtent(FVector(20000.0, 20000.0, 20.0));
		Grenades = GetManager()->AIGrenadesManager;
		ASSERT_NE(Grenades, nullptr);
	}

	// An enemy AI in cover gear at Location facing +X, able to throw the test grenade, whose target
	// is the player standing Distance ahead (at Yaw degrees), seen.
	AAIPawnTestDodgeController* MakeThrower(const FVector& Location = FVector(0.0, 0.0, 100.0))
	{
		AAIPawnTestCoverCharacter* Pawn = SpawnAI<AAIPawnTestCoverCharacter>(EAITeamIdByType::ENEMY_AI, Location, nullptr);
		if (!Pawn)
		{
			return nullptr;
		}
		// Facing +X makes the Yaw given to TargetPlayer equal to the angle off the thrower's
		// facing.
		Pawn->SetActorRotation(FRotator::ZeroRotator);
		Pawn->Weapons->bCanThrowGrenades = true;
		Pawn->Weapons->GrenadeThrowAnim = MakeTestMontage(1.f);
		// This is the class default object, shared by the throwers. Changing a property on it
		// would change the grenade for each of them.
		Pawn->Weapons->SetGrenadeToSpawn(GetMutableDefault<AAIPawnTestGrenade>());
		AAIPawnTestDodgeController* Controller = World->Spawn<AAIPawnTestDodgeController>(AAIPawnTestDodgeController::StaticClass());
		Controller->Possess(Pawn);
		// Lets the world run for half a second after possession. The clock moves for everything
		// else as well, so cooldowns and stored safety results age while a second thrower is being
		// made.
		World->AdvanceSeconds(0.5);
		return Controller;
	}

	// Places the player relative to the pawn's location but in world directions. From (0, 0, 100),
	// distance 800 and yaw 20 give about (752, 274, 100). A pawn that has been turned no longer
	// has yaw 0 in front of it.
	void TargetPlayer(AAIPawnTestDodgeController* Controller, double Distance, double Yaw = 0.0)
	{
		APawn* Pawn = Controller->GetPawn();
		GetPlayer()->SetActorLocation(Pawn->GetActorLocation() + FRotator(0.0, Yaw, 0.0).Vector() * Distance);
		Target(Controller, GetPlayer());
	}

	// Forces the target and then marks its record as seen by hand, since the AIs' senses are off
	// in these tests. Without a record the flags are skipped and the decision finds no visible
	// target.
	static void Target(AAIPawnTestDodgeController* Controller, APawn* Target)
	{
		UAITargetsComponent* Targets = Controller->AITargetsComponent;
		Targets->SetForcedTarget(Target, -1.f, true, true);
		if (FTargetInfo* Info = Targets->GetTargetInfo())
		{
			Info->bIsSeen = true;
			Info->bWasSeenAtLeastOnce = true;
			Info->bLostEyeContactWithEnemy = false;
		}
	}

	// Borrowed from the AI manager in SetUp; the fixture does not own it.
	UAIGrenadesManager* Grenades = nullptr;
};
} // namespace GrenadeThrowTestsPrivate

using namespace GrenadeThrowTestsPrivate;

// Each row spoils one condition of a throw that is otherwise allowed, so the reported reason names
// exactly the test that refused.
TEST_F(FGrenadeThrowTest, TheDecisionRefusesForTheFirstFailingTestInOrder)
{
	// The numbers in the cases rest on these defaults: 20 degrees is beyond the 15 allowed, and
	// waiting 5.1 seconds outlasts the cooldown of 5. A changed default shows here first.
	const UAIGrenadeThrowControlComponent* Defaults = GetDefault<UAIGrenadeThrowControlComponent>();
	EXPECT_FLOAT_EQ(Defaults->MaxHalfAngleToTargetToProcessGrenadeThrow, 15.f);
	EXPECT_TRUE(Defaults->bCheckIfGrenadeCanHurtAllies);
	EXPECT_FLOAT_EQ(Defaults->PredictionGrenadeRangeMultiplier, 2.f);
	EXPECT_FLOAT_EQ(GetDefault<UAIGrenadesManager>()->GlobalGrenadeThrowingCooldown, 5.f);

	AAIPawnTestDodgeController* Controller = MakeThrower();
	ASSERT_NE(Controller, nullptr);
	UAIGrenadeThrowControlComponent* Throws = Controller->GrenadeThrowControl;
	// With the ally check on, the first decision would merely queue an overlap and refuse.
	// Switching it off lets each call decide at once.
	Throws->bCheckIfGrenadeCanHurtAllies = false;
	// The world advances inside the table, so a ticking component could throw by itself and start
	// a cooldown that spoils the later rows.
	Throws->SetComponentTickEnabled(false);
	AAIPawnTestCoverCharacter* Pawn = Cast<AAIPawnTestCoverCharacter>(Controller->GetPawn());
	UMovementComponent* Movement = Pawn->GetMovementComponent();
	// On the side opposed to the thrower despite the variable's name. It serves as the AI target
	// that the decision must refuse.
	AAIPawnTestCharacter* Ally = SpawnAI(EAITeamIdByType::FRIENDLY_AI, FVector(800.0, 300.0, 100.0));
	ASSERT_NE(Ally, nullptr);
	Pawn->Cover->bUseLegacyCoverAnimationSystem = false;

	// No target has been given yet, which makes this the one moment to test that refusal.
	EXPECT_FALSE(Throws->CanThrowGrenade());
	EXPECT_EQ(Throws->GetLastThrowFailReason(), EAIGrenadeThrowFailReason::TargetNotDefined);

	struct FCase
	{
		const TCHAR* Name;
		double Distance;
		double Yaw;
		// Either function may be left null, in which case the loop skips it.
		TFunction<void()> Set;
		TFunction<void()> Reset;
		EAIGrenadeThrowFailReason Expected;
	};
	// Distances are inclusive at both ends: 500 and 1000 pass, 499 and 1001 do not. NotDefined as
	// the expected reason means that the throw is allowed. The rows for an AI target and for lost
	// sight need no reset, because the next row targets the player again and marks it seen.
	const FCase Cases[] = {
		{TEXT("switched off"), 800.0, 0.0, [Throws] { Throws->AIGrenadeThrowConfig.bShouldAutomaticallyThrowGrenades = false; },
			[Throws] { Throws->AIGrenadeThrowConfig.bShouldAutomaticallyThrowGrenades = true; }, EAIGrenadeThrowFailReason::GrenadeThrowingDisabled},
		{TEXT("global cooldown"), 800.0, 0.0, [this] { Grenades->OnAIGrenadeThrown(nullptr); },
			[this] { World->AdvanceSeconds(5.1); }, EAIGrenadeThrowFailReason::GlobalCooldown},
		{TEXT("the slightest movement"), 800.0, 0.0, [Movement] { Movement->Velocity = FVector(0.0, 0.0, -0.0002); },
			[Movement] { Movement->Velocity = FVector::ZeroVector; }, EAIGrenadeThrowFailReason::DuringMovement},
		{TEXT("hidden in cover"), 800.0, 0.0, [Pawn] { Pawn->Cover->bHideInCover = true; }, [Pawn] { Pawn->Cover->bHideInCover = false; },
			EAIGrenadeThrowFailReason::HiddenInCover},
		{TEXT("entering cover"), 800.0, 0.0, [Pawn] { Pawn->Cover->bIsInReferencePoint = true; Pawn->Cover->SetCoverState(ECoverActionState::ENTER_COVER); },
			[Pawn] { Pawn->Cover->SetCoverState(ECoverActionState::NONE); }, EAIGrenadeThrowFailReason::HiddenInCover},
		{TEXT("blending to shoot"), 800.0, 0.0, [Pawn] { Pawn->Cover->bIsInReferencePoint = true; Pawn->Cover->SetCoverState(ECoverActionState::BLEND_IDLE_TO_SHOOT); },
			[Pawn] { Pawn->Cover->SetCoverState(ECoverActionState::NONE); }, EAIGrenadeThrowFailReason::HiddenInCover},
		{TEXT("leaving cover"), 800.0, 0.0, [Pawn] { Pawn->Cover->bIsInReferencePoint = true; Pawn->Cover->SetCoverState(ECoverActionState::LEAVE_COVER); },
			[Pawn] { Pawn->Cover->SetCoverState(ECoverActionState::NONE); }, EAIGrenadeThrowFailReason::HiddenInCover},
		{TEXT("dodging"), 800.0, 0.0, [Controller] { Controller->Dodge->SetState(EDodgeState::PerformingDodge); },
			[Controller] { Controller->Dodge->SetState(EDodgeState::Inactive); }, EAIGrenadeThrowFailReason::DuringDodge},
		{TEXT("an AI target"), 800.0, 0.0, [Controller, Ally] { Target(Controller, Ally); }, nullptr,
			EAIGrenadeThrowFailReason::TargetInvulnerableToGrenadeThrow},
		{TEXT("a target out of sight"), 800.0, 0.0, [Controller] { Controller->AITargetsComponent->GetTargetInfo()->bIsSeen = false; }, nullptr,
			EAIGrenadeThrowFailReason::TargetNotVisible},
		{TEXT("just too close"), 499.0, 0.0, nullptr, nullptr, EAIGrenadeThrowFailReason::TargetTooClose},
		{TEXT("at the minimum"), 500.0, 0.0, nullptr, nullptr, EAIGrenadeThrowFailReason::NotDefined},
		{TEXT("at the maximum"), 1000.0, 0.0, nullptr, nullptr, EAIGrenadeThrowFailReason::NotDefined},
		{TEXT("just too far"), 1001.0, 0.0, nullptr, nullptr, EAIGrenadeThrowFailReason::TargetTooFar},
		{TEXT("off the facing"), 800.0, 20.0, nullptr, nullptr, EAIGrenadeThrowFailReason::TargetNotInFront},
	};
	for (const FCase& Case : Cases)
	{
		// Must come before Set, since two rows change the target or its record and would otherwise
		// be overwritten.
		TargetPlayer(Controller, Case.Distance, Case.Yaw);
		if (Case.Set)
		{
			Case.Set();
		}
		EXPECT_EQ(Throws->CanThrowGrenade(), Case.Expected == EAIGrenadeThrowFailReason::NotDefined) << Case.Name;
		EXPECT_EQ(Throws->GetLastThrowFailReason(), Case.Expected) << Case.Name;
		if (Case.Reset)
		{
			Case.Reset();
		}
	}

	// Cover states the AI may throw from.
	for (const ECoverActionState State : {ECoverActionState::IDLE, ECoverActionState::SHOOT_FROM_COVER, ECoverActionState::CHANGE_SIDE, ECoverActionState::MOVE_TO_LINKED_COVER})
	{
		TargetPlayer(Controller, 800.0);
		Pawn->Cover->bIsInReferencePoint = true;
		Pawn->Cover->SetCoverState(State);
		// Makes sure the state was really taken. If the component had stayed in NONE, the throw
		// would be allowed and the check below would pass without testing this state.
		ASSERT_EQ(Pawn->Cover->GetCoverState(), State);
		EXPECT_TRUE(Throws->CanThrowGrenade()) << int(State);
	}
	Pawn->Cover->SetCoverState(ECoverActionState::NONE);

	// After a throw the local cooldown comes first.
	Throws->ThrowGrenade();
	// No frame passes after the throw, so the local cooldown has to start with the throw itself
	// and not when the animation ends.
	EXPECT_FALSE(Throws->CanThrowGrenade());
	EXPECT_EQ(Throws->GetLastThrowFailReason(), EAIGrenadeThrowFailReason::LocalCooldown);
}

// Follows one safety result through its life: queued, pending, landed, used, expired and queued
// again. The overlap is asynchronous, so a fresh answer needs one call, one world step and a
// second call.
TEST_F(FGrenadeThrowTest, TheFirstDecisionOnlyQueuesTheSafetyTestAndALaterOneThrowsWithinItsValidity)
{
	AAIPawnTestDodgeController* Controller = MakeThrower();
	ASSERT_NE(Controller, nullptr);
	UAIGrenadeThrowControlComponent* Throws = Controller->GrenadeThrowControl;
	Throws->OnAIGrenadeThrown.AddDynamic(Listener, &UAIPawnTestListener::OnGrenadeThrown);
	// Ticking is off so that the calls below are the only decisions and the moment of queuing is
	// known.
	Throws->SetComponentTickEnabled(false);
	TargetPlayer(Controller, 800.0);

	EXPECT_FALSE(Throws->CanThrowGrenade());
	// The same reason covers "not known yet" and "an ally is in range". While the answer is open,
	// the AI behaves as if an ally could be hurt.
	EXPECT_EQ(Throws->GetLastThrowFailReason(), EAIGrenadeThrowFailReason::CanHurtOtherAlliesByAccident);
	const FGrenadeTestResult* Result = Grenades->FindTestResult(GetPlayer());
	ASSERT_NE(Result, nullptr) << "the results are kept by target";
	EXPECT_TRUE(Result->PendingTestHandle.IsValid());
	// Half of this, 200, is the grenade's own larger radius; the other factor is the default range
	// multiplier of 2 checked in the first test.
	EXPECT_FLOAT_EQ(Result->Radius, 400.f) << "the larger radius, doubled";
	EXPECT_FALSE(Throws->CanThrowGrenade()) << "still pending";

	// The overlap lands next frame: nobody friendly around the player, the throw goes.
	World->Step();
	EXPECT_FALSE(Result->PendingTestHandle.IsValid());
	EXPECT_TRUE(Throws->CanThrowGrenade());
	// From here the component decides for itself: one tick must be enough to use the landed result
	// and throw.
	Throws->SetComponentTickEnabled(true);
	World->Step();
	EXPECT_EQ(Listener->GrenadesThrown, 1);
	EXPECT_TRUE(Controller->GetPawn()->FindComponentByClass<UWeaponComponent>()->IsThrowingGrenade());

	// A second thrower aiming at the same player while an ally of it stands beside the player.
	World->AdvanceSeconds(5.1);
	// From (300, 600) to the player at about (800, 0) is roughly 781, inside the range of 500 to
	// 1000, so distance is no reason to refuse.
	AAIPawnTestDodgeController* Second = MakeThrower(FVector(300.0, 600.0, 100.0));
	ASSERT_NE(Second, nullptr);
	UAIGrenadeThrowControlComponent* SecondThrows = Second->GrenadeThrowControl;
	SecondThrows->SetComponentTickEnabled(false);
	// The new thrower faces +X while the player is about 50 degrees to the side, far beyond the 15
	// allowed, so it has to be turned first.
	Second->GetPawn()->SetActorRotation((GetPlayer()->GetActorLocation() - Second->GetPawn()->GetActorLocation()).Rotation());
	Target(Second, GetPlayer());
	// On the thrower's own team and 250 from the player: beyond the grenade's radius of 200 but
	// within the doubled 400, so the widened range is what catches it.
	AAIPawnTestCharacter* Ally = SpawnAI(EAITeamIdByType::ENEMY_AI, GetPlayer()->GetActorLocation() + FVector(0.0, 250.0, 0.0));
	ASSERT_NE(Ally, nullptr);
	EXPECT_FALSE(SecondThrows->CanThrowGrenade()) << "the old result expired: a new test";
	World->Step();
	EXPECT_FALSE(SecondThrows->CanThrowGrenade());
	EXPECT_EQ(SecondThrows->GetLastThrowFailReason(), EAIGrenadeThrowFailReason::CanHurtOtherAlliesByAccident);
	// The fail reason cannot tell a pending test from a real hit on an ally, so the manager is
	// asked directly which of the two it is.
	EXPECT_EQ(Grenades->GetGrenadeThrowTestResult(GetPlayer(), GetMutableDefault<AAIPawnTestGrenade>(), Second->GetPawn(), 2.f), UAIGrenadesManager::TestHurtsAlly);

	// The ally walked off: the next test finds the way clear.
	Ally->SetActorLocation(FVector(5000.0, 5000.0, 100.0));
	World->AdvanceSeconds(0.6);
	// The stored result is now too old to use, so this refusal comes from the new test being
	// queued and not from the ally, who has already gone.
	EXPECT_FALSE(SecondThrows->CanThrowGrenade()) << "expired again";
	World->Step();
	EXPECT_TRUE(SecondThrows->CanThrowGrenade());
}

// Two throwers share one target, and time is counted from the first throw. The first is held by
// its own 7 seconds, and both are held by the 5 seconds after anyone aggressive throws.
TEST_F(FGrenadeThrowTest, OneAggressiveAIsThrowHoldsEveryAIForTheGlobalCooldownAndItselfLonger)
{
	AAIPawnTestDodgeController* First = MakeThrower(FVector(0.0, 0.0, 100.0));
	AAIPawnTestDodgeController* Second = MakeThrower(FVector(0.0, 400.0, 100.0));
	ASSERT_TRUE(First && Second);
	UAIAggressiveActivityManager* Aggressive = GetManager()->AIAggressiveActivityManager;
	// Membership matters: the end of the test shows that a throw by an AI outside this group
	// leaves the global cooldown alone.
	Aggressive->AddAggressiveMember(First);
	Aggressive->AddAggressiveMember(Second);
	First->GrenadeThrowControl->OnAIGrenadeThrown.AddDynamic(Listener, &UAIPawnTestListener::OnGrenadeThrown);
	Second->GrenadeThrowControl->OnAIGrenadeThrown.AddDynamic(Listener, &UAIPawnTestListener::OnGrenadeThrown);
	// Equal bounds take the spread out of the waiting time, so the first AI's own cooldown is
	// exactly 7 seconds.
	First->GrenadeThrowControl->AIGrenadeThrowConfig.MinTimeToConsiderThrowingGrenade = 7.f;
	First->GrenadeThrowControl->AIGrenadeThrowConfig.MaxTimeToConsiderThrowingGrenade = 7.f;
	// Keeps the second AI from deciding, so it is certain which of them throws first.
	Second->GrenadeThrowControl->SetComponentTickEnabled(false);
	// Halfway between the throwers in Y, so both are about 825 away, within range and outside the
	// 400 sphere tested for allies.
	GetPlayer()->SetActorLocation(FVector(800.0, 200.0, 100.0));
	for (AAIPawnTestDodgeController* Controller : {First, Second})
	{
		Controller->GetPawn()->SetActorRotation((GetPlayer()->GetActorLocation() - Controller->GetPawn()->GetActorLocation()).Rotation());
		Target(Controller, GetPlayer());
	}

	// Leaves enough frames to queue the overlap, receive its result and throw.
	World->AdvanceSeconds(0.2);
	ASSERT_EQ(Listener->GrenadesThrown, 1);
	EXPECT_EQ(Grenades->GetLastThrower(), First->GrenadeThrowControl);
	EXPECT_FALSE(Grenades->IsGrenadeThrowAvailable());
	EXPECT_FALSE(Second->GrenadeThrowControl->CanThrowGrenade());
	// The second AI has not thrown yet, so only the shared cooldown can be holding it.
	EXPECT_EQ(Second->GrenadeThrowControl->GetLastThrowFailReason(), EAIGrenadeThrowFailReason::GlobalCooldown);

	// Five seconds on, the second may throw; the first still waits for its own seven.
	World->AdvanceSeconds(4.9);
	// The clock stands at 5.1 seconds since both took aim. The first throw therefore has to fall
	// within about the first 0.1 seconds for its cooldown of 5 to be over now.
	EXPECT_TRUE(Grenades->IsGrenadeThrowAvailable());
	// The records are kept seen (the AIs' senses are off).
	Target(First, GetPlayer());
	Target(Second, GetPlayer());
	// Both components tick from here on, but the first is still inside its own 7 seconds, so the
	// next throw has to be the second's.
	Second->GrenadeThrowControl->SetComponentTickEnabled(true);
	World->AdvanceSeconds(0.2);
	EXPECT_EQ(Listener->GrenadesThrown, 2) << "refused for " << int(Second->GrenadeThrowControl->GetLastThrowFailReason());
	EXPECT_EQ(Grenades->GetLastThrower(), Second->GrenadeThrowControl);
	// Brings the clock to 5.1 + 0.2 + 1.5 = 6.8 seconds, just short of the first AI's 7.
	World->AdvanceSeconds(1.5);
	Target(First, GetPlayer());
	EXPECT_FALSE(First->GrenadeThrowControl->CanThrowGrenade());
	EXPECT_EQ(First->GrenadeThrowControl->GetLastThrowFailReason(), EAIGrenadeThrowFailReason::LocalCooldown);
	// At 7.3 seconds the first AI's own wait is over, but the second threw after 5.1, which keeps
	// the global cooldown running until after 10.
	World->AdvanceSeconds(0.5);
	Target(First, GetPlayer());
	EXPECT_FALSE(First->GrenadeThrowControl->CanThrowGrenade());
	EXPECT_EQ(First->GrenadeThrowControl->GetLastThrowFailReason(), EAIGrenadeThrowFailReason::GlobalCooldown) << "its own seven seconds are over";
	EXPECT_EQ(Listener->GrenadesThrown, 2);

	// An AI no longer aggressive does not start the global cooldown.
	First->GrenadeThrowControl->SetComponentTickEnabled(false);
	// With both components still, nobody can throw during the wait below and start the cooldown
	// again.
	Second->GrenadeThrowControl->SetComponentTickEnabled(false);
	Aggressive->RemoveAggressiveMember(Second);
	World->AdvanceSeconds(5.1);
	ASSERT_TRUE(Grenades->IsGrenadeThrowAvailable());
	// Throws directly, without asking CanThrowGrenade, so what is tested is purely whether this
	// throw starts the global cooldown.
	Second->GrenadeThrowControl->ThrowGrenade();
	EXPECT_TRUE(Grenades->IsGrenadeThrowAvailable());
}

// Feeds completions to the manager by hand, next to those the engine delivers, to show that the
// handle alone decides which entry is updated.
TEST_F(FGrenadeThrowTest, TestCompletionsReachOnlyTheEntryWaitingForThatHandle)
{
	AAIPawnTestCharacter* First = SpawnAI(EAITeamIdByType::ENEMY_AI, FVector(0.0, 0.0, 100.0));
	AAIPawnTestCharacter* Second = SpawnAI(EAITeamIdByType::ENEMY_AI, FVector(0.0, 3000.0, 100.0));
	ASSERT_TRUE(First && Second);
	AAIPawnTestGrenade* Grenade = GetMutableDefault<AAIPawnTestGrenade>();

	// Two tests in flight, one around each pawn.
	EXPECT_EQ(Grenades->GetGrenadeThrowTestResult(First, Grenade, Second, 1.f), UAIGrenadesManager::TestPending);
	EXPECT_EQ(Grenades->GetGrenadeThrowTestResult(Second, Grenade, First, 1.f), UAIGrenadesManager::TestPending);
	// The handles are copied because a completion clears the one kept in the entry, and both are
	// needed again later.
	const FTraceHandle FirstHandle = Grenades->FindTestResult(First)->PendingTestHandle;
	const FTraceHandle SecondHandle = Grenades->FindTestResult(Second)->PendingTestHandle;
	ASSERT_TRUE(FirstHandle.IsValid() && SecondHandle.IsValid());
	EXPECT_NE(FirstHandle, SecondHandle);

	// A completion by the first handle updates the first entry only.
	FOverlapDatum Made;
	// Three blank overlaps make a result whose count is easy to recognise as the hand-made one.
	Made.OutOverlaps.SetNum(3);
	Grenades->OnGrenadeTestOverlapCompleted(FirstHandle, Made);
	EXPECT_FALSE(Grenades->FindTestResult(First)->PendingTestHandle.IsValid());
	EXPECT_EQ(Grenades->FindTestResult(First)->OverlapResults.Num(), 3);
	// The time is stamped on completion. No step lies between the call and this check, so the two
	// values can be compared exactly.
	EXPECT_DOUBLE_EQ(Grenades->FindTestResult(First)->TestTime, World->GetWorld()->GetTimeSeconds());
	EXPECT_TRUE(Grenades->FindTestResult(Second)->PendingTestHandle.IsValid());

	// The engine's own completions next frame: the first is no longer awaited, the second lands
	// with the pawn in its sphere.
	World->Step();
	// Still the three made-up overlaps: the engine's real completion for this handle arrived after
	// the entry had stopped waiting and was dropped.
	EXPECT_EQ(Grenades->FindTestResult(First)->OverlapResults.Num(), 3);
	const FGrenadeTestResult* SecondResult = Grenades->FindTestResult(Second);
	EXPECT_FALSE(SecondResult->PendingTestHandle.IsValid());
	bool bFoundSecond = false;
	for (const FOverlapResult& Overlap : SecondResult->OverlapResults)
	{
		// Searches the whole list, because the sphere may also touch other things and the order of
		// overlaps is not fixed.
		bFoundSecond |= Overlap.GetActor() == Second;
	}
	EXPECT_TRUE(bFoundSecond);
	FOverlapDatum Late;
	// The datum is empty, so accepting it would wipe the stored overlaps. That they are still
	// there proves it was ignored.
	Grenades->OnGrenadeTestOverlapCompleted(SecondHandle, Late);
	EXPECT_FALSE(Grenades->FindTestResult(Second)->OverlapResults.IsEmpty()) << "a stale handle changes nothing";
}

// The throw is started directly, so neither a target nor the safety test is needed; what matters
// is that the action and the weapon stop together.
TEST_F(FGrenadeThrowTest, AHitCutsAThrowShort)
{
	AAIPawnTestDodgeController* Controller = MakeThrower();
	ASSERT_NE(Controller, nullptr);
	UAIGrenadeThrowControlComponent* Throws = Controller->GrenadeThrowControl;
	Throws->SetComponentTickEnabled(false);
	Throws->ThrowGrenade();
	World->Step();
	// Without a running action the checks for its end below would pass without proving anything.
	ASSERT_TRUE(Throws->IsCommonActionActive());
	EXPECT_TRUE(Throws->CanReactDuringCommonAction(EAICommonActionReaction::Threat)) << "no threat of its own grenade around";
	Throws->OnCommonActionReaction(EAICommonActionReaction::HitReaction);
	// The throw montage lasts one second, so after a tenth of it the action can only have ended
	// because of the hit.
	World->AdvanceSeconds(0.1);
	EXPECT_FALSE(Throws->IsCommonActionActive());
	EXPECT_FALSE(Controller->GetPawn()->FindComponentByClass<UWeaponComponent>()->IsThrowingGrenade());
}

// Hides the AI manager while the thrower is created. A component that looked it up only once at
// start would have none later, and could skip both the safety test and the shared cooldown.
TEST_F(FGrenadeThrowTest, AThrowerMadeBeforeTheAIManagerStillWaitsForTheSafetyTestAndTheGlobalCooldown)
{
	AMyGameMode* GameMode = Cast<AMyGameMode>(World->GetWorld()->GetAuthGameMode());
	ASSERT_NE(GameMode, nullptr);
	// Keeps hold of the manager so that the same one, with the grenade manager the fixture already
	// uses, can be put back.
	AAIManager* Manager = GameMode->AIManager;
	GameMode->AIManager = nullptr;
	AAIPawnTestDodgeController* Controller = MakeThrower();
	// Restored before the assertion, so a thrower that could not be made does not leave the game
	// mode without its manager.
	GameMode->AIManager = Manager;
	ASSERT_NE(Controller, nullptr);
	UAIGrenadeThrowControlComponent* Throws = Controller->GrenadeThrowControl;
	Throws->SetComponentTickEnabled(false);
	TargetPlayer(Controller, 800.0);

	EXPECT_FALSE(Throws->CanThrowGrenade()) << "no throw before the ally-safety test";
	EXPECT_EQ(Throws->GetLastThrowFailReason(), EAIGrenadeThrowFailReason::CanHurtOtherAlliesByAccident);
	World->Step();
	// Allowed one step after the refusal, so the overlap was really queued and answered through
	// the restored manager.
	EXPECT_TRUE(Throws->CanThrowGrenade());
	// Starts the shared cooldown with no thrower given, which leaves the component's own cooldown
	// out of the reason checked below.
	Grenades->OnAIGrenadeThrown(nullptr);
	EXPECT_FALSE(Throws->CanThrowGrenade());
	EXPECT_EQ(Throws->GetLastThrowFailReason(), EAIGrenadeThrowFailReason::GlobalCooldown);
}
