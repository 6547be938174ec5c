// The record list of an AI's targets: what an empty list answers, new and known records, making a
// record current and forgetting it, losing sight and the leader's hand-over, deaths, the spotted
// enemy and its aggressor, the visual blackboard keys, forced targets and alert lifetimes, damage
// chains and blinding.

#include "TargetsTestFixture.h"

#include "AI/AIAlertComponent.h"
#include "AI/AIGroupComponent.h"
#include "AI/AIGroupLeader.h"
#include "AI/Covers/CoverComponent.h"
#include "AI/Perception/RatTargetsComponent.h"
#include "AI/Perception/SkarnAerialTargetsComponent.h"
#include "Enemies/SkarnAerialController.h"
#include "Logging/OnScreenMessages.h"
#include "Characters/Components/Health/HealthTypes.h"
#include "Core/Framework/MyPlayerController.h"
#include "Engine/DamageEvents.h"
#include "GameFramework/DamageType.h"
#include "LevelFlow/GameplayComponent.h"

namespace TargetsComponentTestsPrivate
{
using T = EAITeamIdByType;
// The board finds its keys by these names, so each text has to match the key's name there and not
// the name of the constant, which differs for the lost eye contact.
const FName TargetCharacterKey(TEXT("TargetCharacter"));
const FName AlertVisualLocationKey(TEXT("AlertVisualLocation"));
const FName HasSeenSomethingKey(TEXT("HasSeenSomething"));
const FName LostEyeContactKey(TEXT("LostEyeContactWithTarget"));
const FName AlertLocationKey(TEXT("AlertLocation"));
}

using namespace TargetsComponentTestsPrivate;

// Shows which answers stand for "no target": null, zero and false, with one exception, as eye
// contact counts as kept when there is nobody to lose.
TEST_F(FTargetsTest, AnEmptyListAnswersNothingAndForgetsTheEnemy)
{
	ATargetsTestCharacter* AI = SpawnAI(T::ENEMY_AI, FVector(0.0, 0.0, 100.0));
	ASSERT_NE(AI, nullptr);
	UAITargetsComponent* Targets = TargetsOf(AI);
	UBlackboardComponent* Board = BoardOf(AI);
	ASSERT_TRUE(Targets && Board);
	EXPECT_EQ(Targets->GetTargetCharacter(), nullptr);
	EXPECT_EQ(Targets->GetVisualAttention(), 0.f);
	EXPECT_EQ(Targets->GetTargetVisualAttention(GetPlayer()), 0.f);
	EXPECT_TRUE(Targets->HasEyeContactWithTarget());
	EXPECT_FALSE(Targets->SimpleIsTargetVisible());
	EXPECT_FALSE(Targets->IsEnemySpotted());
	EXPECT_EQ(Targets->GetLastKnownLocation(), FVector::ZeroVector);
	// Both keys are set to the opposite of what is expected, so the checks after ChangeTarget
	// prove that it wrote them and not just that they were empty.
	Board->SetValueAsBool(LostEyeContactKey, false);
	Board->SetValueAsObject(TargetCharacterKey, AI);
	Targets->ChangeTarget(nullptr);
	EXPECT_EQ(Targets->GetSpottedEnemy(), nullptr);
	EXPECT_EQ(Board->GetValueAsObject(TargetCharacterKey), nullptr);
	EXPECT_TRUE(Board->GetValueAsBool(LostEyeContactKey));
	EXPECT_FALSE(Board->GetValueAsBool(HasSeenSomethingKey));
}

// Each case reports the player to a new AI with an empty list, which makes the record the first
// and so the current one. The second half adds a further target to show that this place is not
// given away.
TEST_F(FTargetsTest, ANewRecordTakesWhatWasSensed)
{
	struct FCase
	{
		const char* Name;
		bool bSeen;
		bool bClose;
		bool bFullAttention;
		float Attention;
		// Expected only at full attention with the target neither seen nor close. Such a target is
		// known but not in view, so it starts as lost, with its timer already running.
		bool bLostEyeContact;
		bool bLostTimer;
	};
	const FCase Cases[] = {
		{"heard of only", false, false, false, 0.f, false, false},
		{"seen", true, false, false, 0.f, false, false},
		{"close", false, true, false, 0.f, false, false},
		{"seen at full attention", true, false, true, 100.f, false, false},
		{"told of at full attention", false, false, true, 100.f, true, true},
	};
	APawn* Player = GetPlayer();
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ATargetsTestCharacter* AI = SpawnAI(T::ENEMY_AI, FVector(0.0, 0.0, 100.0));
		ASSERT_NE(AI, nullptr);
		UAITargetsComponent* Targets = TargetsOf(AI);
		Listen(Targets);
		// The listener is shared by the cases, so events of the case before have to go before this
		// report is made.
		Listener->Events.Reset();
		Targets->SetNewTarget(Player, Case.bSeen, Case.bClose, Case.bFullAttention, false);
		const FTargetInfo* Record = Targets->GetTargetInfoForActor(Player);
		ASSERT_NE(Record, nullptr);
		EXPECT_EQ(Record->bIsSeen, Case.bSeen);
		EXPECT_EQ(Record->bIsClose, Case.bClose);
		// Being close counts as having been seen, so the flag is true for the "close" case
		// although bIsSeen stays false.
		EXPECT_EQ(Record->bWasSeenAtLeastOnce, Case.bSeen || Case.bClose);
		EXPECT_EQ(Record->VisualAttention, Case.Attention);
		EXPECT_EQ(Record->bLostEyeContactWithEnemy, Case.bLostEyeContact);
		EXPECT_EQ(Timers().IsTimerActive(Record->LostTargetTimer), Case.bLostTimer);
		EXPECT_TRUE(Record->bCanBeRemoved);
		EXPECT_EQ(Record->LastShootingLocation, Player->GetActorLocation());
		// Full attention on the first record spots the target at once.
		EXPECT_EQ(Targets->GetSpottedEnemy(), Case.bFullAttention ? Player : nullptr);
		EXPECT_EQ(BoardOf(AI)->GetValueAsObject(TargetCharacterKey), Case.bFullAttention ? Player : nullptr);
		// Spotting is announced before the change of target, and both only at full attention. A
		// record made with less makes no sound.
		EXPECT_EQ(Listener->Events, Case.bFullAttention ? TArray<FString>({TEXT("spotted ") + Player->GetName(), TEXT("changed none -> ") + Player->GetName()})
														: TArray<FString>());
		// This binding is how the list learns that a target was destroyed by force. Without it the
		// record would outlive its pawn.
		EXPECT_TRUE(Player->FindComponentByClass<UGameplayComponent>()->OnForceDestroyed.IsAlreadyBound(Targets, &UAITargetsComponent::OnTargetRemoved));
	}

	// Newer records go to the front; the first one stays current and spotted.
	ATargetsTestCharacter* AI = SpawnAI(T::ENEMY_AI, FVector(0.0, 0.0, 100.0));
	ATargetsTestCharacter* Ally = SpawnAI(T::FRIENDLY_AI, FVector(800.0, 300.0, 100.0));
	ASSERT_TRUE(AI && Ally);
	UAITargetsComponent* Targets = TargetsOf(AI);
	// The player's record comes first and the ally's is put in front of it, giving ally, player.
	// The current target is the one at the back, so the ally's full attention changes nothing.
	Targets->SetNewTarget(Player, true, false, true, false);
	Targets->SetNewTarget(Ally, true, false, true, false);
	EXPECT_EQ(Order(Targets), (TArray<APawn*>{Ally, Player}));
	EXPECT_EQ(Targets->GetTargetCharacter(), Player);
	EXPECT_EQ(Targets->GetSpottedEnemy(), Player);
	EXPECT_TRUE(Targets->SimpleIsTargetVisible());
}

