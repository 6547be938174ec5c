// Damageable bone sets: the threshold on the set's own bone with the health fraction and the
// after-death rule, player-only sets, one set or more (also under blasts), no-weapon mode, and the
// destruction effects with their throttle under blasts.

#include <gtest/gtest.h>

#include "BonesTestTypes.h"

#include "Characters/Components/Bones/DamageableBonesComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Framework/MyGameState.h"
#include "Interaction/Effects/EffectsManagerComponent.h"
#include "Interaction/Effects/ImpactEffectsRegistry.h"
#include "Particles/ParticleSystem.h"
#include "Weapons/Weapon.h"

namespace DamageableBonesTestsPrivate
{
	FDamgaeableBonesData HeadSet(bool bOnlyPlayer = false)
	{
		FDamgaeableBonesData Set;
		Set.BoneName = TEXT("head");
		Set.DamageHandlerBones = {TEXT("head"), TEXT("jaw")};
		Set.bOnlyFPPCanDamage = bOnlyPlayer;
		Set.HideBoneThreshold = 100.f;
		return Set;
	}

	int32 InUseCount(UParticleSystem* Template)
	{
		const FPooledEffectList* Entry = UEffectsManagerComponent::GetImpactEffectsRegistry().ParticleSystems.Find(Template);
		return Entry ? Entry->InUseList.Num() : 0;
	}

	void AllowParticlesEverywhere(const FBonesScene& Scene)
	{
		if (AMyGameState* State = Scene.GetWorld()->GetGameState<AMyGameState>())
		{
			State->OptimizationConfig.ParticlesSpawn = EOptimizationMode::EVERYWHERE;
		}
	}
}

using namespace DamageableBonesTestsPrivate;

