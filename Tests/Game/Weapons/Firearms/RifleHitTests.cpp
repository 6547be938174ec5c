// What a rifle's hit does on a real world: the damage of a hit with upgrades and skills, rounded,
// and the hit processing: a miss, the impulse on a simulating body, a destructible's damage, the
// one-hit and deadly shots, friends and neutrals, the pooled impact effect under its limit, and
// the noise at the impact.

#include "AbilitySystemComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "DestructibleComponent.h"
#include "EngineUtils.h"
#include "FirearmsTestFixture.h"
#include "Interaction/Effects/EffectsPool.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "Player/Abilities/AttributeSetBase.h"
#include "Player/Abilities/MyAbilitySystemComponent.h"
#include "Weapons/Upgrades/WeaponUpgradeComponent.h"

namespace RifleHitTestsPrivate
{
// Ten million lies below 2^24, so a float holds it exactly and the comparisons with it need no
// extra tolerance.
constexpr float DeadlyDamage = 10000000.f;

// Gives each test an AI holder with a rifle in its hands. The tests build hit results by hand and
// pass them to ProcessHit, so no shot has to be fired or traced.
class FRifleHitTest : public FFirearmsTest
{
protected:
	void SetUp() override
	{
		FFirearmsTest::SetUp();
		// A failed ASSERT in the base SetUp leaves that function alone, not this one. Without this
		// check the lines below would go on with a world that may not be there.
		if (HasFatalFailure())
		{
			return;
		}
		Holder = SpawnHolder(FVector(0.0, 2000.0, 100.0));
		ASSERT_NE(Holder, nullptr);
		Rifle = GiveRifle(Holder->Weapons);
		ASSERT_NE(Rifle, nullptr);
		// With its tick off the rifle does not run its own update when a test steps the world, so
		// what is measured comes from the hits the test hands over.
		Rifle->SetActorTickEnabled(false);
	}

	// A blocking hit on Actor's component where the shot along +X meets it.
	static FHitResult HitOn(AActor* Actor, UPrimitiveComponent* Component)
	{
		// The impact lies 20 units before the actor's centre on X and its normal faces back at the
		// shooter. A wall at X 600 is hit at 580, on a trace from 80 to 1080.
		FHitResult Hit(Actor, Component, Actor->GetActorLocation() - FVector(20.0, 0.0, 0.0), FVector(-1.0, 0.0, 0.0));
		Hit.bBlockingHit = true;
		Hit.TraceStart = Hit.ImpactPoint - FVector(500.0, 0.0, 0.0);
		Hit.TraceEnd = Hit.ImpactPoint + FVector(500.0, 0.0, 0.0);
		return Hit;
	}

	// Each call builds a new component with a single stat and points the rifle at it, so values
	// replace one another and do not add up. Target must already be in a world, because the
	// component is registered at once.
	void GiveUpgrade(ARifle* Target, EWeaponUpgradeChipStatType Stat, float Value)
	{
		UWeaponUpgradeComponent* Upgrades = NewObject<UWeaponUpgradeComponent>(Target);
		Upgrades->RegisterComponent();
		FWeaponUpgradeData Data;
		Data.StatsData.Add(Stat, Value);
		Upgrades->SetUpgradeData(Data);
		Target->WeaponUpgradeComponent = Upgrades;
	}

	// Plain pointers that own nothing: both actors belong to the test world. GoogleTest makes a
	// new fixture object for each test, so they start as null and SetUp fills them.
	AFirearmsTestHolder* Holder = nullptr;
	AFirearmsTestRifle* Rifle = nullptr;
};
} // namespace RifleHitTestsPrivate

using namespace RifleHitTestsPrivate;

