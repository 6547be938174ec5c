// The rifle's firing cycle on a simulated clock (the test ticks the rifle itself, frames deliver its
// traces): manual, burst and automatic timing with several shots a tick, the warm-up, the first
// shot every sequence fires, firing again while shooting, the one weapon trace in flight and the
// completions it drops, projectiles and a blocked spawn, fake shots, the spread cone, the shot
// effects under the optimisation switches, and the shooter's noise (with the activation it asks,
// found again when the shooter's components change).

#include "Components/SkeletalMeshComponent.h"
#include "Engine/World.h"
#include "FirearmsTestFixture.h"
#include "Kismet/GameplayStatics.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "AudioDevice.h"
#include "NiagaraComponent.h"
#include "NiagaraSystem.h"
#include "Particles/ParticleSystem.h"
#include "Particles/ParticleSystemComponent.h"
#include "Sound/SoundWave.h"
#include "UObject/Package.h"
#include "UObject/StrongObjectPtr.h"
#include "UObject/UObjectIterator.h"
#include "Weapons/Projectiles/ProjectilePool.h"

namespace RifleFiringTestsPrivate
{
class FRifleFiringTest : public FFirearmsTest
{
protected:
	void SetUp() override
	{
		FFirearmsTest::SetUp();
		if (HasFatalFailure())
		{
			return;
		}
		// Far from the player, facing +X, with a wall 600 units ahead.
		Holder = SpawnHolder(FVector(0.0, 2000.0, 100.0));
		ASSERT_NE(Holder, nullptr);
		Rifle = GiveRifle(Holder->Weapons);
		ASSERT_NE(Rifle, nullptr);
		ASSERT_EQ(Holder->Weapons->GetCurrentWeapon(), Rifle);
		// The test is the rifle's clock.
		Rifle->SetActorTickEnabled(false);
		Wall = SpawnWall(Rifle->GetMuzzleLocation() + FVector(620.0, 0.0, 0.0));
		Rifle->OnShotTaken.AddLambda([this] { ++Shots; });
	}

	FAIRifleParameters& Config() { return Rifle->AIWeaponConfig; }

	void Tick(float DeltaTime, int32 Times = 1)
	{
		for (int32 Index = 0; Index < Times; ++Index)
		{
			Rifle->Tick(DeltaTime);
		}
	}

	AFirearmsTestHolder* Holder = nullptr;
	AFirearmsTestRifle* Rifle = nullptr;
	AFirearmsTestWall* Wall = nullptr;
	int32 Shots = 0;
};

double DegreesBetween(const FVector& A, const FVector& B)
{
	return FMath::RadiansToDegrees(FMath::Acos(FMath::Clamp(FVector::DotProduct(A.GetSafeNormal(), B.GetSafeNormal()), -1.0, 1.0)));
}
} // namespace RifleFiringTestsPrivate

using namespace RifleFiringTestsPrivate;

TEST_F(FRifleFiringTest, AManualRifleFiresOnceAPullAndFiresAgainEarlyOnlyWhenAllowed)
{
	Config().ShootingTypeEnum = EShootingType::VE_Manual;
	Config().RateOfFire = 60;
	Rifle->StartShooting();
	EXPECT_EQ(Rifle->ShootingState, ERifleShootingState::Shooting);
	Tick(0.25f);
	EXPECT_EQ(Shots, 1);
	// A second pull within the shot interval fires nothing.
	Rifle->StartShooting();
	Tick(0.25f, 3);
	EXPECT_EQ(Shots, 1);
	EXPECT_EQ(Rifle->ShootingState, ERifleShootingState::Shooting) << "the sequence lasts its interval";
	Tick(0.25f);
	EXPECT_EQ(Rifle->ShootingState, ERifleShootingState::Idle);
	EXPECT_FALSE(Rifle->IsShooting());

	// With bCanShootImmediately a pull during the interval starts over, unless time runs slow.
	Rifle->bCanShootImmediately = true;
	Rifle->StartShooting();
	Tick(0.25f);
	ASSERT_EQ(Shots, 2);
	UGameplayStatics::SetGlobalTimeDilation(GetWorld(), 0.5f);
	Rifle->StartShooting();
	Tick(0.25f);
	EXPECT_EQ(Shots, 2) << "slowed down, it waits its interval";
	UGameplayStatics::SetGlobalTimeDilation(GetWorld(), 1.f);
	Rifle->StartShooting();
	Tick(0.25f);
	EXPECT_EQ(Shots, 3);
}

