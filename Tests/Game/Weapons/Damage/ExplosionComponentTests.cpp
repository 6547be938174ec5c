// The explosion component on a real world: radial damage from the owner's location or a set
// origin, the switch and the damage type that gate it, a quiet explosion with every switch off,
// the particles' scales and place, and the decal on the floor.

#include "ExplosionTestTypes.h"
#include "Components/DecalComponent.h"
#include "Materials/Material.h"
#include "NiagaraComponent.h"
#include "NiagaraSystem.h"
#include "Particles/ParticleSystem.h"
#include "Particles/ParticleSystemComponent.h"
#include "UObject/UObjectIterator.h"
#include "GameFramework/Controller.h"
#include "GameFramework/DamageType.h"
#include "TestWorld.h"
#include "Templates/UniquePtr.h"
#include "Weapons/Damage/ExplosionComponent.h"
#include "Weapons/Damage/ExplosiveDamageType.h"

#include <gtest/gtest.h>

// Puts a carrier at the origin and a target 300 units away in a world without a player. Every test
// gets a fresh fixture, so switches set on the component do not reach the next test.
class ExplosionComponentTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Carrier = World->Spawn<AExplosionTestCarrier>(AExplosionTestCarrier::StaticClass(), FTransform(FVector::ZeroVector));
		Target = World->Spawn<AExplosionTestTarget>(AExplosionTestTarget::StaticClass(), FTransform(FVector(300, 0, 0)));
		ASSERT_NE(Carrier, nullptr);
		ASSERT_NE(Target, nullptr);
		UExplosionComponent* Explosion = Carrier->Explosion;
		// Base damage 50 and radius 500, without falloff: the target at 300 takes the full 50, not
		// a share of it.
		Explosion->DamageParams = FRadialDamageParams(50.f, 500.f);
		Explosion->DamageType = UExplosiveDamageType::StaticClass();
		World->Step();
	}

	// The world owns the spawned actors; the raw pointers below are good only as long as it lives.
	TUniquePtr<FTestWorld> World;
	AExplosionTestCarrier* Carrier = nullptr;
	AExplosionTestTarget* Target = nullptr;
};

// The first case is the one that works; each of the others changes one condition of it, so a
// failure points at that condition.
TEST_F(ExplosionComponentTest, RadialDamageNeedsItsSwitchAndTheGamesDamageType)
{
	struct FCase
	{
		const char* Name;
		bool bDealDamage;
		UClass* DamageType;
		bool bDamaged;
	};
	const FCase Cases[] = {
		{"switched on with an explosive type", true, UExplosiveDamageType::StaticClass(), true},
		{"switched off", false, UExplosiveDamageType::StaticClass(), false},
		{"an engine damage type", true, UDamageType::StaticClass(), false},
		{"no damage type", true, nullptr, false},
	};
	AController* Instigator = World->Spawn<AController>(AController::StaticClass());
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// The cases share both actors, so the records of the case before have to go first.
		Target->Amounts.Reset();
		Carrier->Broadcasts.Reset();
		Carrier->Explosion->bDealDamage = Case.bDealDamage;
		// Replaces the type set in SetUp. UDamageType is only the engine's base class and must be
		// refused just like no type at all.
		Carrier->Explosion->DamageType = Case.DamageType;
		Carrier->Explosion->Explode(Instigator);
		if (Case.bDamaged)
		{
			ASSERT_EQ(Target->Amounts, TArray<float>{50.f});
			EXPECT_EQ(Target->Causers.Last(), Carrier) << "the owner causes the damage";
			EXPECT_EQ(Target->Instigators.Last(), Instigator);
			ASSERT_EQ(Carrier->Broadcasts.Num(), 1);
			EXPECT_EQ(Carrier->Broadcasts[0], TArray<AActor*>{Target}) << "the owner itself is ignored";
		}
		else
		{
			EXPECT_TRUE(Target->Amounts.IsEmpty());
			EXPECT_TRUE(Carrier->Broadcasts.IsEmpty()) << "nothing dealt, nothing broadcast";
		}
	}
}

TEST_F(ExplosionComponentTest, ASetOriginStaysWhenTheOwnerMoves)
{
	UExplosionComponent* Explosion = Carrier->Explosion;
	Explosion->bDealDamage = true;
	EXPECT_EQ(Explosion->GetOrigin(), FVector::ZeroVector);

	// Out of reach of the owner's new place, but the origin was set beside the target.
	Explosion->SetOriginLocation(FVector(250, 0, 0));
	// From here the target is about 5009 units away, far past the radius of 500, while the set
	// origin lies 50 from its centre. Damage can therefore come only from the set origin.
	Carrier->SetActorLocation(FVector(0, 5000, 0));
	EXPECT_EQ(Explosion->GetOrigin(), FVector(250, 0, 0));
	Explosion->Explode(nullptr);
	EXPECT_EQ(Target->Amounts.Num(), 1);
	Explosion->Explode(nullptr);
	EXPECT_EQ(Target->Amounts.Num(), 2) << "every call plays the explosion again";
}