TEST_F(FRifleHitTest, AHitsDamageGrowsWithTheDamageUpgradeAndTheSkillAndIsRounded)
{
	struct FCase
	{
		int32 HitDamage;
		float Upgrade;
		float Skill;
		float Expected;
	};
	// Halves round up: 10 * 1.25 = 12.5 gives 13, and 7 * 0.5 = 3.5 gives 4. The fourth case shows
	// that rounding comes last: rounding the upgraded damage first would give 13 * 1.2 = 15.6 and
	// so 16, not 15.
	const FCase Cases[] = {
		{10, 0.f, 0.f, 10.f},
		{10, 0.25f, 0.f, 13.f},
		{18, 0.1f, 0.f, 20.f},
		{10, 0.25f, 0.2f, 15.f},
		{7, -0.5f, 0.f, 4.f},
	};
	// The player's rifle is used here because the skill is an attribute of the player's ability
	// system. Its numbers are in FPPWeaponConfig, while the fixture's AI rifle reads
	// AIWeaponConfig.
	AFirearmsTestPlayerRifle* Mine = GiveRifle<AFirearmsTestPlayerRifle>(Player->WeaponComponent);
	ASSERT_NE(Mine, nullptr);
	UAbilitySystemComponent* Abilities = Player->GetAbilitySystemComponent();
	// The skill attribute lives in this set. If it were missing, the skill written in the loop
	// would have nowhere to go.
	ASSERT_NE(UGlobalFunctionLibrary::GetAttributeSetBase(Player), nullptr);
	for (const FCase& Case : Cases)
	{
		const FString Name = FString::Printf(TEXT("%d damage, upgrade %.2f, skill %.2f"), Case.HitDamage, Case.Upgrade, Case.Skill);
		Mine->FPPWeaponConfig.HitDamage = Case.HitDamage;
		GiveUpgrade(Mine, EWeaponUpgradeChipStatType::WeaponDamage, Case.Upgrade);
		// This sets the base value outright, so the 0.2 of the fourth case is gone again in the
		// fifth.
		Abilities->SetNumericAttributeBase(UAttributeSetBase::GetSkillBonusFirearmsDamageAttribute(), Case.Skill);
		EXPECT_FLOAT_EQ(Mine->GetHitDamage(true), Case.Expected) << *Name;
		// Passing false leaves the skill out: the fourth case gives 13 here and 15 above. The
		// expected value is worked out in float, step by step, so that it meets the same rounding.
		EXPECT_FLOAT_EQ(Mine->GetHitDamage(false), float(FMath::RoundToInt(float(Case.HitDamage) * (1.f + Case.Upgrade)))) << *Name;
	}
	// The upgrade of -0.5 from the last case is still on the rifle. The result is 80 and not 40,
	// so radial damage is rounded but not scaled by that upgrade.
	Mine->FPPWeaponConfig.RadialDamageParams.BaseDamage = 79.6f;
	EXPECT_FLOAT_EQ(Mine->GetRadialDamage(), 80.f);
}

TEST_F(FRifleHitTest, AnAIHoldersOwnAbilitySystemCountsFromWhenItIsAddedUntilItGoes)
{
	Rifle->AIWeaponConfig.HitDamage = 10;
	// This first question matters for what follows: a rifle that remembered the answer "no ability
	// system" would still say 10 after the component is added.
	EXPECT_FLOAT_EQ(Rifle->GetHitDamage(true), 10.f) << "no ability system: no skill";
	UMyAbilitySystemComponent* Abilities = NewObject<UMyAbilitySystemComponent>(Holder, TEXT("Abilities"));
	Abilities->RegisterComponent();
	// The attribute set has to be there once the component is registered, since the next line
	// writes into it.
	ASSERT_NE(Abilities->GetAttributeSetBase(), nullptr);
	Abilities->SetNumericAttributeBase(UAttributeSetBase::GetSkillBonusFirearmsDamageAttribute(), 0.5f);
	EXPECT_FLOAT_EQ(Rifle->GetHitDamage(true), 15.f) << "the component added after the first question counts";
	// The skill changes with the component in place: 10 * 1.2 = 12. A value kept from the question
	// before would still give 15.
	Abilities->SetNumericAttributeBase(UAttributeSetBase::GetSkillBonusFirearmsDamageAttribute(), 0.2f);
	EXPECT_FLOAT_EQ(Rifle->GetHitDamage(true), 12.f) << "the skill is read at each hit";
	// A rifle that went on using the destroyed component would answer 12 below instead of 10.
	Abilities->DestroyComponent();
	EXPECT_FLOAT_EQ(Rifle->GetHitDamage(true), 10.f) << "and no longer once it is gone";
}