// Follows a single record through the reports that reach it. The pointer to it is kept across them
// all, which works here because no second record is added.
TEST_F(FTargetsTest, AKnownRecordIsRefreshedUnlessItAwaitsRemoval)
{
	ATargetsTestCharacter* AI = SpawnAI(T::ENEMY_AI, FVector(0.0, 0.0, 100.0));
	ASSERT_NE(AI, nullptr);
	UAITargetsComponent* Targets = TargetsOf(AI);
	APawn* Player = GetPlayer();

	// Told of at full attention: eye contact counts as lost until the target is seen.
	Targets->SetNewTarget(Player, false, false, true, false);
	FTargetInfo* Record = Targets->GetTargetInfoForActor(Player);
	ASSERT_NE(Record, nullptr);
	EXPECT_TRUE(Record->bLostEyeContactWithEnemy);
	EXPECT_TRUE(Player->FindComponentByClass<UHealthComponent>()->OnDeath.IsAlreadyBound(Targets, &UAITargetsComponent::TargetPawnDead))
		<< "out of sight a death is heard through the health component";
	// A copy of the handle, so that the old timer can still be asked about after the record has
	// cleared or replaced its own.
	const FTimerHandle LostTimer = Record->LostTargetTimer;
	// One sighting undoes everything that goes with a lost target: the flag, the timer, the
	// remembered place and the binding to the health component.
	Targets->SetNewTarget(Player, true, false, false, false);
	EXPECT_TRUE(Record->bIsSeen);
	EXPECT_FALSE(Record->bLostEyeContactWithEnemy);
	EXPECT_FALSE(Timers().TimerExists(LostTimer));
	EXPECT_EQ(Record->LastShootingLocation, FVector::ZeroVector) << "seen again, the last known place is forgotten";
	EXPECT_FALSE(Player->FindComponentByClass<UHealthComponent>()->OnDeath.IsAlreadyBound(Targets, &UAITargetsComponent::TargetPawnDead))
		<< "in sight the death is noticed by the loss of sight";

	Targets->SetNewTarget(Player, false, true, false, false);
	EXPECT_TRUE(Record->bIsClose);
	EXPECT_TRUE(Record->bIsSeen) << "a close report keeps the sight";
	// Lowered by hand so that the next report has something to raise: full attention sets 100
	// whatever the value was before.
	Record->VisualAttention = 30.f;
	Targets->SetNewTarget(Player, true, false, true, false);
	EXPECT_EQ(Record->VisualAttention, 100.f);

	// A dead target waiting for its removal is not refreshed.
	Record->bAwaitingRemoval = true;
	// Sight, closeness and attention are put to values that the report with all its flags set
	// would change. Since they stay, the report was turned away as a whole, and it made no second
	// record either.
	Record->bIsSeen = false;
	Record->bIsClose = false;
	Record->VisualAttention = 40.f;
	Targets->SetNewTarget(Player, true, true, true, true);
	EXPECT_FALSE(Record->bIsSeen);
	EXPECT_FALSE(Record->bIsClose);
	EXPECT_EQ(Record->VisualAttention, 40.f);
	EXPECT_EQ(Targets->GetNumTargets(), 1);
}

