// Destructible bones: swap then terminate under bullets, the support graph, blast removals handed
// to the destructible manager (at once off screen, over ticks on screen), effects from setups and
// overrides, hiding at start, forced destruction, and saved bones re-applied without effects.

#include <gtest/gtest.h>

#include "BonesTestTypes.h"

#include "Characters/Components/Bones/DestructibleBonesComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Framework/MyGameState.h"
#include "Interaction/DestructibleManager.h"
#include "Interaction/Effects/EffectsManagerComponent.h"
#include "Interaction/Effects/ImpactEffectsRegistry.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "NiagaraComponent.h"
#include "NiagaraSystem.h"
#include "Particles/ParticleSystem.h"
#include "PhysicsEngine/ConstraintInstance.h"
#include "Save/SaveGameArchive.h"
#include "Serialization/MemoryReader.h"
#include "Serialization/MemoryWriter.h"
#include "Weapons/Damage/ExplosiveDamageType.h"

namespace DestructibleBonesTestsPrivate
{
	FDestructibleBones Bone(const TCHAR* Name, TArray<FName> Supports = {}, EBoneRemovalActionType Type = EBoneRemovalActionType::HideBone)
	{
		FDestructibleBones Entry;
		Entry.BoneName = Name;
		Entry.SupportBones = MoveTemp(Supports);
		Entry.BoneRemovalActionType = Type;
		return Entry;
	}

	int32 InUse(UParticleSystem* Template)
	{
		const FPooledEffectList* Entry = UEffectsManagerComponent::GetImpactEffectsRegistry().ParticleSystems.Find(Template);
		return Entry ? Entry->InUseList.Num() : 0;
	}

	int32 InUse(UNiagaraSystem* Template)
	{
		const FPooledEffectList* Entry = UEffectsManagerComponent::GetImpactEffectsRegistry().NiagaraSystems.Find(Template);
		return Entry ? Entry->InUseList.Num() : 0;
	}

	struct FDestructibleScene : FBonesScene
	{
		FDestructibleScene()
			: Particle(NewObject<UParticleSystem>(GetTransientPackage()))
		{
			Particle->Duration = 100.f;
			if (AMyGameState* State = GetWorld() ? GetWorld()->GetGameState<AMyGameState>() : nullptr)
			{
				State->OptimizationConfig.ParticlesSpawn = EOptimizationMode::EVERYWHERE;
			}
		}

		ABonesTestCharacter* SpawnVictim()
		{
			ABonesTestCharacter* Victim = SpawnCharacter(FVector(0.0, 0.0, 88.0));
			if (Victim)
			{
				Victim->Health->bCanHealthBeDecreased = false;
			}
			return Victim;
		}

		UDestructibleBonesComponent* AddBones(ABonesTestCharacter* Victim, const TFunction<void(UDestructibleBonesComponent&)>& Configure)
		{
			// Listening from before begin play, which re-applies saved bones.
			return AddBoneComponent<UDestructibleBonesComponent>(Victim, [this, &Configure](UDestructibleBonesComponent& Component) {
				Configure(Component);
				Recorder->Listen(&Component);
			});
		}

		TStrongObjectPtr<UParticleSystem> Particle;
	};

	// The head swaps to head_dmg under bullets; its jaw goes with it when it is terminated.
	void ConfigureHead(UDestructibleBonesComponent& Component, UParticleSystem* Particle)
	{
		FDestructibleBonesSetup Setup;
		Setup.ParticleToSpawn = Particle;
		Setup.Bones = {Bone(TEXT("head"))};
		Component.DestructibleConfig = {Setup};
		Component.bSwapBoneVisibility = true;
		Component.SwapBoneVisibilityMap.Add(TEXT("head"), TEXT("head_dmg"));
		Component.bTerminateHiddenBone = true;
		Component.TerminateBoneMap.Add(TEXT("head"), FBoneArray{{TEXT("jaw")}});
		Component.bHideBonesAtInit = true;
		Component.HiddenBonesAtInit = {FBonesToHide{ACharacter::MeshComponentName, {TEXT("head_dmg")}, PBO_Term}};
	}
}

using namespace DestructibleBonesTestsPrivate;

