// The AI health's hit reactions on a character of a few bones with short montages: the hit
// animation chosen by bone, damage category and threshold with its chance to play, what stops
// one, the directional heavy hit through the locomotion anim instance, and the damage chain that
// ends the heavy-hit state.

#include "AIBodyTestTypes.h"
#include "TestWorld.h"

#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Animation/AnimSequence.h"
#include "Characters/Components/Locomotion/ALSAnimationPreset.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Enemies/FriendlyAiAnimInstance.h"
#include "Engine/World.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Math/UnrealMathUtility.h"
#include "Weapons/Inventory/AmmoItem.h"
#include "Weapons/Damage/ExplosiveDamageType.h"
#include "Weapons/Damage/MyDamageType.h"
#include "Weapons/Firearms/Rifle.h"

#include <gtest/gtest.h>

// Drives the AI health component of a test character by calling PlayHitAnimation with a hand-built
// damage record, then reads back the mesh's montages, the component's flags and the states a
// listener recorded. Each test first gives the mesh an anim instance class, fills the component's
// animation lists and, for normal hits, rebuilds the lookup by bone. Normal hits play as montages,
// while heavy ones need the locomotion anim instance and run as a layered animation. State left by
// one hit changes the next, so the table loops stop montages or clear the reaction chain between
// cases.
class AiHitReactionTest : public ::testing::Test
{
protected:
	static inline const FName Spine{TEXT("spine")};
	static inline const FName Head{TEXT("head")};

	void SetUp() override
	{
		World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Assets = MakeUnique<FAIBodyTestAssets>();
		// The listener belongs to no actor, so only the strong pointer keeps garbage collection
		// from taking it.
		Listener.Reset(NewObject<UAIBodyTestListener>());
		Npc = World->Spawn<AAIBodyTestCharacter>(AAIBodyTestCharacter::StaticClass(), FTransform(FVector(0.0, 0.0, 5000.0)));
		ASSERT_NE(Npc, nullptr);
		Npc->GetMesh()->SetSkeletalMesh(Assets->Mesh.Get());
		// There is no floor at this height; without gravity the character hangs in place while the
		// tests advance time.
		Npc->GetCharacterMovement()->GravityScale = 0.f;
		Health = Npc->Health;
		Listener->Listen(Health);
	}

	// Destroys the world while the listener and the assets still exist. Left to member
	// destruction, which runs in reverse order of declaration, the world would go last, after both
	// of them.
	void TearDown() override { World.Reset(); }

	// Replaces the mesh's anim instance, so any pointer to an earlier one is stale afterwards.
	UAnimInstance* UseAnimClass(UClass* Class) const
	{
		Npc->GetMesh()->SetAnimInstanceClass(Class);
		return Npc->GetMesh()->GetAnimInstance();
	}

	// Each call makes a new montage over its own sequence, so comparing pointers is enough to tell
	// which entry was played.
	UAnimMontage* NewMontage(float Length = 0.4f) const { return Assets->MakeMontage(Assets->MakeSequence(Length)); }

	// With Bones left empty the entry goes to the default sets, used for bones that have none of
	// their own. The default chance of 1 keeps the random roll out of tests that are not about it.
	static FHitAnimationWrapper Set(UAnimMontage* Montage, float Threshold, bool bSmallAmmo, bool bShotgun, bool bMelee, bool bExplosion,
		TArray<FName> Bones = {}, float Chance = 1.f)
	{
		FHitAnimationWrapper Wrapper;
		Wrapper.Animations = {Montage};
		Wrapper.DamageThreshold = Threshold;
		Wrapper.bSmallAmmo = bSmallAmmo;
		Wrapper.bShotgunAmmo = bShotgun;
		Wrapper.bMelee = bMelee;
		Wrapper.bExplosion = bExplosion;
		Wrapper.Bones = MoveTemp(Bones);
		Wrapper.ChanceToPlay = Chance;
		return Wrapper;
	}

	// Leaves DamageCauser and ShotFromDirection for the test to fill in. Without a given damage
	// type it uses the class default object of UMyDamageType, which the heavy-hit tests put on
	// their list of allowed types.
	FDamageInfo Hit(float Damage, EWeaponDamageCategory Category, FName Bone = Spine, const UDamageType* DamageType = nullptr) const
	{
		FDamageInfo Info;
		Info.Damage = Damage;
		Info.BoneName = Bone;
		Info.DamageCategory = Category;
		Info.DamageType = DamageType ? DamageType : GetDefault<UMyDamageType>();
		Info.DamagedActor = Npc;
		Info.bPointDamage = true;
		return Info;
	}

