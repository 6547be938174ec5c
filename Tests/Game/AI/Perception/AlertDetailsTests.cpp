// The finer parts of alerts and threats: noise points by closeness and difficulty, the delayed
// alert from an ally, allies alerted directly and through the team sense, the flying machine's and
// the spider's variants, actions a threat interrupts and the navigation change it restores.

#include "TargetsTestFixture.h"

#include "AI/AIAggressiveActivityManager.h"
#include "AI/AIAlertComponent.h"
#include "AI/PawnFunctionLibrary.h"
#include "AI/Perception/AIThreatComponent.h"
#include "AI/Perception/MyAISense_Damage.h"
#include "AI/SpiderAlertComponent.h"
#include "Engine/World.h"
#include "NavAreas/NavArea_Obstacle.h"
#include "Perception/AIPerceptionSystem.h"

namespace
{
using T = EAITeamIdByType;

// Spawns pawns on a running test world, calls the alert components' methods directly, then reads
// the outcome from target records, blackboard keys and AI states. Where an effect comes with a
// frame or a timer, the test steps or advances the world between the call and the check.
class FAlertDetailsTest : public FTargetsTest
{
protected:
	// Variants differ here by controller class alone: the spider, rat and flying tests pass their
	// own controller and otherwise spawn the same pawn.
	ATargetsTestCharacter* SpawnSensing(const FVector& Location, UClass* ControllerClass = ASensesTestController::StaticClass())
	{
		return SpawnAI(T::ENEMY_AI, Location, 0.0, nullptr, true, ControllerClass);
	}
	// The controller is dereferenced without a check, so the pawn must exist and be possessed
	// before this is called; hence the ASSERT on each spawned pawn first.
	static UAIAlertComponent* AlertOf(const APawn* Pawn) { return ControllerOf(Pawn)->AIAlertComponent; }
};

// Volume × the record's 25 × the difficulty's entry, ten times louder from a close player.
TEST_F(FAlertDetailsTest, NoisePointsFollowClosenessAndDifficulty)
{
	struct FCase
	{
		int32 Difficulty;
		bool bPlayerClose;
		float Points;
	};
	// With volume 1 the products are 25 × 1 = 25, 25 × 0.8 = 20 and 25 × 1.3 = 32.5. Difficulty 4
	// lies past the three entries and takes the last one. The close player's 25 × 10 = 250 is
	// expected to stop at 100, the top of the attention scale.
	const FCase Cases[] = {{1, false, 25.f}, {0, false, 20.f}, {4, false, 32.5f}, {1, true, 100.f}};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Points);
		UMyGameUserSettings::GetMyGameUserSettings()->Difficulty = Case.Difficulty;
		GetGameState()->DifficultyModifiers.AttentionIncreaseWithNoiseMultipliers = {0.8f, 1.f, 1.3f};
		ATargetsTestCharacter* AI = SpawnSensing(FVector(0.0, 0.0, 100.0));
		ASSERT_NE(AI, nullptr);
		if (Case.bPlayerClose)
		{
			// Closeness is reported through the senses' own handler, so the case does not depend
			// on an overlap happening during a step.
			SensesOf(AI)->OnPawnClose(GetPlayer(), false);
		}
		const FVector Noise(Case.bPlayerClose ? 150.0 : 3000.0, 0.0, 100.0);
		AlertOf(AI)->OnHearNoise(FVector::ZeroVector, Noise, 1.f, NAME_None);
		EXPECT_NEAR(AlertOf(AI)->SoundAttention, Case.Points, 0.01f);
		// Attention accumulates on the component, so each case needs a fresh AI; the step lets the
		// old one go before the next spawns on the same spot.
		AI->Destroy();
		World->Step();
	}
}