TEST_F(FRifleHitTest, AMissDoesNothingAndAHitPushesASimulatingBodyAndDamagesItsActor)
{
	AFirearmsTestWall* Wall = SpawnWall(FVector(600.0, 2000.0, 100.0));
	FHitResult Miss = HitOn(Wall, Wall->Box);
	Miss.bBlockingHit = false;
	// A miss returns true as well, so the result does not tell whether something was hit or hurt.
	// The empty Taken list shows that.
	EXPECT_TRUE(Rifle->ProcessHit(Miss, FVector(1.0, 0.0, 0.0), true, true, false, false));
	EXPECT_TRUE(Wall->Taken.IsEmpty());

	Wall->Box->SetSimulatePhysics(true);
	World->Step();
	Rifle->AIWeaponConfig.DamageImpulse = 800.f;
	// The hit is built after the step because the simulated wall may have moved. The direction has
	// length 2 on purpose: the damage event must carry it on as given, not normalised.
	EXPECT_TRUE(Rifle->ProcessHit(HitOn(Wall, Wall->Box), FVector(2.0, 0.0, 0.0), true, true, false, false));
	ASSERT_EQ(Wall->Taken.Num(), 1);
	EXPECT_FLOAT_EQ(Wall->Taken[0].Damage, 10.f);
	EXPECT_EQ(Wall->Taken[0].Causer.Get(), Rifle);
	EXPECT_EQ(Wall->Taken[0].InstigatedBy.Get(), Holder->GetController());
	EXPECT_TRUE(Wall->Taken[0].ShotDirection.Equals(FVector(2.0, 0.0, 0.0)));
	World->Step();
	// Just the sign is checked, since the speed reached depends on the mass of the body.
	EXPECT_GT(Wall->Box->GetPhysicsLinearVelocity().X, 0.0) << "pushed along the shot";

	// Without damage to apply, the hit only shows.
	Wall->Box->SetSimulatePhysics(false);
	EXPECT_TRUE(Rifle->ProcessHit(HitOn(Wall, Wall->Box), FVector(1.0, 0.0, 0.0), false, true, false, false));
	// The one entry is still that of the hit before; this call added none.
	EXPECT_EQ(Wall->Taken.Num(), 1);
}

TEST_F(FRifleHitTest, ADestructibleTakesTheDestructibleImpulseAtTheImpact)
{
	AFirearmsTestDestructibleWall* Wall = World->Spawn<AFirearmsTestDestructibleWall>(AFirearmsTestDestructibleWall::StaticClass(),
		FTransform(FVector(600.0, 2000.0, 100.0)));
	ASSERT_NE(Wall, nullptr);
	// The pass with an impulse comes first, so the pass with zero also shows that nothing of the
	// 300 is left behind.
	for (const float Impulse : {300.f, 0.f})
	{
		// Both passes share one wall, so the recorded calls are emptied to let each pass count its
		// own.
		Wall->Destructible->ClearDamageCalls();
		Rifle->AIWeaponConfig.DestructibleDamageImpulse = Impulse;
		const FHitResult Hit = HitOn(Wall, Wall->Destructible);
		Rifle->ProcessHit(Hit, FVector(1.0, 0.0, 0.0), true, true, false, false);
		if (Impulse > 0.f)
		{
			ASSERT_EQ(Wall->Destructible->GetDamageCalls().Num(), 1);
			// The impulse is passed twice, as the amount of damage and as the strength of the
			// push, at the exact impact point of the hit.
			EXPECT_EQ(Wall->Destructible->GetDamageCalls()[0], FDestructibleDamageCall::MakePoint(Impulse, Hit.ImpactPoint, FVector(1.0, 0.0, 0.0), Impulse));
		}
		else
		{
			EXPECT_TRUE(Wall->Destructible->GetDamageCalls().IsEmpty()) << "no impulse, no damage to the pieces";
		}
	}
}

