// Melee weapons on a running map: the swing cycle of a held or released attack, the random swing
// never repeating itself, the AI claw's cooldown and hits, and its holder's damage multiplier.

#include "Animation/AnimInstance.h"
#include "Characters/Components/AI/AIWeaponComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/SphereComponent.h"
#include "MeleeWeaponTestTypes.h"
#include "Templates/UniquePtr.h"
#include "TestAnimationAssets.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

namespace MeleeWeaponTestsPrivate
{
FTransform At(double X)
{
	return FTransform(FVector(X, 0.0, 0.0));
}

FWeaponAnim Swing(float Seconds)
{
	FWeaponAnim Anim;
	Anim.Pawn3P = MakeTestMontage(Seconds);
	Anim.Pawn1P = Anim.Pawn3P;
	return Anim;
}

class FMeleeWeaponTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		FTestWorldOptions Options = FTestWorldOptions::WithoutPlayer();
		Options.GameModeClass = AMeleeWeaponTestMode::StaticClass();
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << TCHAR_TO_UTF8(*World->GetError());
		Fighter = World->Spawn<AMeleeWeaponTestFighter>(AMeleeWeaponTestFighter::StaticClass(), At(0.0));
		ASSERT_NE(Fighter, nullptr);
		USkeletalMeshComponent* Mesh = Fighter->GetMesh();
		Mesh->SetSkeletalMesh(MakeTestOneBoneMesh());
		Mesh->SetAnimInstanceClass(UAnimInstance::StaticClass());
		ASSERT_NE(Mesh->GetAnimInstance(), nullptr);
	}

	void TearDown() override
	{
		World.Reset();
	}

	template<class T>
	T* Arm(double X = 0.0)
	{
		FActorSpawnParameters Params;
		Params.Owner = Fighter;
		T* Weapon = World->Spawn<T>(T::StaticClass(), At(X), Params);
		if (Weapon)
		{
			Weapon->AssignWeaponComponent(Fighter->WeaponComponent);
			Weapon->SetOwnerCharacter(Fighter);
		}
		return Weapon;
	}

	// Small teleport steps, so overlaps with the claw begin and end on the way.
	static void SwingTo(AActor* Mover, double ToX)
	{
		double X = Mover->GetActorLocation().X;
		while (FMath::Abs(ToX - X) > 0.5)
		{
			X += FMath::Clamp(ToX - X, -20.0, 20.0);
			Mover->SetActorLocation(FVector(X, 0.0, 0.0));
		}
	}

	static float LostHealth(const UHealthComponent* Health)
	{
		return Health->MaxHealth - Health->Health;
	}

	TUniquePtr<FTestWorld> World;
	AMeleeWeaponTestFighter* Fighter = nullptr;
};
} // namespace MeleeWeaponTestsPrivate

using namespace MeleeWeaponTestsPrivate;

// A held attack swings again when a swing ends, at once or after the interval; a release lets the
// running swing finish, then the attack ends; single-shot mode swings once per press.
TEST_F(FMeleeWeaponTest, HeldAttacksChainAndAReleaseFinishesTheSwing)
{
	struct FRow
	{
		float Interval;
		bool bSingleShot;
		int32 SwingsAfterTwoAndAHalfSeconds;
	};
	// One-second swings: back to back three have started by 2.5 s; with a second's pause two.
	const FRow Rows[] = {{0.f, false, 3}, {1.f, false, 2}, {0.f, true, 1}};
	for (const FRow& Row : Rows)
	{
		AMeleeWeaponTestBlade* Blade = Arm<AMeleeWeaponTestBlade>();
		ASSERT_NE(Blade, nullptr);
		Blade->AttackAnims = {Swing(1.f)};
		Blade->AttackInterval = Row.Interval;
		Blade->bSingleShotMode = Row.bSingleShot;
		int32 Finished = 0;
		Blade->MeleeAttackFinishedDelegate.AddLambda([&Finished] { ++Finished; });
		Blade->StartShooting();
		if (!Row.bSingleShot)
		{
			Blade->StartShooting();
			EXPECT_EQ(Blade->Swings, 1) << "a press during a swing starts none";
		}
		World->AdvanceSeconds(2.5);
		EXPECT_EQ(Blade->Swings, Row.SwingsAfterTwoAndAHalfSeconds) << Row.Interval << Row.bSingleShot;
		EXPECT_EQ(Finished, Row.bSingleShot ? 1 : 0);
		if (!Row.bSingleShot)
		{
			Blade->StopShooting(false);
		}
		const int32 Swings = Blade->Swings;
		World->AdvanceSeconds(2.0);
		EXPECT_EQ(Blade->Swings, Swings) << "no swing after the release";
		EXPECT_FALSE(Blade->IsShooting());
		EXPECT_EQ(Finished, 1) << Row.Interval << Row.bSingleShot;
		Blade->Destroy();
	}
}