TEST_F(FRifleFiringTest, AnAutomaticRifleFiresEveryIntervalSeveralShotsATickUntilLetGo)
{
	Config().ShootingTypeEnum = EShootingType::VE_Automatic;
	struct FCase
	{
		int32 RateOfFire;
		float DeltaTime;
		int32 Ticks;
		int32 Shots;
	};
	const FCase Cases[] = {
		{1200, 0.1f, 5, 10},
		{600, 1.f / 60.f, 60, 10},
		{500, 0.25f, 4, 9},
	};
	for (const FCase& Case : Cases)
	{
		const FString Name = FString::Printf(TEXT("%d a minute at %.3f s a tick"), Case.RateOfFire, Case.DeltaTime);
		Config().RateOfFire = Case.RateOfFire;
		Shots = 0;
		Rifle->StartShooting();
		Tick(Case.DeltaTime, Case.Ticks);
		EXPECT_EQ(Shots, Case.Shots) << *Name;
		// Let go: the sequence ends at its next due shot, without another shot.
		Rifle->StopShooting(false);
		EXPECT_TRUE(Rifle->IsShooting()) << *Name;
		Tick(Case.DeltaTime, 2);
		EXPECT_EQ(Shots, Case.Shots) << *Name;
		EXPECT_EQ(Rifle->ShootingState, ERifleShootingState::Idle) << *Name;
		EXPECT_FALSE(Rifle->IsShooting()) << *Name;
	}
}

TEST_F(FRifleFiringTest, ABurstLastsItsTimeAndTheNextWaitsThePause)
{
	Config().ShootingTypeEnum = EShootingType::VE_BurstTime;
	Config().RateOfFire = 1200;
	Rifle->SetBurstTime(0.25f);
	Rifle->SetIdleTime(0.5f);
	Rifle->TimeSinceShootingEnded = 0.f;
	Rifle->StartShooting();
	EXPECT_EQ(Rifle->ShootingState, ERifleShootingState::Idle) << "not before the pause since the last burst";
	Tick(0.1f, 6);
	Rifle->StartShooting();
	ASSERT_EQ(Rifle->ShootingState, ERifleShootingState::Shooting);
	// Shots at 0, 0.05, ..., 0.2; the one due at 0.25 ends the burst.
	Tick(0.05f, 6);
	EXPECT_EQ(Shots, 5);
	EXPECT_EQ(Rifle->ShootingState, ERifleShootingState::Idle);
	EXPECT_TRUE(Rifle->bStopRequested) << "the next burst needs a new pull";
	Rifle->StartShooting();
	EXPECT_EQ(Rifle->ShootingState, ERifleShootingState::Idle) << "the pause starts over";
	Tick(0.1f, 4);
	Rifle->StartShooting();
	EXPECT_EQ(Rifle->ShootingState, ERifleShootingState::Idle) << "0.4 s is not the pause";
	Tick(0.2f);
	Rifle->StartShooting();
	EXPECT_EQ(Rifle->ShootingState, ERifleShootingState::Shooting);
	// Told by the synchroniser that the pause is over.
	Rifle->StopShooting(true);
	Rifle->TimeSinceShootingEnded = -1.f;
	Rifle->StartShooting();
	EXPECT_EQ(Rifle->ShootingState, ERifleShootingState::Shooting);
}