TEST(DestructibleBones, BulletsSwapTheBoneThenALaterHitTerminatesIt)
{
	FDestructibleScene Scene;
	ASSERT_TRUE(Scene.World.IsValid()) << *Scene.World.GetError();
	ABonesTestCharacter* Victim = Scene.SpawnVictim();
	ASSERT_NE(Victim, nullptr);
	UDestructibleBonesComponent* Bones = Scene.AddBones(Victim, [&Scene](UDestructibleBonesComponent& Component) { ConfigureHead(Component, Scene.Particle.Get()); });
	USkeletalMeshComponent* Mesh = Victim->GetMesh();
	EXPECT_TRUE(Mesh->IsBoneHiddenByName(TEXT("head_dmg")));

	// Explosions count only through the blast path.
	Scene.Hit(Victim, TEXT("head"), 500.f, nullptr, GetDefault<UExplosiveDamageType>());
	EXPECT_FLOAT_EQ(Bones->GetAccumulatedBoneDamage(TEXT("head")), 0.f);

	Scene.Hit(Victim, TEXT("head"), 30.f, nullptr);
	EXPECT_FALSE(Mesh->IsBoneHiddenByName(TEXT("head")));

	// The threshold: the damaged head shows, the intact one hides but keeps its body.
	Scene.Hit(Victim, TEXT("head"), 30.f, nullptr);
	EXPECT_TRUE(Mesh->IsBoneHiddenByName(TEXT("head")));
	EXPECT_NE(Mesh->GetBodyInstance(TEXT("head")), nullptr);
	EXPECT_FALSE(Mesh->IsBoneHiddenByName(TEXT("head_dmg")));
	EXPECT_FALSE(Mesh->IsBoneHiddenByName(TEXT("jaw")));
	EXPECT_TRUE(Bones->GetDestroyedBones().IsEmpty());
	EXPECT_TRUE(Scene.Recorder->Destroyed.IsEmpty());

	// Any later hit on the hidden head removes it for good, with its jaw (which keeps its body).
	Scene.Hit(Victim, TEXT("head"), 1.f, nullptr);
	EXPECT_EQ(Mesh->GetBodyInstance(TEXT("head")), nullptr);
	EXPECT_TRUE(Mesh->IsBoneHiddenByName(TEXT("jaw")));
	EXPECT_NE(Mesh->GetBodyInstance(TEXT("jaw")), nullptr);
	EXPECT_EQ(Scene.Recorder->Destroyed, TArray<FName>{TEXT("head")});
	EXPECT_TRUE(Bones->GetDestroyedBones().Contains(TEXT("head")));
	EXPECT_EQ(InUse(Scene.Particle.Get()), 1);
}

// arm_l holds leg_l and leg_r, arm_r holds leg_r, leg_l holds the jaw. Dependants go the way of
// their holder (here the joint breaks), with effects, recursively; a bone with a holder left stays.
TEST(DestructibleBones, SupportedBonesFallWhenTheirLastHolderGoes)
{
	FDestructibleScene Scene;
	ASSERT_TRUE(Scene.World.IsValid()) << *Scene.World.GetError();
	ABonesTestCharacter* Victim = Scene.SpawnVictim();
	ASSERT_NE(Victim, nullptr);
	UDestructibleBonesComponent* Bones = Scene.AddBones(Victim, [&Scene](UDestructibleBonesComponent& Component) {
		FDestructibleBonesSetup Setup;
		Setup.ParticleToSpawn = Scene.Particle.Get();
		Setup.Bones = {Bone(TEXT("arm_l"), {TEXT("leg_l"), TEXT("leg_r"), TEXT("no_such_bone")}, EBoneRemovalActionType::BreakConstraint),
			Bone(TEXT("arm_r"), {TEXT("leg_r")}), Bone(TEXT("leg_l"), {TEXT("jaw")}), Bone(TEXT("leg_r")), Bone(TEXT("jaw"))};
		Component.DestructibleConfig = {Setup};
	});
	USkeletalMeshComponent* Mesh = Victim->GetMesh();

	Scene.Hit(Victim, TEXT("arm_l"), 50.f, nullptr);

	EXPECT_EQ(Scene.Recorder->Destroyed, (TArray<FName>{TEXT("arm_l"), TEXT("leg_l"), TEXT("jaw")}));
	for (const EBoneRemovalActionType Type : Scene.Recorder->Types)
	{
		EXPECT_EQ(Type, EBoneRemovalActionType::BreakConstraint);
	}
	for (const TCHAR* Broken : {TEXT("arm_l"), TEXT("leg_l"), TEXT("jaw")})
	{
		const FConstraintInstance* Joint = Mesh->FindConstraintInstance(Broken);
		ASSERT_NE(Joint, nullptr) << Broken;
		EXPECT_TRUE(Joint->IsBroken()) << Broken;
	}
	EXPECT_FALSE(Mesh->FindConstraintInstance(TEXT("leg_r"))->IsBroken());
	EXPECT_EQ(InUse(Scene.Particle.Get()), 3);
	EXPECT_EQ(Bones->GetSupportGraphBones(), (TArray<FName>{TEXT("arm_r"), TEXT("leg_r")}));

	// The last holder of leg_r goes: it follows, hidden as arm_r is.
	Scene.Hit(Victim, TEXT("arm_r"), 50.f, nullptr);
	EXPECT_EQ(Scene.Recorder->Destroyed.Num(), 5);
	EXPECT_TRUE(Mesh->IsBoneHiddenByName(TEXT("leg_r")));
	EXPECT_EQ(Mesh->GetBodyInstance(TEXT("leg_r")), nullptr);
	EXPECT_EQ(InUse(Scene.Particle.Get()), 5);
}