TEST_F(FRifleHitTest, OneHitKillsAndDeadlyShotsDealTheDeadlyDamageWhereTheyMay)
{
	AFirearmsTestPlayerRifle* Mine = GiveRifle<AFirearmsTestPlayerRifle>(Player->WeaponComponent);
	ASSERT_NE(Mine, nullptr);
	struct FCase
	{
		const TCHAR* Name;
		ARifle* Shooter;
		const TCHAR* OneHitKill;
		bool bDeadly;
		bool bTargetHasHealth;
		bool bVulnerable;
		float Expected;
	};
	// One-hit kills need both the console variable and the player's rifle. A deadly shot at a
	// target with health needs that target to be vulnerable, or it falls back to the plain 10. A
	// target without health has no such say and takes the deadly damage.
	const FCase Cases[] = {
		{TEXT("a plain hit"), Rifle, TEXT("0"), false, true, false, 10.f},
		{TEXT("the player with one-hit kills"), Mine, TEXT("1"), false, true, false, DeadlyDamage},
		{TEXT("an AI with one-hit kills on"), Rifle, TEXT("1"), false, true, false, 10.f},
		{TEXT("a deadly shot at the vulnerable"), Rifle, TEXT("0"), true, true, true, DeadlyDamage},
		{TEXT("a deadly shot at the hardy"), Rifle, TEXT("0"), true, true, false, 10.f},
		{TEXT("a deadly shot at something without health"), Rifle, TEXT("0"), true, false, false, DeadlyDamage},
	};
	for (const FCase& Case : Cases)
	{
		// Declared inside the loop, so that each case runs with its own value of the variable.
		const FScopedConsoleVariable OneHitKill(TEXT("OneHitKill"), Case.OneHitKill);
		Mine->FPPWeaponConfig.HitDamage = 10;
		if (Case.bTargetHasHealth)
		{
			AFirearmsTestTarget* Target = World->Spawn<AFirearmsTestTarget>(AFirearmsTestTarget::StaticClass(), FTransform(FVector(700.0, 2000.0, 100.0)));
			Target->Health->bIsVulnarableToDeadlyShots = Case.bVulnerable;
			Case.Shooter->ProcessHit(HitOn(Target, Target->GetCapsuleComponent()), FVector(1.0, 0.0, 0.0), true, true, Case.bDeadly, false);
			ASSERT_EQ(Target->Taken.Num(), 1) << Case.Name;
			EXPECT_FLOAT_EQ(Target->Taken[0].Damage, Case.Expected) << Case.Name;
			// Every case spawns its target at the same spot, so this one has to go before the next
			// arrives.
			Target->Destroy();
		}
		else
		{
			AFirearmsTestWall* Wall = SpawnWall(FVector(700.0, 2000.0, 100.0));
			Case.Shooter->ProcessHit(HitOn(Wall, Wall->Box), FVector(1.0, 0.0, 0.0), true, true, Case.bDeadly, false);
			ASSERT_EQ(Wall->Taken.Num(), 1) << Case.Name;
			EXPECT_FLOAT_EQ(Wall->Taken[0].Damage, Case.Expected) << Case.Name;
			Wall->Destroy();
		}
	}
}

TEST_F(FRifleHitTest, FriendsAndNeutralsShowAHitOnlyWhenHurtAndWhereTheHolderMarksThem)
{
	Rifle->ImpactTemplate = AFirearmsTestImpact::StaticClass();
	SetTeams(Holder, EAITeamIdByType::ENEMY_AI);
	// Hostility is declared towards PLAYER alone. The cases take RAT as neutral and SPIDER as
	// friendly to the holder.
	MakeHostile(EAITeamIdByType::ENEMY_AI, EAITeamIdByType::PLAYER);
	struct FCase
	{
		const TCHAR* Name;
		EAITeamIdByType Team;
		bool bMarkNeutrals;
		bool bImmortal;
		bool bEffects;
	};
	// The holder's one flag covers neutrals and friends alike, and an enemy shows the hit without
	// it. The immortal case shows that marking is not enough: without damage taken there is no
	// effect.
	const FCase Cases[] = {
		{TEXT("an enemy"), EAITeamIdByType::PLAYER, false, false, true},
		{TEXT("a neutral the holder does not mark"), EAITeamIdByType::RAT, false, false, false},
		{TEXT("a neutral the holder marks"), EAITeamIdByType::RAT, true, false, true},
		{TEXT("a marked neutral that takes no damage"), EAITeamIdByType::RAT, true, true, false},
		{TEXT("a friend the holder does not mark"), EAITeamIdByType::SPIDER, false, false, false},
		{TEXT("a friend the holder marks"), EAITeamIdByType::SPIDER, true, false, true},
	};
	for (const FCase& Case : Cases)
	{
		AFirearmsTestTarget* Target = World->Spawn<AFirearmsTestTarget>(AFirearmsTestTarget::StaticClass(), FTransform(FVector(700.0, 2000.0, 100.0)));
		SetTeams(Target, Case.Team);
		Target->SetCanBeDamaged(!Case.bImmortal);
		Holder->Weapons->bDrawDecalsAtNeutrals = Case.bMarkNeutrals;
		// Effects of earlier cases stay in use after their targets are destroyed, so the pool's
		// count is compared before and after the hit and not with a fixed number.
		const int32 Before = FEffectsPool::GetHitEffectsInUse(AFirearmsTestImpact::StaticClass());
		const bool bShown = Rifle->ProcessHit(HitOn(Target, Target->GetCapsuleComponent()), FVector(1.0, 0.0, 0.0), true, true, false, false);
		// Here the result does carry meaning: ProcessHit returns false when the hit on a friend or
		// neutral is not to be shown.
		EXPECT_EQ(bShown, Case.bEffects) << Case.Name;
		EXPECT_EQ(FEffectsPool::GetHitEffectsInUse(AFirearmsTestImpact::StaticClass()) - Before, Case.bEffects ? 1 : 0) << Case.Name;
		EXPECT_EQ(Target->Taken.Num(), Case.bImmortal ? 0 : 1) << Case.Name << ": damage is applied all the same";
		Target->Destroy();
	}
}