TEST_F(FRifleFiringTest, TheWarmUpComesBeforeTheFirstShotAndIsLostWhenLetGo)
{
	Config().WarmUpTime = 0.3f;
	Config().RateOfFire = 600;
	Rifle->StartShooting();
	EXPECT_EQ(Rifle->ShootingState, ERifleShootingState::WarmingUp);
	Tick(0.1f);
	EXPECT_NEAR(Rifle->GetWarmingUpProgress(), 1.f / 3.f, 1e-4);
	Tick(0.1f);
	EXPECT_EQ(Shots, 0);
	Tick(0.1f);
	EXPECT_EQ(Rifle->ShootingState, ERifleShootingState::Shooting);
	EXPECT_FLOAT_EQ(Rifle->GetWarmingUpProgress(), 1.f);
	EXPECT_EQ(Shots, 0) << "the first shot leaves on the next tick";
	Tick(0.05f);
	EXPECT_EQ(Shots, 1);
	Rifle->StopShooting(true);

	// Let go during the warm-up: it is lost at once.
	Rifle->StartShooting();
	Tick(0.2f);
	Rifle->StopShooting(false);
	EXPECT_EQ(Rifle->ShootingState, ERifleShootingState::Idle);
	EXPECT_FLOAT_EQ(Rifle->ShootingCounterTicks, 0.f);
	EXPECT_FALSE(Rifle->IsShooting());
	Tick(0.3f);
	EXPECT_EQ(Shots, 1);
}

TEST_F(FRifleFiringTest, ATapStillFiresTheFirstShotUnlessTheRifleAllowsNone)
{
	for (const bool bAtLeastOne : {true, false})
	{
		Shots = 0;
		Rifle->bShouldShootAtLeastOneBulletPerShooting = bAtLeastOne;
		Rifle->StartShooting();
		Rifle->StopShooting(false);
		Tick(0.05f, 3);
		EXPECT_EQ(Shots, bAtLeastOne ? 1 : 0) << bAtLeastOne;
		EXPECT_EQ(Rifle->ShootingState, ERifleShootingState::Idle) << bAtLeastOne;
	}
}

TEST_F(FRifleFiringTest, OneWeaponTraceFliesAtATimeAndALateOrForeignAnswerIsDropped)
{
	Config().RateOfFire = 1200;
	Rifle->StartShooting();
	Tick(0.1f);
	EXPECT_EQ(Shots, 2) << "two shots in the tick";
	World->Step();
	ASSERT_EQ(Wall->Taken.Num(), 1) << "but only the first had a trace";
	EXPECT_EQ(Wall->Taken[0].Causer.Get(), Rifle);
	EXPECT_EQ(Wall->Taken[0].InstigatedBy.Get(), Holder->GetController());
	EXPECT_FLOAT_EQ(Wall->Taken[0].Damage, 10.f);
	Tick(0.05f);
	World->Step();
	EXPECT_EQ(Wall->Taken.Num(), 2) << "the next shot traces again";

	// Let go before the answer: the hit is dropped.
	Tick(0.05f);
	Rifle->StopShooting(false);
	World->Step();
	EXPECT_EQ(Wall->Taken.Num(), 2);

	// The answer for a rifle that is no longer the holder's weapon is dropped too.
	Rifle->StopShooting(true);
	Rifle->StartShooting();
	Tick(0.01f);
	Holder->Weapons->OverriddenWeapon = World->Spawn<AFirearmsTestRifle>();
	World->Step();
	EXPECT_EQ(Wall->Taken.Num(), 2);
}