// A blast's removals go to the manager: off screen it removes them at once, on screen a few a tick
// (here one); either way without effects.
TEST(DestructibleBones, BlastRemovalsGoThroughTheManager)
{
	for (const bool bOnScreen : {false, true})
	{
		SCOPED_TRACE(bOnScreen ? TEXT("on screen") : TEXT("off screen"));
		FDestructibleScene Scene;
		ASSERT_TRUE(Scene.World.IsValid()) << *Scene.World.GetError();
		UDestructibleManager* Manager = Scene.GetManager();
		ASSERT_NE(Manager, nullptr);
		Manager->ProcessNPerTick = 1;
		ABonesTestCharacter* Victim = Scene.SpawnVictim();
		ASSERT_NE(Victim, nullptr);
		USkeletalMeshComponent* Mesh = Victim->GetMesh();
		// Rendered "now" for as long as the test runs.
		Mesh->SetLastRenderTime(bOnScreen ? 1.0e6f : -1000.f);
		UDestructibleBonesComponent* Bones = Scene.AddBones(Victim, [&Scene](UDestructibleBonesComponent& Component) {
			FDestructibleBonesSetup Setup;
			Setup.DamageToHide = 10;
			Setup.ParticleToSpawn = Scene.Particle.Get();
			Setup.Bones = {Bone(TEXT("arm_l"), {TEXT("leg_l")}), Bone(TEXT("leg_l"))};
			Component.DestructibleConfig = {Setup};
		});

		// Right beside the left arm, reaching nothing else.
		Scene.Blast(Victim, Mesh->GetBoneLocation(TEXT("arm_l")) + FVector(0.0, 30.0, 0.0), 100.f, 50.f, 35.f);
		Scene.StepUntil([Bones]() { return Bones->GetDestroyedBones().Contains(TEXT("arm_l")) || Bones->GetPendingRadialEventCount() == 0; });
		ASSERT_TRUE(Bones->GetDestroyedBones().Contains(TEXT("arm_l")));
		EXPECT_TRUE(Mesh->IsBoneHiddenByName(TEXT("arm_l")));
		// Its dependant: at once off screen, queued on screen for the next tick.
		EXPECT_EQ(Bones->GetDestroyedBones().Contains(TEXT("leg_l")), !bOnScreen);
		EXPECT_EQ(Manager->GetPendingRequestCount(), bOnScreen ? 1 : 0);
		Scene.World.Step();
		EXPECT_TRUE(Bones->GetDestroyedBones().Contains(TEXT("leg_l")));
		EXPECT_TRUE(Mesh->IsBoneHiddenByName(TEXT("leg_l")));
		EXPECT_EQ(Manager->GetPendingRequestCount(), 0);
		EXPECT_EQ(InUse(Scene.Particle.Get()), 0);
	}
}

