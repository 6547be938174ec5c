// How an AI dies: the dying state, the choice between death montage, death strategy and ragdoll,
// the strategy check over ticks with its ragdoll fallback, and who is credited with the kill.

#include "AIHealthTestTypes.h"

#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/SphereComponent.h"
#include "Core/Framework/MyPlayerController.h"
#include "Engine/HitResult.h"
#include "Engine/World.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/DamageType.h"
#include "Kismet/GameplayStatics.h"
#include "Online/GameStatistics.h"
#include "Player/Progression/PlayerProgressionManager.h"
#include "Weapons/Firearms/Rifle.h"

#include <gtest/gtest.h>

namespace AiDeathTestsPrivate
{
// A victim, a player-side enemy to kill it and a recorder of the victim's health.
struct FDeathScene
{
	// The recorder is attached before a test can hurt the victim, so its counters cover the whole
	// death. If the victim did not spawn, Health and Recorder stay null.
	FDeathScene()
	{
		Victim = Scene.SpawnAI(FVector(0.0, 0.0, 100.0));
		Killer = Scene.SpawnAI(FVector(500.0, 0.0, 100.0), AIHealthTestTeams::Player);
		if (Victim != nullptr)
		{
			Health = Victim->HealthComponent;
			Recorder = NewObject<UAIHealthTestRecorder>();
			Recorder->Listen(*Health);
		}
	}

	// Must be asserted before anything else is used, as Kill and GetAnimInstance follow the
	// pointers without a check.
	bool IsValid() const { return Scene.World.IsValid() && Victim != nullptr && Killer != nullptr; }
	// One hit of 5000 is enough to kill, and it names the killer both as the instigating
	// controller and as the causer.
	void Kill() { FAIHealthScene::PointHit(Victim, 5000.f, Killer->GetController(), Killer); }
	UAnimInstance* GetAnimInstance() const { return Victim->GetMesh()->GetAnimInstance(); }

	FAIHealthScene Scene;
	AAIHealthTestCharacter* Victim = nullptr;
	AAIHealthTestCharacter* Killer = nullptr;
	UAiHealthComponent* Health = nullptr;
	UAIHealthTestRecorder* Recorder = nullptr;
};
}

TEST(AiDeath, DyingStateHoldsTheDeathUntilTheNextOne)
{
	using namespace AiDeathTestsPrivate;
	FDeathScene Death;
	ASSERT_TRUE(Death.IsValid()) << *Death.Scene.World.GetError();
	Death.Health->bShouldEnterDyingState = true;
	USphereComponent* LootOverlap = NewObject<USphereComponent>(Death.Victim, TEXT("LootOverlap"));
	LootOverlap->ComponentTags.Add(TEXT("OverlapAfterDeath"));
	LootOverlap->SetGenerateOverlapEvents(true);
	LootOverlap->SetupAttachment(Death.Victim->GetRootComponent());
	LootOverlap->RegisterComponent();
	// Overlaps are switched on for the capsule as well, so that finding them off at the end is the
	// work of the death and not the starting state.
	Death.Victim->GetCapsuleComponent()->SetGenerateOverlapEvents(true);

	Death.Kill();
	EXPECT_EQ(Death.Recorder->DyingStates, 1);
	EXPECT_EQ(Death.Recorder->MadeDead, 0);
	EXPECT_EQ(Death.Recorder->Deaths, 0) << "the dying state holds OnDeath back";
	// In the dying state the victim is neither alive nor dead. Code that takes one as the opposite
	// of the other goes wrong here.
	EXPECT_FALSE(Death.Health->IsAlive());
	EXPECT_FALSE(Death.Health->IsDead());

	// The last hit is copied and handed back in, so the second call finishes the same death
	// instead of starting a new dying state.
	FDamageInfo Final = Death.Health->LastHitDamage;
	Death.Health->MakeHimDead(Final);
	EXPECT_EQ(Death.Recorder->DyingStates, 1);
	EXPECT_EQ(Death.Recorder->MadeDead, 1);
	EXPECT_EQ(Death.Recorder->Deaths, 1);
	EXPECT_TRUE(Death.Health->IsDead());
	EXPECT_EQ(Death.Recorder->Ragdolls, 1) << "no montage and no strategy: the ragdoll";
	EXPECT_EQ(Death.Recorder->AfterDeadActions, 1);
	EXPECT_FALSE(Death.Victim->GetCapsuleComponent()->GetGenerateOverlapEvents());
	EXPECT_TRUE(LootOverlap->GetGenerateOverlapEvents()) << "components tagged to overlap after death keep their overlaps";
}