// Takes one list through ChangeTarget with and without an actor. The record at the back and the
// spotted enemy are separate state: usually they agree, but the player's part below ends with a
// back record and no spotted enemy.
TEST_F(FTargetsTest, ChangingTheTargetMovesItToTheBackAndSpotsIt)
{
	ATargetsTestCharacter* AI = SpawnAI(T::ENEMY_AI, FVector(0.0, 0.0, 100.0));
	ATargetsTestCharacter* First = SpawnAI(T::FRIENDLY_AI, FVector(600.0, 0.0, 100.0));
	ATargetsTestCharacter* Second = SpawnAI(T::FRIENDLY_AI, FVector(600.0, 400.0, 100.0));
	ASSERT_TRUE(AI && First && Second);
	UAITargetsComponent* Targets = TargetsOf(AI);
	UBlackboardComponent* Board = BoardOf(AI);
	Listen(Targets);
	// Both are seen but below full attention, so nothing is spotted yet. The order is now Second,
	// First.
	Targets->SetNewTarget(First, true, false, false, false);
	Targets->SetNewTarget(Second, true, false, false, false);
	EXPECT_EQ(Targets->GetSpottedEnemy(), nullptr);

	// With an actor: its record becomes current at full attention and is spotted.
	Listener->Events.Reset();
	// The record moves from the front to the back, Second, First becoming First, Second, and its
	// attention is raised to 100 on the way.
	Targets->ChangeTarget(Second);
	EXPECT_EQ(Order(Targets), (TArray<APawn*>{First, Second}));
	EXPECT_EQ(Targets->GetSpottedEnemy(), Second);
	EXPECT_EQ(Targets->GetVisualAttention(), 100.f);
	EXPECT_EQ(Board->GetValueAsVector(AlertVisualLocationKey), Second->GetActorLocation());
	EXPECT_EQ(Board->GetValueAsVector(AlertLocationKey), Second->GetActorLocation()) << "a sighting is an alert location of priority 2";
	EXPECT_TRUE(Board->GetValueAsBool(HasSeenSomethingKey));
	EXPECT_FALSE(Board->GetValueAsBool(LostEyeContactKey));
	// The sighting is announced first, then the spotting, then the change. "none" stands for the
	// missing earlier enemy.
	EXPECT_EQ(Listener->Events, (TArray<FString>{TEXT("seen ") + Second->GetName(), TEXT("spotted ") + Second->GetName(),
		TEXT("changed none -> ") + Second->GetName()}));

	// Without an actor: a dead current target is dropped and the next one examined.
	Second->Health->Health = 0.f;
	Targets->ChangeTarget(nullptr);
	EXPECT_EQ(Order(Targets), (TArray<APawn*>{First}));
	EXPECT_EQ(Targets->GetSpottedEnemy(), First);

	// The player below full attention is not kept: it goes to the front and nothing is current.
	Targets->SetNewTarget(GetPlayer(), true, false, false, false);
	// Making the player current raises its attention to 100, so the 60 has to be set after this
	// call and not before.
	Targets->ChangeTarget(GetPlayer());
	Targets->GetTargetInfoForActor(GetPlayer())->VisualAttention = 60.f;
	Listener->Events.Reset();
	Targets->ChangeTarget(nullptr);
	// The player goes from the back to the front, which leaves First at the back. First is not
	// spotted by that; only the visual keys follow it.
	EXPECT_EQ(Order(Targets), (TArray<APawn*>{GetPlayer(), First}));
	EXPECT_EQ(Targets->GetSpottedEnemy(), nullptr);
	EXPECT_EQ(Listener->Events, TArray<FString>({TEXT("lost"), TEXT("seen ") + First->GetName()})) << "the blackboard shows the new back record";

	// A target out of sight that stands in a cover is still in view for the blackboard.
	FTargetInfo* FirstRecord = Targets->GetTargetInfoForActor(First);
	FirstRecord->bLostEyeContactWithEnemy = true;
	// The player's record has to be out of sight too, because any seen record is enough to keep
	// HasSeenSomething true.
	Targets->GetTargetInfoForActor(GetPlayer())->bIsSeen = false;
	FirstRecord->bIsSeen = false;
	Targets->ChangeTarget(First);
	EXPECT_TRUE(Board->GetValueAsBool(LostEyeContactKey));
	EXPECT_FALSE(Board->GetValueAsBool(HasSeenSomethingKey)) << "nothing in sight";
	// The only thing that changes between the two calls is the cover flag, and it alone turns both
	// keys round while the record still counts as lost.
	First->Cover->bIsInReferencePoint = true;
	Targets->ChangeTarget(First);
	EXPECT_FALSE(Board->GetValueAsBool(LostEyeContactKey));
	EXPECT_TRUE(Board->GetValueAsBool(HasSeenSomethingKey));
}

// Clearing an enemy starts a new evaluation only if it is the spotted one. Null is different: it
// leaves the AI without an enemy though there are records to choose from.
TEST_F(FTargetsTest, ClearingTheTargetReplacesOnlyTheSpottedEnemy)
{
	ATargetsTestCharacter* AI = SpawnAI(T::ENEMY_AI, FVector(0.0, 0.0, 100.0), 0.0, [](FAIProperties& Params)
	{
		Params.bOverrideSwitchTargetsManagerConfig = true;
		// A single strategy makes the replacement predictable: it can only be the target with
		// damage.
		Params.SwitchTargetsManagerConfig.Strategies = {ETargetsManagerStrategy::MaxDamageApplied};
	});
	ATargetsTestCharacter* First = SpawnAI(T::FRIENDLY_AI, FVector(600.0, 0.0, 100.0));
	ATargetsTestCharacter* Second = SpawnAI(T::FRIENDLY_AI, FVector(600.0, 400.0, 100.0));
	ASSERT_TRUE(AI && First && Second);
	UAITargetsComponent* Targets = TargetsOf(AI);
	Targets->SetNewTarget(First, true, false, true, false);
	Targets->SetNewTarget(Second, true, false, false, false);
	// Gives Second the 20 damage by which the strategy picks it once First is cleared. First has
	// none.
	Targets->GetTargetInfoForActor(Second)->DamageReceived = 20.f;
	ASSERT_EQ(Targets->GetSpottedEnemy(), First);

	Targets->ClearTarget(Second);
	EXPECT_EQ(Targets->GetSpottedEnemy(), First) << "not the spotted enemy: nothing happens";
	Targets->ClearTarget(First);
	EXPECT_EQ(Targets->GetSpottedEnemy(), Second) << "the spotted enemy is evaluated away";
	EXPECT_EQ(Targets->GetTargetsManager().CurrentStrategy, ETargetsManagerStrategy::MaxDamageApplied);
	Targets->ClearTarget(nullptr);
	EXPECT_EQ(Targets->GetSpottedEnemy(), nullptr);
	EXPECT_EQ(Targets->GetNumTargets(), 2) << "the records stay";
}

