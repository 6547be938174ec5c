// Damage chaining on an AI character possessed by the base AI controller: the player's first hit
// starts the delay, AI hits never do, hits after the delay chain once the damage recorded from the
// current target is high enough, and death stops the delay.

#include "CharactersTestTypes.h"

#include "AI/Perception/AITargetsComponent.h"
#include "AI/BaseAIController.h"
#include "Characters/Components/Health/DamageChainingComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Engine/DamageEvents.h"
#include "GameFramework/DamageType.h"
#include "GameFramework/PlayerController.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

class FDamageChainingTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		World = MakeUnique<FTestWorld>();
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		ACharactersTestBlock* Floor = World->Spawn<ACharactersTestBlock>(ACharactersTestBlock::StaticClass(), FTransform(FVector(0.0, 0.0, -50.0)));
		ASSERT_NE(Floor, nullptr);
		Floor->Box->SetBoxExtent(FVector(2000.0, 2000.0, 50.0));
		Player = World->GetPlayerController();
		ASSERT_NE(Player, nullptr);

		Enemy = World->Spawn<AChainingTestCharacter>(AChainingTestCharacter::StaticClass(), FTransform(FVector(0.0, 0.0, 100.0)));
		ASSERT_NE(Enemy, nullptr);
		Controller = Cast<ABaseAIController>(Enemy->GetController());
		ASSERT_NE(Controller, nullptr);
		Enemy->Health->MaxHealth = 100000.f;
		Enemy->Health->Health = 100000.f;
		// Another AI, whose hits count as an AI's.
		AChainingTestCharacter* Ally = World->Spawn<AChainingTestCharacter>(AChainingTestCharacter::StaticClass(), FTransform(FVector(500.0, 0.0, 100.0)));
		ASSERT_NE(Ally, nullptr);
		AllyController = Ally->GetController();
		ASSERT_NE(AllyController, nullptr);

		Listener = NewObject<UCharacterEventsTestListener>();
		Listener->AddToRoot();
		Enemy->Chaining->OnDamageChained.AddDynamic(Listener, &UCharacterEventsTestListener::OnDamageChained);
		// The player is the AI's current target.
		UAITargetsComponent* Targets = Controller->AITargetsComponent;
		ASSERT_NE(Targets, nullptr);
		ASSERT_NE(Player->GetPawn(), nullptr);
		Targets->SetNewTarget(Player->GetPawn(), true, false, true, false);
		ASSERT_NE(Targets->GetTargetInfo(), nullptr);
	}

	void TearDown() override
	{
		if (Listener)
		{
			Listener->RemoveFromRoot();
		}
		World.Reset();
	}

	// A plain hit through the engine's take-damage; the health component reports it.
	void Hit(AController* By, float Damage = 50.f)
	{
		Enemy->TakeDamage(Damage, FDamageEvent(UDamageType::StaticClass()), By, By ? By->GetPawn() : nullptr);
	}

	void SetDamageFromTarget(float Damage) { Controller->AITargetsComponent->GetTargetInfo()->DamageReceived = Damage; }

	TUniquePtr<FTestWorld> World;
	APlayerController* Player = nullptr;
	AChainingTestCharacter* Enemy = nullptr;
	ABaseAIController* Controller = nullptr;
	AController* AllyController = nullptr;
	UCharacterEventsTestListener* Listener = nullptr;
};

