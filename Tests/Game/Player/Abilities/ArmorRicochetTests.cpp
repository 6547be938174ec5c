// The armour ricochet on a running world: which hits it takes, one search per frame of hits, the
// search's filters and selection policies, the weighted pick, bone and capsule aim, the missed
// ricochet, the launch of a pooled projectile through a hidden copy of the enemy's weapon, the
// trail given back to the pooled projectile, and the clean-up when the ability is removed.

#include "RicochetTestFixture.h"

#include "Animation/Skeleton.h"
#include "Components/SkeletalMeshComponent.h"
#include "Curves/CurveFloat.h"
#include "Engine/SkeletalMesh.h"
#include "NiagaraComponent.h"
#include "NiagaraSystem.h"
#include "Weapons/Damage/ArmourRicochetDamageType.h"
#include "Weapons/Firearms/RifleParameters.h"
#include "UObject/StrongObjectPtr.h"

namespace RicochetTest
{
namespace
{
double DegreesBetween(const FVector& A, const FVector& B)
{
	return FMath::RadiansToDegrees(FMath::Acos(FMath::Clamp(A.GetSafeNormal() | B.GetSafeNormal(), -1.0, 1.0)));
}
}

class FRicochetSearchTest : public FRicochetTest
{
protected:
	// A search from the player as the ability would start it, answered after a frame.
	UGameplayTask_GetRicochetData* Search(const TFunction<void(UGameplayTask_GetRicochetData&)>& Configure = nullptr)
	{
		UGameplayTask_GetRicochetData* Task = UGameplayTask::NewTask<UGameplayTask_GetRicochetData>(Ricochet);
		Task->SearchRadius = 1000.f;
		FDamageInfo Record;
		Record.HitLocation = PlayerLocation() + FVector(30.0, 0.0, 0.0);
		Task->DamageInfos = {Record};
		if (Configure)
		{
			Configure(*Task);
		}
		Listener = NewObject<URicochetTestListener>(GetTransientPackage());
		Listener->AddToRoot();
		Task->OnRicochetDataReady.AddDynamic(Listener, &URicochetTestListener::OnRicochetDataReady);
		Task->Activate();
		World->Step(2);
		return Task;
	}

	void TearDown() override
	{
		if (Listener)
		{
			Listener->RemoveFromRoot();
		}
		FRicochetTest::TearDown();
	}

	static TArray<AActor*> Targets(const UGameplayTask_GetRicochetData& Task)
	{
		TArray<AActor*> Kept;
		for (const FRicochetCandidate& Candidate : Task.Candidates)
		{
			Kept.Add(Candidate.Target);
		}
		return Kept;
	}