// Follows a target through the group: the leader counts the members that know each target, offers
// one to a member that lost its own, and forgets a target when its count runs out.
TEST_F(FTargetsTest, ALostTargetIsDemotedAndTheLeaderHandsOverAnother)
{
	// The same tag for both AIs, which is what puts them under one leader.
	auto Grouped = [](FAIProperties& Params) { Params.GroupTag = TEXT("GROUP_Gate"); };
	ATargetsTestCharacter* AI = SpawnAI(T::ENEMY_AI, FVector(0.0, 0.0, 100.0), 0.0, Grouped);
	ATargetsTestCharacter* Member = SpawnAI(T::ENEMY_AI, FVector(0.0, 800.0, 100.0), 0.0, Grouped);
	ATargetsTestCharacter* Near = SpawnAI(T::FRIENDLY_AI, FVector(600.0, 0.0, 100.0));
	ATargetsTestCharacter* Far = SpawnAI(T::FRIENDLY_AI, FVector(900.0, 0.0, 100.0));
	ASSERT_TRUE(AI && Member && Near && Far);
	UAIGroupComponent* Group = ControllerOf(AI)->AIGroupComponent;
	ASSERT_TRUE(Group->HasLeader());
	EXPECT_EQ(Group->GetLeader(), ControllerOf(Member)->AIGroupComponent->GetLeader()) << "one leader for the group";
	UAITargetsComponent* Targets = TargetsOf(AI);
	Targets->SetNewTarget(Near, true, false, false, false);
	Targets->SetNewTarget(Far, true, false, false, false);
	// Near is already at the back and becomes the spotted target, which raises it to 100. The 50
	// set next brings it below full attention, so that losing it demotes it.
	Targets->ChangeTarget(Near);
	Targets->GetTargetInfoForActor(Near)->VisualAttention = 50.f;
	EXPECT_EQ(Group->GetLeader()->FindTargetInfo(Near)->Count, 1);

	// The other member sees the player: that target is handed over when this one loses its own.
	TargetsOf(Member)->SetNewTarget(GetPlayer(), true, false, true, false);
	Targets->ClearTargetSensing(*Targets->GetTargetInfoForActor(Near), true, false);
	// From Far, Near the lost Near goes to the front, giving Near, Far. The target handed over is
	// a new record and goes in front of both.
	EXPECT_EQ(Order(Targets), (TArray<APawn*>{GetPlayer(), Near, Far}));
	const FTargetInfo* HandedOver = Targets->GetTargetInfoForActor(GetPlayer());
	ASSERT_NE(HandedOver, nullptr);
	EXPECT_EQ(HandedOver->VisualAttention, 100.f);
	EXPECT_EQ(Group->GetLeader()->FindTargetInfo(GetPlayer())->Count, 2);

	// At no attention a removable record goes; a forced one only calms an aggressive AI down.
	FTargetInfo* FarRecord = Targets->GetTargetInfoForActor(Far);
	// No attention is what makes the record a candidate for removal, so from here on only its
	// flags decide.
	FarRecord->VisualAttention = 0.f;
	FarRecord->bForcedTarget = true;
	FarRecord->bCanBeRemoved = false;
	StatesOf(AI)->BP_SetAIState(EAIState::AGGRESIVE);
	Targets->ClearTargetSensing(*FarRecord, true, true);
	EXPECT_EQ(Targets->GetNumTargets(), 3);
	// The record stays, so the loss shows in the AI's state instead, which drops from AGGRESIVE to
	// ALERT.
	EXPECT_EQ(StatesOf(AI)->AIState, EAIState::ALERT);
	// The forced flag is still set when the record goes: it is bCanBeRemoved that decides here.
	// The pointer must not be used after the next call.
	FarRecord->bCanBeRemoved = true;
	Targets->ClearTargetSensing(*FarRecord, true, true);
	EXPECT_EQ(Order(Targets), (TArray<APawn*>{GetPlayer(), Near}));
	EXPECT_EQ(Group->GetLeader()->FindTargetInfo(Far), nullptr) << "the leader forgets it with the last member";
}

// TargetPawnDead checks the pawn's health for itself, so the same call demotes a living target and
// removes a dead one.
TEST_F(FTargetsTest, ADeadTargetIsRemovedAndALiveOneDemoted)
{
	ATargetsTestCharacter* AI = SpawnAI(T::ENEMY_AI, FVector(0.0, 0.0, 100.0));
	ATargetsTestCharacter* First = SpawnAI(T::FRIENDLY_AI, FVector(600.0, 0.0, 100.0));
	ATargetsTestCharacter* Second = SpawnAI(T::FRIENDLY_AI, FVector(600.0, 400.0, 100.0));
	ASSERT_TRUE(AI && First && Second);
	UAITargetsComponent* Targets = TargetsOf(AI);
	// Neither target is in sight, which is the condition for listening to its health component.
	// First has full attention and is current, so the order is Second, First.
	Targets->SetNewTarget(First, false, false, true, false);
	Targets->SetNewTarget(Second, false, false, false, false);
	ASSERT_EQ(Targets->GetTargetCharacter(), First);

	// Still alive: the record is only demoted.
	Targets->TargetPawnDead(First);
	// Demoting moves the record from the back to the front. The spotted enemy is kept, so here it
	// is no longer the record at the back.
	EXPECT_EQ(Order(Targets), (TArray<APawn*>{First, Second}));
	EXPECT_EQ(Targets->GetSpottedEnemy(), First);

	// The death itself reaches the records of targets out of sight.
	Targets->GetTargetInfoForActor(Second)->bForcedTarget = true;
	// The health has to be 0 before the broadcast, or the handler would find the target alive and
	// only demote it.
	Second->Health->Health = 0.f;
	Second->Health->OnDeath.Broadcast(Second);
	EXPECT_EQ(Order(Targets), (TArray<APawn*>{First}));
}

