// The enemy and ally types' hooks on the game's world: the walker's overload switching its AI off
// and on, the flying machine's lights by state and its dodge cancelled, the robot's throw hooks,
// the rat's state event, the crowd's pre-panic and panic delays, the jump lock and the bike's
// collision, an ally aiming while the player targets it and the AI state it keeps, and delays of 0
// that arm nothing.

#include "ControllerTestFixture.h"

#include "AI/DeactivationReason.h"
#include "AI/Perception/AITargetsComponent.h"
#include "Animation/AnimMontage.h"
#include "Characters/Components/AI/AIStatesComponent.h"
#include "Characters/Components/Health/M62HealthComponent.h"
#include "Characters/Components/Locomotion/ALSComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Framework/MyGameState.h"
#include "Enemies/CrowdAICharacter.h"
#include "Enemies/CrowdGroupLeader.h"
#include "Enemies/FriendlyAIController.h"
#include "Enemies/M62Controller.h"
#include "Enemies/M62JumpLocationArea.h"
#include "Enemies/M62JumpLocationLockerComponent.h"
#include "Enemies/OblivaxAIController.h"
#include "Enemies/RatControllerv2.h"
#include "Enemies/SkarnAerialController.h"
#include "Interaction/Throwing/ThrowerComponent.h"

namespace
{
class FControllerHooksTest : public FControllerTest
{
protected:
	// The pawn type has a default because most hooks need only the plain test character; a test
	// passes its own where the controller expects a certain component, as with the walker and the
	// thrower.
	template<class TController, class TPawn = AControllerTestCharacter>
	TController* Possessing(const FVector& Location = FVector(0.0, 0.0, 100.0))
	{
		TPawn* Pawn = SpawnAI<TPawn>(Location, nullptr, false);
		TController* Controller = World->Spawn<TController>(TController::StaticClass(), FTransform(Location));
		// Returns null instead of asserting, because ASSERT macros need a function that returns
		// void. Each caller therefore checks the result first.
		if (!Pawn || !Controller)
		{
			return nullptr;
		}
		UBlackboardComponent* Board = nullptr;
		// The blackboard is set up before Possess, so the keys exist by the time the possession
		// code runs. Board is only there because the call needs somewhere to put the component.
		Controller->UseBlackboard(Blackboard, Board);
		Controller->Possess(Pawn);
		return Controller;
	}
};

TEST_F(FControllerHooksTest, TheWalkersOverloadSwitchesItsAIOffAndBackOn)
{
	AM62Controller* Controller = Possessing<AM62Controller, AHooksTestWalker>();
	ASSERT_NE(Controller, nullptr);
	UM62HealthComponent* Health = Controller->GetCachedHealthComponent();
	ASSERT_NE(Health, nullptr);

	// Inactive: the state is updated and the enemy remembered, the health stays armed.
	Controller->Deactivate(EDeactivationReason::NotSpecified);
	ASSERT_FALSE(Controller->IsActive());
	// Execute on an unbound delegate is a fatal error, so the binding is checked first. It also
	// shows that deactivating the controller leaves its handler bound.
	ASSERT_TRUE(Health->OverloadStartDelegate.IsBound());
	Health->OverloadStartDelegate.Execute();
	EXPECT_TRUE(Health->bOverloadArmed);
	EXPECT_EQ(Controller->GetTargetBeforeOverload(), Controller->AITargetsComponent->GetSpottedEnemy());

	Controller->Activate();
	ASSERT_TRUE(Controller->IsActive());
	// The flag was still true after the inactive half, so its change to false belongs to this
	// call, made with the controller active.
	Health->OverloadStartDelegate.Execute();
	EXPECT_FALSE(Health->bOverloadArmed) << "switched off while overloaded";
	// Ends the overload begun by the call above; the order matters, since the controller must have
	// something to come back from.
	Health->OverloadEndDelegate.Execute(false);
	EXPECT_TRUE(Controller->IsActive()) << "back on when the overload ends";
}

TEST_F(FControllerHooksTest, TheFlyingMachineLocksItsLightsBelowAlertAndCancelsItsDodgeWhenOff)
{
	struct FCase
	{
		EAIState State;
		bool bLocked;
	};
	// The line runs between INTRIGUED and ALERT: the three states below it lock the lights, the
	// two from ALERT up leave them unlocked.
	const FCase Cases[] = {{EAIState::IDLE, true}, {EAIState::AWARE, true}, {EAIState::INTRIGUED, true}, {EAIState::ALERT, false}, {EAIState::AGGRESIVE, false}};
	ASkarnAerialController* Controller = Possessing<ASkarnAerialController>();
	ASSERT_NE(Controller, nullptr);
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(int32(Case.State));
		// Each row starts from a deactivated controller with the lights unlocked, so a lock seen
		// after Activate cannot be left over from the row before.
		Controller->Deactivate(EDeactivationReason::NotSpecified);
		ASSERT_FALSE(Controller->AreLightsLockedOnTarget());
		// Written straight to the field, so no state change is announced: Activate has to read the
		// state for itself.
		Controller->AIStateComponent->AIState = Case.State;
		Controller->Activate();
		EXPECT_EQ(Controller->AreLightsLockedOnTarget(), Case.bLocked);
	}
	// An empty montage is enough, as only the pointer is checked. The controller is still active
	// from the last row, so the Deactivate below is a real switch-off.
	Controller->CurrentDodgeMontage = NewObject<UAnimMontage>(Controller);
	Controller->bDodgePending = true;
	Controller->Deactivate(EDeactivationReason::NotSpecified);
	EXPECT_EQ(Controller->CurrentDodgeMontage, nullptr);
	EXPECT_FALSE(Controller->bDodgePending);
}