	// Null means either that nothing is active or that the mesh has no anim instance, so a test
	// expecting null must have set the class first.
	UAnimMontage* Playing() const
	{
		const UAnimInstance* Instance = Npc->GetMesh()->GetAnimInstance();
		return Instance ? Instance->GetCurrentActiveMontage() : nullptr;
	}

	TUniquePtr<FTestWorld> World;
	TUniquePtr<FAIBodyTestAssets> Assets;
	TStrongObjectPtr<UAIBodyTestListener> Listener;
	// Npc and Health are plain pointers to objects living in the test world; they must not be used
	// once TearDown has reset it.
	AAIBodyTestCharacter* Npc = nullptr;
	UAIBodyTestHealthComponent* Health = nullptr;
};

TEST_F(AiHitReactionTest, TheHitAnimationComesFromTheBoneCategoryAndLargestThresholdReached)
{
	UseAnimClass(UAnimInstance::StaticClass());
	UAnimMontage* Spine50 = NewMontage();
	UAnimMontage* Spine20 = NewMontage();
	UAnimMontage* Spine0 = NewMontage();
	UAnimMontage* Shotgun = NewMontage();
	UAnimMontage* Melee = NewMontage();
	UAnimMontage* Blast = NewMontage();
	UAnimMontage* Anywhere = NewMontage();
	// Listed out of order: the lookup sorts the thresholds, largest first.
	Health->HitAnimations = {
		Set(Spine20, 20.f, true, false, false, false, {Spine}),
		Set(Spine50, 50.f, true, false, false, false, {Spine}),
		Set(Spine0, 0.f, true, false, false, false, {Spine}),
		Set(Shotgun, 0.f, false, true, false, false, {Spine}),
		Set(Blast, 0.f, false, false, false, true, {Spine}),
		Set(Melee, 0.f, false, false, true, false),
		Set(Anywhere, 0.f, true, false, false, false),
	};
	// Needed after every change to HitAnimations: it builds the sets by bone that the next line
	// reads.
	Health->RebuildHitAnimations();
	const FHitAnimationsByAmmoType& SpineSets = Health->GetHitAnimationsByBone()[Spine];
	TArray<float> Thresholds;
	SpineSets.SmallAmmoAnimations.GetKeys(Thresholds);
	// Array equality includes order. With the largest key first, a search can stop at the first
	// threshold reached: 30 misses 50 and takes 20.
	EXPECT_EQ(Thresholds, (TArray<float>{50.f, 20.f, 0.f}));

	ARifle* ShotgunRifle = World->Spawn<ARifle>();
	ShotgunRifle->AmmoItem = AAmmoItem::StaticClass();
	// The rifle names its ammo by class, so the ammo type is set on the class default object. That
	// object is shared by the whole process and outlives this world, hence the reset at the end of
	// the test.
	GetMutableDefault<AAmmoItem>()->AmmoType = EAmmoType::Shotgun;
	ARifle* PlainRifle = World->Spawn<ARifle>();

	struct FCase
	{
		const char* Name;
		float Damage;
		EWeaponDamageCategory Category;
		FName Bone;
		AActor* Causer;
		UAnimMontage* Expected;
	};
	// A hit with no causer counts as small ammo, as the row for exactly 50 shows. Default sets
	// stand in only for a bone with no sets at all: the spine has some, so melee on it plays
	// nothing even though a default melee entry exists.
	const FCase Cases[] = {
		{"30 plays the 20 entry", 30.f, EWeaponDamageCategory::Projectile, Spine, PlainRifle, Spine20},
		{"10 plays the 0 entry", 10.f, EWeaponDamageCategory::Projectile, Spine, PlainRifle, Spine0},
		{"exactly 50 plays the 50 entry", 50.f, EWeaponDamageCategory::Projectile, Spine, nullptr, Spine50},
		{"a shotgun rifle's hit", 30.f, EWeaponDamageCategory::Projectile, Spine, ShotgunRifle, Shotgun},
		{"an explosion", 30.f, EWeaponDamageCategory::Explosive, Spine, nullptr, Blast},
		{"a bone without sets takes the default ones", 30.f, EWeaponDamageCategory::Projectile, Head, nullptr, Anywhere},
		{"melee on the default sets", 30.f, EWeaponDamageCategory::Melee, Head, nullptr, Melee},
		{"the spine has no melee set", 30.f, EWeaponDamageCategory::Melee, Spine, nullptr, nullptr},
		{"an undefined category plays nothing", 30.f, EWeaponDamageCategory::Undefined, Spine, nullptr, nullptr},
		{"no damage plays nothing", 0.f, EWeaponDamageCategory::Projectile, Spine, nullptr, nullptr},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Clears the previous case's montage at once, with no blend out, and gives the instance a
		// frame to handle the end. Otherwise the rows expecting nothing could see the earlier
		// montage or its flag.
		Npc->GetMesh()->GetAnimInstance()->StopAllMontages(0.f);
		World->Step(1);
		FDamageInfo Info = Hit(Case.Damage, Case.Category, Case.Bone);
		Info.DamageCauser = Case.Causer;
		Health->PlayHitAnimation(Info);
		EXPECT_EQ(Playing(), Case.Expected);
		EXPECT_EQ(Health->IsHitAnimationPlaying(), Case.Expected != nullptr);
	}
	// The loop above uses only EXPECT checks, so a failing case still reaches this reset; an
	// ASSERT there would return early and leave the shotgun type set for later tests.
	GetMutableDefault<AAmmoItem>()->AmmoType = EAmmoType::Undefined;
}