// Choosing an enemy has two ends: the AI notes its enemy, and the enemy's side notes the AI as an
// aggressor. Each change has to take the AI off the old list as well as put it on the new one. No
// records are needed for this.
TEST_F(FTargetsTest, TheSpottedEnemyIsToldOfItsAggressor)
{
	ATargetsTestCharacter* AI = SpawnAI(T::ENEMY_AI, FVector(0.0, 0.0, 100.0));
	ATargetsTestCharacter* First = SpawnAI(T::FRIENDLY_AI, FVector(600.0, 0.0, 100.0));
	ATargetsTestCharacter* Second = SpawnAI(T::FRIENDLY_AI, FVector(600.0, 400.0, 100.0));
	ASSERT_TRUE(AI && First && Second);
	UAITargetsComponent* Targets = TargetsOf(AI);
	Listen(Targets);
	// The same listener also hears First, so the log shows how the events of both sides
	// interleave. Second is not listened to, which is why its new aggressor leaves no entry.
	Listen(TargetsOf(First));
	const FName TargetedKey(TEXT("TargetedByAggressor"));

	Targets->SetSpottedEnemy(First);
	EXPECT_TRUE(TargetsOf(First)->GetAggressors().Contains(AI));
	EXPECT_TRUE(BoardOf(First)->GetValueAsBool(TargetedKey));
	Targets->SetSpottedEnemy(Second);
	EXPECT_TRUE(TargetsOf(First)->GetAggressors().IsEmpty());
	EXPECT_FALSE(BoardOf(First)->GetValueAsBool(TargetedKey));
	EXPECT_TRUE(TargetsOf(Second)->GetAggressors().Contains(AI));
	Targets->SetSpottedEnemy(GetPlayer());
	// The player's aggressors are kept by its controller and not by a targets component, so they
	// are read from there.
	EXPECT_TRUE(Cast<AMyPlayerController>(World->GetPlayerController())->GetAggressors().Contains(AI)) << "the player's side keeps its aggressors too";
	Targets->SetSpottedEnemy(nullptr);
	EXPECT_TRUE(Cast<AMyPlayerController>(World->GetPlayerController())->GetAggressors().IsEmpty());
	EXPECT_EQ(BoardOf(AI)->GetValueAsObject(TargetCharacterKey), nullptr);
	const FString Name = AI->GetName();
	// "spotted" comes only when there was no enemy before; going from one enemy to the next gives
	// just "changed". On a change the old enemy loses its aggressor first, and clearing the enemy
	// gives "lost" with no "changed".
	EXPECT_EQ(Listener->Events, (TArray<FString>{TEXT("spotted ") + First->GetName(), TEXT("aggressor+ ") + Name, TEXT("changed none -> ") + First->GetName(),
		TEXT("aggressor- ") + Name, TEXT("changed ") + First->GetName() + TEXT(" -> ") + Second->GetName(),
		TEXT("changed ") + Second->GetName() + TEXT(" -> ") + GetPlayer()->GetName(), TEXT("lost")}));
}