// The last setup naming the bone gives the particle and its scale; the bone's override lists
// replace it, Niagara systems first.
TEST(DestructibleBones, EffectsComeFromTheSetupsOrTheBonesOverride)
{
	struct FCase
	{
		const TCHAR* Name;
		bool bOverride;
		bool bOverrideNiagara;
		int32 ExpectedSetupParticles;
		int32 ExpectedSetupNiagara;
		int32 ExpectedOverrideParticles;
		int32 ExpectedOverrideNiagara;
	};
	const FCase Cases[] = {
		{TEXT("the setups' particle"), false, false, 0, 1, 0, 0},
		{TEXT("override particles"), true, false, 0, 0, 2, 0},
		{TEXT("override niagara before particles"), true, true, 0, 0, 0, 2},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FDestructibleScene Scene;
		ASSERT_TRUE(Scene.World.IsValid()) << *Scene.World.GetError();
		ABonesTestCharacter* Victim = Scene.SpawnVictim();
		ASSERT_NE(Victim, nullptr);
		TStrongObjectPtr<UNiagaraSystem> SetupNiagara(NewObject<UNiagaraSystem>(GetTransientPackage()));
		TStrongObjectPtr<UParticleSystem> OverrideParticle(NewObject<UParticleSystem>(GetTransientPackage()));
		TStrongObjectPtr<UNiagaraSystem> OverrideNiagara(NewObject<UNiagaraSystem>(GetTransientPackage()));
		SetupNiagara->Duration = OverrideParticle->Duration = OverrideNiagara->Duration = 100.f;
		Scene.AddBones(Victim, [&](UDestructibleBonesComponent& Component) {
			FDestructibleBones Head = Bone(TEXT("head"));
			Head.bOverrideConfigParticles = Case.bOverride;
			Head.OverriddenParticleToSpawn = {OverrideParticle.Get()};
			if (Case.bOverrideNiagara)
			{
				Head.OverriddenNiagaraParticleToSpawn = {OverrideNiagara.Get()};
			}
			FDestructibleBonesSetup First;
			First.ParticleToSpawn = Scene.Particle.Get();
			First.Bones = {Head};
			FDestructibleBonesSetup Last;
			Last.NiagaraParticleToSpawn = SetupNiagara.Get();
			Last.ParticleToSpawn = Scene.Particle.Get();
			Last.ParticleScale = FVector(3.0);
			Last.Bones = {Head};
			Component.DestructibleConfig = {First, Last};
		});

		// Both setups count the hit; the first to reach its threshold removes the head.
		Scene.Hit(Victim, TEXT("head"), 50.f, nullptr);

		EXPECT_EQ(InUse(Scene.Particle.Get()), Case.ExpectedSetupParticles);
		EXPECT_EQ(InUse(SetupNiagara.Get()), Case.ExpectedSetupNiagara);
		EXPECT_EQ(InUse(OverrideParticle.Get()), Case.ExpectedOverrideParticles);
		EXPECT_EQ(InUse(OverrideNiagara.Get()), Case.ExpectedOverrideNiagara);
		if (Case.ExpectedSetupNiagara > 0)
		{
			const FPooledEffectList* Entry = UEffectsManagerComponent::GetImpactEffectsRegistry().NiagaraSystems.Find(SetupNiagara.Get());
			ASSERT_NE(Entry, nullptr);
			const UNiagaraComponent* Effect = Cast<UNiagaraComponent>(Entry->InUseList[0]);
			ASSERT_NE(Effect, nullptr);
			EXPECT_TRUE(Effect->GetComponentScale().Equals(FVector(3.0)));
			EXPECT_TRUE(Effect->GetComponentLocation().Equals(Victim->GetMesh()->GetBoneLocation(TEXT("head")), 0.01));
		}
	}
}

TEST(DestructibleBones, ForcedDestructionSwapsAndTerminatesWithoutRecording)
{
	for (const bool bExplosion : {false, true})
	{
		SCOPED_TRACE(bExplosion ? TEXT("explosion") : TEXT("no explosion"));
		FDestructibleScene Scene;
		ASSERT_TRUE(Scene.World.IsValid()) << *Scene.World.GetError();
		ABonesTestCharacter* Victim = Scene.SpawnVictim();
		ASSERT_NE(Victim, nullptr);
		UDestructibleBonesComponent* Bones = Scene.AddBones(Victim, [&Scene](UDestructibleBonesComponent& Component) {
			ConfigureHead(Component, Scene.Particle.Get());
			// A swap without a terminate entry plays its effects at the swap.
			Component.SwapBoneVisibilityMap.Add(TEXT("arm_l"), TEXT("arm_r"));
			Component.DestructibleConfig[0].Bones.Add(Bone(TEXT("arm_l")));
		});
		USkeletalMeshComponent* Mesh = Victim->GetMesh();

		Bones->ForceDestroyOnGivenBones(bExplosion);

		EXPECT_FALSE(Mesh->IsBoneHiddenByName(TEXT("head_dmg")));
		EXPECT_TRUE(Mesh->IsBoneHiddenByName(TEXT("jaw")));
		EXPECT_TRUE(Mesh->IsBoneHiddenByName(TEXT("arm_l")));
		// The terminated head loses its body; the swapped arm keeps it.
		EXPECT_EQ(Mesh->GetBodyInstance(TEXT("head")), nullptr);
		EXPECT_NE(Mesh->GetBodyInstance(TEXT("arm_l")), nullptr);
		EXPECT_EQ(InUse(Scene.Particle.Get()), 2);
		EXPECT_TRUE(Bones->GetDestroyedBones().IsEmpty());
		EXPECT_TRUE(Scene.Recorder->Destroyed.IsEmpty());
	}
}