TEST_F(AiHitReactionTest, WhatKeepsAHitAnimationFromPlaying)
{
	UseAnimClass(UAnimInstance::StaticClass());
	UAnimMontage* First = NewMontage(0.5f);
	// One entry accepts both small ammo and explosions, so the grenade step below can change only
	// the damage category and keep the same montage.
	Health->HitAnimations = {Set(First, 0.f, true, false, false, true)};
	Health->RebuildHitAnimations();

	// The flag clears when the montage ends.
	Health->PlayHitAnimation(Hit(10.f, EWeaponDamageCategory::Projectile));
	EXPECT_TRUE(Health->IsHitAnimationPlaying());
	// 0.7 s outlasts the 0.5 s montage, so it ends by itself here.
	World->AdvanceSeconds(0.7);
	EXPECT_FALSE(Health->IsHitAnimationPlaying());

	// Without concatenation a playing hit animation is not replaced.
	Health->SetConcatenateHitAnimations(false);
	Health->PlayHitAnimation(Hit(10.f, EWeaponDamageCategory::Projectile));
	// A replacement would be the same montage, which Playing() could not tell apart, so the number
	// of montage instances is compared instead.
	const int32 PlaysBefore = Npc->GetMesh()->GetAnimInstance()->GetMontageInstances().Num();
	Health->PlayHitAnimation(Hit(10.f, EWeaponDamageCategory::Projectile));
	EXPECT_EQ(Npc->GetMesh()->GetAnimInstance()->GetMontageInstances().Num(), PlaysBefore);
	Health->SetConcatenateHitAnimations(true);
	// Lets the running montage finish; the next step expects nothing to be playing.
	World->AdvanceSeconds(0.7);

	// Throwing a grenade: only an explosion still plays.
	Npc->Weapons->WeaponEquipState = EWeaponEquipState::Action;
	Npc->Weapons->bGrenadeThrowPending = true;
	Health->PlayHitAnimation(Hit(10.f, EWeaponDamageCategory::Projectile));
	EXPECT_EQ(Playing(), nullptr);
	Health->PlayHitAnimation(Hit(10.f, EWeaponDamageCategory::Explosive));
	EXPECT_EQ(Playing(), First);
	Npc->Weapons->bGrenadeThrowPending = false;
	World->AdvanceSeconds(0.7);

	// Reactions locked (a turret gunner, a heavy hit): nothing.
	Health->SetReactionsAllowed(false);
	// The same switch also holds back the ragdoll, not just the hit animations.
	EXPECT_FALSE(Health->CanActivateRagdoll());
	Health->PlayHitAnimation(Hit(10.f, EWeaponDamageCategory::Projectile));
	EXPECT_EQ(Playing(), nullptr);
	Health->SetReactionsAllowed(true);
	EXPECT_TRUE(Health->CanActivateRagdoll());
}