TEST_F(FAlertDetailsTest, AnAllysWarningArrivesAfterItsDelay)
{
	ATargetsTestCharacter* AI = SpawnSensing(FVector(0.0, 0.0, 100.0));
	ATargetsTestCharacter* Intruder = SpawnAI(T::FRIENDLY_AI, FVector(-3000.0, 0.0, 100.0));
	ASSERT_TRUE(AI && Intruder);
	// The delay is left on here, unlike in the tests below, which switch it off to see the result
	// without waiting.
	AlertOf(AI)->AlertWithInstigator(Intruder, 1.f, false, EInstigatorAlertType::ALERTED_BY_ALLY);
	// 0.45 s stays just under the earliest arrival, 1 - 0.5 = 0.5 s. With the next 1.1 s the total
	// is 1.55 s, by which time the warning must have been handled.
	World->AdvanceSeconds(0.45);
	EXPECT_EQ(TargetsOf(AI)->GetTargetInfoForActor(Intruder), nullptr) << "not before a second less half a second";
	World->AdvanceSeconds(1.1);
	EXPECT_NE(TargetsOf(AI)->GetTargetInfoForActor(Intruder), nullptr);
	EXPECT_EQ(StatesOf(AI)->AIState, EAIState::INTRIGUED);
}

// Directly: the allies within the broadcast radius hear of the intruder itself; through the team
// sense: of where it is.
TEST_F(FAlertDetailsTest, AlliesAreAlertedDirectlyAndThroughTheTeamSense)
{
	for (const bool bDirect : {true, false})
	{
		SCOPED_TRACE(bDirect);
		ATargetsTestCharacter* AI = SpawnSensing(FVector(0.0, 0.0, 100.0));
		ATargetsTestCharacter* Near = SpawnSensing(FVector(0.0, 600.0, 100.0));
		ATargetsTestCharacter* Far = SpawnSensing(FVector(0.0, 3000.0, 100.0));
		ATargetsTestCharacter* Intruder = SpawnAI(T::FRIENDLY_AI, FVector(-3000.0, 0.0, 100.0));
		ASSERT_TRUE(AI && Near && Far && Intruder);
		// The delay is a setting of the component that receives the warning, so it is switched off
		// on the two allies and not on the AI that warns them.
		AlertOf(Near)->bUseAlertAlliesDelay = false;
		AlertOf(Far)->bUseAlertAlliesDelay = false;
		World->Step();
		AlertOf(AI)->AlertAllies(Intruder, bDirect);
		// With the delay off a direct warning is there as soon as the call returns, which the
		// rat's check further down relies on; the steps leave room for the team sense to deliver.
		World->Step(3);
		if (bDirect)
		{
			EXPECT_NE(TargetsOf(Near)->GetTargetInfoForActor(Intruder), nullptr);
		}
		else
		{
			// The sense's route leaves a place to look at instead of a target: an alert location
			// of priority 4, at the intruder's position.
			EXPECT_EQ(AlertOf(Near)->GetAlertLocationPriority(), 4);
			EXPECT_EQ(BoardOf(Near)->GetValueAsVector(TEXT("AlertLocation")), Intruder->GetActorLocation());
		}
		// Near stands 600 away and Far 3000. Both traces are checked on Far, the target record and
		// the alert location, so neither route may reach it.
		EXPECT_EQ(TargetsOf(Far)->GetTargetInfoForActor(Intruder), nullptr) << "beyond the radius";
		EXPECT_EQ(AlertOf(Far)->GetAlertLocationPriority(), 0);
		// The second pass spawns on the same four spots, and a survivor of the first could be
		// warned again or hold a record already.
		for (ATargetsTestCharacter* Pawn : {AI, Near, Far, Intruder})
		{
			Pawn->Destroy();
		}
		World->Step();
	}
}

