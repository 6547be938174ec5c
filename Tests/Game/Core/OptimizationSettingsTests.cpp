// The optimisation object: configuration defaults, spawn questions, physics sleep on real bodies
// and the start-up preset on a running world.

#include "Components/SkeletalMeshComponent.h"
#include "Content/ContentLoader.h"
#include "Engine/SkeletalMesh.h"
#include "GameFramework/Character.h"
#include "Misc/PackageName.h"
#include "Core/Settings/OptimizationSettings.h"
#include "GameFramework/GameStateBase.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "ServicesTestTypes.h"
#include "TestWorld.h"
#include "UObject/Package.h"
#include "ScopedMountPoint.h"

#include <gtest/gtest.h>

// Checks an optimisation object against a live world that has no player. The object, its
// configuration and the world are rebuilt for each test, and the tests steer it by editing Config
// between calls. Bodies enter through RegisterPhysicsActor, wait in TrackedPhysicsActors and leave
// during Tick. The sleep tests pass Tick their own seconds, so the waiting time comes from those
// numbers and not from world frames.
class OptimizationSettingsTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());
		ASSERT_TRUE(World->IsValid()) << TCHAR_TO_UTF8(*World->GetError());
		Settings = NewObject<UOptimizationSettings>(GetTransientPackage(), UOptimizationSettings::StaticClass(), TEXT("OptimizationSettings"));
		// The garbage collector does not see the fixture's plain pointer, so the root set keeps
		// the object alive until TearDown.
		Settings->AddToRoot();
		// The object gets the address of Config, not a copy: a test's later edits change its
		// answers, and what a preset writes can be read back here.
		Settings->Initialize(&Config, World->GetWorld());
	}

	void TearDown() override
	{
		Settings->RemoveFromRoot();
		// Members are destroyed in reverse order, so without this reset Config would go before the
		// world does.
		World.Reset();
	}

	// A ball far above everything, simulating without gravity so only the test moves it.
	AServicesTestBall* SpawnSimulatingBall(const FVector& Velocity = FVector::ZeroVector)
	{
		AServicesTestBall* Ball = World->Spawn<AServicesTestBall>(AServicesTestBall::StaticClass(), FTransform(FVector(0, 0, 5000)));
		Ball->Ball->SetEnableGravity(false);
		Ball->Ball->SetSimulatePhysics(true);
		// Velocity comes after simulation is switched on, because a body that does not simulate
		// does not take it.
		Ball->Ball->SetPhysicsLinearVelocity(Velocity);
		return Ball;
	}

	TUniquePtr<FTestWorld> World;
	FOptimizationConfig Config;
	UOptimizationSettings* Settings = nullptr;
};

TEST_F(OptimizationSettingsTest, DefaultsAndSpawnQuestions)
{
	EXPECT_EQ(Config.HitEffectsSpawn, EOptimizationMode::ONLY_IN_VIEWPORT);
	EXPECT_EQ(Config.AIMovement, EOptimizationMode::EVERYWHERE);
	// Fatal on mismatch, since the lines below index this array up to 4.
	ASSERT_EQ(Config.AnimationOptimizationModeSettings.Num(), 5);
	EXPECT_EQ(Config.AnimationOptimizationModeSettings[3].BaseVisibleDistanceFactorThesholds.Num(), 4);
	EXPECT_EQ(Config.AnimationOptimizationModeSettings[1].VisibilityBasedAnimTickOption, EVisibilityBasedAnimTickOption::AlwaysTickPose);
	EXPECT_FLOAT_EQ(Config.AnimationOptimizationModeSettings[4].BaseNonRenderedUpdateRate, 16.0f);

	// No player controller: everything counts as on screen.
	EXPECT_TRUE(Settings->ShouldSpawnEffectAtLocation(FVector(1e6, 0, 0)));
	// Hit effects and particles follow separate modes: at the same point one is refused and the
	// other allowed.
	Config.HitEffectsSpawn = EOptimizationMode::NOWHERE;
	Config.ParticlesSpawn = EOptimizationMode::EVERYWHERE;
	EXPECT_FALSE(Settings->ShouldSpawnEffectAtLocation(FVector::ZeroVector));
	EXPECT_TRUE(Settings->ShouldSpawnParticlesAtLocation(FVector::ZeroVector));
}