TEST_F(AiHitReactionTest, TheChanceToPlayIsRolledOnTheComponentsSeededStream)
{
	UseAnimClass(UAnimInstance::StaticClass());
	// Damage 10 reaches only the first entry, with its chance of one half. Damage 150 picks the
	// 100 entry, whose chance is 0.
	Health->HitAnimations = {Set(NewMontage(), 0.f, true, false, false, false, {}, 0.5f), Set(NewMontage(), 100.f, true, false, false, false, {}, 0.f)};
	Health->RebuildHitAnimations();
	auto CountPlays = [this](float Damage)
	{
		int32 Plays = 0;
		for (int32 Index = 0; Index < 40; ++Index)
		{
			// Stops the last play first, so a montage seen below can only come from this roll.
			Npc->GetMesh()->GetAnimInstance()->StopAllMontages(0.f);
			Health->PlayHitAnimation(Hit(Damage, EWeaponDamageCategory::Projectile));
			Plays += Playing() != nullptr ? 1 : 0;
		}
		return Plays;
	};
	FMath::RandInit(7);
	const int32 HalfChance = CountPlays(10.f);
	// Forty rolls at one half average 20 with a standard deviation of about 3.2, so the limits lie
	// almost four deviations out on both sides.
	EXPECT_GT(HalfChance, 8);
	EXPECT_LT(HalfChance, 32);
	// A failed roll does not fall back to a lower threshold; if it did, the 0 entry would play in
	// about half of these tries.
	EXPECT_EQ(CountPlays(150.f), 0);
}

TEST_F(AiHitReactionTest, AHeavyHitPlaysTheDirectionalAnimationClosestToWhereTheShotCameFrom)
{
	// Heavy hits are played through this anim class, so the plain UAnimInstance used by the tests
	// above would not do.
	UFriendlyAiAnimInstance* Locomotion = Cast<UFriendlyAiAnimInstance>(UseAnimClass(UFriendlyAiAnimInstance::StaticClass()));
	ASSERT_NE(Locomotion, nullptr);
	UAnimSequence* Behind = Assets->MakeSequence(0.5f);
	UAnimSequence* Left = Assets->MakeSequence(0.5f);
	UAnimSequence* Front = Assets->MakeSequence(0.5f);
	UAnimSequence* Right = Assets->MakeSequence(0.5f);
	UAnimSequence* FrontToo = Assets->MakeSequence(0.5f);
	// Angle is where the shot came from, in degrees around the actor: 0 behind, 90 left, 180
	// ahead, 270 right.
	auto Directional = [](UAnimSequence* Sequence, float Angle)
	{
		FHitAnimationDirectional Entry;
		Entry.AnimPreset = UALSAnimationPreset::StaticClass();
		Entry.AnimSequence = Sequence;
		Entry.Angle = Angle;
		Entry.SlotName = TEXT("UpperBody");
		return Entry;
	};
	// 170 and 190 are as close to a shot from straight ahead: the earlier one is kept.
	Health->HeavyHitDirectionalAnimations = {Directional(nullptr, 180.f), Directional(Behind, 0.f), Directional(Left, 90.f),
		Directional(Front, 170.f), Directional(FrontToo, 190.f), Directional(Right, 270.f)};
	Health->DamageTypesThatCanTriggerHeavyHit = {UMyDamageType::StaticClass()};
	// Lets ClearDamageReactChain end the heavy state; when false, the state outlives the chain.
	Health->bCanResetHeavyHitAnim = true;

	struct FCase
	{
		const char* Name;
		double ActorYaw;
		FVector ShotFrom;
		UAnimSequence* Expected;
	};
	// The entry at exactly 180 has no sequence and is passed over, so Front at 170 wins. Distances
	// wrap round the circle: the last row comes from about 354 degrees, some 6 from Behind at 0
	// but 84 from Right at 270.
	const FCase Cases[] = {
		{"along the forward axis: 180", 0.0, FVector(1.0, 0.0, 0.0), Front},
		{"against it: 0", 0.0, FVector(-1.0, 0.0, 0.0), Behind},
		{"from the right: 270", 0.0, FVector(0.0, 1.0, 0.0), Right},
		{"from the left: 90", 0.0, FVector(0.0, -1.0, 0.0), Left},
		{"measured from the actor's own forward", 90.0, FVector(0.0, 1.0, 0.0), Front},
		{"a little off the back: still behind", 0.0, FVector(-1.0, 0.1, 0.0).GetSafeNormal(), Behind},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Npc->SetActorRotation(FRotator(0.0, Case.ActorYaw, 0.0));
		// 600 is over the limit of 500, half the maximum health, which the next test checks.
		Health->SetDamageReactChainDamage(600.f);
		FDamageInfo Info = Hit(50.f, EWeaponDamageCategory::Projectile);
		Info.ShotFromDirection = Case.ShotFrom;
		Health->PlayHitAnimation(Info);
		ASSERT_TRUE(Health->IsHeavyHitActive());
		EXPECT_TRUE(Health->IsHeavyHitPlaying());
		EXPECT_EQ(Health->GetHeavyHitMontageCount(), 1);
		// Reactions stay locked during the heavy hit, so ordinary hits and the ragdoll are held
		// back too.
		EXPECT_FALSE(Health->AreReactionsAllowed());
		// Through the locomotion instance as a layered overlay under the entry's preset.
		EXPECT_TRUE(Locomotion->IsPlayingSlotAnimation(Case.Expected, UFriendlyAiAnimInstance::OverlaySlotName));
		// The entry names a preset class, and what becomes active is that class's default object.
		EXPECT_EQ(Locomotion->GetActivePreset(), UALSAnimationPreset::StaticClass()->GetDefaultObject());
		EXPECT_EQ(Locomotion->GetActivePriority(), ELayeredAnimationPriority::High);
		ASSERT_EQ(Listener->HeavyHitStates.Num(), 1);
		EXPECT_TRUE(Listener->HeavyHitStates[0]);

		// The montage's end; then the chain's reset frees the reactions and the state.
		World->AdvanceSeconds(1.2);
		EXPECT_FALSE(Health->IsHeavyHitPlaying());
		EXPECT_EQ(Health->GetHeavyHitMontageCount(), 0);
		Health->ClearDamageReactChain();
		EXPECT_TRUE(Health->AreReactionsAllowed());
		EXPECT_FALSE(Health->IsHeavyHitActive());
		EXPECT_EQ(Listener->HeavyHitStates, (TArray<bool>{true, false}));
		// Every pass expects exactly one recorded state after its hit, so the list must start
		// empty.
		Listener->HeavyHitStates.Reset();
	}
}

