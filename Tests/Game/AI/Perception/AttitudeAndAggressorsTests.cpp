// Who may become a target and who fights the AI: attitude overrides over the teams, the friendlies
// in sight, a team change of the AI itself or of a target, and the aggressors with the blackboard
// key "TargetedByAggressor".

#include "TargetsTestFixture.h"

#include "AI/AggressorsInterface.h"
#include "Core/Framework/MyPlayerController.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "LevelFlow/GameplayComponent.h"

namespace AttitudeAndAggressorsTestsPrivate
{
using T = EAITeamIdByType;
const FName TargetedKey(TEXT("TargetedByAggressor"));
}

using namespace AttitudeAndAggressorsTestsPrivate;

TEST_F(FTargetsTest, AnOverrideThatEqualsTheTeamsAttitudeIsRemoved)
{
	// The two teams are hostile by default, so Neutral and Friendly need a stored override while
	// Hostile only repeats what the teams already say.
	ATargetsTestCharacter* AI = SpawnAI(T::ENEMY_AI, FVector(0.0, 0.0, 100.0));
	ATargetsTestCharacter* Enemy = SpawnAI(T::FRIENDLY_AI, FVector(600.0, 0.0, 100.0));
	ASSERT_TRUE(AI && Enemy);
	UAITargetsComponent* Targets = TargetsOf(AI);
	Targets->SetNewTarget(Enemy, true, false, false, false);

	// Made neutral: no longer hostile, and its record goes.
	Targets->ChangeAIAttitudeTowardsTarget(Enemy, ETeamAttitude::Neutral);
	// One override is stored, and its effect is immediate: the record is gone without a step of
	// the world.
	EXPECT_EQ(Targets->AttitudeOverrides.Num(), 1);
	EXPECT_FALSE(Targets->IsHostile(Enemy));
	EXPECT_FALSE(Targets->IsFriendly(Enemy));
	EXPECT_EQ(Targets->GetTargetInfoForActor(Enemy), nullptr);
	// Back to what the teams say: the override is dropped, not stored.
	Targets->ChangeAIAttitudeTowardsTarget(Enemy, ETeamAttitude::Hostile);
	EXPECT_TRUE(Targets->AttitudeOverrides.IsEmpty());
	EXPECT_TRUE(Targets->IsHostile(Enemy));
	// The level's attitude question reads the override first.
	Targets->ChangeAIAttitudeTowardsTarget(Enemy, ETeamAttitude::Friendly);
	EXPECT_TRUE(Targets->IsFriendly(Enemy));
	// A null target is ignored. The one override counted below is the Friendly one set just
	// before.
	Targets->ChangeAIAttitudeTowardsTarget(nullptr, ETeamAttitude::Hostile);
	EXPECT_EQ(Targets->AttitudeOverrides.Num(), 1);
}

TEST_F(FTargetsTest, AFriendMadeHostileBecomesATargetAtTheNextSightReport)
{
	ATargetsTestCharacter* AI = SpawnAI(T::ENEMY_AI, FVector(0.0, 0.0, 100.0));
	ATargetsTestCharacter* Friend = SpawnAI(T::ENEMY_AI, FVector(600.0, 0.0, 100.0));
	ASSERT_TRUE(AI && Friend);
	UAITargetsComponent* Targets = TargetsOf(AI);
	UAISensesControlComponent* Senses = SensesOf(AI);
	// A friendly in sight makes no record. It goes into the set of friendlies, and its team change
	// is watched, because that could turn it into a target.
	Senses->OnSeePawn(Friend);
	EXPECT_TRUE(Targets->FriendliesInSightCone.Contains(Friend));
	EXPECT_EQ(Targets->GetNumTargets(), 0);
	EXPECT_TRUE(Friend->FindComponentByClass<UAIComponent>()->OnChangeTeam.IsAlreadyBound(Targets, &UAITargetsComponent::OnTargetTeamChanged));

	// The change only takes the former friend out of the set and unbinds the team delegate. It
	// makes no record itself, so the second sight report is needed to turn the pawn into a target.
	Targets->ChangeAIAttitudeTowardsTarget(Friend, ETeamAttitude::Hostile);
	EXPECT_FALSE(Targets->FriendliesInSightCone.Contains(Friend));
	EXPECT_FALSE(Friend->FindComponentByClass<UAIComponent>()->OnChangeTeam.IsAlreadyBound(Targets, &UAITargetsComponent::OnTargetTeamChanged));
	Senses->OnSeePawn(Friend);
	ASSERT_NE(Targets->GetTargetInfoForActor(Friend), nullptr);
	EXPECT_TRUE(Targets->GetTargetInfoForActor(Friend)->bIsSeen);

	// A friend out of sight, destroyed or switched off leaves the set.
	ATargetsTestCharacter* Other = SpawnAI(T::ENEMY_AI, FVector(600.0, 400.0, 100.0));
	ATargetsTestCharacter* Third = SpawnAI(T::ENEMY_AI, FVector(600.0, -400.0, 100.0));
	ASSERT_TRUE(Other && Third);
	Senses->OnSeePawn(Other);
	Senses->OnSeePawn(Third);
	// One friend leaves through a loss of sight and the other by being switched off; both are gone
	// from the set as soon as the call returns.
	Senses->OnLostEyeContact(Other);
	EXPECT_FALSE(Targets->FriendliesInSightCone.Contains(Other));
	Third->FindComponentByClass<UGameplayActivationComponent>()->DeactivateOwner(true);
	EXPECT_FALSE(Targets->FriendliesInSightCone.Contains(Third));
}

