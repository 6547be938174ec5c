// The spawning projectile's series of environment effects (one a frame, one sound, nothing for an
// unloaded class, nothing after the flight) and the grenade's fuse, tumble, bounce and explosion.

#include "CoreMinimal.h"
#include "Components/AudioComponent.h"
#include "Components/InstancedStaticMeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/EngineLoop.h"
#include "FirearmsTestFixture.h"
#include "GameFramework/ProjectileMovementComponent.h"
#include "ProjectileTestTypes.h"
#include "Weapons/Projectiles/ProjectilePool.h"

#include <gtest/gtest.h>

namespace SpawningAndGrenadeTestsPrivate
{
// Launches pooled test projectiles with a chosen effect series. The list of made swappers and the
// projectile pool both outlive a single test, so the fixture empties them itself.
class FSpawningAndGrenadeTest : public FFirearmsTest
{
protected:
	void SetUp() override
	{
		FFirearmsTest::SetUp();
		AProjectileTestSwapper::Made().Reset();
		// A fixed seed makes random draws, such as those a tumble may use, repeat from run to run.
		FMath::RandInit(58);
	}

	void TearDown() override
	{
		AProjectileTestSwapper::Made().Reset();
		// The pool is emptied before the base tears down. Otherwise a later test could be handed a
		// projectile that belongs to this test's world.
		FProjectilePool::Get().Clear();
		FFirearmsTest::TearDown();
	}

	// Spawns a projectile from the pool and only then fills in its series, one entry per effect,
	// with Size 1, 2, 3 and so on. Because the fields come after the spawn, a series that starts
	// at initialization needs another InitState call from the test.
	AProjectileTestSpawning* Launch(EEnviromentParticleSpawnMoment Moment, int32 Entries, UClass* SwapperClass)
	{
		FActorSpawnParameters Parameters;
		Parameters.Owner = Player;
		AProjectileTestSpawning* Projectile = Cast<AProjectileTestSpawning>(FProjectilePool::Get().SpawnProjectile(
			AProjectileTestSpawning::StaticClass(), FVector(0.0, 0.0, 3000.0), FRotator::ZeroRotator, Parameters, GetWorld(), 0.0));
		Projectile->EnviromentParticleSpawnMoment = Moment;
		Projectile->EnviromentParticleClassToSpawn = SwapperClass;
		Projectile->EnviromentParticleSetup.SetNum(Entries);
		for (int32 Index = 0; Index < Entries; ++Index)
		{
			FParticleParameterRow Row;
			Row.UserParameterType = EParticleUserParameterType::FLOAT;
			Row.ParameterName = TEXT("Size");
			Row.ParameterFloatValue = float(Index + 1);
			Projectile->EnviromentParticleSetup[Index].DefinedParticleParameters = {Row};
		}
		return Projectile;
	}
};
} // namespace SpawningAndGrenadeTestsPrivate

using namespace SpawningAndGrenadeTestsPrivate;

TEST_F(FSpawningAndGrenadeTest, AHitSpawnsOneSwapperAFrameForEachEntryAndOnlyTheFirstPlaysItsSound)
{
	AProjectileTestSpawning* Projectile = Launch(EEnviromentParticleSpawnMoment::PROJECTILE_COLLISION, 3, AProjectileTestSwapper::StaticClass());
	// Going back to the pool ends a series, as the next test shows. The delay keeps the projectile
	// out of it while the three effects are spawned.
	Projectile->DelayBeforeUnregister = 1.f;
	World->Step(2);
	EXPECT_TRUE(AProjectileTestSwapper::Made().IsEmpty()) << "nothing before the hit";
	FHitResult Hit(nullptr, nullptr, Projectile->GetActorLocation(), FVector(-1.0, 0.0, 0.0));
	Hit.bBlockingHit = true;
	Projectile->OnImpact(Hit);
	// Five frames are two more than the series needs, so a fourth swapper would show up in the
	// count.
	World->Step(5);
	const TArray<TWeakObjectPtr<AProjectileTestSwapper>>& Made = AProjectileTestSwapper::Made();
	ASSERT_EQ(Made.Num(), 3);
	for (int32 Index = 1; Index < Made.Num(); ++Index)
	{
		// Each swapper notes the frame it was made in, so a difference of exactly 1 rules out both
		// two in one frame and a skipped frame.
		EXPECT_EQ(Made[Index]->Frame, Made[Index - 1]->Frame + 1) << "consecutive frames";
	}
	EXPECT_TRUE(Made[0]->SwapperAudioEffect->IsPlaying());
	EXPECT_FALSE(Made[1]->SwapperAudioEffect->IsPlaying());
	EXPECT_FALSE(Made[2]->SwapperAudioEffect->IsPlaying());
	EXPECT_EQ(Projectile->GetSpawnIndex(), 3);
}