TEST_F(FControllerHooksTest, TheRobotHearsItsThrowerAndTheRatItsStates)
{
	AOblivaxAIController* Robot = Possessing<AOblivaxAIController, AHooksTestThrower>();
	ASSERT_NE(Robot, nullptr);
	// The thrower belongs to the pawn and not to the controller, which is why it can still be
	// called at the end of the test.
	UThrowerComponent* Thrower = Robot->GetPawn()->FindComponentByClass<UThrowerComponent>();
	ASSERT_NE(Thrower, nullptr);
	UBlackboardComponent* Board = Robot->GetBrainBlackboard();
	ASSERT_NE(Board, nullptr);
	EXPECT_FALSE(Board->GetValueAsBool(TEXT("IsThrowFailedAndWait")));
	// Called on the thrower while the key is read from the robot's blackboard, so the failure has
	// to pass through the controller's hook.
	Thrower->FailedToStartThrow();
	EXPECT_TRUE(Board->GetValueAsBool(TEXT("IsThrowFailedAndWait")));
	EXPECT_TRUE(Thrower->ThrowFinishedDelegate.IsBound());
	Thrower->FinishThrow();
	EXPECT_EQ(Thrower->GetCounterpart(), nullptr);

	ARatControllerv2* Rat = Possessing<ARatControllerv2>(FVector(500.0, 0.0, 100.0));
	ASSERT_NE(Rat, nullptr);
	// Goes through the setter, unlike the lights test, because here the announcement of the change
	// is what the rat must hear.
	Rat->AIStateComponent->BP_SetAIState(EAIState::ALERT);
	EXPECT_EQ(Rat->GetLastReportedState(), EAIState::ALERT);
	Robot->Destroy();
	// Lets the destruction settle before the thrower is used again without its controller.
	World->Step();
	Thrower->FailedToStartThrow();  // its controller is gone: nothing is called
}