// Saved removed bones come back at begin play and on every activation of the owner: swap and
// terminate bones applied, the bone hidden, a HideBone event each, and no effects.
TEST(DestructibleBones, SavedBonesAreReappliedAtBeginPlayAndActivation)
{
	FDestructibleScene Scene;
	ASSERT_TRUE(Scene.World.IsValid()) << *Scene.World.GetError();
	ABonesTestCharacter* First = Scene.SpawnVictim();
	ASSERT_NE(First, nullptr);
	UDestructibleBonesComponent* Saved = Scene.AddBones(First, [&Scene](UDestructibleBonesComponent& Component) { ConfigureHead(Component, Scene.Particle.Get()); });
	Scene.Hit(First, TEXT("head"), 50.f, nullptr);
	Scene.Hit(First, TEXT("head"), 1.f, nullptr);
	ASSERT_TRUE(Saved->GetDestroyedBones().Contains(TEXT("head")));
	TArray<uint8> Bytes;
	{
		FMemoryWriter Writer(Bytes);
		FSaveGameArchive Archive(Writer, nullptr);
		UObject* Object = Saved;
		Archive.SerializeObject(Object);
	}
	const int32 EffectsBefore = InUse(Scene.Particle.Get());

	ABonesTestCharacter* Loaded = Scene.SpawnVictim();
	ASSERT_NE(Loaded, nullptr);
	UGameplayActivationComponent* Activation = NewObject<UGameplayActivationComponent>(Loaded);
	Activation->RegisterComponent();
	Scene.Recorder->Destroyed.Reset();
	Scene.Recorder->Types.Reset();
	UDestructibleBonesComponent* Restored = Scene.AddBones(Loaded, [&](UDestructibleBonesComponent& Component) {
		ConfigureHead(Component, Scene.Particle.Get());
		FMemoryReader Reader(Bytes);
		FSaveGameArchive Archive(Reader, Loaded);
		UObject* Object = &Component;
		Archive.SerializeObject(Object);
	});

	USkeletalMeshComponent* Mesh = Loaded->GetMesh();
	EXPECT_TRUE(Restored->GetDestroyedBones().Contains(TEXT("head")));
	EXPECT_TRUE(Mesh->IsBoneHiddenByName(TEXT("head")));
	EXPECT_EQ(Mesh->GetBodyInstance(TEXT("head")), nullptr);
	EXPECT_FALSE(Mesh->IsBoneHiddenByName(TEXT("head_dmg")));
	EXPECT_TRUE(Mesh->IsBoneHiddenByName(TEXT("jaw")));
	EXPECT_EQ(Scene.Recorder->Destroyed, TArray<FName>{TEXT("head")});
	EXPECT_EQ(Scene.Recorder->Types, TArray<EBoneRemovalActionType>{EBoneRemovalActionType::HideBone});

	// The mesh is off screen: the manager refreshes its pose, once however often it was listed.
	UDestructibleManager* Manager = Scene.GetManager();
	ASSERT_NE(Manager, nullptr);
	EXPECT_EQ(Manager->GetMeshesToRefreshCount(), 1);

	Activation->DeactivateOwner(true);
	Activation->ActivateOwner(true);
	EXPECT_EQ(Scene.Recorder->Destroyed, (TArray<FName>{TEXT("head"), TEXT("head")}));
	EXPECT_EQ(InUse(Scene.Particle.Get()), EffectsBefore);
	EXPECT_EQ(Manager->GetMeshesToRefreshCount(), 2);
	Scene.World.Step();
	EXPECT_EQ(Manager->GetMeshesToRefreshCount(), 0);
}