TEST_F(AiHitReactionTest, AHeavyHitNeedsTheChainTheDamageTypeAndAMatchingDirection)
{
	UFriendlyAiAnimInstance* Locomotion = Cast<UFriendlyAiAnimInstance>(UseAnimClass(UFriendlyAiAnimInstance::StaticClass()));
	ASSERT_NE(Locomotion, nullptr);
	UAnimMontage* Normal = NewMontage();
	// This ordinary entry has threshold 0 and chance 1, so it plays whenever the heavy hit is
	// refused.
	Health->HitAnimations = {Set(Normal, 0.f, true, false, false, true)};
	Health->RebuildHitAnimations();
	FHitAnimationDirectional Front;
	Front.AnimPreset = UALSAnimationPreset::StaticClass();
	Front.AnimSequence = Assets->MakeSequence(0.5f);
	Front.Angle = 180.f;
	Health->HeavyHitDirectionalAnimations = {Front};
	Health->DamageTypesThatCanTriggerHeavyHit = {UMyDamageType::StaticClass()};
	// In degrees. The last row's shot from the right lies at 270, 90 away from the only entry at
	// 180, and is therefore refused.
	Health->TresholdHeavyHitDirectionalAnimations = 30;
	// Fixes the limit the rows rely on: 501 passes and 500 does not, because the comparison is
	// strict.
	ASSERT_FLOAT_EQ(Health->MaxHealth * Health->HeavyHitDmgTreshold, 500.f);

	struct FCase
	{
		const char* Name;
		float Chain;
		bool bForce;
		const UDamageType* DamageType;
		FVector ShotFrom;
		bool bHeavy;
	};
	const FCase Cases[] = {
		{"the chain over half the health", 501.f, false, GetDefault<UMyDamageType>(), FVector(1.0, 0.0, 0.0), true},
		{"the chain at half is not over it", 500.f, false, GetDefault<UMyDamageType>(), FVector(1.0, 0.0, 0.0), false},
		{"forced without a chain", 0.f, true, GetDefault<UMyDamageType>(), FVector(1.0, 0.0, 0.0), true},
		{"a subclass of the listed type is not it", 900.f, false, GetDefault<UExplosiveDamageType>(), FVector(1.0, 0.0, 0.0), false},
		{"outside the direction threshold", 900.f, false, GetDefault<UMyDamageType>(), FVector(0.0, 1.0, 0.0), false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Health->SetDamageReactChainDamage(Case.Chain);
		Health->SetForceHeavyHit(Case.bForce);
		FDamageInfo Info = Hit(50.f, EWeaponDamageCategory::Projectile, Spine, Case.DamageType);
		Info.ShotFromDirection = Case.ShotFrom;
		Health->PlayHitAnimation(Info);
		EXPECT_EQ(Health->IsHeavyHitActive(), Case.bHeavy);
		// No heavy hit: the normal one plays instead.
		EXPECT_EQ(Health->IsHitAnimationPlaying(), !Case.bHeavy);
		EXPECT_EQ(Locomotion->IsPlayingLayeredAnimation(), Case.bHeavy);
		// The force flag, the heavy state and the montages are all put back before the next row; a
		// heavy state left on would refuse the following heavy hit.
		Health->SetForceHeavyHit(false);
		Health->UnlockForcedHeavyHitAnimation(nullptr, false);
		Locomotion->StopAllMontages(0.f);
		World->Step(1);
	}

	// While the heavy state lasts (chain resets do not end it here) no second heavy hit starts.
	Health->bCanResetHeavyHitAnim = false;
	Health->SetDamageReactChainDamage(900.f);
	FDamageInfo Info = Hit(50.f, EWeaponDamageCategory::Projectile);
	Info.ShotFromDirection = FVector(1.0, 0.0, 0.0);
	Health->PlayHitAnimation(Info);
	ASSERT_TRUE(Health->IsHeavyHitActive());
	// With resets off, clearing the chain frees the reactions but keeps the heavy state, which is
	// what blocks the second heavy hit below.
	Health->ClearDamageReactChain();
	EXPECT_TRUE(Health->IsHeavyHitActive());
	EXPECT_TRUE(Health->AreReactionsAllowed());
	Locomotion->StopAllMontages(0.f);
	World->Step(1);
	// The chain is over the limit again and the direction matches, so only the lasting heavy state
	// can refuse this hit; the ordinary montage plays instead.
	Health->SetDamageReactChainDamage(900.f);
	Health->PlayHitAnimation(Info);
	EXPECT_FALSE(Locomotion->IsPlayingLayeredAnimation());
	EXPECT_TRUE(Health->IsHitAnimationPlaying());
}

TEST_F(AiHitReactionTest, AnExplosionsHeavyHitComesFromTheBlastNotTheShotDirection)
{
	UFriendlyAiAnimInstance* Locomotion = Cast<UFriendlyAiAnimInstance>(UseAnimClass(UFriendlyAiAnimInstance::StaticClass()));
	ASSERT_NE(Locomotion, nullptr);
	UAnimSequence* Behind = Assets->MakeSequence(0.5f);
	UAnimSequence* Front = Assets->MakeSequence(0.5f);
	FHitAnimationDirectional BehindEntry;
	BehindEntry.AnimPreset = UALSAnimationPreset::StaticClass();
	BehindEntry.AnimSequence = Behind;
	BehindEntry.Angle = 0.f;
	FHitAnimationDirectional FrontEntry = BehindEntry;
	FrontEntry.AnimSequence = Front;
	FrontEntry.Angle = 180.f;
	Health->HeavyHitDirectionalAnimations = {BehindEntry, FrontEntry};
	Health->DamageTypesThatCanTriggerHeavyHit = {UExplosiveDamageType::StaticClass()};
	// Forcing takes the chain's sum out of the test, leaving the damage type and the direction to
	// decide.
	Health->SetForceHeavyHit(true);

	// A blast ahead of the AI: the direction runs from the blast to the AI, against its forward.
	AActor* Blast = World->Spawn<AActor>(AActor::StaticClass(), FTransform(Npc->GetActorLocation() + FVector(300.0, 0.0, 0.0)));
	// A plain AActor has no root component and so nowhere to keep its spawn location. The root is
	// added by hand, and the location is then set again.
	USceneComponent* Root = NewObject<USceneComponent>(Blast, TEXT("Root"));
	Blast->SetRootComponent(Root);
	Root->RegisterComponent();
	Blast->SetActorLocation(Npc->GetActorLocation() + FVector(300.0, 0.0, 0.0));
	FDamageInfo Info = Hit(50.f, EWeaponDamageCategory::Explosive, Spine, GetDefault<UExplosiveDamageType>());
	// Points to the front on purpose: read from this field, the angle would be 180 and Front would
	// play. From the blast to the AI the direction is (-1, 0, 0), which gives 0 and Behind.
	Info.ShotFromDirection = FVector(1.0, 0.0, 0.0);
	Info.DamageCauser = Blast;
	Health->PlayHitAnimation(Info);
	EXPECT_TRUE(Locomotion->IsPlayingSlotAnimation(Behind, UFriendlyAiAnimInstance::OverlaySlotName));
}