TEST_F(OptimizationSettingsTest, SlowBodiesSleepOnlyAfterTheMinimumTime)
{
	AServicesTestBall* Slow = SpawnSimulatingBall();
	AServicesTestBall* Fast = SpawnSimulatingBall(FVector(200, 0, 0));
	// Never set to simulate, so the first tick drops it and three registered bodies become two.
	AServicesTestBall* Still = World->Spawn<AServicesTestBall>(AServicesTestBall::StaticClass(), FTransform(FVector(0, 500, 5000)));
	Settings->RegisterPhysicsActor(Slow->Ball);
	Settings->RegisterPhysicsActor(Fast->Ball);
	Settings->RegisterPhysicsActor(Still->Ball);

	// 2.5 + 2.5 is exactly 5 in floating point, so the second tick lands on the limit itself; the
	// further 0.1 passes it and the speed is tested.
	Settings->Tick(2.5f);
	EXPECT_EQ(Settings->TrackedPhysicsActors.Num(), 2) << "a body that does not simulate is dropped";
	Settings->Tick(2.5f);
	EXPECT_TRUE(Slow->Ball->IsSimulatingPhysics()) << "exactly the minimum time does not test the speed";
	Settings->Tick(0.1f);
	EXPECT_FALSE(Slow->Ball->IsSimulatingPhysics());
	EXPECT_TRUE(Fast->Ball->IsSimulatingPhysics()) << "still moving";
	ASSERT_EQ(Settings->TrackedPhysicsActors.Num(), 1);

	// Fast has already waited out the minimum time and stays tracked, so dropping from 200 to 5
	// stops it on the next tick with no new wait.
	Fast->Ball->SetPhysicsLinearVelocity(FVector(5, 0, 0));
	Settings->Tick(0.1f);
	EXPECT_FALSE(Fast->Ball->IsSimulatingPhysics()) << "stops on the first slow tick";
	EXPECT_EQ(Settings->TrackedPhysicsActors.Num(), 0);
	EXPECT_TRUE(IsValid(Fast));

	// No tick follows the registration, so the empty list shows that nothing was queued at all.
	Config.PhysicsObjectsOptimization.bAutomaticallyPutPhysicsObjectsToSleep = false;
	Settings->RegisterPhysicsActor(Slow->Ball);
	EXPECT_EQ(Settings->TrackedPhysicsActors.Num(), 0);
}

TEST_F(OptimizationSettingsTest, AnimationPresetTruncatesTheNonRenderedRate)
{
	AServicesTestTickingActor* Actor = World->Spawn<AServicesTestTickingActor>();
	USkeletalMeshComponent* Mesh = NewObject<USkeletalMeshComponent>(Actor, USkeletalMeshComponent::StaticClass(), TEXT("Mesh"));
	Mesh->RegisterComponent();
	ASSERT_NE(Mesh->AnimUpdateRateParams, nullptr);
	// The setting is a float but the mesh takes a whole number: 12.9 becomes 12, where rounding
	// would give 13. Index 3 is the entry that Balance uses.
	Config.AnimationOptimizationModeSettings[3].BaseNonRenderedUpdateRate = 12.9f;

	Settings->SetAnimationOptimizationMode(EAnimationUpdateRatePramsEfficiencyMode::Balance);
	EXPECT_EQ(Config.PreferredAnimationUpdateRatePramsEfficiencyMode, EAnimationUpdateRatePramsEfficiencyMode::Balance);
	EXPECT_EQ(Mesh->AnimUpdateRateParams->BaseNonRenderedUpdateRate, 12);
	EXPECT_EQ(Mesh->AnimUpdateRateParams->BaseVisibleDistanceFactorThesholds.Num(), 4);
	EXPECT_TRUE(Mesh->AnimUpdateRateParams->bInterpolateSkippedFrames);
	EXPECT_EQ(Mesh->VisibilityBasedAnimTickOption, EVisibilityBasedAnimTickOption::OnlyTickPoseWhenRendered);

	// This changes one mesh and leaves the preferred mode at Balance, which is why applying the
	// preferred preset afterwards turns the optimisation back on.
	Settings->ApplyAnimUpdateRatePreset(EAnimationUpdateRatePramsEfficiencyMode::Off, Mesh);
	EXPECT_FALSE(Mesh->bEnableUpdateRateOptimizations);
	EXPECT_EQ(Mesh->AnimUpdateRateParams->BaseNonRenderedUpdateRate, 4);
	Settings->ApplyPreferredAnimUpdateRatePreset(Mesh);
	EXPECT_TRUE(Mesh->bEnableUpdateRateOptimizations);
}