TEST_F(FRifleFiringTest, AProjectileShotLaunchesAPooledProjectileUnlessItsWayOutIsBlocked)
{
	Config().ShootingMethodEnum = EShootingMethod::VE_Projectile;
	Config().ProjectileActorClass = AFirearmsTestProjectile::StaticClass();
	Config().HitDamage = 15;
	TArray<AProjectile*> Launched;
	Rifle->OnProjectileSpawned.AddLambda([&Launched](AProjectile* Projectile) { Launched.Add(Projectile); });
	const int32 Pooled = FProjectilePool::Get().Num(AFirearmsTestProjectile::StaticClass());
	Rifle->Shoot();
	ASSERT_EQ(Launched.Num(), 1);
	const AProjectile* Projectile = Launched[0];
	EXPECT_EQ(FProjectilePool::Get().Num(AFirearmsTestProjectile::StaticClass()), Pooled + 1);
	EXPECT_FALSE(Projectile->bIsFakeShot);
	EXPECT_FLOAT_EQ(Projectile->Damage, 15.f);
	EXPECT_FLOAT_EQ(Projectile->Range, Config().WeaponRange);
	EXPECT_EQ(Projectile->GetOwner(), Rifle);
	EXPECT_EQ(Projectile->GetInstigator(), Holder);
	// It starts its own length ahead of the muzzle, along the aim.
	EXPECT_TRUE(Projectile->GetActorLocation().Equals(Rifle->GetMuzzleLocation() + FVector(100.0, 0.0, 0.0), 1.0));
	EXPECT_TRUE(Projectile->IsInFlight());
	EXPECT_EQ(Shots, 1);

	// A wall across the first 100 units stops the spawn check: nothing is launched.
	SpawnWall(Rifle->GetMuzzleLocation() + FVector(60.0, 0.0, 0.0));
	Rifle->Shoot();
	EXPECT_EQ(Launched.Num(), 1);
	EXPECT_EQ(Shots, 2) << "the shot itself is still taken";
}

TEST_F(FRifleFiringTest, ARayRifleWithAProjectileClassAndAFakeRateFiresFakeProjectilesBesideItsShots)
{
	Config().ProjectileActorClass = AFirearmsTestProjectile::StaticClass();
	Config().RateOfFire = 600;
	Config().FakeRateOfFire = 1200;
	Rifle->SetWeaponConfig();
	ASSERT_TRUE(Rifle->IsUsingProjectiles());
	TArray<AProjectile*> Launched;
	Rifle->OnProjectileSpawned.AddLambda([&Launched](AProjectile* Projectile) { Launched.Add(Projectile); });
	Rifle->StartShooting();
	Tick(0.1f);
	EXPECT_EQ(Shots, 1);
	ASSERT_EQ(Launched.Num(), 2) << "fake shots at their own rate";
	for (const AProjectile* Projectile : Launched)
	{
		EXPECT_TRUE(Projectile->bIsFakeShot);
		EXPECT_TRUE(Projectile->HasReducedCollision());
	}
	// Fake projectiles leave the muzzle, even for an aim from the eyes.
	EXPECT_TRUE(Rifle->GetAimOrigin().Equals(Rifle->GetMuzzleLocation()));
}

TEST_F(FRifleFiringTest, TheSpreadConeBendsTheAimWithinHalfTheSpreadAndTheSeedRepeatsIt)
{
	Config().bUseSpread = true;
	const FVector Aim = Rifle->GetAimDirection();
	FVector Direction;
	Rifle->CurrentSpread = 0.f;
	Rifle->CalculateShootDirection(Direction);
	EXPECT_LT(DegreesBetween(Direction, Aim), 1e-3) << "no spread: the aim itself";

	Rifle->CurrentSpread = 20.f;
	TSet<FString> Seen;
	for (int32 Seed = 1; Seed <= 40; ++Seed)
	{
		FMath::RandInit(Seed);
		Rifle->CalculateShootDirection(Direction);
		EXPECT_NEAR(Direction.Size(), 1.0, 1e-6);
		EXPECT_LE(DegreesBetween(Direction, Aim), 10.0 + 1e-3) << "seed " << Seed;
		Seen.Add(Direction.ToString());
		FVector Again;
		FMath::RandInit(Seed);
		Rifle->CalculateShootDirection(Again);
		EXPECT_TRUE(Again.Equals(Direction)) << "seed " << Seed;
	}
	EXPECT_GT(Seen.Num(), 30) << "the cone is filled, not one direction";

	// Without spread the configuration keeps the aim whatever the spread says.
	Config().bUseSpread = false;
	Rifle->CalculateShootDirection(Direction);
	EXPECT_LT(DegreesBetween(Direction, Aim), 1e-3);
}