	URicochetTestListener* Listener = nullptr;
};

// Only a rifle firing a listed ammunition type starts a ricochet; anything else is ignored.
TEST_F(FRicochetTest, HitsRicochetOnlyFromRiflesFiringListedAmmunition)
{
	SpawnTarget(0.f, 500.0);
	ARicochetTestRifle* Shotgun = SpawnRifle();
	Shotgun->AmmoItem = ARicochetTestShotgunAmmo::StaticClass();
	ARicochetTestRifle* Unloaded = SpawnRifle();
	Unloaded->AmmoItem = nullptr;
	AActor* NotARifle = World->GetWorld()->SpawnActor<AActor>(AActor::StaticClass(), FTransform::Identity);

	struct FCase
	{
		const TCHAR* Name;
		AActor* Causer;
		int32 Ricochets;
	};
	const FCase Cases[] = {{TEXT("listed ammunition"), Rifle, 1}, {TEXT("unlisted ammunition"), Shotgun, 0},
		{TEXT("no ammunition class"), Unloaded, 0}, {TEXT("not a rifle"), NotARifle, 0}};
	for (const FCase& Case : Cases)
	{
		const int32 Before = Plays(HitCue);
		Shoot(Case.Causer, PlayerLocation() + FVector(30.0, 0.0, 0.0));
		World->Step(2);
		EXPECT_EQ(Plays(HitCue) - Before, Case.Ricochets) << Case.Name;
	}
}

// Two hits of one frame make one search; its answer launches one projectile from each hit point.
TEST_F(FRicochetTest, HitsOfOneFrameShareOneSearchAndEachLaunchesFromItsHitPoint)
{
	SpawnTarget(0.f, 600.0);
	const FVector First = PlayerLocation() + FVector(30.0, 10.0, 20.0);
	const FVector Second = PlayerLocation() + FVector(30.0, -10.0, -20.0);
	Shoot(Rifle, First);
	Shoot(Rifle, Second);
	EXPECT_EQ(Searches(), 1);
	EXPECT_TRUE(Flying().IsEmpty());

	World->Step(1);
	EXPECT_EQ(Searches(), 0);
	TArray<ARicochetTestProjectile*> Launched = Flying();
	ASSERT_EQ(Launched.Num(), 2);
	TArray<double> LaunchTimes;
	for (ARicochetTestProjectile* Projectile : Launched)
	{
		LaunchTimes.Add(Projectile->SpawnTime);
	}
	EXPECT_EQ(LaunchTimes[0], LaunchTimes[1]);
	EXPECT_EQ(Plays(HitCue), 2);

	// A hit of the next frame makes a search of its own.
	World->Step(1);
	Shoot(Rifle, First);
	EXPECT_EQ(Searches(), 1);
}

// The failed roll may send the bullet off anywhere with the missed effects; no search runs.
TEST_F(FRicochetTest, AFailedRollGivesAMissedRicochetOnlyByItsOwnChance)
{
	SpawnTarget(0.f, 500.0);
	Ricochet->ChanceToRicochet = 0.f;
	struct FCase
	{
		float MissingChance;
		int32 Missed;
	};
	for (const FCase Case : {FCase{0.f, 0}, FCase{1.f, 1}})
	{
		Ricochet->MissingRicochetChance = Case.MissingChance;
		const int32 Before = Plays(MissedCue);
		Shoot();
		EXPECT_EQ(Searches(), 0);
		World->Step(1);
		EXPECT_EQ(Plays(MissedCue) - Before, Case.Missed) << Case.MissingChance;
		EXPECT_EQ(Flying().Num(), Case.Missed) << Case.MissingChance;
	}
	EXPECT_EQ(Plays(HitCue), 0);
}

// Targets: hostile, living, with health, and in front unless behind ones are allowed; a pawn
// exactly beside the player counts as in front.
TEST_F(FRicochetSearchTest, KeepsOnlyHostileLivingTargetsInFront)
{
	struct FCase
	{
		const TCHAR* Name;
		float Degrees;
		uint8 Team;
		bool bDead;
		bool bIgnoreBehind;
		bool bKept;
		int32 Shots;
	};
	const FCase Cases[] = {
		{TEXT("ahead"), 0.f, RicochetTestTeams::Enemy, false, true, true, 1},
		{TEXT("beside"), 90.f, RicochetTestTeams::Enemy, false, true, true, 1},
		{TEXT("slightly behind"), 92.f, RicochetTestTeams::Enemy, false, true, false, 0},
		// Kept with a score of -1, which the weighted pick never lands on: no shot.
		{TEXT("behind, allowed"), 180.f, RicochetTestTeams::Enemy, false, false, true, 0},
		{TEXT("friendly"), 0.f, 1, false, true, false, 0},
		{TEXT("neutral"), 0.f, 12, false, true, false, 0},
		{TEXT("dead"), 0.f, RicochetTestTeams::Enemy, true, true, false, 0},
	};
	for (const FCase& Case : Cases)
	{
		ARicochetTestTarget* Target = SpawnTarget(Case.Degrees, 400.0, Case.Team);
		ASSERT_NE(Target, nullptr);
		World->Step(1);
		if (Case.bDead)
		{
			Target->Health->Health = 0.f;
		}
		UGameplayTask_GetRicochetData* Task = Search([&Case](UGameplayTask_GetRicochetData& Task)
		{
			Task.TargetFilterOptions.bIgnoreTargetsBehind = Case.bIgnoreBehind;
		});
		EXPECT_EQ(Targets(*Task).Contains(Target), Case.bKept) << Case.Name;
		ASSERT_EQ(Listener->Answers.Num(), 1) << Case.Name;
		EXPECT_EQ(Listener->Answers[0].Shots.Num(), Case.Shots) << Case.Name;
		EXPECT_TRUE(Task->IsFinished());
		Target->Destroy();
		Listener->RemoveFromRoot();
		Listener = nullptr;
	}

	// A pawn without a health component is never a target.
	ARicochetTestDrone* Drone = World->GetWorld()->SpawnActor<ARicochetTestDrone>(ARicochetTestDrone::StaticClass(),
		FTransform(PlayerLocation() + FVector(300.0, 0.0, 0.0)));
	ASSERT_NE(Drone, nullptr);
	EXPECT_TRUE(Search()->Candidates.IsEmpty());
}

// Sorted by score, the policies keep the best one, the best share (at least one), or all.
TEST_F(FRicochetSearchTest, SelectionPoliciesKeepTheBestScoringTargets)
{
	// Cosines 1, 0.87, 0.5 and 0.17.
	TArray<AActor*> ByScore;
	for (const float Degrees : {0.f, 30.f, 60.f, 80.f})
	{
		ByScore.Add(SpawnTarget(Degrees, 500.0));
	}
	World->Step(1);
	struct FCase
	{
		ERicochetTargetSelectionPolicy Policy;
		float Percent;
		int32 Targets;
		int32 Kept;
	};
	const FCase Cases[] = {
		{ERicochetTargetSelectionPolicy::SingleBest, 0.f, 3, 1},
		{ERicochetTargetSelectionPolicy::Percentage, 0.5f, 3, 1},
		{ERicochetTargetSelectionPolicy::Percentage, 0.5f, 4, 2},
		{ERicochetTargetSelectionPolicy::Percentage, 0.f, 4, 1},
		{ERicochetTargetSelectionPolicy::Percentage, 2.f, 4, 4},
		{ERicochetTargetSelectionPolicy::SelectAll, 0.f, 3, 3},
	};
	for (const FCase& Case : Cases)
	{
		ByScore[3]->SetActorEnableCollision(Case.Targets == 4);
		UGameplayTask_GetRicochetData* Task = Search([&Case](UGameplayTask_GetRicochetData& Task)
		{
			Task.TargetFilterOptions.TargetFilterPolicy = Case.Policy;
			Task.TargetFilterOptions.SelectionPercent = Case.Percent;
		});
		TArray<AActor*> Expected(ByScore.GetData(), Case.Kept);
		EXPECT_EQ(Targets(*Task), Expected) << int32(Case.Policy) << " " << Case.Percent << " of " << Case.Targets;
		float Sum = 0.f;
		for (const FRicochetCandidate& Candidate : Task->Candidates)
		{
			Sum += Candidate.Score;
		}
		EXPECT_FLOAT_EQ(Task->TotalScore, Sum);
		Listener->RemoveFromRoot();
		Listener = nullptr;
	}
}

// Without a curve the score is the cosine, so a target ahead wins the draw far more often than one
// at 80 degrees; a curve scores by the angle instead.
TEST_F(FRicochetSearchTest, TheWeightedPickFavoursHigherScores)
{
	AActor* Ahead = SpawnTarget(0.f, 500.0);
	AActor* Aside = SpawnTarget(80.f, 500.0);
	World->Step(1);
	UGameplayTask_GetRicochetData* Task = Search();
	ASSERT_EQ(Task->Candidates.Num(), 2);
	EXPECT_FLOAT_EQ(Task->Candidates[0].Score, 1.f);
	int32 AheadPicks = 0;
	for (int32 Draw = 0; Draw < 2000; ++Draw)
	{
		AActor* Picked = Task->PickTarget();
		EXPECT_TRUE(Picked == Ahead || Picked == Aside);
		AheadPicks += Picked == Ahead ? 1 : 0;
	}
	// 1 / (1 + cos 80) = 0.85.
	EXPECT_NEAR(AheadPicks / 2000.0, 0.85, 0.04);

	Listener->RemoveFromRoot();
	UCurveFloat* Curve = NewObject<UCurveFloat>(GetTransientPackage());
	Curve->FloatCurve.AddKey(0.f, 1.f);
	Curve->FloatCurve.AddKey(90.f, 10.f);
	UGameplayTask_GetRicochetData* Curved = Search([Curve](UGameplayTask_GetRicochetData& Task) { Task.TargetFilterOptions.ScoreCurve = Curve; });
	ASSERT_EQ(Curved->Candidates.Num(), 2);
	EXPECT_EQ(Curved->Candidates[0].Target, Aside);
	EXPECT_NEAR(Curved->Candidates[0].Score, 9.f, 0.05f);
}

// Bones aim goes from the hit point straight at a listed bone of the target's mesh; without bones
// nothing is aimed.
TEST_F(FRicochetSearchTest, BonesAimGoesForAListedBone)
{
	USkeleton* Skeleton = NewObject<USkeleton>(GetTransientPackage());
	FReferenceSkeleton& Bones = Skeleton->GetMutableReferenceSkeleton();
	Bones.AddRawBone(TEXT("root"), INDEX_NONE, FTransform::Identity);
	Bones.AddRawBone(TEXT("head"), 0, FTransform(FVector(0.0, 0.0, 160.0)));
	USkeletalMesh* Mesh = NewObject<USkeletalMesh>(GetTransientPackage());
	Mesh->SetSkeleton(Skeleton);
	ARicochetTestTarget* Target = SpawnTarget(0.f, 500.0);
	Target->GetMesh()->SetSkeletalMesh(Mesh);
	World->Step(1);
	const FVector Head = Target->GetMesh()->GetBoneLocation(TEXT("head"));

	UGameplayTask_GetRicochetData* Task = Search([](UGameplayTask_GetRicochetData& Task)
	{
		Task.AimMode = ERicochetAimMode::Bones;
		Task.BonesToAimAt = {TEXT("head")};
	});
	ASSERT_EQ(Listener->Answers.Num(), 1);
	ASSERT_EQ(Listener->Answers[0].Shots.Num(), 1);
	const FRicochetShot& Shot = Listener->Answers[0].Shots[0];
	EXPECT_LT(DegreesBetween(Shot.RicochetRotation.Vector(), Head - Task->DamageInfos[0].HitLocation), 0.01);

	Listener->RemoveFromRoot();
	Search([](UGameplayTask_GetRicochetData& Task) { Task.AimMode = ERicochetAimMode::Bones; });
	ASSERT_EQ(Listener->Answers.Num(), 1);
	EXPECT_TRUE(Listener->Answers[0].Shots.IsEmpty());
}

// Capsule aim stays within the cone under which the capsule is seen, also for a target close to
// the hit; a hit at the capsule's very centre takes the fallback cone.
TEST_F(FRicochetSearchTest, CapsuleAimStaysWithinTheCapsuleSeenFromTheHit)
{
	ARicochetTestTarget* Target = SpawnTarget(0.f, 400.0);
	World->Step(1);
	const FVector Centre = Target->GetCapsuleComponent()->GetComponentLocation();
	struct FCase
	{
		const TCHAR* Name;
		FVector HitLocation;
		double MaxDegrees;
	};
	// 88 / 58.7 = 1.5: the capsule's top is seen 56 degrees above its centre.
	const FCase Cases[] = {{TEXT("close"), Centre - FVector(58.7, 0.0, 0.0), 56.4},
		{TEXT("far"), Centre - FVector(380.0, 0.0, 0.0), 13.1}, {TEXT("at the centre"), Centre, 5.0}};
	for (const FCase& Case : Cases)
	{
		double Widest = 0.0;
		for (int32 Shot = 0; Shot < 40; ++Shot)
		{
			Search([&Case](UGameplayTask_GetRicochetData& Task)
			{
				Task.DamageInfos[0].HitLocation = Case.HitLocation;
				Task.DamageInfos.Add(Task.DamageInfos[0]);
			});
			ASSERT_EQ(Listener->Answers.Num(), 1);
			ASSERT_EQ(Listener->Answers[0].Shots.Num(), 2) << Case.Name;
			for (const FRicochetShot& Aimed : Listener->Answers[0].Shots)
			{
				const FVector Direction = Aimed.RicochetRotation.Vector();
				ASSERT_FALSE(Direction.ContainsNaN()) << Case.Name;
				// From the very centre the shot leaves the way the player faces.
				const FVector ToCentre = Case.HitLocation == Centre ? Player->GetActorForwardVector() : Centre - Case.HitLocation;
				Widest = FMath::Max(Widest, DegreesBetween(Direction, ToCentre));
			}
			Listener->RemoveFromRoot();
			Listener = nullptr;
		}
		EXPECT_LE(Widest, Case.MaxDegrees + 0.2) << Case.Name;
		// The shots do spread.
		EXPECT_GT(Widest, 0.5) << Case.Name;
	}
}

// The projectile comes from the pool through a hidden copy of the enemy's weapon, spawned once per
// class, with the ricochet's damage type, the row's range and no collision with the player; the
// enemy's own row is left as it was.
TEST_F(FRicochetTest, LaunchesAPooledProjectileThroughAHiddenCopyOfTheEnemyWeapon)
{
	SpawnTarget(0.f, 800.0);
	Ricochet->bKillTarget = true;
	const FVector HitLocation = PlayerLocation() + FVector(30.0, 0.0, 20.0);
	Shoot(Rifle, HitLocation);
	World->Step(1);
	TArray<ARicochetTestProjectile*> Launched = Flying();
	ASSERT_EQ(Launched.Num(), 1);
	ARicochetTestProjectile* Projectile = Launched[0];
	ARicochetTestRifle* Copy = Cast<ARicochetTestRifle>(Projectile->GetOwner());
	ASSERT_NE(Copy, nullptr);
	EXPECT_NE(Copy, Rifle);
	EXPECT_TRUE(Copy->IsHidden());
	EXPECT_EQ(Copy->GetOwnerCharacter(), Player);
	EXPECT_FALSE(Copy->OptimizationConfig.bCanBeFullyOptimized);
	EXPECT_FALSE(Copy->OptimizationConfig.bPlayShootSound);
	EXPECT_TRUE(Copy->OptimizationConfig.bSpawnTrail);
	EXPECT_TRUE(Copy->OptimizationConfig.bSpawnProjectile);
	EXPECT_EQ(Projectile->GetInstigator(), Player);
	EXPECT_EQ(Projectile->DamageTypeClass.Get(), UArmourRicochetDamageType::StaticClass());
	EXPECT_EQ(Projectile->Range, 3000.f);
	EXPECT_TRUE(Projectile->ForwardedHitFlag);
	EXPECT_EQ(Projectile->CollideWithPlayerOverride, 0);
	EXPECT_LT(FVector::Dist(Projectile->GetActorLocation(), HitLocation), 200.0);
	EXPECT_EQ(Rifle->Row.DamageType.Get(), nullptr);
	EXPECT_EQ(Copy->Row.DamageType.Get(), nullptr);

	// The next ricochet of that class fires from the same copy.
	Shoot(Rifle, HitLocation);
	World->Step(1);
	int32 Copies = 0;
	for (TActorIterator<ARicochetTestRifle> It(World->GetWorld()); It; ++It)
	{
		Copies += It->IsHidden() ? 1 : 0;
	}
	EXPECT_EQ(Copies, 1);
	for (ARicochetTestProjectile* Next : Flying())
	{
		EXPECT_EQ(Next->GetOwner(), Copy);
	}

	// A rifle on the shared default row: the ricochet's damage type never gets into that row.
	const TSubclassOf<UDamageType> SharedType = FRifleParameters::GetDefaultParameters().DamageType;
	FActorSpawnParameters Parameters;
	Parameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
	ARicochetTestPlainRifle* Plain = World->GetWorld()->SpawnActor<ARicochetTestPlainRifle>(ARicochetTestPlainRifle::StaticClass(),
		FTransform::Identity, Parameters);
	ASSERT_NE(Plain, nullptr);
	const int32 Before = Plays(HitCue);
	Shoot(Plain, HitLocation);
	World->Step(1);
	EXPECT_EQ(Plays(HitCue), Before + 1);
	EXPECT_EQ(FRifleParameters::GetDefaultParameters().DamageType, SharedType);
}

// With the weapon-equivalent stats, an enemy rifle without an equivalent launches nothing and
// plays nothing; with one, the equivalent's class fires.
TEST_F(FRicochetTest, WeaponEquivalentStatsNeedAnEquivalent)
{
	SpawnTarget(0.f, 800.0);
	Ricochet->bUseWeaponEquivalentStats = true;
	Shoot();
	World->Step(1);
	EXPECT_TRUE(Flying().IsEmpty());
	EXPECT_EQ(Plays(HitCue), 0);

	Rifle->WeaponEquivalent = ARicochetTestRifle::StaticClass();
	Shoot();
	World->Step(1);
	ASSERT_EQ(Flying().Num(), 1);
	EXPECT_NE(Flying()[0]->GetOwner(), Rifle);
	EXPECT_EQ(Plays(HitCue), 1);
}

// The trail goes on the projectile; after its hit it stays for the unregister delay, and the
// pooled projectile then gets its own trail asset and delay back. With no delay that happens at
// the hit; a projectile that goes back unused gets them back too. The target's type plays its
// hit effect.
TEST_F(FRicochetTest, TheTrailLeavesThePooledProjectileAfterItsFlight)
{
	UNiagaraSystem* Trail = NewObject<UNiagaraSystem>(GetTransientPackage());
	Ricochet->TrailParticle = Trail;
	USoundCue* HumanoidCue = NewCue();
	FParticleWithSound HumanoidFX;
	HumanoidFX.HitSound.Sound = HumanoidCue;
	Ricochet->TargetHitFXPerTargetType.Add(EAIType::Humanoid, HumanoidFX);
	const float OwnDelay = GetDefault<ARicochetTestProjectile>()->DelayBeforeUnregister;

	struct FCase
	{
		const TCHAR* Name;
		float Delay;
		bool bTarget;
	};
	const FCase Cases[] = {{TEXT("delayed"), 0.5f, true}, {TEXT("no delay"), 0.f, true}, {TEXT("no hit"), 0.5f, false}};
	for (const FCase& Case : Cases)
	{
		ARicochetTestTarget* Target = SpawnTarget(0.f, 400.0);
		Target->AI->AIParams.AIType = EAIType::Humanoid;
		Ricochet->DelayBeforeUnregisterProjectile = Case.Delay;
		Ricochet->bUseWeaponEquivalentStats = false;
		if (!Case.bTarget)
		{
			// Searched and aimed at, then gone: the projectile flies out its range unused.
			Rifle->Row.WeaponRange = 600.f;
		}
		const int32 HumanoidBefore = Plays(HumanoidCue);
		Shoot();
		World->Step(1);
		if (!Case.bTarget)
		{
			Target->Destroy();
		}
		TArray<ARicochetTestProjectile*> Launched = Flying();
		ASSERT_EQ(Launched.Num(), 1) << Case.Name;
		ARicochetTestProjectile* Projectile = Launched[0];
		EXPECT_EQ(Projectile->TrailComponent->GetAsset(), Trail) << Case.Name;
		EXPECT_EQ(Projectile->DelayBeforeUnregister, Case.Delay) << Case.Name;

		// 400 units at 5000 per second: the hit comes within a few frames.
		World->Step(8);
		if (Case.bTarget)
		{
			EXPECT_EQ(Plays(HumanoidCue) - HumanoidBefore, 1) << Case.Name;
			// The hidden copy's row deals the damage.
			EXPECT_EQ(Target->Health->Health, Target->Health->MaxHealth - 5.f) << Case.Name;
			EXPECT_EQ(Projectile->TrailComponent->GetAsset(), Case.Delay > 0.f ? Trail : nullptr) << Case.Name;
		}
		// The end of the range starts the same unregister delay as a hit.
		World->AdvanceSeconds(0.6);
		World->AdvanceSeconds(0.6);
		EXPECT_TRUE(Projectile->IsInPool()) << Case.Name;
		EXPECT_EQ(Projectile->TrailComponent->GetAsset(), nullptr) << Case.Name;
		EXPECT_EQ(Projectile->DelayBeforeUnregister, OwnDelay) << Case.Name;
		if (IsValid(Target))
		{
			Target->Destroy();
		}
		Rifle->Row.WeaponRange = 3000.f;
	}
}

// Removal unbinds the hit intake, destroys the hidden weapons and ends the pending search.
TEST_F(FRicochetTest, RemovalCleansUpWeaponsSearchesAndTheHitIntake)
{
	SpawnTarget(0.f, 800.0);
	Shoot();
	World->Step(1);
	ASSERT_EQ(Flying().Num(), 1);
	TWeakObjectPtr<AActor> Copy = Flying()[0]->GetOwner();
	ASSERT_TRUE(Copy.IsValid());
	Shoot();
	ASSERT_EQ(Searches(), 1);
	const int32 Before = Plays(HitCue);

	Abilities->ClearAbility(Handle);
	World->Step(2);
	EXPECT_FALSE(IsValid(Copy.Get()));
	EXPECT_EQ(Searches(), 0);
	EXPECT_EQ(Plays(HitCue), Before);

	Shoot();
	World->Step(2);
	EXPECT_EQ(Plays(HitCue), Before);
	EXPECT_FALSE(Player->OnTakePointDamage.IsAlreadyBound(Ricochet, &UGameplayAbilityArmorRicochet::OnTakePointDamage));
}
}