TEST(AiDeath, ChoosesMontageStrategyOrRagdoll)
{
	using namespace AiDeathTestsPrivate;
	enum class EChoice
	{
		Ragdoll,
		MontageThenRagdoll,
		MontageThenAfterDeadActions,
		Strategy,
		StrategyReleasingTheBody,
	};
	struct FCase
	{
		const char* Name;
		int32 DeathAnims;
		TArray<UClass*> Strategies;
		bool bForcedAnimation;
		UClass* ForcedStrategy;
		bool bActivateRagdoll;
		bool bFaintFirst;
		EChoice Expected;
	};
	// The cases fix the order of precedence: the forced animation beats the forced strategy, which
	// beats the listed montages. A null entry in the strategies counts as no strategy and ends in
	// the ragdoll, and a fainted AI gets no montage even though one is listed.
	const FCase Cases[] = {
		{"no entry", 0, {}, false, nullptr, true, false, EChoice::Ragdoll},
		{"a death montage ending in the ragdoll", 1, {}, false, nullptr, true, false, EChoice::MontageThenRagdoll},
		{"a death montage without ragdoll", 1, {}, false, nullptr, false, false, EChoice::MontageThenAfterDeadActions},
		{"a death strategy", 0, {UAIHealthTestStrategy::StaticClass()}, false, nullptr, true, false, EChoice::Strategy},
		{"an invalid strategy entry", 0, {nullptr}, false, nullptr, true, false, EChoice::Ragdoll},
		{"the forced strategy over the montages", 1, {}, false, UAIHealthTestStrategy::StaticClass(), true, false, EChoice::Strategy},
		{"the forced animation over the forced strategy", 0, {}, true, UAIHealthTestStrategy::StaticClass(), true, false, EChoice::MontageThenRagdoll},
		{"a fainted AI lies in ragdoll already", 1, {}, false, nullptr, true, true, EChoice::Ragdoll},
		{"a strategy that lets the body go at once", 0, {}, false, UAIHealthTestReleasingStrategy::StaticClass(), true, false, EChoice::StrategyReleasingTheBody},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FDeathScene Death;
		ASSERT_TRUE(Death.IsValid()) << *Death.Scene.World.GetError();
		UAiHealthComponent* Health = Death.Health;
		// The montage length sets the two checkpoints below: it is still playing after 0.2 seconds
		// and over after 0.2 + 0.5 = 0.7.
		UAnimMontage* Montage = Death.Scene.MakeMontage(0.5f, 0.2f);
		for (int32 Index = 0; Index < Case.DeathAnims; ++Index)
		{
			Health->DeathAnims.Add(Montage);
		}
		for (UClass* Strategy : Case.Strategies)
		{
			Health->DeathStrategies.Add(Strategy);
		}
		if (Case.bForcedAnimation)
		{
			Health->ForcedDeathAnimation = Montage;
		}
		Health->ForcedDeathStrategy = Case.ForcedStrategy;
		Health->bActivateRagdoll = Case.bActivateRagdoll;
		if (Case.bFaintFirst)
		{
			Health->MakeFainted(FDamageInfo(), true);
			ASSERT_TRUE(Health->IsFainted());
		}
		// The fainted case may have counted a ragdoll before the kill, so the checks use the
		// difference from this number.
		const int32 RagdollsBefore = Death.Recorder->Ragdolls;

		Death.Kill();
		EXPECT_EQ(Death.Recorder->Deaths, 1);
		const bool bMontage = Case.Expected == EChoice::MontageThenRagdoll || Case.Expected == EChoice::MontageThenAfterDeadActions;
		EXPECT_EQ(Death.GetAnimInstance()->Montage_IsPlaying(Montage), bMontage);
		const bool bStrategy = Case.Expected == EChoice::Strategy || Case.Expected == EChoice::StrategyReleasingTheBody;
		EXPECT_EQ(Death.Recorder->StrategiesBegun, bStrategy ? 1 : 0);
		// Right after the kill only the plain ragdoll cases have one; a montage that ends in a
		// ragdoll adds its own later.
		EXPECT_EQ(Death.Recorder->Ragdolls - RagdollsBefore, Case.Expected == EChoice::Ragdoll ? 1 : 0);
		// Montages and tickable strategies keep the body's after-dead actions for their end.
		const bool bBodyReleasedAtOnce = Case.Expected == EChoice::Ragdoll || Case.Expected == EChoice::StrategyReleasingTheBody;
		EXPECT_EQ(Death.Recorder->AfterDeadActions, bBodyReleasedAtOnce ? 1 : 0);

		// The test strategy ends after three ticks; a montage only when it has played.
		Death.Scene.AdvanceSeconds(0.2);
		EXPECT_EQ(Death.Recorder->AfterDeadActions, bMontage ? 0 : 1) << "no montage ends early";
		Death.Scene.AdvanceSeconds(0.5);
		EXPECT_EQ(Death.Recorder->AfterDeadActions, 1) << "each way ends in the after-dead actions, once";
		// By now the montage has ended, so MontageThenRagdoll has gained its one ragdoll, while
		// the montage without ragdoll and both strategy cases still have none.
		EXPECT_EQ(Death.Recorder->Ragdolls - RagdollsBefore, Case.Expected == EChoice::Ragdoll || Case.Expected == EChoice::MontageThenRagdoll ? 1 : 0);
		if (Case.Expected == EChoice::Strategy)
		{
			EXPECT_EQ(UAIHealthTestStrategy::Starts, 1);
			EXPECT_EQ(UAIHealthTestStrategy::Ticks, 3) << "ticked by the health until it finished";
			// The finished strategy is dropped from ticking but stays readable as the current one,
			// no longer running.
			EXPECT_EQ(Health->TickableDeathStrategy, nullptr);
			ASSERT_NE(Health->CurrentDeathStrategy, nullptr);
			EXPECT_FALSE(Health->CurrentDeathStrategy->IsRunning());
		}
	}
}