TEST_F(FRifleFiringTest, ShootingBuildsSpreadUpToItsCapAndItRecoversOverTime)
{
	Config().bUseSpread = true;
	Config().SpreadMinBase = 2.f;
	Config().SpreadMaxBase = 4.f;
	Config().FirstShotSpreadIncrease = 3.f;
	Config().SpreadPerShotIncrease = 1.f;
	Config().SpreadRecoverSpeed = 10.f;
	Config().RateOfFire = 600;
	// A steady aim first, so turning adds nothing.
	Tick(0.1f, 6);
	EXPECT_NEAR(Rifle->GetCurrentSpread(), 2.f, 1e-4) << "at rest: the resting spread";
	Rifle->StartShooting();
	Tick(0.1f);
	// The first shot adds 3, plus the tick's recovery the spread update takes off again.
	EXPECT_NEAR(Rifle->ShotSpread, 3.f, 1e-4);
	Tick(0.1f, 4);
	EXPECT_NEAR(Rifle->ShotSpread, 4.f, 1e-4) << "capped at the build-up's maximum";
	EXPECT_NEAR(Rifle->GetCurrentSpread(), 6.f, 1e-4);
	Rifle->StopShooting(true);
	Tick(0.1f, 5);
	EXPECT_NEAR(Rifle->ShotSpread, 0.f, 1e-4);
	EXPECT_NEAR(Rifle->GetCurrentSpread(), 2.f, 1e-4);
}

TEST_F(FRifleFiringTest, TheShotEffectsShowWhatTheOptimisationSwitchesKeep)
{
	TStrongObjectPtr<UNiagaraSystem> Muzzle(NewObject<UNiagaraSystem>(GetTransientPackage()));
	TStrongObjectPtr<UParticleSystem> Trail(NewObject<UParticleSystem>(GetTransientPackage()));
	TStrongObjectPtr<USoundWave> Sound(NewObject<USoundWave>(GetTransientPackage()));
	Rifle->MuzzleFXNiagara = Muzzle.Get();
	Rifle->TrailFX = Trail.Get();
	Rifle->ShotSound = Sound.Get();
	FAudioDevice* Audio = FAudioDevice::GetForWorld(GetWorld());
	ASSERT_NE(Audio, nullptr);
	const auto Trails = [&Trail, this]
	{
		int32 Count = 0;
		for (TObjectIterator<UParticleSystemComponent> It; It; ++It)
		{
			Count += It->GetWorld() == GetWorld() && It->GetFXSystemAsset() == Trail.Get() && IsValid(*It) ? 1 : 0;
		}
		return Count;
	};
	const auto Played = [Audio, &Sound]
	{
		int32 Count = 0;
		for (const FAudioPlayedSound& Entry : Audio->GetPlayedSounds())
		{
			Count += Entry.Sound == Sound.Get() ? 1 : 0;
		}
		return Count;
	};
	struct FCase
	{
		const TCHAR* Name;
		bool bOptimised;
		bool bSpawnMuzzle;
		bool bSpawnTrail;
		bool bPlaySound;
		bool bDisableSound;
		bool bMuzzle;
		bool bTrail;
		bool bSound;
	};
	const FCase Cases[] = {
		{TEXT("a shot that is not optimised shows everything"), false, false, false, false, false, true, true, true},
		{TEXT("optimised with the rifle's defaults: only the sound"), true, false, false, true, false, false, false, true},
		{TEXT("optimised, keeping the muzzle and the trail"), true, true, true, false, false, true, true, false},
		{TEXT("the shot sound switched off"), false, false, false, false, true, true, true, false},
	};
	for (const FCase& Case : Cases)
	{
		Rifle->OptimizationConfig.bSpawnMuzzle = Case.bSpawnMuzzle;
		Rifle->OptimizationConfig.bSpawnTrail = Case.bSpawnTrail;
		Rifle->OptimizationConfig.bPlayShootSound = Case.bPlaySound;
		Rifle->OptimizationConfig.bDisableShootSound = Case.bDisableSound;
		Rifle->MuzzleDestroyDelay = 0.f;
		Rifle->StopMuzzleEffects();
		const int32 TrailsBefore = Trails();
		const int32 SoundsBefore = Played();
		const FVector End = Rifle->GetMuzzleLocation() + FVector(500.0, 0.0, 0.0);
		Rifle->PlayShotEffects(End, Case.bOptimised);
		EXPECT_EQ(Rifle->MuzzleNSC != nullptr, Case.bMuzzle) << Case.Name;
		EXPECT_EQ(Trails() - TrailsBefore, Case.bTrail ? 1 : 0) << Case.Name;
		EXPECT_EQ(Played() - SoundsBefore, Case.bSound ? 1 : 0) << Case.Name;
	}
	// The muzzle effect is kept between shots: the next one restarts the same component.
	Rifle->PlayShotEffects(FVector::ZeroVector, false);
	UNiagaraComponent* Kept = Rifle->MuzzleNSC;
	ASSERT_NE(Kept, nullptr);
	Rifle->PlayShotEffects(FVector::ZeroVector, false);
	EXPECT_EQ(Rifle->MuzzleNSC, Kept);
	// Once the rifle stops shooting its tick takes the muzzle effect away.
	Tick(0.1f);
	EXPECT_EQ(Rifle->MuzzleNSC, nullptr);
}