// The holder's stop-using notification, or the weapon taken from its holder, cancels the pending
// swing at once.
TEST_F(FMeleeWeaponTest, StopUsingCancelsThePendingSwing)
{
	for (const bool bDetach : {false, true})
	{
		AMeleeWeaponTestBlade* Blade = Arm<AMeleeWeaponTestBlade>();
		Blade->AttackAnims = {Swing(1.f)};
		Blade->StartShooting();
		ASSERT_TRUE(Blade->IsShooting());
		if (bDetach)
		{
			Blade->DetachFromOwner(FDetachmentTransformRules::KeepWorldTransform);
		}
		else
		{
			Fighter->WeaponComponent->OnWeaponStopUsing.Broadcast();
		}
		EXPECT_FALSE(Blade->IsShooting()) << bDetach;
		World->AdvanceSeconds(2.0);
		EXPECT_EQ(Blade->Swings, 1) << bDetach;
		Blade->Destroy();
	}
}

// With several swings the next is never the previous one, and every one comes up.
TEST_F(FMeleeWeaponTest, TheRandomSwingIsNeverThePreviousOne)
{
	FMath::RandInit(11);
	AMeleeWeaponTestBlade* Blade = Arm<AMeleeWeaponTestBlade>();
	Blade->AttackAnims = {Swing(0.5f), Swing(0.5f), Swing(0.5f)};
	Blade->StartShooting();
	World->AdvanceSeconds(30.0);
	Blade->StopShooting(true);
	ASSERT_GT(Blade->AnimIndices.Num(), 20);
	TSet<int32> Seen;
	for (int32 Index = 0; Index < Blade->AnimIndices.Num(); ++Index)
	{
		Seen.Add(Blade->AnimIndices[Index]);
		if (Index > 0)
		{
			EXPECT_NE(Blade->AnimIndices[Index], Blade->AnimIndices[Index - 1]) << Index;
		}
	}
	EXPECT_EQ(Seen.Num(), 3);
}

// The claw cools down for its swing's length; within one swing an actor is hit once however often
// the claw overlaps it; the holder's multiplier scales each hit and leaves HitDamage as it is.
TEST_F(FMeleeWeaponTest, TheClawCoolsDownHitsOncePerSwingAndScalesByItsHolder)
{
	AMeleeWeaponTestClaw* Claw = Arm<AMeleeWeaponTestClaw>();
	AMeleeWeaponTestTarget* Target = World->Spawn<AMeleeWeaponTestTarget>(AMeleeWeaponTestTarget::StaticClass(), At(300.0));
	ASSERT_TRUE(Claw && Target);
	EXPECT_EQ(Claw->GetAIWeaponComponent(), Fighter->WeaponComponent.Get());
	Claw->AttackAnims = {Swing(1.f)};
	Fighter->WeaponComponent->DamageDealtMultiplier = 2.f;

	Claw->StartShooting();
	EXPECT_TRUE(Claw->IsCoolingDown());
	Claw->ActivateDamaging();
	// The claw rides on its holder's mesh: the target walks through it, twice.
	for (int32 Pass = 0; Pass < 2; ++Pass)
	{
		SwingTo(Target, 0.0);
		SwingTo(Target, 300.0);
	}
	EXPECT_FLOAT_EQ(LostHealth(Target->HealthComponent), 50.f) << "one hit of 25 doubled";
	EXPECT_FLOAT_EQ(Claw->HitDamage, 25.f);

	Claw->StartShooting();
	EXPECT_EQ(Claw->GetHitActors().Num(), 1) << "no new swing while cooling down";
	World->AdvanceSeconds(1.1);
	EXPECT_FALSE(Claw->IsCoolingDown());
	Claw->StartShooting();
	EXPECT_TRUE(Claw->GetHitActors().IsEmpty()) << "a new swing may hit everyone again";
	SwingTo(Target, 0.0);
	EXPECT_FLOAT_EQ(LostHealth(Target->HealthComponent), 100.f);
	Claw->StopShooting(true);
	EXPECT_TRUE(Claw->IsCoolingDown()) << "the AI stop only drops the wish";
}