// The AI changes team: its list and spotted enemy go without a word, and nothing of them is left
// behind on the pawns it knew.
TEST_F(FTargetsTest, ATeamChangeLeavesNothingBehind)
{
	ATargetsTestCharacter* AI = SpawnAI(T::ENEMY_AI, FVector(0.0, 0.0, 100.0));
	ATargetsTestCharacter* Hunted = SpawnAI(T::FRIENDLY_AI, FVector(600.0, 0.0, 100.0));
	ATargetsTestCharacter* Comrade = SpawnAI(T::ENEMY_AI, FVector(600.0, 400.0, 100.0));
	ASSERT_TRUE(AI && Hunted && Comrade);
	UAITargetsComponent* Targets = TargetsOf(AI);
	Listen(Targets);
	// The player becomes the spotted enemy. The second target is added as not seen, so its
	// lost-target timer is already running and the team change has a timer to clear.
	Targets->SetNewTarget(GetPlayer(), true, false, true, false);
	Targets->SetNewTarget(Hunted, false, false, true, false);
	SensesOf(AI)->OnSeePawn(Comrade);
	ASSERT_EQ(Targets->GetSpottedEnemy(), GetPlayer());
	AMyPlayerController* PlayerController = Cast<AMyPlayerController>(World->GetPlayerController());
	ASSERT_TRUE(PlayerController->GetAggressors().Contains(AI));
	// The handle is copied now because the record that holds it disappears with the list, and the
	// copy is what the timer manager is asked about afterwards.
	const FTimerHandle HuntedTimer = Targets->GetTargetInfoForActor(Hunted)->LostTargetTimer;
	ASSERT_TRUE(Timers().IsTimerActive(HuntedTimer));
	// The delegate must be bound before the change, or finding it unbound later would prove
	// nothing.
	ASSERT_TRUE(Hunted->Health->OnDeath.IsAlreadyBound(Targets, &UAITargetsComponent::TargetPawnDead));
	Listener->Events.Reset();

	// All clean-up happens inside this call; no step follows before the checks. Anything left
	// bound or running could later call back into a component that has already forgotten the
	// target.
	AI->AIComponent->ChangeTeam(T::FRIENDLY_AI);
	EXPECT_EQ(Targets->GetNumTargets(), 0);
	EXPECT_EQ(Targets->GetSpottedEnemy(), nullptr);
	EXPECT_TRUE(Listener->Events.IsEmpty()) << "no lost target is announced";
	// The blackboard keeps its old value: the list is emptied silently, so code that reads this
	// key after a team change can still find the former enemy there.
	EXPECT_EQ(BoardOf(AI)->GetValueAsObject(TEXT("TargetCharacter")), GetPlayer()) << "and no key is written";
	EXPECT_FALSE(PlayerController->GetAggressors().Contains(AI)) << "the former enemy is no longer fought";
	EXPECT_FALSE(Timers().TimerExists(HuntedTimer));
	EXPECT_FALSE(Hunted->Health->OnDeath.IsAlreadyBound(Targets, &UAITargetsComponent::TargetPawnDead));
	EXPECT_FALSE(Hunted->AIComponent->OnChangeTeam.IsAlreadyBound(Targets, &UAITargetsComponent::OnTargetTeamChanged));
	EXPECT_FALSE(GetPlayer()->FindComponentByClass<UGameplayComponent>()->OnForceDestroyed.IsAlreadyBound(Targets, &UAITargetsComponent::OnTargetRemoved));
	EXPECT_FALSE(Targets->FriendliesInSightCone.Contains(Comrade)) << "the comrade is an enemy now";
	EXPECT_TRUE(Targets->IsHostile(Comrade));

	// A target that changes team is dropped; the perception judges it again.
	Targets->SetNewTarget(Comrade, true, false, false, false);
	// Comrade joins the team the AI is on now. The record goes at once, through the team delegate
	// of the target.
	Comrade->AIComponent->ChangeTeam(T::FRIENDLY_AI);
	EXPECT_EQ(Targets->GetTargetInfoForActor(Comrade), nullptr);
}

