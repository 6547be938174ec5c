// The impact-effects pool when the effects runtime gives nothing: a failed or culled spawn hands
// out nothing and leaves nothing listed, and the template's next good spawn is pooled as usual.

#include "BloodTestHelpers.h"

#include "Core/Settings/OptimizationSettings.h"
#include "Interaction/Effects/EffectsManagerComponent.h"
#include "Interaction/Effects/EffectsPool.h"
#include "Interaction/Effects/ImpactEffectsRegistry.h"
#include "NiagaraComponent.h"
#include "NiagaraSystem.h"
#include "Particles/ParticleSystem.h"
#include "Particles/ParticleSystemComponent.h"
#include "UObject/StrongObjectPtr.h"

class BloodPoolTest : public FBloodTestBase
{
protected:
	void SetUp() override
	{
		FBloodTestBase::SetUp();
		State->OptimizationConfig.ParticlesSpawn = EOptimizationMode::EVERYWHERE;
	}

	void TearDown() override
	{
		UEffectsManagerComponent::GetImpactEffectsRegistry().Clear();
		FBloodTestBase::TearDown();
	}
};

TEST_F(BloodPoolTest, AFailedOrCulledSpawnHandsOutNothingAndListsNothing)
{
	FImpactEffectsRegistry& Registry = UEffectsManagerComponent::GetImpactEffectsRegistry();
	struct FCase
	{
		const TCHAR* Name;
		bool bSpawnFails;
		bool bCulled;
		// The Niagara kind spawns with the pre-cull check, the particle kind without.
		bool bNiagaraSpawns;
		bool bParticlesSpawn;
	};
	const FCase Cases[] = {
		{TEXT("failed"), true, false, false, false},
		{TEXT("culled"), false, true, false, true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		TStrongObjectPtr<UNiagaraSystem> Niagara(NewObject<UNiagaraSystem>(GetTransientPackage()));
		TStrongObjectPtr<UParticleSystem> Particles(NewObject<UParticleSystem>(GetTransientPackage()));
		for (UFXSystemAsset* Template : {static_cast<UFXSystemAsset*>(Niagara.Get()), static_cast<UFXSystemAsset*>(Particles.Get())})
		{
			Template->bSpawnFails = Case.bSpawnFails;
			Template->bCulledByPreCullCheck = Case.bCulled;
			Template->Duration = 0.1f;
		}

		UNiagaraComponent* FromNiagara = FEffectsPool::SpawnEmitterAtLocation(GetWorld(), Niagara.Get(), FVector(10.0, 0.0, 0.0), FRotator::ZeroRotator, FVector(1.0));
		UParticleSystemComponent* FromParticles = FEffectsPool::SpawnEmitterAttached(GetWorld(), Particles.Get(), FVector(10.0, 0.0, 0.0), FRotator::ZeroRotator, FVector(1.0));
		EXPECT_EQ(FromNiagara != nullptr, Case.bNiagaraSpawns);
		EXPECT_EQ(FromParticles != nullptr, Case.bParticlesSpawn);
		const FPooledEffectList* NiagaraEntry = Registry.NiagaraSystems.Find(Niagara.Get());
		const FPooledEffectList* ParticleEntry = Registry.ParticleSystems.Find(Particles.Get());
		ASSERT_NE(NiagaraEntry, nullptr);
		ASSERT_NE(ParticleEntry, nullptr);
		EXPECT_EQ(NiagaraEntry->InUseList.Num(), Case.bNiagaraSpawns ? 1 : 0);
		EXPECT_TRUE(NiagaraEntry->FreeList.IsEmpty());
		EXPECT_EQ(ParticleEntry->InUseList.Num(), Case.bParticlesSpawn ? 1 : 0);
		if (FromParticles)
		{
			EXPECT_TRUE(FromParticles->IsRooted());
		}

		// The template can play again: the next request creates the entry's first component,
		// which after its run is reclaimed and handed out again.
		Niagara->bSpawnFails = false;
		Niagara->bCulledByPreCullCheck = false;
		UNiagaraComponent* Created = FEffectsPool::SpawnEmitterAtLocation(GetWorld(), Niagara.Get(), FVector(20.0, 0.0, 0.0), FRotator::ZeroRotator, FVector(1.0));
		ASSERT_NE(Created, nullptr);
		EXPECT_TRUE(Created->IsRooted());
		EXPECT_EQ(NiagaraEntry->InUseList, TArray<UObject*>({Created}));
		World->AdvanceSeconds(0.3);
		EXPECT_EQ(NiagaraEntry->FreeList, TArray<UObject*>({Created}));
		EXPECT_EQ(FEffectsPool::SpawnEmitterAtLocation(GetWorld(), Niagara.Get(), FVector(30.0, 0.0, 0.0), FRotator::ZeroRotator, FVector(1.0)), Created);
		Registry.Clear();
	}
}