// SetUp touches no switch, so this also pins down that all of them are off by default. The target
// is within reach and the damage type is valid, which leaves the switches as the only reason for
// the silence.
TEST_F(ExplosionComponentTest, EverySwitchOffDoesNothing)
{
	UExplosionComponent* Explosion = Carrier->Explosion;
	EXPECT_FALSE(Explosion->bSpawnHitImpact || Explosion->bMakeExplosionNoise || Explosion->bPlayExplosionSound || Explosion->bDealDamage
		|| Explosion->bPlayCameraShake || Explosion->bSpawnParticle || Explosion->bSpawnDecal);
	Explosion->Explode(nullptr);
	EXPECT_TRUE(Target->Amounts.IsEmpty());
	EXPECT_TRUE(Carrier->Broadcasts.IsEmpty());
}

TEST_F(ExplosionComponentTest, NiagaraParticlesTakeTheirScaleCascadeOnesDoNotAndTheDecalLiesOnTheFloor)
{
	UExplosionComponent* Explosion = Carrier->Explosion;
	// The three new assets have no content; they serve as identities by which the searches below
	// recognise what the explosion spawned.
	UNiagaraSystem* Niagara = NewObject<UNiagaraSystem>(GetTransientPackage());
	UParticleSystem* Cascade = NewObject<UParticleSystem>(GetTransientPackage());
	UMaterialInterface* Decal = NewObject<UMaterial>(GetTransientPackage());
	FExplosionParticle NiagaraEntry;
	NiagaraEntry.NiagaraTemplate = Niagara;
	NiagaraEntry.EmitterScale = FVector(2.0, 3.0, 4.0);
	NiagaraEntry.SocketName = TEXT("NoSuchSocket");
	// FRotator takes pitch, yaw and roll in that order, so the 45 is the yaw checked below.
	NiagaraEntry.EmitterRotation = FRotator(0.0, 45.0, 0.0);
	FExplosionParticle CascadeEntry;
	CascadeEntry.EmitterTemplate = Cascade;
	CascadeEntry.EmitterScale = FVector(5.0);
	Explosion->bSpawnParticle = true;
	Explosion->ParticlesToSpawn = {NiagaraEntry, CascadeEntry};
	// A floor 40 units under the carrier.
	World->Spawn<AExplosionTestTarget>(AExplosionTestTarget::StaticClass(), FTransform(FVector(0.0, 0.0, -60.0)));
	Explosion->bSpawnDecal = true;
	Explosion->DecalToSpawn = Decal;
	Explosion->bTraceToFloor = true;
	Explosion->Explode(nullptr);

	const UNiagaraComponent* NiagaraSpawned = nullptr;
	for (TObjectIterator<UNiagaraComponent> It; It; ++It)
	{
		// The iterator walks the objects of the whole process, other worlds included, so both the
		// asset and the world must match. The conditional keeps the last match, or null when there
		// is none.
		NiagaraSpawned = It->GetAsset() == Niagara && It->GetWorld() == World->GetWorld() ? *It : NiagaraSpawned;
	}
	ASSERT_NE(NiagaraSpawned, nullptr);
	EXPECT_TRUE(NiagaraSpawned->GetComponentScale().Equals(FVector(2.0, 3.0, 4.0)));
	EXPECT_TRUE(NiagaraSpawned->GetComponentLocation().Equals(FVector::ZeroVector)) << "no mesh: the origin";
	EXPECT_NEAR(NiagaraSpawned->GetComponentRotation().Yaw, 45.0, 1e-3);
	const UParticleSystemComponent* CascadeSpawned = nullptr;
	for (TObjectIterator<UParticleSystemComponent> It; It; ++It)
	{
		CascadeSpawned = It->GetTemplate() == Cascade && It->GetWorld() == World->GetWorld() ? *It : CascadeSpawned;
	}
	ASSERT_NE(CascadeSpawned, nullptr);
	// The entry asked for a scale of 5; a Cascade component keeps 1.
	EXPECT_TRUE(CascadeSpawned->GetComponentScale().Equals(FVector(1.0)));

	const UDecalComponent* DecalSpawned = nullptr;
	for (TObjectIterator<UDecalComponent> It; It; ++It)
	{
		DecalSpawned = It->GetDecalMaterial() == Decal && It->GetWorld() == World->GetWorld() ? *It : DecalSpawned;
	}
	ASSERT_NE(DecalSpawned, nullptr);
	// The floor's box is centred at -60 with a half-height of 20, which puts its top at -40.
	EXPECT_NEAR(DecalSpawned->GetComponentLocation().Z, -40.0, 1e-3) << "on the floor's top";
	// A decal projects along its own X axis, and a pitch of -90 points that axis straight down.
	EXPECT_NEAR(DecalSpawned->GetComponentRotation().Pitch, -90.0, 1e-3) << "facing down into it";
}