TEST_F(FRifleFiringTest, TheShooterMakesItsShotNoiseOnlyWhileItsActivationIsOn)
{
	const FScopedFirearmsNoises Noises;
	Config().NoiseLevel = 0.8f;
	Rifle->PlayShotEffects(FVector::ZeroVector, false);
	ASSERT_EQ(FScopedFirearmsNoises::Noises().Num(), 1);
	const FFirearmsNoise Noise = FScopedFirearmsNoises::Noises()[0];
	EXPECT_FLOAT_EQ(Noise.Loudness, 0.8f);
	EXPECT_EQ(Noise.Instigator.Get(), Holder);
	EXPECT_TRUE(Noise.Location.Equals(Holder->GetActorLocation()));

	Holder->FindComponentByClass<UGameplayActivationComponent>()->DeactivateOwner(true);
	Rifle->PlayShotEffects(FVector::ZeroVector, false);
	EXPECT_EQ(FScopedFirearmsNoises::Noises().Num(), 1) << "a switched-off shooter is silent";
}

TEST_F(FRifleFiringTest, TheShotNoiseFollowsTheShootersActivationThroughComponentChanges)
{
	const FScopedFirearmsNoises Noises;
	const auto Shoot = [this]
	{
		const int32 Before = FScopedFirearmsNoises::Noises().Num();
		Rifle->PlayShotEffects(FVector::ZeroVector, false);
		return FScopedFirearmsNoises::Noises().Num() > Before;
	};
	USceneComponent* Spare = NewObject<USceneComponent>(Holder);
	Spare->RegisterComponent();
	EXPECT_TRUE(Shoot());
	Holder->FindComponentByClass<UGameplayActivationComponent>()->DestroyComponent();
	EXPECT_FALSE(Shoot()) << "a shooter without activation is silent";
	// One component in, another out: as many components as before, yet a new activation to ask.
	UGameplayActivationComponent* Later = NewObject<UGameplayActivationComponent>(Holder);
	Later->RegisterComponent();
	Spare->DestroyComponent();
	ASSERT_TRUE(Later->IsOwnerActive());
	EXPECT_TRUE(Shoot());
	Later->DeactivateOwner(true);
	EXPECT_FALSE(Shoot());
}