TEST_F(FAlertDetailsTest, TheVariantsAnswerDamageAndPassAlertsOnTheirWay)
{
	ATargetsTestCharacter* Base = SpawnSensing(FVector(0.0, 0.0, 100.0));
	ATargetsTestCharacter* Aerial = SpawnSensing(FVector(0.0, -3000.0, 100.0), AAerialTestController::StaticClass());
	ASSERT_TRUE(Base && Aerial);
	// FAIStimulus takes the sense it came from, so the world's perception system must already hold
	// an instance of the damage sense.
	const UAISense* Damage = UAIPerceptionSystem::GetCurrent(*World->GetWorld())->GetSenseInstance<UMyAISense_Damage>();
	ASSERT_NE(Damage, nullptr);
	const FAIStimulus Explosion(*Damage, 1.f, FVector::ZeroVector, FVector::ZeroVector, FAIStimulus::SensingSucceeded, UMyAISense_Damage::ExplosionDamageTag);
	// The same stimulus serves three questions: the first two differ in the instigator, the last
	// in the component that answers. The flying machine refuses even the player's explosion, which
	// the base accepts.
	EXPECT_TRUE(AlertOf(Base)->ShouldAlertWithPositionOnDamage(GetPlayer(), Explosion, nullptr)) << "the player's unseen explosion";
	EXPECT_FALSE(AlertOf(Base)->ShouldAlertWithPositionOnDamage(Aerial, Explosion, nullptr)) << "not the player";
	EXPECT_FALSE(AlertOf(Aerial)->ShouldAlertWithPositionOnDamage(GetPlayer(), Explosion, nullptr));

	// A spider arms its warning first, and gathers its free neighbours once it has a good look.
	ATargetsTestCharacter* Spider = SpawnSensing(FVector(3000.0, 0.0, 100.0), ASpiderTestController::StaticClass());
	// Another spider 500 away, not yet claimed by anyone, is the neighbour the gathering is
	// expected to find.
	ATargetsTestCharacter* Neighbour = SpawnSensing(FVector(3000.0, 500.0, 100.0), ASpiderTestController::StaticClass());
	ATargetsTestCharacter* Intruder = SpawnAI(T::FRIENDLY_AI, FVector(-3000.0, 3000.0, 100.0));
	ASSERT_TRUE(Spider && Neighbour && Intruder);
	USpiderAlertComponent* SpiderAlert = Cast<USpiderAlertComponent>(AlertOf(Spider));
	ASSERT_NE(SpiderAlert, nullptr);
	SpiderAlert->AlertAllies(Intruder, true);
	EXPECT_TRUE(SpiderAlert->IsAllyAlertArmed());
	// Arming alone does not gather: the second call finds no record of the intruder with enough
	// attention and leaves the warning armed.
	SpiderAlert->AlertAllies(Intruder, true);
	EXPECT_TRUE(SpiderAlert->IsAllyAlertArmed()) << "no record at half attention yet";
	// The record has to exist before its attention can be set. 60 is above half of the 100-point
	// scale, so the third call goes through: it gathers the neighbour and disarms the warning.
	TargetsOf(Spider)->SetNewTarget(Intruder, false, false, false, false);
	TargetsOf(Spider)->GetTargetInfoForActor(Intruder)->VisualAttention = 60.f;
	SpiderAlert->AlertAllies(Intruder, true);
	EXPECT_FALSE(SpiderAlert->IsAllyAlertArmed());
	ASSERT_EQ(SpiderAlert->GetFollowers().Num(), 1);
	// Gathering marks both sides: the leader lists the neighbour's alert component, and the
	// neighbour counts as claimed.
	EXPECT_EQ(SpiderAlert->GetFollowers()[0].Get(), AlertOf(Neighbour));
	EXPECT_TRUE(Cast<USpiderAlertComponent>(AlertOf(Neighbour))->IsClaimed());
	SpiderAlert->AlertWithInstigator(Intruder, 1.f, false, EInstigatorAlertType::ATTACKED);
	EXPECT_TRUE(BoardOf(Spider)->GetValueAsBool(TEXT("AttackTarget")));
	// A rat warns no ally directly: its alarm is the rats' own.
	ATargetsTestCharacter* Rat = SpawnSensing(FVector(-3000.0, -3000.0, 100.0), ARatTestController::StaticClass());
	// At 400 this AI is nearer than the 600 at which a direct warning arrived in the test above,
	// so distance cannot explain a missing record.
	ATargetsTestCharacter* NextToRat = SpawnSensing(FVector(-3000.0, -2600.0, 100.0));
	ASSERT_TRUE(Rat && NextToRat);
	// Without this a missing record could just mean a warning still waiting for its delay.
	AlertOf(NextToRat)->bUseAlertAlliesDelay = false;
	AlertOf(Rat)->AlertAllies(Intruder, true);
	EXPECT_EQ(TargetsOf(NextToRat)->GetTargetInfoForActor(Intruder), nullptr);
	AlertOf(Base)->bUseAlertAlliesDelay = false;
	AlertOf(Rat)->bUseAlertAlliesDelay = false;
	// The same pair the other way round: the rat can receive a direct warning although it gives
	// none. The record is read with no step between.
	AlertOf(NextToRat)->AlertAllies(Intruder, true);
	EXPECT_NE(TargetsOf(Rat)->GetTargetInfoForActor(Intruder), nullptr) << "while an ordinary AI does";
}