namespace RicochetTest
{
// A returned projectile waits hidden and is handed out again, with its hit event unbound and the
// player-collision rule of its class; clearing the pool destroys what it holds.
TEST_F(FRicochetTest, ThePoolHandsOutReturnedProjectilesAfresh)
{
	FProjectilePool& Pool = FProjectilePool::Get();
	UClass* Class = ARicochetTestProjectile::StaticClass();
	FActorSpawnParameters Parameters;
	Parameters.Owner = Rifle;
	const FVector Far = PlayerLocation() + FVector(0.0, 5000.0, 0.0);
	AProjectile* First = Pool.SpawnProjectile(Class, Far, FRotator::ZeroRotator, Parameters, World->GetWorld(), 1.0);
	ASSERT_NE(First, nullptr);
	EXPECT_EQ(First->GetOwner(), Rifle);
	EXPECT_EQ(First->SpawnTime, 1.0);
	EXPECT_FALSE(First->IsHidden());
	TStrongObjectPtr<URicochetTestListener> Listener(NewObject<URicochetTestListener>());
	First->OnProjectileHit.AddDynamic(Listener.Get(), &URicochetTestListener::OnProjectileHit);
	First->CollideWithPlayerOverride = 0;

	Pool.Release(First);
	EXPECT_TRUE(First->IsHidden());
	EXPECT_EQ(First->CollideWithPlayerOverride, 2);
	EXPECT_EQ(Pool.SpawnProjectile(AActor::StaticClass(), Far, FRotator::ZeroRotator, Parameters, World->GetWorld(), 2.0), nullptr);
	AProjectile* Again = Pool.SpawnProjectile(Class, Far, FRotator(0.0, 90.0, 0.0), FActorSpawnParameters(), World->GetWorld(), 2.0);
	EXPECT_EQ(Again, First);
	EXPECT_EQ(Pool.Num(Class), 1);
	EXPECT_EQ(Again->GetOwner(), nullptr);
	EXPECT_FALSE(Again->OnProjectileHit.IsBound());
	EXPECT_EQ(Listener->ProjectileHits, 0);
	// A second one while the first flies.
	EXPECT_NE(Pool.SpawnProjectile(Class, Far, FRotator::ZeroRotator, Parameters, World->GetWorld(), 2.0), First);
	EXPECT_EQ(Pool.Num(Class), 2);

	Pool.Clear();
	EXPECT_EQ(Pool.Num(Class), 0);
	EXPECT_FALSE(IsValid(First));
}
}