TEST_F(FTargetsTest, OnlyTheLastAggressorClearsTargetedByAggressor)
{
	ATargetsTestCharacter* AI = SpawnAI(T::FRIENDLY_AI, FVector(0.0, 0.0, 100.0));
	ATargetsTestCharacter* First = SpawnAI(T::ENEMY_AI, FVector(600.0, 0.0, 100.0));
	ATargetsTestCharacter* Second = SpawnAI(T::ENEMY_AI, FVector(600.0, 400.0, 100.0));
	ASSERT_TRUE(AI && First && Second);
	UAITargetsComponent* Targets = TargetsOf(AI);
	UBlackboardComponent* Board = BoardOf(AI);
	Listen(Targets);
	// The aggressors are kept behind an interface on the controller, here that of an AI; the
	// player's controller answers the same question in the test above.
	IAggressorsInterface* Fought = Cast<IAggressorsInterface>(AI->GetController());
	ASSERT_NE(Fought, nullptr);

	// Spotting an enemy is what registers the spotter with its target, and clearing the spotted
	// enemy takes it out again. The tests never add an aggressor by hand, apart from the null call
	// below.
	TargetsOf(First)->SetSpottedEnemy(AI);
	TargetsOf(Second)->SetSpottedEnemy(AI);
	EXPECT_EQ(Fought->GetAggressors().Num(), 2);
	EXPECT_TRUE(Board->GetValueAsBool(TargetedKey));
	// The list goes from two to one. The key follows whether the list is empty, not each single
	// removal.
	TargetsOf(First)->SetSpottedEnemy(nullptr);
	EXPECT_TRUE(Board->GetValueAsBool(TargetedKey)) << "one is still fighting";
	// Destroyed while it still has AI as its spotted enemy, so its end of play has to do the
	// removal. Without that the key would stay true for an aggressor that no longer exists.
	Second->Destroy();
	World->Step();
	EXPECT_TRUE(Fought->GetAggressors().IsEmpty()) << "an aggressor that ends play leaves";
	EXPECT_FALSE(Board->GetValueAsBool(TargetedKey));
	// One event for each change, in order: First and Second arrive, First gives up, Second is
	// destroyed. A repeated or missing announcement fails the comparison.
	EXPECT_EQ(Listener->Events, (TArray<FString>{TEXT("aggressor+ ") + First->GetName(), TEXT("aggressor+ ") + Second->GetName(),
		TEXT("aggressor- ") + First->GetName(), TEXT("aggressor- ") + Second->GetName()}));

	// A deactivated aggressor leaves too; nothing happens for none.
	TargetsOf(First)->SetSpottedEnemy(AI);
	First->FindComponentByClass<UGameplayActivationComponent>()->DeactivateOwner(true);
	EXPECT_TRUE(Fought->GetAggressors().IsEmpty());
	// Null must neither enter the list nor set the key, which is already false after the
	// deactivation above.
	Targets->AddAggressor(nullptr);
	Targets->RemoveAggressor(nullptr);
	EXPECT_FALSE(Board->GetValueAsBool(TargetedKey));
}