TEST_F(FRifleHitTest, ImpactEffectsArePooledAndTheOldestIsRecycledOverTheLimit)
{
	AFirearmsTestWall* Wall = SpawnWall(FVector(600.0, 2000.0, 100.0));
	Rifle->ImpactTemplate = AFirearmsTestImpact::StaticClass();
	// The limit is checked before a new effect is added. With 3 the count after each of the six
	// shots runs 1, 2, 3, 4, 4, 4.
	Rifle->MaxHitEffectsInUse = 3.f;
	TArray<AActor*> Placed;
	for (int32 Shot = 0; Shot < 6; ++Shot)
	{
		FHitResult Hit = HitOn(Wall, Wall->Box);
		// Each impact is moved 10 units along Y, so the six effects lie at different places, from
		// Y 2000 to 2050.
		Hit.ImpactPoint.Y += 10.0 * Shot;
		ASSERT_TRUE(Rifle->ProcessHit(Hit, FVector(1.0, 0.0, 0.0), true, true, false, false));
	}
	// Four may be live at the moment a fifth comes: more than three recycles the oldest first.
	EXPECT_EQ(FEffectsPool::GetHitEffectsInUse(AFirearmsTestImpact::StaticClass()), 4);
	Rifle->bEnableHitEffectsLimit = false;
	for (int32 Shot = 0; Shot < 3; ++Shot)
	{
		Rifle->ProcessHit(HitOn(Wall, Wall->Box), FVector(1.0, 0.0, 0.0), true, true, false, false);
	}
	// The four still in use and three more make seven.
	EXPECT_EQ(FEffectsPool::GetHitEffectsInUse(AFirearmsTestImpact::StaticClass()), 7) << "without the limit every hit keeps its effect";
	// The effect sits at the impact, turned to its normal.
	const FHitResult Last = HitOn(Wall, Wall->Box);
	AHitEffect* Effect = nullptr;
	for (TActorIterator<AFirearmsTestImpact> It(GetWorld()); It; ++It)
	{
		// Hidden effects are passed over, as they are not on show. Several visible ones may share
		// this point, and the loop keeps the last it meets; they all have the same normal.
		if (!It->IsHidden() && It->GetActorLocation().Equals(Last.ImpactPoint))
		{
			Effect = *It;
		}
	}
	ASSERT_NE(Effect, nullptr);
	// The normal (-1, 0, 0) turns into a yaw of 180 degrees.
	EXPECT_TRUE(Effect->GetActorRotation().Equals(Last.ImpactNormal.Rotation(), 1e-3));
}

TEST_F(FRifleHitTest, TheImpactMakesItsNoiseOnlyWhileTheShootersActivationIsOn)
{
	const FScopedFirearmsNoises Noises;
	AFirearmsTestWall* Wall = SpawnWall(FVector(600.0, 2000.0, 100.0));
	Rifle->AIWeaponConfig.BulletHitNoiseLevel = 0.4f;
	// One hit serves both calls, so the holder's activation is the one thing that differs between
	// them.
	const FHitResult Hit = HitOn(Wall, Wall->Box);
	Rifle->ProcessHit(Hit, FVector(1.0, 0.0, 0.0), true, true, false, false);
	ASSERT_EQ(FScopedFirearmsNoises::Noises().Num(), 1);
	EXPECT_FLOAT_EQ(FScopedFirearmsNoises::Noises()[0].Loudness, 0.4f);
	EXPECT_TRUE(FScopedFirearmsNoises::Noises()[0].Location.Equals(Hit.ImpactPoint));
	// The noise is put down to the holder, not to the rifle that made it.
	EXPECT_EQ(FScopedFirearmsNoises::Noises()[0].Instigator.Get(), Holder);
	Holder->FindComponentByClass<UGameplayActivationComponent>()->DeactivateOwner(true);
	Rifle->ProcessHit(Hit, FVector(1.0, 0.0, 0.0), true, true, false, false);
	// Still the one noise from the first hit: the second was processed with the holder deactivated
	// and added none.
	EXPECT_EQ(FScopedFirearmsNoises::Noises().Num(), 1);
}