TEST_F(FSpawningAndGrenadeTest, AnUnloadedClassSpawnsNothingAndTheSeriesEndsWithTheFlight)
{
	AProjectileTestSpawning* Projectile = Launch(EEnviromentParticleSpawnMoment::PROJECTILE_INITIALIZATION, 3, nullptr);
	// The path names a class that is not in memory. The series must skip it and neither load it
	// nor fail.
	Projectile->EnviromentParticleClassToSpawn = FSoftObjectPath(TEXT("/Game/Missing/BP_NotLoadedSwapper.BP_NotLoadedSwapper_C"));
	// Launch set the fields after the spawn, so the initialization is run again to start the
	// series with them.
	Projectile->InitState();
	World->Step(3);
	EXPECT_TRUE(AProjectileTestSwapper::Made().IsEmpty());

	// Launched with a loaded class, then back in the pool after the first swapper: the rest never come.
	Projectile->EnviromentParticleClassToSpawn = AProjectileTestSwapper::StaticClass();
	Projectile->InitState();
	World->Step(1);
	EXPECT_EQ(AProjectileTestSwapper::Made().Num(), 1);
	Projectile->ReturnToPool();
	EXPECT_FALSE(Projectile->IsSeriesRunning());
	// Two entries were still to come, and three frames would have been enough for both.
	World->Step(3);
	EXPECT_EQ(AProjectileTestSwapper::Made().Num(), 1);
}

TEST_F(FSpawningAndGrenadeTest, TheGrenadeTumblesUntilItsFirstBounceTurnsPhysicalAfterTheDelayAndExplodesOnce)
{
	AProjectileTestGrenade* Grenade = World->Spawn<AProjectileTestGrenade>(AProjectileTestGrenade::StaticClass(), FTransform(FVector(0.0, 3000.0, 2000.0)));
	ASSERT_NE(Grenade, nullptr);
	EXPECT_TRUE(Grenade->IsFuseRunning());
	EXPECT_FALSE(Grenade->GetSpinRate().IsNearlyZero());
	// Without gravity the velocity can be compared exactly, and the grenade does not fall while
	// the test waits.
	Grenade->ProjectileMovementComponent->ProjectileGravityScale = 0.f;
	Grenade->SetDirectionAndSpeed(FVector(0.0, 0.0, 1.0), FVector(100.0, 0.0, 0.0), 500.f);
	EXPECT_FLOAT_EQ(Grenade->ProjectileMovementComponent->InitialSpeed, 500.f);
	// The thrower moves at 100 along X, yet the grenade gets just its direction times 500.
	EXPECT_TRUE(Grenade->ProjectileMovementComponent->Velocity.Equals(FVector(0.0, 0.0, 500.0), 1e-3)) << "no share of the thrower by default";

	// The fuse restarts with what the cook left.
	World->AdvanceSeconds(1.5);
	// One second now counts from here, not from the spawn. After 0.7 s nothing may have exploded.
	// The waits of 0.1, 0.15 and 0.5 s further down bring the sum to 1.45 s, past the new fuse.
	Grenade->SetFuseTime(1.f);
	World->AdvanceSeconds(0.7);
	EXPECT_EQ(Grenade->Explosions, 0);

	const FRotator Before = Grenade->GetActorRotation();
	World->Step(1);
	EXPECT_FALSE(Grenade->GetActorRotation().Equals(Before, 1e-3)) << "tumbling";
	FHitResult Floor(nullptr, nullptr, Grenade->GetActorLocation(), FVector(0.0, 0.0, 1.0));
	// The bounce is broadcast by hand, so no floor is needed and its moment is exact.
	Grenade->ProjectileMovementComponent->OnProjectileBounce.Broadcast(Floor, FVector(0.0, 0.0, -100.0));
	EXPECT_TRUE(Grenade->HasBounced());
	EXPECT_TRUE(Grenade->IsPhysicsPending());
	const FRotator Landed = Grenade->GetActorRotation();
	World->Step(1);
	EXPECT_TRUE(Grenade->GetActorRotation().Equals(Landed, 1e-3)) << "the tumble stops at the bounce";
	// A second bounce does not restart the delay: physics comes 0.2 s after the first.
	World->AdvanceSeconds(0.1);
	Grenade->ProjectileMovementComponent->OnProjectileBounce.Broadcast(Floor, FVector(0.0, 0.0, -50.0));
	// By now 0.25 s have passed since the first bounce but only 0.15 s since the second. A delay
	// restarted by the second bounce would still be pending here.
	World->AdvanceSeconds(0.15);
	EXPECT_FALSE(Grenade->IsPhysicsPending());
	EXPECT_EQ(Grenade->Mesh->GetCollisionEnabled(), ECollisionEnabled::QueryAndPhysics);

	World->AdvanceSeconds(0.5);
	EXPECT_EQ(Grenade->Explosions, 1);
	EXPECT_FALSE(Grenade->IsFuseRunning());
	// The fuse has already set the grenade off, so this direct call has to be ignored.
	Grenade->Explode();
	EXPECT_EQ(Grenade->Explosions, 1) << "only the first explosion counts";
}