TEST_F(OptimizationSettingsTest, StartUpPresetStopsPhysicsAndAddsActivationComponents)
{
	AServicesTestBall* Ball = SpawnSimulatingBall(FVector(100, 0, 0));
	AServicesTestTickingActor* Ticking = World->Spawn<AServicesTestTickingActor>();
	AServicesTestTickingActor* AlreadyHasOne = World->Spawn<AServicesTestTickingActor>();
	NewObject<UGameplayActivationComponent>(AlreadyHasOne, UGameplayActivationComponent::StaticClass(), TEXT("Own"))->RegisterComponent();
	AServicesTestStillActor* Still = World->Spawn<AServicesTestStillActor>();
	// Both values start opposite to what the preset should leave, so the checks below cannot pass
	// by default.
	Config.bUseEQSInTheGame = false;
	Config.AIMovement = EOptimizationMode::EVERYWHERE;

	Settings->ApplyReasonableGameplayOptimizations();
	// The ball was moving, never registered and never ticked: the preset stops bodies at once,
	// without the speed test or the wait.
	EXPECT_FALSE(Ball->Ball->IsSimulatingPhysics());
	EXPECT_TRUE(Config.bUseEQSInTheGame);
	EXPECT_EQ(Config.AIMovement, EOptimizationMode::ONLY_IN_VIEWPORT);
	EXPECT_EQ(Config.PreferredAnimationUpdateRatePramsEfficiencyMode, EAnimationUpdateRatePramsEfficiencyMode::Quality);

	TArray<UGameplayActivationComponent*> Found;
	Ticking->GetComponents(Found);
	ASSERT_EQ(Found.Num(), 1);
	// The name is compared letter for letter, so its spelling here must match the one the settings
	// object uses.
	EXPECT_EQ(Found[0]->GetName(), FString(TEXT("DynamicGameplayActivationCompontnent")));
	EXPECT_TRUE(Found[0]->IsRegistered());
	// GetComponents empties the array first, so Found can be reused. The count stays at one
	// because an actor with its own component gets no second.
	AlreadyHasOne->GetComponents(Found);
	EXPECT_EQ(Found.Num(), 1);
	Still->GetComponents(Found);
	EXPECT_EQ(Found.Num(), 0);
	World->GetWorld()->GetGameState()->GetComponents(Found);
	EXPECT_EQ(Found.Num(), 0);
}

TEST_F(OptimizationSettingsTest, MissingBoneBodyDestroysOnlyPlainActors)
{
	// The /Test path resolves only once the fixture content is mounted, so this comes before the
	// load.
	MountTestFixtureContent();
	USkeletalMesh* Asset = FContentLoader::Get().LoadAsset<USkeletalMesh>(TEXT("/Test/SkeletalMesh/SK_Test"));
	ASSERT_NE(Asset, nullptr);
	struct FCase
	{
		const char* Name;
		UClass* OwnerClass;
		bool bExpectDestroyed;
	};
	// A severed piece goes; a character or a saved actor only stops simulating.
	const FCase Cases[] = {
		{"plain actor", AServicesTestStillActor::StaticClass(), true},
		{"character", ACharacter::StaticClass(), false},
		{"saved actor", AServicesTestSavedActor::StaticClass(), false},
	};
	for (const FCase& Case : Cases)
	{
		AActor* Owner = World->Spawn<AActor>(Case.OwnerClass, FTransform(FVector(0, 0, 5000)));
		ASSERT_NE(Owner, nullptr) << Case.Name;
		USkeletalMeshComponent* Mesh = NewObject<USkeletalMeshComponent>(Owner, TEXT("Ragdoll"));
		Mesh->SetCollisionProfileName(FName(TEXT("PhysicsActor")));
		Mesh->SetSkeletalMesh(Asset);
		// A character already has a root, so the mesh hangs from it; an actor without one takes
		// the mesh as its root.
		if (Owner->GetRootComponent())
		{
			Mesh->SetupAttachment(Owner->GetRootComponent());
		}
		else
		{
			Owner->SetRootComponent(Mesh);
		}
		Owner->AddInstanceComponent(Mesh);
		Mesh->RegisterComponent();
		ASSERT_EQ(Mesh->GetNumBodies(), 3) << Case.Name;
		// PBO_Term destroys the physics body of the hidden bone, which leaves the mesh simulating
		// with a body missing.
		Mesh->HideBoneByName(FName(TEXT("spine")), PBO_Term);
		Mesh->SetEnableGravity(false);
		Mesh->SetAllBodiesSimulatePhysics(true);
		ASSERT_TRUE(Mesh->IsSimulatingPhysics()) << Case.Name;
		Settings->RegisterPhysicsActor(Mesh);

		// One tick of 6 seconds exceeds the minimum time of 5, and with no gravity or push the
		// mesh is slow enough to be handled at once.
		Settings->Tick(6.0f);
		World->Step();
		EXPECT_EQ(!IsValid(Owner), Case.bExpectDestroyed) << Case.Name;
		if (!Case.bExpectDestroyed)
		{
			EXPECT_FALSE(Mesh->IsSimulatingPhysics()) << Case.Name;
		}
		// Tracking ends whether the owner was destroyed or kept.
		EXPECT_EQ(Settings->TrackedPhysicsActors.Num(), 0) << Case.Name;
	}
}
