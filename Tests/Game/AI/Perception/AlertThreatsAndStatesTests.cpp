// The alert component (bands, decoys, alert locations by priority, alerts with an instigator), the
// threats (strict radius, static and dynamic threats, removal, timed removal) and the AI states
// (one announcement per change, the fleeing re-entry, postponement by dialogue).

#include "TargetsTestFixture.h"

#include "AI/AIAlertComponent.h"
#include "AI/Perception/AIThreatComponent.h"
#include "AI/Perception/AIThreatControlComponent.h"
#include "AI/Perception/AIThreatsManager.h"

namespace
{
using T = EAITeamIdByType;

// Drives alert, threat and state components directly on spawned AIs and reads the results from the
// components and the blackboard. Many checks follow the call without a step, which fixes that
// those effects happen inside the call; a step stands where the update of a frame is part of what
// is tested.
class FAlertTest : public FTargetsTest
{
protected:
	ATargetsTestCharacter* SpawnSensing(const FVector& Location)
	{
		return SpawnAI(T::ENEMY_AI, Location, 0.0, nullptr, true, ASensesTestController::StaticClass());
	}
	static UAIAlertComponent* AlertOf(const APawn* Pawn) { return ControllerOf(Pawn)->AIAlertComponent; }

	// Radius and type are set between deferred spawning and FinishSpawning, so they are in place
	// when the threat begins play and AIs get to know it. Tune runs last and may override both;
	// without it they stand as passed.
	AThreatTestActor* SpawnThreat(const FVector& Location, float Radius, EAIThreatType Type, TFunction<void(UAIThreatComponent&)> Tune = nullptr)
	{
		AThreatTestActor* Actor = World->GetWorld()->SpawnActorDeferred<AThreatTestActor>(AThreatTestActor::StaticClass(), FTransform(Location));
		Actor->Threat->ThreatRadius = Radius;
		Actor->Threat->ThreatType = Type;
		if (Tune)
		{
			Tune(*Actor->Threat);
		}
		Actor->FinishSpawning(FTransform(Location));
		return Actor;
	}
};

// Bounds 0, 49, 89, 100 with the default thresholds; a value on a bound moves to the other side.
TEST_F(FAlertTest, SoundBandsMoveOnTheirBoundsBothWays)
{
	ATargetsTestCharacter* AI = SpawnSensing(FVector(0.0, 0.0, 100.0));
	ASSERT_NE(AI, nullptr);
	UAIAlertComponent* Alert = AlertOf(AI);
	struct FStep
	{
		float Delta;
		uint8 Level;
	};
	// The running values are 48, 49, 88, 89, 100, 89, 49 and 0. Rising onto 49 gives level 1, but
	// falling onto it gives 0; likewise 89 gives 2 on the way up and 1 on the way down. The last
	// step takes off more than is left, and the level stays at 0.
	const FStep Steps[] = {{48.f, 0}, {1.f, 1}, {39.f, 1}, {1.f, 2}, {11.f, 2}, {-11.f, 1}, {-40.f, 0}, {-100.f, 0}};
	for (const FStep& Step : Steps)
	{
		Alert->IncreaseAlert(Step.Delta);
		SCOPED_TRACE(Alert->SoundAttention);
		EXPECT_EQ(Alert->SoundAlertLevel, Step.Level);
		// The blackboard copy must follow within the same call, since no frame passes between the
		// steps.
		EXPECT_EQ(BoardOf(AI)->GetValueAsEnum(TEXT("SoundAlertLevel")), Step.Level);
	}
}

// A decoy deafens the AI to quieter noises for a while; a second decoy renews it with its volume.
TEST_F(FAlertTest, DecoysDeafenAndRenew)
{
	ATargetsTestCharacter* AI = SpawnSensing(FVector(0.0, 0.0, 100.0));
	ASSERT_NE(AI, nullptr);
	UAIAlertComponent* Alert = AlertOf(AI);
	const FVector Decoy(2000.0, 0.0, 100.0);
	// The tag is what makes this noise a decoy; its volume, 2, becomes the threshold for later
	// noises.
	Alert->OnHearNoise(FVector::ZeroVector, Decoy, 2.f, TEXT("TAG_SoundDecoy"));
	EXPECT_TRUE(Alert->IsDeafenedByDecoy());
	EXPECT_EQ(Alert->GetDecoyVolume(), 2.f);
	const float Points = Alert->SoundAttention;
	// 1.5 is below the decoy's 2, so neither the attention nor the noise location may change.
	Alert->OnHearNoise(FVector::ZeroVector, FVector(-2000.0, 0.0, 100.0), 1.5f, NAME_None);
	EXPECT_EQ(Alert->SoundAttention, Points) << "a quieter noise is ignored entirely";
	EXPECT_EQ(BoardOf(AI)->GetValueAsVector(TEXT("NoiseLocation")), Decoy);
	World->AdvanceSeconds(3.0);
	// The second decoy comes at 3 s. At 6 s the first one's five seconds would be over, but the
	// second one's run until 8 s; the last check falls at 8.5 s.
	Alert->OnHearNoise(FVector::ZeroVector, Decoy, 3.f, TEXT("TAG_SoundDecoy"));
	World->AdvanceSeconds(3.0);
	EXPECT_TRUE(Alert->IsDeafenedByDecoy()) << "the second decoy restarted the five seconds";
	EXPECT_EQ(Alert->GetDecoyVolume(), 3.f);
	World->AdvanceSeconds(2.5);
	EXPECT_FALSE(Alert->IsDeafenedByDecoy());
	EXPECT_EQ(Alert->GetDecoyVolume(), 0.f);

	// Switching the alert off ends a deafness too, not only its timer.
	Alert->OnHearNoise(FVector::ZeroVector, Decoy, 2.f, TEXT("TAG_SoundDecoy"));
	ASSERT_TRUE(Alert->IsDeafenedByDecoy());
	// Deactivation has to reset the deafness and its volume together: if just the timer stopped,
	// nothing would be left to end the deafness after Activate.
	Alert->Deactivate();
	EXPECT_FALSE(Alert->IsDeafenedByDecoy());
	EXPECT_EQ(Alert->GetDecoyVolume(), 0.f);
	Alert->Activate();
	const float Before = Alert->SoundAttention;
	// Volume 1 is below the last decoy's 2, so a threshold left over from it would keep the
	// attention from rising.
	Alert->OnHearNoise(FVector::ZeroVector, FVector(-2000.0, 0.0, 100.0), 1.f, NAME_None);
	EXPECT_GT(Alert->SoundAttention, Before) << "a quieter noise is heard again";
}

TEST_F(FAlertTest, AlertLocationsKeepTheHigherPriorityAndRaiseTheState)
{
	ATargetsTestCharacter* AI = SpawnSensing(FVector(0.0, 0.0, 100.0));
	ASSERT_NE(AI, nullptr);
	UAIAlertComponent* Alert = AlertOf(AI);
	UBlackboardComponent* Board = BoardOf(AI);
	// Clearing with nothing set is harmless, and 0 stands for no alert location.
	Alert->ClearAlertLocation(0);
	EXPECT_EQ(Alert->GetAlertLocationPriority(), 0);
	Alert->AlertWithPosition(FVector(500.0, 0.0, 100.0), EPositionAlertType::LOW_PRIO);
	EXPECT_EQ(Alert->GetAlertLocationPriority(), 4);
	EXPECT_EQ(StatesOf(AI)->AIState, EAIState::AWARE);
	// 3 is below the 4 held since the low-priority alert, so position and priority both stay.
	Alert->SetAlertLocation(FVector(900.0, 0.0, 100.0), 3);
	EXPECT_EQ(Board->GetValueAsVector(TEXT("AlertLocation")), FVector(500.0, 0.0, 100.0)) << "a lower priority changes nothing";
	// Clearing obeys the same order as setting: a caller with priority 3 cannot remove a location
	// held at 4.
	Alert->ClearAlertLocation(3);
	EXPECT_EQ(Alert->GetAlertLocationPriority(), 4);
	// The high-priority alert replaces the position and lifts the state from AWARE to INTRIGUED;
	// clearing with 4 is still enough to remove it.
	Alert->AlertWithPosition(FVector(700.0, 0.0, 100.0), EPositionAlertType::HIGH_PRIO);
	EXPECT_EQ(Board->GetValueAsVector(TEXT("AlertLocation")), FVector(700.0, 0.0, 100.0));
	EXPECT_EQ(StatesOf(AI)->AIState, EAIState::INTRIGUED);
	Alert->ClearAlertLocation(4);
	EXPECT_EQ(Alert->GetAlertLocationPriority(), 0);
}

// A safe AI ignores its allies' warnings but not an attack; a dead forced target becomes a
// low-priority position alert where it lies.
TEST_F(FAlertTest, InstigatorAlertsFollowStanceAndTheInstigatorsLife)
{
	ATargetsTestCharacter* AI = SpawnSensing(FVector(0.0, 0.0, 100.0));
	ATargetsTestCharacter* Intruder = SpawnAI(T::FRIENDLY_AI, FVector(-3000.0, 0.0, 100.0));
	ASSERT_TRUE(AI && Intruder);
	UAIAlertComponent* Alert = AlertOf(AI);
	// With the delay on, the missing record below could be a warning still on its way; off, it
	// shows that the stance refused it.
	Alert->bUseAlertAlliesDelay = false;
	AI->AIComponent->AIParams.Stance = EStance::SAFE;
	Alert->AlertWithInstigator(Intruder, 1.f, false, EInstigatorAlertType::ALERTED_BY_ALLY);
	EXPECT_EQ(TargetsOf(AI)->GetTargetInfoForActor(Intruder), nullptr);
	// The arguments are those of the ignored call except for the alert type, so the type alone
	// decides whether a safe AI reacts.
	Alert->AlertWithInstigator(Intruder, 1.f, false, EInstigatorAlertType::ATTACKED);
	EXPECT_NE(TargetsOf(AI)->GetTargetInfoForActor(Intruder), nullptr);
	EXPECT_EQ(StatesOf(AI)->AIState, EAIState::INTRIGUED);
	AI->AIComponent->AIParams.Stance = EStance::WATCHFUL;

	ATargetsTestCharacter* Other = SpawnSensing(FVector(0.0, 3000.0, 100.0));
	ATargetsTestCharacter* Dead = SpawnAI(T::FRIENDLY_AI, FVector(-3000.0, 3000.0, 100.0));
	ASSERT_TRUE(Other && Dead);
	// The target must be dead before the alert is given, because the alert chooses between a
	// target and a position by the instigator's life.
	Dead->Health->ForceDeath(FVector::ZeroVector, NAME_None);
	ASSERT_FALSE(Dead->Health->IsAlive());
	AlertOf(Other)->AlertWithInstigator(Dead, 1.f, false, EInstigatorAlertType::FORCED_TARGET);
	// Priority 4 and AWARE are the same result a LOW_PRIO position alert gives in the test above.
	EXPECT_EQ(AlertOf(Other)->GetAlertLocationPriority(), 4);
	EXPECT_EQ(BoardOf(Other)->GetValueAsVector(TEXT("AlertLocation")), Dead->GetActorLocation());
	EXPECT_EQ(StatesOf(Other)->AIState, EAIState::AWARE);
}

// Strictly inside the radius; a static threat is followed only when it appears around the AI, a
// dynamic one always; removal clears the area with the last known threat.
TEST_F(FAlertTest, ThreatsAreFollowedByKindAndClearedWithTheLastOne)
{
	ATargetsTestCharacter* AI = SpawnSensing(FVector(0.0, 0.0, 100.0));
	ASSERT_NE(AI, nullptr);
	UAIThreatControlComponent* Control = Cast<ASensesTestController>(ControllerOf(AI))->ThreatControl;
	// The distance and the radius are both 300, so a comparison that included the edge would put
	// the AI inside.
	AThreatTestActor* Edge = SpawnThreat(FVector(300.0, 0.0, 100.0), 300.f, EAIThreatType::STATIC);
	ASSERT_NE(Edge, nullptr);
	EXPECT_FALSE(Edge->Threat->IsLocationInThreat(AI->GetActorLocation())) << "exactly on the radius is outside";
	EXPECT_EQ(Control->GetNumKnownThreats(), 0) << "a static threat that appears elsewhere is ignored";
	AThreatTestActor* Around = SpawnThreat(FVector(100.0, 0.0, 100.0), 300.f, EAIThreatType::STATIC);
	// 5000 away is far outside its radius, yet it counts as known because it may come closer
	// later. Threats are learnt when they spawn, so the count is 2 before any step.
	AThreatTestActor* Moving = SpawnThreat(FVector(5000.0, 0.0, 100.0), 300.f, EAIThreatType::DYNAMIC);
	EXPECT_EQ(Control->GetNumKnownThreats(), 2);
	// Known threats are gathered at once, but the current one is chosen in the frame's update.
	World->Step();
	EXPECT_EQ(Control->GetCurrentThreat(), Around->Threat);
	EXPECT_TRUE(BoardOf(AI)->GetValueAsBool(TEXT("InThreatArea")));
	EXPECT_EQ(BoardOf(AI)->GetValueAsVector(TEXT("ThreatLocation")), Around->GetActorLocation());
	// Both threats now contain the AI, at distances of 50 and 100, and the nearer one takes over.
	Moving->SetActorLocation(FVector(50.0, 0.0, 100.0));
	World->Step();
	EXPECT_EQ(Control->GetCurrentThreat(), Moving->Threat) << "the nearest containing threat";
	// Destroying the actor must also take its threat off the known list; the area flag stays, as
	// the static threat is still there.
	Moving->Destroy();
	World->Step();
	EXPECT_TRUE(BoardOf(AI)->GetValueAsBool(TEXT("InThreatArea"))) << "another known threat remains";
	// The edge threat was never known, so this removes the last one, and the flag and the current
	// threat are cleared without a step.
	Around->Threat->OnThreatRemoval();
	EXPECT_FALSE(BoardOf(AI)->GetValueAsBool(TEXT("InThreatArea")));
	EXPECT_EQ(Control->GetCurrentThreat(), nullptr);
}

TEST_F(FAlertTest, ATimedThreatDestroysItsOwner)
{
	// The timed removal is configured through Tune so that it is set before the threat begins
	// play.
	AThreatTestActor* Timed = SpawnThreat(FVector(0.0, 0.0, 100.0), 100.f, EAIThreatType::STATIC, [](UAIThreatComponent& Threat)
	{
		Threat.bAutomaticallyRemoveThreatAfterTime = true;
		Threat.RemoveThreatTimeDelay = 2.f;
	});
	ASSERT_NE(Timed, nullptr);
	ASSERT_EQ(GetGameState()->AIThreatsManager->GetThreats().Num(), 1);
	// A weak pointer can be asked about the actor after its destruction without keeping it alive.
	TWeakObjectPtr<AThreatTestActor> Weak = Timed;
	World->AdvanceSeconds(1.5);
	EXPECT_TRUE(Weak.IsValid() && !Weak->IsActorBeingDestroyed());
	// 1.5 s falls before the two-second delay and 2.5 s after it. Either a stale pointer or an
	// actor marked for destruction counts as gone, since its memory may be released later.
	World->AdvanceSeconds(1.0);
	EXPECT_TRUE(!Weak.IsValid() || Weak->IsActorBeingDestroyed());
	EXPECT_EQ(GetGameState()->AIThreatsManager->GetThreats().Num(), 0);
}

// One announcement per change, the same state written again without one, the fleeing re-entry
// through EMPTY_STATE, and a request during a dialogue waiting for its end (the later one wins).
TEST_F(FAlertTest, StatesAnnounceChangesAndWaitForDialogues)
{
	ATargetsTestCharacter* AI = SpawnSensing(FVector(0.0, 0.0, 100.0));
	ASSERT_NE(AI, nullptr);
	UAIStatesComponent* States = StatesOf(AI);
	TArray<TPair<EAIState, EAIState>> Changes;
	// Binding to Listener ties the callback to that object's life; the pairs are counted below to
	// tell real changes from repeated requests.
	States->OnAIStateChanged.AddWeakLambda(Listener, [&Changes](EAIState Old, EAIState New) { Changes.Add({Old, New}); });
	TArray<uint8> Written;
	// A blackboard notifies observers when a key's value changes, so writing FLEEING over FLEEING
	// would go unseen. The step through EMPTY_STATE makes two real changes out of it.
	BoardOf(AI)->RegisterObserver(BoardOf(AI)->GetKeyID(TEXT("AIState")), Listener, FOnBlackboardChangeNotification::CreateWeakLambda(Listener,
		[&Written](const UBlackboardComponent& Board, FBlackboard::FKey)
		{
			Written.Add(Board.GetValueAsEnum(TEXT("AIState")));
			return EBlackboardNotificationResult::ContinueObserving;
		}));
	EXPECT_TRUE(States->BP_SetAIState(EAIState::AWARE));
	States->BP_SetAIState(EAIState::AWARE);
	EXPECT_EQ(Changes.Num(), 1);
	States->BP_SetAIState(EAIState::FLEEING);
	// Drops the writes made so far, so that the list holds just those of the second FLEEING
	// request.
	Written.Reset();
	States->BP_SetAIState(EAIState::FLEEING);
	EXPECT_EQ(Written, (TArray<uint8>{uint8(EAIState::EMPTY_STATE), uint8(EAIState::FLEEING)})) << "the tree sees fleeing begin again";
	// The two announcements are for AWARE and FLEEING; the detour through EMPTY_STATE is visible
	// on the blackboard but is not announced.
	EXPECT_EQ(Changes.Num(), 2);

	UStatesTestDialogue* Dialogue = NewObject<UStatesTestDialogue>(AI);
	Dialogue->RegisterComponent();
	Dialogue->SetInProgress(true);
	// Both requests come while the dialogue runs. There is one pending state and not a queue, so
	// INTRIGUED replaces ALERT.
	States->BP_SetAIState(EAIState::ALERT);
	States->BP_SetAIState(EAIState::INTRIGUED);
	World->Step(2);
	EXPECT_EQ(States->AIState, EAIState::FLEEING);
	// The state in force is the pending one while a request waits, so it differs here from
	// AIState, which is still FLEEING.
	EXPECT_EQ(States->GetAIStateInForce(), EAIState::INTRIGUED) << "the later request waits";
	Dialogue->SetInProgress(false);
	// The end of the dialogue is noticed in the next frame, which applies the waiting state and
	// empties the pending slot without a new request.
	World->Step();
	EXPECT_EQ(States->AIState, EAIState::INTRIGUED);
	EXPECT_FALSE(States->bHasPendingState);
}
}