// The health component has applied the hit's damage when it reports it, so the health fraction
// and the owner's life are read after the hit.
TEST(DamageableBones, SetBreaksOnItsOwnBoneOnceHealthIsLowEnough)
{
	struct FCase
	{
		const TCHAR* Name;
		float StartHealth;
		bool bHealthDrops;
		bool bAfterDead;
		TArray<TPair<FName, float>> Hits;
		bool bBreaks;
	};
	const FCase Cases[] = {
		{TEXT("other handler bones never count"), 400.f, false, false, {{TEXT("jaw"), 300.f}, {TEXT("jaw"), 300.f}}, false},
		{TEXT("full health holds any damage"), 1000.f, false, false, {{TEXT("head"), 900.f}, {TEXT("head"), 900.f}}, false},
		{TEXT("half health and the threshold"), 500.f, false, false, {{TEXT("head"), 60.f}, {TEXT("head"), 40.f}}, true},
		{TEXT("below the threshold"), 500.f, false, false, {{TEXT("head"), 60.f}, {TEXT("jaw"), 40.f}}, false},
		{TEXT("a killing hit without the after-death flag"), 80.f, true, false, {{TEXT("head"), 100.f}}, false},
		{TEXT("a killing hit with the after-death flag"), 80.f, true, true, {{TEXT("head"), 100.f}}, true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FBonesScene Scene;
		ASSERT_TRUE(Scene.World.IsValid()) << *Scene.World.GetError();
		ABonesTestCharacter* Victim = Scene.SpawnCharacter(FVector(0.0, 0.0, 88.0));
		ASSERT_NE(Victim, nullptr);
		Victim->Health->bCanHealthBeDecreased = Case.bHealthDrops;
		Victim->Health->Health = Case.StartHealth;
		UDamageableBonesComponent* Bones = AddBoneComponent<UDamageableBonesComponent>(Victim, [&Case](UDamageableBonesComponent& Component) {
			FDamgaeableBonesData Set = HeadSet();
			Set.bDamageableAfterDead = Case.bAfterDead;
			Component.Config = {Set};
		});
		Scene.Recorder->Listen(Bones);

		for (const TPair<FName, float>& Hit : Case.Hits)
		{
			Scene.Hit(Victim, Hit.Key, Hit.Value, nullptr);
		}

		USkeletalMeshComponent* Mesh = Victim->GetMesh();
		EXPECT_EQ(Mesh->IsBoneHiddenByName(TEXT("head")), Case.bBreaks);
		// Broken sets lose the bone's body too.
		EXPECT_EQ(Mesh->GetBodyInstance(TEXT("head")) == nullptr, Case.bBreaks);
		EXPECT_EQ(Scene.Recorder->Damaged, Case.bBreaks ? TArray<FName>{TEXT("head")} : TArray<FName>{});
	}
}

TEST(DamageableBones, PlayerOnlySetsCountThePlayerAndDisarmTheNamedWeapons)
{
	FBonesScene Scene;
	ASSERT_TRUE(Scene.World.IsValid()) << *Scene.World.GetError();
	ABonesTestCharacter* Victim = Scene.SpawnCharacter(FVector(0.0, 0.0, 88.0));
	ASSERT_NE(Victim, nullptr);
	ASSERT_NE(Scene.GetPlayer(), nullptr);
	Victim->Health->bCanHealthBeDecreased = false;
	Victim->Health->Health = 100.f;
	AWeapon* Rifle = Scene.World.Spawn<AWeapon>();
	AWeapon* Placeholder = Scene.World.Spawn<AWeapon>();
	Victim->LeftGun->CurrentWeapon = Rifle;
	Victim->LeftGun->WeaponNoWeapon = Placeholder;
	Victim->LeftGun->WeaponEquipState = EWeaponEquipState::Equipped;
	Victim->RightGun->CurrentWeapon = Rifle;
	Victim->RightGun->WeaponEquipState = EWeaponEquipState::Equipped;
	UDamageableBonesComponent* Bones = AddBoneComponent<UDamageableBonesComponent>(Victim, [](UDamageableBonesComponent& Component) {
		FDamgaeableBonesData Set = HeadSet(true);
		Set.WeaponComponentsNames = {TEXT("LeftGun")};
		Component.Config = {Set};
	});
	Scene.Recorder->Listen(Bones);

	// An AI or a blast without instigator: not counted at all.
	Scene.Hit(Victim, TEXT("head"), 500.f, nullptr);
	EXPECT_FLOAT_EQ(Bones->GetAccumulatedBoneDamage(TEXT("head")), 0.f);
	EXPECT_TRUE(Scene.Recorder->Damaged.IsEmpty());

	Scene.Hit(Victim, TEXT("head"), 100.f, Scene.GetPlayer());
	EXPECT_EQ(Scene.Recorder->Damaged, TArray<FName>{TEXT("head")});
	EXPECT_TRUE(Victim->LeftGun->bNoWeaponMode);
	// The weapon goes down through its (here empty) unequip animation.
	Scene.World.Step(2);
	EXPECT_EQ(Victim->LeftGun->CurrentWeapon, Placeholder);
	EXPECT_FALSE(Victim->RightGun->bNoWeaponMode);
	EXPECT_EQ(Victim->RightGun->CurrentWeapon, Rifle);
}

// Without bCanDamageMoreThanOneSet the first broken set ends the listening to hits, and blasts,
// still processed, can no longer break a set. With it, every later qualifying hit breaks again.
TEST(DamageableBones, OneSetOrMoreUnderHitsAndBlasts)
{
	for (const bool bMore : {false, true})
	{
		SCOPED_TRACE(bMore ? TEXT("more sets") : TEXT("one set"));
		FBonesScene Scene;
		ASSERT_TRUE(Scene.World.IsValid()) << *Scene.World.GetError();
		ABonesTestCharacter* Victim = Scene.SpawnCharacter(FVector(0.0, 0.0, 88.0));
		ASSERT_NE(Victim, nullptr);
		Victim->Health->bCanHealthBeDecreased = false;
		Victim->Health->Health = 100.f;
		UDamageableBonesComponent* Bones = AddBoneComponent<UDamageableBonesComponent>(Victim, [bMore](UDamageableBonesComponent& Component) {
			FDamgaeableBonesData Arm;
			Arm.BoneName = TEXT("arm_l");
			Arm.DamageHandlerBones = {TEXT("arm_l")};
			Arm.bOnlyFPPCanDamage = false;
			Arm.HideBoneThreshold = 10.f;
			Component.Config = {HeadSet(), Arm};
			Component.bCanDamageMoreThanOneSet = bMore;
			Component.bProcessRadialDamageEventForMultipleBones = true;
		});
		Scene.Recorder->Listen(Bones);

		Scene.Hit(Victim, TEXT("head"), 100.f, nullptr);
		Scene.Hit(Victim, TEXT("head"), 1.f, nullptr);
		// A blast right at the left arm, reaching no other bone.
		Scene.Blast(Victim, Victim->GetMesh()->GetBoneLocation(TEXT("arm_l")) + FVector(0.0, 40.0, 0.0), 100.f, 50.f, 45.f);
		Scene.StepUntil([Bones]() { return Bones->GetPendingRadialEventCount() == 0; });

		EXPECT_EQ(Bones->GetPendingRadialEventCount(), 0);
		EXPECT_GT(Bones->GetAccumulatedBoneDamage(TEXT("arm_l")), 10.f);
		EXPECT_EQ(Victim->GetMesh()->IsBoneHiddenByName(TEXT("arm_l")), bMore);
		const TArray<FName> Expected = bMore ? TArray<FName>{TEXT("head"), TEXT("head"), TEXT("arm_l")} : TArray<FName>{TEXT("head")};
		EXPECT_EQ(Scene.Recorder->Damaged, Expected);
	}
}

// One bone a frame; the blast's effects play on the first breaking step, then at most once every
// ParticleEachNthFrame + 1 steps; hits play them always.
TEST(DamageableBones, BlastsStepOneBoneAFrameAndThrottleTheEffects)
{
	FBonesScene Scene;
	ASSERT_TRUE(Scene.World.IsValid()) << *Scene.World.GetError();
	AllowParticlesEverywhere(Scene);
	ABonesTestCharacter* Victim = Scene.SpawnCharacter(FVector(0.0, 0.0, 88.0));
	ASSERT_NE(Victim, nullptr);
	Victim->Health->bCanHealthBeDecreased = false;
	TStrongObjectPtr<UParticleSystem> Particle(NewObject<UParticleSystem>(GetTransientPackage()));
	Particle->Duration = 100.f;
	USkeletalMeshComponent* Mesh = Victim->GetMesh();
	const int32 BoneCount = Mesh->GetNumBones();
	UDamageableBonesComponent* Bones = AddBoneComponent<UDamageableBonesComponent>(Victim, [Mesh, BoneCount, &Particle](UDamageableBonesComponent& Component) {
		// A set for every bone, each breaking at the first touch.
		for (int32 Index = 0; Index < BoneCount; ++Index)
		{
			FDamgaeableBonesData Set;
			Set.BoneName = Mesh->GetBoneName(Index);
			Set.DamageHandlerBones = {Set.BoneName};
			Set.bOnlyFPPCanDamage = false;
			Set.HideBoneThreshold = 1.f;
			Set.MinPercentageOfHealthToActivate = 1.f;
			Set.DestructionParticle = Particle.Get();
			Component.Config.Add(Set);
		}
		Component.bCanDamageMoreThanOneSet = true;
		Component.bProcessRadialDamageEventForMultipleBones = true;
		Component.ParticleEachNthFrame = 2;
	});
	Scene.Recorder->Listen(Bones);

	// Far above: no body stands between the blast and any bone.
	Scene.Blast(Victim, Victim->GetActorLocation() + FVector(0.0, 0.0, 2000.0), 100.f, 100.f, 5000.f);
	int32 Seen = 0;
	for (int32 Frame = 0; Frame < 4 * BoneCount && Bones->GetPendingRadialEventCount() > 0; ++Frame)
	{
		Scene.World.Step();
		EXPECT_LE(Scene.Recorder->Damaged.Num() - Seen, 1) << "frame " << Frame;
		Seen = Scene.Recorder->Damaged.Num();
	}
	EXPECT_EQ(Scene.Recorder->Damaged.Num(), BoneCount);
	EXPECT_EQ(Bones->GetPendingRadialEventCount(), 0);
	// Steps 1, 4, 7 and 10 of the ten.
	EXPECT_EQ(InUseCount(Particle.Get()), (BoneCount + 2) / 3);

	// A bullet always plays them.
	Scene.Hit(Victim, TEXT("head"), 5.f, nullptr);
	EXPECT_EQ(InUseCount(Particle.Get()), (BoneCount + 2) / 3 + 1);
}