// A threat becoming current interrupts the pawn's running action; the navigation change of its
// shape lasts while it is registered.
TEST_F(FAlertDetailsTest, AThreatInterruptsActionsAndPutsTheNavigationBack)
{
	// The pawn is spawned without a controller so that the action is already registered on it when
	// Possess runs below.
	ATargetsTestCharacter* AI = SpawnAI(T::ENEMY_AI, FVector(0.0, 0.0, 100.0), 0.0, nullptr, false);
	ASSERT_NE(AI, nullptr);
	UThreatTestAction* Action = NewObject<UThreatTestAction>(AI);
	Action->RegisterComponent();
	Action->bActive = true;
	ATargetsTestController* Controller = World->Spawn<ATargetsTestController>(ASensesTestController::StaticClass(), FTransform());
	UBlackboardComponent* Board = nullptr;
	// The blackboard is set up before possession, and Board receives the component for the last
	// check of the test.
	Controller->UseBlackboard(Blackboard, Board);
	Controller->Possess(AI);

	// Deferred spawning leaves time to set the threat's fields before FinishSpawning starts play;
	// the shape is expected to carry the navigation change right after that, with no step.
	AThreatTestActor* Threat = World->GetWorld()->SpawnActorDeferred<AThreatTestActor>(AThreatTestActor::StaticClass(), FTransform(FVector(0.0, 0.0, 100.0)));
	Threat->Threat->ThreatRadius = 200.f;
	Threat->Threat->bModifyNavmeshCost = true;
	// The threat finds the shape to modify by this name, so it must match the name of the actor's
	// shape component.
	Threat->Threat->ShapeColliderName = TEXT("Shape");
	Threat->Threat->NavmeshModificationClass = UNavArea_Obstacle::StaticClass();
	Threat->FinishSpawning(FTransform(FVector(0.0, 0.0, 100.0)));
	EXPECT_TRUE(Threat->Shape->bDynamicObstacle);
	EXPECT_EQ(Threat->Shape->AreaClass, UNavArea_Obstacle::StaticClass());
	World->Step();
	EXPECT_EQ(Action->Interrupts, 1) << "interrupted at once";
	// The threat still surrounds the AI during these frames, so a count that stays at 1 shows that
	// the interruption belongs to the change of threat and not to each update.
	World->Step(3);
	EXPECT_EQ(Action->Interrupts, 1) << "once, when the threat became current";
	// The shape's flag and the blackboard key are both read straight after the call: removal
	// undoes them itself, without waiting for a frame.
	Threat->Threat->OnThreatRemoval();
	EXPECT_FALSE(Threat->Shape->bDynamicObstacle) << "the shape's own flag is back";
	EXPECT_FALSE(Board->GetValueAsBool(TEXT("InThreatArea")));
}
}