// Sets the state of the current record by hand and then updates the keys. The two keys are not
// opposites: with the current target lost and another one seen, both are true.
TEST_F(FTargetsTest, TheVisualBlackboardFollowsTheCurrentTarget)
{
	struct FCase
	{
		const char* Name;
		bool bLostEyeContact;
		bool bInCover;
		// Whether at least one record is in sight, be it the current one or the other.
		bool bAnySeen;
		bool bHasSeenSomething;
		bool bLostKey;
	};
	const FCase Cases[] = {
		{"in sight", false, false, true, true, false},
		{"lost, nothing else seen", true, false, false, false, true},
		{"lost, another seen", true, false, true, true, true},
		{"lost but in a cover", true, true, false, true, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ATargetsTestCharacter* AI = SpawnAI(T::ENEMY_AI, FVector(0.0, 0.0, 100.0));
		ATargetsTestCharacter* Other = SpawnAI(T::FRIENDLY_AI, FVector(600.0, 400.0, 100.0));
		ATargetsTestCharacter* Current = SpawnAI(T::FRIENDLY_AI, FVector(600.0, 0.0, 100.0));
		UAITargetsComponent* Targets = TargetsOf(AI);
		UBlackboardComponent* Board = BoardOf(AI);
		Targets->SetNewTarget(Current, true, false, false, false);
		// The other pawn is seen only where the current one is lost. In the "in sight" case the
		// current target is the one seen, and the other stays unseen. Being added later, it goes
		// to the front and leaves Current at the back.
		Targets->SetNewTarget(Other, Case.bAnySeen && Case.bLostEyeContact, false, false, false);
		FTargetInfo* Record = Targets->GetTargetInfoForActor(Current);
		Record->bLostEyeContactWithEnemy = Case.bLostEyeContact;
		Record->bIsSeen = !Case.bLostEyeContact;
		Current->Cover->bIsInReferencePoint = Case.bInCover;
		// Preset to the wrong value, so the check fails if the update leaves the key alone.
		Board->SetValueAsBool(HasSeenSomethingKey, !Case.bHasSeenSomething);
		Targets->UpdateVisualBlackboard();
		EXPECT_EQ(Board->GetValueAsBool(HasSeenSomethingKey), Case.bHasSeenSomething);
		EXPECT_EQ(Board->GetValueAsBool(LostEyeContactKey), Case.bLostKey);
		// The place is set and cleared together with HasSeenSomething, so whoever reads a true
		// flag finds a location beside it.
		EXPECT_EQ(Board->IsVectorValueSet(AlertVisualLocationKey), Case.bHasSeenSomething);
	}
}

// The time has three meanings: 0 unforces the target at once, a positive number does so after that
// many seconds, and a negative one leaves it forced.
TEST_F(FTargetsTest, AForcedTargetLastsItsTime)
{
	struct FCase
	{
		const char* Name;
		float Time;
		bool bForcedAtFirst;
		bool bForcedAfter;
		bool bRemovableAfter;
	};
	const FCase Cases[] = {
		{"no time: unforced at once", 0.f, false, false, true},
		{"two seconds", 2.f, true, false, true},
		{"without limit", -1.f, true, true, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ATargetsTestCharacter* AI = SpawnAI(T::ENEMY_AI, FVector(0.0, 0.0, 100.0));
		ATargetsTestCharacter* Target = SpawnAI(T::FRIENDLY_AI, FVector(600.0, 0.0, 100.0));
		UAITargetsComponent* Targets = TargetsOf(AI);
		// Goes through the controller, which raises an alert for the target as well. That is why
		// no record has to be made first.
		ControllerOf(AI)->SetForcedTarget(Target, Case.Time, false);
		FTargetInfo* Record = Targets->GetTargetInfoForActor(Target);
		ASSERT_NE(Record, nullptr) << "the forced alert makes the record";
		EXPECT_EQ(Record->bForcedTarget, Case.bForcedAtFirst);
		// Marks a forcing that has to be taken back later, so it is set for the two seconds but
		// neither for 0 nor for the unlimited -1.
		EXPECT_EQ(Record->bRemoveFlagForcedParameter, Case.Time > 0.f);
		EXPECT_EQ(Targets->GetSpottedEnemy(), Target);
		// Follows the forced flag and not the spotted enemy: for a time of 0 the target is the
		// spotted enemy, yet this answers false.
		EXPECT_EQ(Targets->IsActorSpotted(), Case.bForcedAtFirst);
		EXPECT_EQ(StatesOf(AI)->AIState, EAIState::AGGRESIVE) << "at full attention";
		// Just past the two seconds of the second case. The unlimited one is still forced by then
		// and its record still cannot be removed.
		World->AdvanceSeconds(2.1);
		EXPECT_EQ(Record->bForcedTarget, Case.bForcedAfter);
		EXPECT_EQ(Record->bCanBeRemoved, Case.bRemovableAfter);
		EXPECT_TRUE(Record->bWasSeenAtLeastOnce);
	}

	// A friendly forced on the AI turns hostile for it; the player keeps the attention it had.
	ATargetsTestCharacter* AI = SpawnAI(T::ENEMY_AI, FVector(0.0, 0.0, 100.0));
	ATargetsTestCharacter* Friend = SpawnAI(T::ENEMY_AI, FVector(600.0, 0.0, 100.0));
	UAITargetsComponent* Targets = TargetsOf(AI);
	ASSERT_TRUE(Targets->IsFriendly(Friend));
	// Both are on the enemy team, so without this call the friend would not be a target at all. It
	// turns hostile and gets its record in one step.
	Targets->SetForcedTarget(Friend, -1.f, true, false);
	EXPECT_TRUE(Targets->IsHostile(Friend));
	ASSERT_NE(Targets->GetTargetInfoForActor(Friend), nullptr);
	Targets->SetNewTarget(GetPlayer(), true, false, false, false);
	Targets->GetTargetInfoForActor(GetPlayer())->VisualAttention = 30.f;
	// The record keeps its 30, and the player becomes the spotted enemy all the same, so forcing
	// does not depend on full attention.
	Targets->SetForcedTarget(GetPlayer(), -1.f, false, true);
	EXPECT_EQ(Targets->GetTargetVisualAttention(GetPlayer()), 30.f);
	EXPECT_EQ(Targets->GetSpottedEnemy(), GetPlayer());
}

// The lifetime of an alert protects the record through bCanBeRemoved alone and does not force the
// target.
TEST_F(FTargetsTest, AnAlertLifetimeKeepsTheRecordUntilItEnds)
{
	ATargetsTestCharacter* AI = SpawnAI(T::ENEMY_AI, FVector(0.0, 0.0, 100.0));
	ATargetsTestCharacter* Attacker = SpawnAI(T::FRIENDLY_AI, FVector(600.0, 0.0, 100.0));
	ASSERT_TRUE(AI && Attacker);
	UAITargetsComponent* Targets = TargetsOf(AI);
	ControllerOf(AI)->AIAlertComponent->AlertWithInstigator(Attacker, 3.f, false, EInstigatorAlertType::ATTACKED);
	FTargetInfo* Record = Targets->GetTargetInfoForActor(Attacker);
	ASSERT_NE(Record, nullptr);
	EXPECT_FALSE(Record->bForcedTarget);
	EXPECT_FALSE(Record->bCanBeRemoved);
	EXPECT_EQ(Record->LastShootingLocation, Attacker->GetTargetLocation(nullptr));
	EXPECT_EQ(StatesOf(AI)->AIState, EAIState::INTRIGUED);
	// Its attention gone, the record waits for the lifetime to end.
	Record->bWasSeenAtLeastOnce = true;
	Record->VisualAttention = 0.f;
	World->AdvanceSeconds(2.5);
	EXPECT_EQ(Targets->GetTargetInfoForActor(Attacker), Record);
	// 3.1 seconds after the alert the lifetime is over and the record is gone. Record points to
	// nothing valid from here on, so the target is looked up anew.
	World->AdvanceSeconds(0.6);
	EXPECT_EQ(Targets->GetTargetInfoForActor(Attacker), nullptr);
}

// The chain time is 2 seconds and runs from the latest hit, not from the first. The amounts are
// 30, then 50, then 0 after the pause, and from there 15, 20, 25 and 35.
TEST_F(FTargetsTest, DamageChainsByTimeAndTheExplosiveRule)
{
	ATargetsTestCharacter* AI = SpawnAI(T::ENEMY_AI, FVector(0.0, 0.0, 100.0), 0.0,
		[](FAIProperties& Params) { Params.TimeToClearChainDamageFromTarget = 2.f; });
	ATargetsTestCharacter* Attacker = SpawnAI(T::FRIENDLY_AI, FVector(600.0, 0.0, 100.0));
	ASSERT_TRUE(AI && Attacker);
	UAITargetsComponent* Targets = TargetsOf(AI);
	Targets->SetNewTarget(Attacker, true, false, false, false);
	FTargetInfo* Record = Targets->GetTargetInfoForActor(Attacker);
	// Reports a hit to the controller directly, without touching the AI's health, so the amount on
	// the record is the amount given here.
	auto Hit = [&](float Damage, EWeaponDamageCategory Category)
	{
		ControllerOf(AI)->DamageReceived(FDamageInfo::Make(Damage, nullptr, Category, true, Attacker->GetController(), Attacker, AI));
	};
	World->AdvanceSeconds(2.5);
	Hit(30.f, EWeaponDamageCategory::Projectile);
	EXPECT_FLOAT_EQ(Record->DamageReceived, 30.f);
	World->AdvanceSeconds(1.0);
	Hit(20.f, EWeaponDamageCategory::Projectile);
	EXPECT_FLOAT_EQ(Record->DamageReceived, 50.f) << "within the chain time the damage adds up";
	EXPECT_FLOAT_EQ(Record->LastDamageTime, Now());
	// 1.9 seconds after the second hit but 2.9 after the first: the sum is still there, so the
	// second hit renewed the time. Another 0.2 brings it to 2.1 and ends the chain.
	World->AdvanceSeconds(1.9);
	EXPECT_FLOAT_EQ(Record->DamageReceived, 50.f);
	World->AdvanceSeconds(0.2);
	EXPECT_FLOAT_EQ(Record->DamageReceived, 0.f) << "the tick ends a chain that went quiet";
	Hit(15.f, EWeaponDamageCategory::Projectile);
	EXPECT_FLOAT_EQ(Record->DamageReceived, 15.f) << "a new chain";

	// A hit shows where its target is, but not an explosion out of sight.
	PlaceAt(Attacker, FVector(700.0, 100.0, 100.0));
	Record->bLostEyeContactWithEnemy = true;
	// A made-up place that no pawn stands on, so any update of the location shows at once.
	Record->LastShootingLocation = FVector(1.0, 2.0, 3.0);
	// The damage still counts towards the chain, which goes from 15 to 20. Only the location is
	// held back, as the attacker is out of sight.
	Hit(5.f, EWeaponDamageCategory::Explosive);
	EXPECT_EQ(Record->LastShootingLocation, FVector(1.0, 2.0, 3.0));
	Hit(5.f, EWeaponDamageCategory::Projectile);
	EXPECT_EQ(Record->LastShootingLocation, Attacker->GetActorLocation());

	// The controller hears of the pawn's damage from its health component; others are not recorded.
	AI->TakeDamage(10.f, FDamageEvent(UDamageType::StaticClass()), Attacker->GetController(), Attacker);
	EXPECT_FLOAT_EQ(Record->DamageReceived, 35.f);
}

// Blinding has to deal with three kinds of contact: a friend in the sight cone, an enemy in sight
// and an enemy that is only close. Each is brought in through the senses first.
TEST_F(FTargetsTest, BlindingLosesEyeContactWithEverythingInSight)
{
	ATargetsTestCharacter* AI = SpawnAI(T::ENEMY_AI, FVector(0.0, 0.0, 100.0));
	ATargetsTestCharacter* Friend = SpawnAI(T::ENEMY_AI, FVector(600.0, 400.0, 100.0));
	ATargetsTestCharacter* Close = SpawnAI(T::FRIENDLY_AI, FVector(150.0, 0.0, 100.0));
	ASSERT_TRUE(AI && Friend && Close);
	UAITargetsComponent* Targets = TargetsOf(AI);
	UAISensesControlComponent* Senses = SensesOf(AI);
	PlaceAt(GetPlayer(), FVector(800.0, 0.0, 100.0));
	Senses->OnSeePawn(Friend);
	Senses->OnSeePawn(GetPlayer());
	Senses->OnPawnClose(Close, false);
	// Well below full attention, so this record is not chased like the player's. It stays in the
	// list and only loses its closeness.
	Targets->GetTargetInfoForActor(Close)->VisualAttention = 20.f;
	// Raises the player to 100, which makes blinding mark it as lost and start its timer.
	Targets->SetNewTarget(GetPlayer(), true, false, true, false);
	ASSERT_TRUE(Targets->FriendliesInSightCone.Contains(Friend));

	Senses->Blind();
	EXPECT_TRUE(Senses->IsBlinded());
	EXPECT_TRUE(Targets->FriendliesInSightCone.IsEmpty());
	const FTargetInfo* Seen = Targets->GetTargetInfoForActor(GetPlayer());
	ASSERT_NE(Seen, nullptr);
	EXPECT_TRUE(Seen->bLostEyeContactWithEnemy) << "fully attended: it is chased";
	EXPECT_TRUE(Timers().IsTimerActive(Seen->LostTargetTimer));
	const FTargetInfo* Near = Targets->GetTargetInfoForActor(Close);
	ASSERT_NE(Near, nullptr);
	EXPECT_FALSE(Near->bIsClose);
}

// Both classes answer IsEnemySpotted by a rule of their own, so neither needs a record or a
// spotted enemy here.
TEST_F(FTargetsTest, RatsAlwaysHaveAnEnemyAndTheFlyingMachineOnlyWhileNotScanning)
{
	ATargetsTestCharacter* AI = SpawnAI(T::ENEMY_AI, FVector(0.0, 0.0, 100.0));
	ASSERT_NE(AI, nullptr);
	URatTargetsComponent* Rat = NewObject<URatTargetsComponent>(AI->GetController());
	EXPECT_TRUE(Rat->IsEnemySpotted());

	ATargetsTestCharacter* Machine = SpawnAI(T::SKARN_AERIAL, FVector(0.0, 800.0, 100.0), 0.0, nullptr, false);
	ASkarnAerialController* Controller = World->Spawn<ASkarnAerialController>();
	ASSERT_TRUE(Machine && Controller);
	// The machine needs its own controller class, so that controller is spawned separately and
	// takes the pawn over by hand.
	Controller->Possess(Machine);
	ASSERT_TRUE(Controller->AITargetsComponent->IsA<USkarnAerialTargetsComponent>());
	EXPECT_TRUE(Controller->AITargetsComponent->IsEnemySpotted()) << "no spotted enemy of its own is needed";
	Controller->bScanning = true;
	EXPECT_FALSE(Controller->AITargetsComponent->IsEnemySpotted());
}

// The messages are kept in one place for the whole process, so they are cleared before the test
// and again after reading, or texts would pass from one test to another.
TEST_F(FTargetsTest, TheDebugTextsNameTheAIAndWhatItSaw)
{
	FOnScreenDebugMessages& Messages = FOnScreenDebugMessages::Get();
	Messages.ClearOnScreenDebugMessages();
	ATargetsTestCharacter* AI = SpawnAI(T::ENEMY_AI, FVector(0.0, 0.0, 100.0));
	ASSERT_NE(AI, nullptr);
	UAITargetsComponent* Targets = TargetsOf(AI);
	Targets->bDebugOnScreenMessage = true;
	SensesOf(AI)->OnSeePawn(GetPlayer());
	// Full attention keeps the record as a lost one after the first loss, so the second loss finds
	// the flag already set.
	Targets->SetNewTarget(GetPlayer(), true, false, true, false);
	SensesOf(AI)->OnLostEyeContact(GetPlayer());
	// The repeated loss writes two texts, the usual one and the warning. With the sighting and the
	// first loss that makes four, read from the newest to the oldest.
	SensesOf(AI)->OnLostEyeContact(GetPlayer());
	TArray<FString> Texts;
	TArray<FColor> Colours;
	for (const FOnScreenDebugMessage& Message : Messages.GetMessages())
	{
		Texts.Add(Message.Text);
		Colours.Add(Message.DisplayColor);
		EXPECT_FLOAT_EQ(Message.TimeToDisplay, 20.f);
	}
	Messages.ClearOnScreenDebugMessages();
	const FString Names = AI->GetName() + TEXT(" -> ") + GetPlayer()->GetName();
	// The newest on top.
	EXPECT_EQ(Texts, (TArray<FString>{TEXT("Lost Eye Contact twice - should not happen"), TEXT("Lost Eye Contact - ") + Names,
		TEXT("Lost Eye Contact - ") + Names, TEXT("See Pawn - ") + Names}));
	EXPECT_EQ(Colours, (TArray<FColor>{FColor::Green, FColor::Green, FColor::Green, FColor::Yellow}));
}

// Two ways in which a target goes without the senses reporting it: its forced destruction and a
// delay that the controller runs itself.
TEST_F(FTargetsTest, AForceDestroyedTargetGoesAndTheControllerRunsItsOwnLostTargetDelay)
{
	ATargetsTestCharacter* AI = SpawnAI(T::ENEMY_AI, FVector(0.0, 0.0, 100.0));
	ATargetsTestCharacter* Gone = SpawnAI(T::FRIENDLY_AI, FVector(600.0, 0.0, 100.0));
	ATargetsTestCharacter* Hiding = SpawnAI(T::FRIENDLY_AI, FVector(600.0, 400.0, 100.0));
	ASSERT_TRUE(AI && Gone && Hiding);
	UAITargetsComponent* Targets = TargetsOf(AI);
	Targets->SetNewTarget(Gone, true, false, true, false);
	Targets->SetNewTarget(Hiding, true, false, false, false);
	// Only the event is sent and the pawn stays alive, so the record goes because of the event and
	// not because its pawn was found dead or missing.
	Gone->FindComponentByClass<UGameplayComponent>()->OnForceDestroyed.Broadcast(Gone);
	EXPECT_EQ(Order(Targets), (TArray<APawn*>{Hiding}));
	EXPECT_EQ(Targets->GetSpottedEnemy(), Hiding) << "the next target is chosen at once";

	Targets->GetTargetInfoForActor(Hiding)->VisualAttention = 50.f;
	// With a delay of half a second the target still counts as seen after 0.4 seconds and no
	// longer after 0.6. The record itself stays.
	ControllerOf(AI)->StartLostTargetDelay(Hiding, 0.5f);
	World->AdvanceSeconds(0.4);
	EXPECT_TRUE(Targets->GetTargetInfoForActor(Hiding)->bIsSeen);
	World->AdvanceSeconds(0.2);
	EXPECT_FALSE(Targets->GetTargetInfoForActor(Hiding)->bIsSeen);
}