TEST_F(FControllerHooksTest, CrowdMembersPanicAfterTheirDrawnDelays)
{
	struct FCase
	{
		const TCHAR* Name;
		bool bDesync;
		float PrePanic;
		float Panic;
		double PrePanicAt;  // -1: never by this path
		// Seconds from the start, not from the pre-panic: with delays of 1 and 2 it is 1 + 2 = 3.
		// -1 means no panic at all.
		double PanicAt;
	};
	// The first row ignores its delays because the group is not desynchronised, so panic comes at
	// 0 with no pre-panic. In the third row the panic is armed only by the pre-panic, so a
	// pre-panic delay of 0 stops both.
	const FCase Cases[] = {
		{TEXT("together at once"), false, 1.f, 2.f, -1.0, 0.0},
		{TEXT("pre-panic after 1 s, panic 2 s later, the same for every member"), true, 1.f, 2.f, 1.0, 3.0},
		{TEXT("a pre-panic delay of 0 arms nothing"), true, 0.f, 2.f, -1.0, -1.0},
		{TEXT("a panic delay of 0 gives no panic"), true, 1.f, 0.f, 1.0, -1.0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ACrowdGroupLeader* Leader = World->Spawn<ACrowdGroupLeader>(ACrowdGroupLeader::StaticClass());
		ASSERT_NE(Leader, nullptr);
		Leader->bDesynchroniseGroupLeaderPanicStart = Case.bDesync;
		// With the smallest and largest delay equal, the random draw can give only one value,
		// which makes the times exact and the same for each member.
		Leader->MinRandTimeToAgentPrePanicStart = Leader->MaxRandTimeToAgentPrePanicStart = Case.PrePanic;
		Leader->MinRandTimeToAgentPanicStart = Leader->MaxRandTimeToAgentPanicStart = Case.Panic;
		TArray<ACrowdAICharacter*> Members;
		for (int32 Index = 0; Index < 3; ++Index)
		{
			Members.Add(World->Spawn<ACrowdAICharacter>(ACrowdAICharacter::StaticClass(), FTransform(FVector(200.0 * Index, 1000.0, 100.0))));
			ASSERT_NE(Members.Last(), nullptr);
			// Members must be registered before the group state is set, or the panic would not
			// reach them.
			Leader->RegisterMember(Members.Last());
		}
		const double Start = Now();
		Leader->SetCrowdGroupState(ECrowdAIStates::Panic);
		// The samples lie between the expected moments 0, 1 and 3 and never on one, so a frame
		// more or less does not change the result.
		for (const double At : {0.5, 1.5, 3.5})
		{
			// Advances by what is left until the sample time, so any overshoot of one step is not
			// carried into the next.
			World->AdvanceSeconds(Start + At - Now());
			for (const ACrowdAICharacter* Member : Members)
			{
				// For the second row this gives false, true, true. The pre-panic animation state
				// is thus still expected at 3.5, after the panic itself has begun at 3.
				const bool bPrePanic = Case.PrePanicAt >= 0.0 && At > Case.PrePanicAt;
				EXPECT_EQ(Member->GetAnimSharingState() == ECrowdAnimSharingStates::PrePanic, bPrePanic) << At;
				EXPECT_EQ(Member->IsPanicking(), Case.PanicAt >= 0.0 && At > Case.PanicAt) << At;
			}
		}
		Leader->Destroy();
		for (ACrowdAICharacter* Member : Members)
		{
			Member->Destroy();
		}
		World->Step();
	}
}

TEST_F(FControllerHooksTest, AJumpLocationIsLockedOnlyExactlyAndAnAreaIsTakenWhileOccupied)
{
	// Needs no actor or world, since only its list of locations is used.
	UM62JumpLocationLockerComponent* Locker = NewObject<UM62JumpLocationLockerComponent>(GetTransientPackage());
	// Off by 0.001 in Z alone. Whoever asks must pass the very vector that was stored, not one
	// worked out again with rounding.
	Locker->LockedLocations.Add(FVector(1000.0, 1000.0, 500.001));
	EXPECT_FALSE(Locker->IsLocationLocked(FVector(1000.0, 1000.0, 500.0))) << "off by any amount is another location";
	Locker->LockedLocations.Add(FVector(1000.0, 1000.0, 500.0));
	EXPECT_TRUE(Locker->IsLocationLocked(FVector(1000.0, 1000.0, 500.0)));

	AM62JumpLocationArea* Area = World->Spawn<AM62JumpLocationArea>(AM62JumpLocationArea::StaticClass(), FTransform(FVector(1000.0, 1000.0, 500.0)));
	ASSERT_NE(Area, nullptr);
	EXPECT_TRUE(Area->IsAvailable()) << "clear of the floor, nobody in it";
	// Spawned on the area's own location, so it is inside however large the area is; the step
	// after it lets the world take the pawn in before the area is asked again.
	SpawnAI(FVector(1000.0, 1000.0, 500.0), nullptr, false);
	World->Step();
	EXPECT_FALSE(Area->IsAvailable()) << "someone stands in it";
}

TEST_F(FControllerHooksTest, ABikeLettingItsRiderGoRidesOnWithoutCollisionForAWhile)
{
	struct FCase
	{
		const TCHAR* Name;
		float Duration;
		bool bRiderDead;
		bool bCrash;
		ECollisionEnabled::Type During;
		ECollisionEnabled::Type After;
	};
	using C = ECollisionEnabled::Type;
	// The time without collision applies only to a living rider let go without a crash. With a
	// duration of 0 no timer is set to bring the collision back, so it is still off at 1.5
	// seconds.
	const FCase Cases[] = {
		{TEXT("one second"), 1.f, false, false, C::NoCollision, C::QueryAndPhysics},
		{TEXT("a duration of 0 arms nothing"), 0.f, false, false, C::NoCollision, C::NoCollision},
		{TEXT("a dead rider"), 1.f, true, false, C::QueryAndPhysics, C::QueryAndPhysics},
		{TEXT("a crash"), 1.f, false, true, C::QueryAndPhysics, C::QueryAndPhysics},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		AHooksTestBike* Bike = World->Spawn<AHooksTestBike>(AHooksTestBike::StaticClass(), FTransform(FVector(0.0, 1500.0, 100.0)));
		AControllerTestCharacter* Rider = SpawnAI(FVector(0.0, 1700.0, 100.0), nullptr, false);
		ASSERT_TRUE(Bike && Rider && Bike->BikeMesh);
		Bike->Rider = Rider;
		Bike->DisabledCollisionDuration = Case.Duration;
		if (Case.bRiderDead)
		{
			// The death has to come before the release, because the release looks at the rider to
			// decide whether the collision goes off.
			Rider->Health->ForceDeath(FVector::ZeroVector, NAME_None);
		}
		const double Start = Now();
		Bike->ReleaseBiker(Case.bCrash);
		EXPECT_TRUE(Bike->bBikerReleased);
		EXPECT_EQ(Bike->BikeMesh->GetCollisionEnabled(), Case.During);
		// Only the crash hands the bike over to physics; in the other rows it rides on.
		EXPECT_EQ(Bike->BikeMesh->IsSimulatingPhysics(), Case.bCrash);
		World->AdvanceSeconds(Start + 1.5 - Now());
		EXPECT_EQ(Bike->BikeMesh->GetCollisionEnabled(), Case.After);
		// Switched on by hand, since the row with a duration of 0 ends with it off. If the second
		// release did anything, the collision would go off again and show it.
		Bike->BikeMesh->SetCollisionEnabled(C::QueryAndPhysics);
		Bike->ReleaseBiker(false);
		EXPECT_EQ(Bike->BikeMesh->GetCollisionEnabled(), C::QueryAndPhysics) << "a rider is let go once";
		Bike->Destroy();
		Rider->Destroy();
		World->Step();
	}
}

// The player's aim on an ally goes through the ally's targets component: the ally aims while the
// player targets it and for its set time after, unless the player takes it again meanwhile.
TEST_F(FControllerHooksTest, AnAllyAimsWhileThePlayerTargetsItAndForAWhileAfter)
{
	APawn* Player = GetPlayer();
	// The targets component has to tell the player from other aggressors, so the pawn must really
	// be controlled by a player.
	ASSERT_TRUE(Player && Player->IsPlayerControlled());
	APawn* Stranger = SpawnAI(FVector(0.0, -1500.0, 100.0));
	ASSERT_NE(Stranger, nullptr);
	struct FCase
	{
		const TCHAR* Name;
		float Delay;
		double TakenAgainAt;  // -1: never
		bool bAimingAt1_5;
		bool bAimingAt3;
	};
	// A delay of 2 still aims at 1.5 and has stopped at 3. Taken again at 1.0, the release due at
	// 2.0 must be called off, or the aim would be gone at 3. With 0 or -1 no timer runs, so
	// nothing ends the aim and it stays on.
	const FCase Cases[] = {
		{TEXT("two seconds"), 2.f, -1.0, true, false},
		{TEXT("taken again before the release"), 2.f, 1.0, true, true},
		{TEXT("a delay of 0 arms nothing"), 0.f, -1.0, true, true},
		{TEXT("a delay below 0 arms nothing"), -1.f, -1.0, true, true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		AHooksTestFriend* Friend = World->Spawn<AHooksTestFriend>(AHooksTestFriend::StaticClass(), FTransform(FVector(0.0, 1500.0, 100.0)));
		ASSERT_NE(Friend, nullptr);
		AFriendlyAIController* Controller = Cast<AFriendlyAIController>(Friend->GetController());
		ASSERT_NE(Controller, nullptr);
		ASSERT_EQ(Controller->GetCachedALSComponent(), Friend->ALS);
		// Must be set before the player lets go, as that is when the release is armed with it.
		Friend->FriendlyParams.TimeToAimAtTargetWhileBeingTargetedAndMoving = Case.Delay;
		UAITargetsComponent* Targets = Controller->AITargetsComponent;

		Targets->AddAggressor(Stranger);
		EXPECT_FALSE(Friend->ALS->bTargetedByPlayer) << "another AI's aim does not count";
		Targets->AddAggressor(Player);
		EXPECT_TRUE(Friend->ALS->bTargetedByPlayer);
		// The player is still aiming here, so a release armed now would wrongly take the ally's
		// aim away.
		Targets->RemoveAggressor(Stranger);
		EXPECT_FALSE(Timers().IsTimerActive(Controller->GetAggressorReleaseTimer())) << "another AI letting go arms nothing";

		const double Start = Now();
		Targets->RemoveAggressor(Player);
		EXPECT_TRUE(Friend->ALS->bTargetedByPlayer) << "still aiming right after";
		if (Case.TakenAgainAt >= 0.0)
		{
			// One second into the two-second delay, while the release is still pending.
			World->AdvanceSeconds(Start + Case.TakenAgainAt - Now());
			Targets->AddAggressor(Player);
		}
		World->AdvanceSeconds(Start + 1.5 - Now());
		EXPECT_EQ(Friend->ALS->bTargetedByPlayer, Case.bAimingAt1_5);
		World->AdvanceSeconds(Start + 3.0 - Now());
		EXPECT_EQ(Friend->ALS->bTargetedByPlayer, Case.bAimingAt3);
		Friend->Destroy();
		Controller->Destroy();
		World->Step();
	}
}

// An ally whose controller is gone with the release pending is not touched; the ally keeps the
// AI state its controller last reported, from the one it had at the ally's begin play.
TEST_F(FControllerHooksTest, AnAllyKeepsItsControllersStateAndAGoneControllerReleasesNothing)
{
	AHooksTestFriend* Friend = World->Spawn<AHooksTestFriend>(AHooksTestFriend::StaticClass(), FTransform(FVector(0.0, 1500.0, 100.0)));
	ASSERT_NE(Friend, nullptr);
	AFriendlyAIController* Controller = Cast<AFriendlyAIController>(Friend->GetController());
	ASSERT_NE(Controller, nullptr);
	EXPECT_EQ(Friend->GetCachedAIState(), EAIState::AWARE) << "copied at begin play";
	// Each state differs from the one before it, starting from AWARE, so every pass is a real
	// change that the ally has to copy.
	for (const EAIState State : {EAIState::ALERT, EAIState::INTRIGUED, EAIState::IDLE})
	{
		Controller->AIStateComponent->BP_SetAIState(State);
		EXPECT_EQ(Friend->GetCachedAIState(), State);
	}

	Controller->AITargetsComponent->AddAggressor(GetPlayer());
	Controller->AITargetsComponent->RemoveAggressor(GetPlayer());
	// Without a pending release the rest of the test would prove nothing about clearing it. It
	// relies on the ally's default delay being above 0.
	ASSERT_TRUE(Timers().IsTimerActive(Controller->GetAggressorReleaseTimer()));
	// A copy of the handle, because the controller that holds the original is destroyed next.
	const FTimerHandle Pending = Controller->GetAggressorReleaseTimer();
	Controller->Destroy();
	World->Step();
	EXPECT_FALSE(Timers().TimerExists(Pending)) << "cleared at end of play";
	World->AdvanceSeconds(3.0);
	// The flag lives on the ally's component, which outlasts the controller, so it simply keeps
	// its last value.
	EXPECT_TRUE(Friend->ALS->bTargetedByPlayer) << "nobody left to release it";
	Friend->Destroy();
	World->Step();
}
}