namespace
{
// A group's attacks are staggered: while one member's attack delay runs, another waiting member's
// move to AGGRESIVE waits, and is applied once the delay is over; aggressive members are registered
// with the aggressive-activity manager and leave it with the state.
TEST_F(FAlertDetailsTest, GroupAttacksAreStaggeredAndAggressiveMembersRegistered)
{
	// The shared tag is what makes the two pawns one group.
	const auto Grouped = [](FAIProperties& P) { P.GroupTag = TEXT("GROUP_Stagger"); };
	ATargetsTestCharacter* First = SpawnAI(T::ENEMY_AI, FVector(0.0, 0.0, 100.0), 0.0, Grouped);
	ATargetsTestCharacter* Second = SpawnAI(T::ENEMY_AI, FVector(0.0, 400.0, 100.0), 0.0, Grouped);
	ASSERT_TRUE(First && Second);
	UAIStatesComponent* FirstStates = StatesOf(First);
	UAIStatesComponent* SecondStates = StatesOf(Second);
	FirstStates->BP_SetAIState(EAIState::ALERT);
	SecondStates->BP_SetAIState(EAIState::ALERT);
	// Nobody starts before the first frame in which members wait.
	World->Step();
	FirstStates->BP_SetAIState(EAIState::AGGRESIVE);
	EXPECT_EQ(FirstStates->AIState, EAIState::AGGRESIVE);
	// This request is not lost: the state stays ALERT and the wish is kept as pending.
	SecondStates->BP_SetAIState(EAIState::AGGRESIVE);
	EXPECT_EQ(SecondStates->AIState, EAIState::ALERT) << "held back while the first one's attack delay runs";
	EXPECT_TRUE(SecondStates->bHasPendingState);
	// 1.7 s outlasts the first member's attack delay. The state is not requested again, so the
	// change comes from the pending one.
	World->AdvanceSeconds(1.7);
	EXPECT_EQ(SecondStates->AIState, EAIState::AGGRESIVE);

	const UAIAggressiveActivityManager* Manager = UPawnFunctionLibrary::GetAIAggressiveActivityManager(World->GetWorld());
	ASSERT_NE(Manager, nullptr);
	EXPECT_EQ(Manager->GetAggressiveMembers().Num(), 2);
	// Leaving AGGRESIVE takes the member off the list within the call, so the entry left at index
	// 0 must be the second pawn's.
	FirstStates->BP_SetAIState(EAIState::ALERT);
	ASSERT_EQ(Manager->GetAggressiveMembers().Num(), 1);
	EXPECT_EQ(Manager->GetAggressiveMembers()[0].Controller.Get(), ControllerOf(Second));
}
}

namespace
{
// A move whose end lies inside a threat is aborted once, when a threat becomes current.
TEST_F(FAlertDetailsTest, AMoveEndingInAThreatIsAbortedOnce)
{
	ATargetsTestCharacter* AI = SpawnAI(T::ENEMY_AI, FVector(0.0, 0.0, 100.0), 0.0, nullptr, true, ASensesTestController::StaticClass());
	ASSERT_NE(AI, nullptr);
	const FVector End(2000.0, 0.0, 100.0);
	// The threat's centre is the end of the move, 2000 from the AI, so its radius of 300 covers
	// the end but not the AI.
	AThreatTestActor* AtTheEnd = World->Spawn<AThreatTestActor>(AThreatTestActor::StaticClass(), FTransform(End));
	ASSERT_NE(AtTheEnd, nullptr);
	AtTheEnd->Threat->ThreatRadius = 300.f;
	UPathFollowingComponent* Path = ControllerOf(AI)->GetPathFollowingComponent();
	int32 Finished = 0;
	bool bAborted = false;
	// The counter shows how often the request ended, and the flag tells an abort from an arrival
	// or a blocked path.
	Path->OnRequestFinished.AddLambda([&](FAIRequestID, const FPathFollowingResult& Result)
	{
		++Finished;
		bAborted = Result.HasFlag(FPathFollowingResultFlags::UserAbort);
	});
	// The route is two hand-made points, so no path has to be searched on a navmesh.
	// FNavigationPath counts as valid only when it is marked ready and holds at least two points.
	FNavPathSharedPtr Route = MakeShared<FNavigationPath, ESPMode::ThreadSafe>(TArray<FVector>{AI->GetActorLocation(), End});
	Route->MarkReady();
	ASSERT_TRUE(Path->RequestMove(FAIMoveRequest(End), Route).IsValid());
	World->Step();
	EXPECT_EQ(Finished, 0) << "the threat at the end is not the AI's";
	// This threat surrounds the AI and becomes its current one, yet ends 1700 short of the
	// destination. The abort therefore comes from checking the end against the other threat as
	// well.
	AThreatTestActor* Around = World->Spawn<AThreatTestActor>(AThreatTestActor::StaticClass(), FTransform(AI->GetActorLocation()));
	ASSERT_NE(Around, nullptr);
	Around->Threat->ThreatRadius = 300.f;
	// Three frames rather than one, so that a second abort would show in the count.
	World->Step(3);
	EXPECT_EQ(Finished, 1);
	EXPECT_TRUE(bAborted);
}
}