TEST(AiDeath, StrategiesAreCheckedOverTicksAndNoneFallsBackToTheRagdoll)
{
	using namespace AiDeathTestsPrivate;
	struct FCase
	{
		const char* Name;
		TArray<UClass*> Strategies;
		// Checks made after each of the first three ticks.
		int32 ChecksAfterTick[3];
		bool bExpectStrategy;
	};
	UClass* Refusing = UAIHealthTestRefusingStrategy::StaticClass();
	UClass* Accepting = UAIHealthTestStrategy::StaticClass();
	// Two strategies are checked per tick. In the first case tick one asks entries 1 and 2, tick
	// two asks 3 and 4, and the fifth is never asked: 2, 4, 4. Three refusals give 2, 3, 3. A null
	// entry stops the search after one check, so the accepting strategy behind it is not reached.
	const FCase Cases[] = {
		{"the fourth strategy accepts", {Refusing, Refusing, Refusing, Accepting, Refusing}, {2, 4, 4}, true},
		{"every strategy refuses", {Refusing, Refusing, Refusing}, {2, 3, 3}, false},
		{"an invalid entry ends the list", {Refusing, nullptr, Accepting}, {1, 1, 1}, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FDeathScene Death;
		ASSERT_TRUE(Death.IsValid()) << *Death.Scene.World.GetError();
		UAiHealthComponent* Health = Death.Health;
		Health->bCheckDeathStrategiesBeforeExecute = true;
		// Spreading the checks means the death is reported before anyone knows how the body will
		// fall: Deaths is already 1 while Checks is still 0.
		Health->NumberOfCheckedDeathStrategiesInTick = 2;
		for (UClass* Strategy : Case.Strategies)
		{
			Health->DeathStrategies.Add(Strategy);
		}

		Death.Kill();
		EXPECT_EQ(UAIHealthTestStrategy::Checks, 0) << "the checks start with the next tick";
		EXPECT_EQ(Death.Recorder->Deaths, 1);
		for (int32 Tick = 0; Tick < 3; ++Tick)
		{
			Death.Scene.Step();
			EXPECT_EQ(UAIHealthTestStrategy::Checks, Case.ChecksAfterTick[Tick]) << "after tick " << Tick + 1;
		}
		EXPECT_EQ(Death.Recorder->StrategiesBegun, Case.bExpectStrategy ? 1 : 0);
		// The ragdoll comes only when the list is used up without an acceptance, so the refusing
		// cases have it after the third tick and not at the kill.
		EXPECT_EQ(Death.Recorder->Ragdolls, Case.bExpectStrategy ? 0 : 1) << "no strategy: the ragdoll with the health's own impulse";
		// The accepted strategy needs these further ticks to finish and release the body; in the
		// ragdoll cases the count must simply stay at 1.
		Death.Scene.Step(5);
		EXPECT_EQ(Death.Recorder->AfterDeadActions, 1);
		if (Case.bExpectStrategy)
		{
			EXPECT_FALSE(Death.Victim->GetCharacterMovement()->IsComponentTickEnabled()) << "a checked strategy's end stops the movement";
		}
		else
		{
			EXPECT_TRUE(Health->bActivateRagdollOnForceDeath);
		}
	}
}

TEST(AiDeath, TheBaseStrategyRollsItsExecutionChance)
{
	FAIHealthScene Scene;
	ASSERT_TRUE(Scene.World.IsValid()) << *Scene.World.GetError();
	// The default object is shared by the whole process, so its probability is saved here and
	// restored at the end of the test.
	UAIDeathStrategy* Default = GetMutableDefault<UAIDeathStrategy>();
	const float Saved = Default->DeathStrategyExecutionProbability;
	FMath::RandInit(7);
	Default->DeathStrategyExecutionProbability = 1.f;
	int32 Passed = 0;
	for (int32 Roll = 0; Roll < 100; ++Roll)
	{
		Passed += Default->CheckIfCanExecuteDeathStrategy(nullptr, FDamageInfo()) ? 1 : 0;
	}
	EXPECT_EQ(Passed, 100);
	Default->DeathStrategyExecutionProbability = 0.5f;
	Passed = 0;
	for (int32 Roll = 0; Roll < 1000; ++Roll)
	{
		Passed += Default->CheckIfCanExecuteDeathStrategy(nullptr, FDamageInfo()) ? 1 : 0;
	}
	// At 0.5 about 500 of 1000 rolls pass, with a standard deviation near 16. The bounds lie some
	// six deviations away, and the fixed seed keeps the count the same on each run.
	EXPECT_GT(Passed, 400);
	EXPECT_LT(Passed, 600);
	Default->DeathStrategyExecutionProbability = Saved;
}

TEST(AiDeath, KillsAreCreditedToThePlayerAlliesAndFriendlyTurrets)
{
	using namespace AiDeathTestsPrivate;
	enum class EKiller
	{
		Player,
		AllyAfterPlayerHit,
		AllyAlone,
		FriendlyTurret,
		EnemyTurret,
	};
	struct FCase
	{
		const char* Name;
		EKiller Killer;
		int32 ExpectedKilled;
		int32 ExpectedKilledByFriendly;
		int32 ExpectedExp;
	};
	// A turret on the player's side counts as the player's own kill, with full experience. An
	// ally's kill goes to the friendly count and pays experience only if the player hit the victim
	// before. A hostile turret's kill counts for nobody.
	const FCase Cases[] = {
		{"the player", EKiller::Player, 1, 0, 100},
		{"an ally after the player's hit", EKiller::AllyAfterPlayerHit, 0, 1, 100},
		{"an ally alone", EKiller::AllyAlone, 0, 1, 0},
		{"a turret on the player's side", EKiller::FriendlyTurret, 1, 0, 100},
		{"a hostile turret", EKiller::EnemyTurret, 0, 0, 0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FAIHealthScene Scene;
		ASSERT_TRUE(Scene.World.IsValid()) << *Scene.World.GetError();
		// A hostile turret kills someone of the player's side.
		const uint8 VictimTeam = Case.Killer == EKiller::EnemyTurret ? AIHealthTestTeams::Player : AIHealthTestTeams::Enemy;
		AAIHealthTestCharacter* Victim = Scene.SpawnAI(FVector(0.0, 0.0, 100.0), VictimTeam);
		ASSERT_NE(Victim, nullptr);
		Victim->HealthComponent->ExpForKill = 100;
		// A level far away, so the whole award stays on the current level.
		Scene.GetProgression()->ExpToAchieveNextLevel = {1000000};
		AController* Instigator = nullptr;
		AActor* Causer = nullptr;
		switch (Case.Killer)
		{
		case EKiller::Player:
			Instigator = Scene.GetPlayer();
			// The causer is the weapon and not the player's pawn, so the credit has to come from
			// the instigating controller.
			Causer = Scene.World.Spawn<ARifle>(ARifle::StaticClass(), FTransform(FVector(700.0, 0.0, 100.0)));
			break;
		case EKiller::AllyAfterPlayerHit:
		case EKiller::AllyAlone:
			Causer = Scene.SpawnAI<AAIHealthTestAlly>(FVector(500.0, 0.0, 100.0), AIHealthTestTeams::Player);
			break;
		case EKiller::FriendlyTurret:
			Causer = Scene.SpawnAI<AAIHealthTestTurret>(FVector(500.0, 0.0, 100.0), AIHealthTestTeams::Player);
			break;
		case EKiller::EnemyTurret:
			Causer = Scene.SpawnAI<AAIHealthTestTurret>(FVector(500.0, 0.0, 100.0), AIHealthTestTeams::Enemy);
			break;
		}
		ASSERT_NE(Causer, nullptr);
		// Killers other than the player act through their own AI controller. Their causer is a
		// pawn, and it was asserted just before because the cast is used unchecked.
		if (Instigator == nullptr)
		{
			Instigator = Cast<APawn>(Causer)->GetController();
		}
		if (Case.Killer == EKiller::AllyAfterPlayerHit)
		{
			// Ten damage only wounds the victim. This earlier hit is all that separates 100
			// experience from the 0 of the ally alone.
			FAIHealthScene::PointHit(Victim, 10.f, Scene.GetPlayer(), Scene.GetPlayerPawn());
		}
		FAIHealthScene::PointHit(Victim, 5000.f, Instigator, Causer);
		ASSERT_TRUE(Victim->HealthComponent->IsDead());

		const UGameStatistics* Statistics = Scene.GetStatistics();
		const UPlayerProgressionManager* Progression = Scene.GetProgression();
		ASSERT_TRUE(Statistics && Progression);
		// The statistics are keyed by class name, so two victims of one class share a count.
		// FindRef gives 0 for a missing key, which lets the expected zeros hold without an entry.
		const FName VictimKey = Victim->GetClass()->GetFName();
		EXPECT_EQ(Statistics->GlobalStats.EnemiesKilled.FindRef(VictimKey), Case.ExpectedKilled);
		EXPECT_EQ(Statistics->GlobalStats.EnemiesKilledByFriendly.FindRef(VictimKey), Case.ExpectedKilledByFriendly);
		EXPECT_EQ(Progression->ExpPointsOnCurrentLevel, Case.ExpectedExp);
		// Whoever killed, the telemetry names the causer.
		ASSERT_EQ(Statistics->SentEvents.Num(), 1);
		EXPECT_EQ(Statistics->SentEvents[0].EventType, TEXT("kill_events"));
		// For the player's kill this is the class name of the rifle; for the others it is that of
		// the killing pawn.
		EXPECT_EQ(Statistics->SentEvents[0].StringFields.FindRef(TEXT("weapon_used")), Causer->GetClass()->GetName());
	}
}

TEST(AiDeath, KillStatisticsCountInEveryTrackedScope)
{
	FAIHealthScene Scene;
	ASSERT_TRUE(Scene.World.IsValid()) << *Scene.World.GetError();
	UGameStatistics* Statistics = Scene.GetStatistics();
	ASSERT_NE(Statistics, nullptr);
	AAIHealthTestCharacter* Victim = Scene.SpawnAI(FVector(0.0, 0.0, 100.0));
	ASSERT_NE(Victim, nullptr);
	const FName Key = Victim->GetClass()->GetFName();

	// Untracked: only the whole game's block counts.
	Statistics->CountEnemyKilled(Victim);
	EXPECT_EQ(Statistics->GlobalStats.EnemiesKilled.FindRef(Key), 1);
	// Without tracking no block is created for a level, not even an empty one.
	EXPECT_EQ(Statistics->StatsPerLevel.Num(), 0);

	// Tracking needs the flag, and the level and quest names choose the blocks that count along
	// with the global one.
	Statistics->bIsTracking = true;
	Statistics->CurrentLevel = TEXT("Docks");
	Statistics->CurrentMainQuest = TEXT("Escape");
	Statistics->CountEnemyKilled(Victim);
	Statistics->CountEnemyKilledByFriendly(Victim);
	Statistics->CountDamageDealt(Victim, 25);
	Statistics->CountDamageDealt(Victim, 5);
	// The same figures must appear in all three blocks: one friendly kill and 25 + 5 = 30 damage
	// under the key of the dealing actor's class. Find gives null for a block that was not
	// created, so each is asserted first.
	for (const FGameStatisticsData* Block : {&Statistics->GlobalStats, Statistics->StatsPerLevel.Find(TEXT("Docks")), Statistics->StatsPerMainQuest.Find(TEXT("Escape"))})
	{
		ASSERT_NE(Block, nullptr);
		EXPECT_EQ(Block->EnemiesKilledByFriendly.FindRef(Key), 1);
		EXPECT_EQ(Block->DamageDealedByWeapon.FindRef(Key), 30);
	}
	// The global block holds both kills, 1 untracked + 1 tracked = 2, while the level's block has
	// just the one made since tracking began.
	EXPECT_EQ(Statistics->GlobalStats.EnemiesKilled.FindRef(Key), 2);
	EXPECT_EQ(Statistics->StatsPerLevel.FindRef(TEXT("Docks")).EnemiesKilled.FindRef(Key), 1);

	Statistics->SendKillEvent(nullptr);
	// A null causer still sends an event, under a placeholder name. Being the only event also
	// shows that the counting calls above send none.
	ASSERT_EQ(Statistics->SentEvents.Num(), 1);
	EXPECT_EQ(Statistics->SentEvents[0].StringFields.FindRef(TEXT("weapon_used")), TEXT("Unknown kill actor"));
}