TEST_F(FDamageChainingTest, PlayerHitStartsTheDelayAfterWhichHitsChain)
{
	UDamageChainingComponent* Chaining = Enemy->Chaining;
	EXPECT_FLOAT_EQ(Chaining->InitialDelayTime, 3.f);
	EXPECT_FLOAT_EQ(Chaining->DamageToAccumulate, 300.f);
	SetDamageFromTarget(400.f);
	Hit(Player);
	EXPECT_TRUE(Chaining->IsChainDelayRunning());
	EXPECT_FALSE(Chaining->IsChainingActive());
	EXPECT_EQ(Listener->Chains, 0);

	// Further hits during the delay neither chain nor restart it.
	World->AdvanceSeconds(2.0);
	Hit(Player);
	EXPECT_EQ(Listener->Chains, 0);
	World->AdvanceSeconds(1.1);
	EXPECT_TRUE(Chaining->IsChainingActive());
	EXPECT_FALSE(Chaining->IsChainDelayRunning());

	struct FCase
	{
		bool bByPlayer;
		float DamageFromTarget;
		int32 ExpectedChains;
	};
	// Once active, AI hits chain as well; the recorded damage must be above the threshold. A hit of
	// the current target (the player) adds its own 50 to the recorded damage first.
	const FCase Cases[] = {{true, 400.f, 1}, {false, 400.f, 2}, {true, 250.f, 2}, {false, 301.f, 3}};
	for (const FCase& Case : Cases)
	{
		SetDamageFromTarget(Case.DamageFromTarget);
		Hit(Case.bByPlayer ? static_cast<AController*>(Player) : AllyController);
		EXPECT_EQ(Listener->Chains, Case.ExpectedChains) << Case.bByPlayer << " " << Case.DamageFromTarget;
	}
	// Chaining stays on for good (the damage chain of the quiet target has ended meanwhile).
	World->AdvanceSeconds(10.0);
	SetDamageFromTarget(400.f);
	Hit(AllyController);
	EXPECT_TRUE(Chaining->IsChainingActive());
	EXPECT_EQ(Listener->Chains, 4);
}

TEST_F(FDamageChainingTest, HitsByAnAINeverStartTheDelay)
{
	SetDamageFromTarget(1000.f);
	for (int32 Index = 0; Index < 3; ++Index)
	{
		Hit(AllyController);
		EXPECT_FALSE(Enemy->Chaining->IsChainDelayRunning());
		World->AdvanceSeconds(2.0);
	}
	// A hit with no instigator at all is not a player's either.
	Hit(nullptr);
	World->AdvanceSeconds(4.0);
	EXPECT_FALSE(Enemy->Chaining->IsChainingActive());
	EXPECT_EQ(Listener->Chains, 0);
}

TEST_F(FDamageChainingTest, DeathDuringTheDelayStopsIt)
{
	SetDamageFromTarget(1000.f);
	Hit(Player);
	World->AdvanceSeconds(1.0);
	ASSERT_TRUE(Enemy->Chaining->IsChainDelayRunning());
	Enemy->Health->ForceDeath(FVector::ZeroVector, NAME_None);
	EXPECT_TRUE(Enemy->Health->IsDead());
	EXPECT_FALSE(Enemy->Chaining->IsChainDelayRunning());
	World->AdvanceSeconds(5.0);
	EXPECT_FALSE(Enemy->Chaining->IsChainingActive());
	EXPECT_EQ(Listener->Chains, 0);
}

TEST_F(FDamageChainingTest, WithoutTheBaseAIControllerNothingChains)
{
	SetDamageFromTarget(1000.f);
	Hit(Player);
	World->AdvanceSeconds(3.1);
	ASSERT_TRUE(Enemy->Chaining->IsChainingActive());
	Controller->UnPossess();
	Hit(Player);
	EXPECT_EQ(Listener->Chains, 0);
}

TEST_F(FDamageChainingTest, WithoutATargetRecordNothingChains)
{
	// A fresh controller of the same class knows no targets.
	Controller->UnPossess();
	ABaseAIController* Fresh = World->Spawn<ABaseAIController>();
	ASSERT_NE(Fresh, nullptr);
	Fresh->Possess(Enemy);
	ASSERT_EQ(Fresh->AITargetsComponent->GetTargetInfo(), nullptr);
	Hit(Player);
	World->AdvanceSeconds(3.1);
	ASSERT_TRUE(Enemy->Chaining->IsChainingActive());
	Hit(Player);
	EXPECT_EQ(Listener->Chains, 0);

	// Its first record becomes the current target; a later one goes in front of it.
	Fresh->AITargetsComponent->SetNewTarget(Player->GetPawn(), true, false, true, false);
	Fresh->AITargetsComponent->SetNewTarget(Cast<APawn>(AllyController->GetPawn()), true, false, false, false);
	EXPECT_EQ(Fresh->AITargetsComponent->GetTargetCharacter(), Player->GetPawn());
	Fresh->AITargetsComponent->GetTargetInfoForActor(AllyController->GetPawn())->DamageReceived = 1000.f;
	Hit(Player);
	EXPECT_EQ(Listener->Chains, 0);
	Fresh->AITargetsComponent->GetTargetInfo()->DamageReceived = 1000.f;
	Hit(Player);
	EXPECT_EQ(Listener->Chains, 1);
}
