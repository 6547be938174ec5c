// The activations manager on the game's world: how many queued requests a frame works, the order
// its cursor takes them in, listeners that change the queue meanwhile, culling by horizontal
// distance and by the camera's view, and the distances of a level's row.

#include "ActivationWorld.h"

#include "Kismet/GameplayStatics.h"
#include "UObject/Package.h"

TEST(ActivationsManagerCount, WorksTheQueueAboutOncePerIntervalWithinTheCap)
{
	struct FCase
	{
		int32 Num;
		float Interval;
		int32 Max;
		float DeltaSeconds;
		int32 Expected;
	};
	const FCase Cases[] = {
		{40, 0.1f, 10, 1.f / 60.f, 6},
		{1000, 0.1f, 10, 1.f / 60.f, 10},
		{40, 0.f, 10, 1.f / 60.f, 1},
		{600, 0.f, 10, 1.f / 60.f, 10},
		{300, 0.f, 10, 1.f / 60.f, 5},
		{1, 0.1f, 10, 0.001f, 1},
		{0, 0.1f, 10, 1.f / 60.f, 0},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(UActorActivationsManager::ComputeCountForFrame(Case.Num, Case.Interval, Case.Max, Case.DeltaSeconds), Case.Expected)
			<< Case.Num << " entries, interval " << Case.Interval;
	}
}

TEST_F(FActivationTest, TheCursorStartsAtTheSecondEntryAndListenersCannotDropAnother)
{
	TArray<AActivationTestCharacter*> Queued;
	for (int32 Index = 0; Index < 3; ++Index)
	{
		Queued.Add(SpawnCharacter(FVector(300.0, 200.0 * Index, 100.0),
			[](UGameplayActivationComponent& Activation) { Activation.ActivationPolicy = EActivationPolicy::OnlyManualActivation; }, false));
		ASSERT_NE(Queued.Last(), nullptr);
		Queued.Last()->Activation->DeactivateOwner(true);
	}
	for (AActivationTestCharacter* Character : Queued)
	{
		Character->Activation->ActivateOwner(false);
	}
	ASSERT_EQ(Manager->GetPendingActivations().Num(), 3);
	Listener->Heard.Reset();
	// The second one's listener cancels the first request while it is being performed.
	Listener->WhenActivated = [this, &Queued](AActor* Actor)
	{
		if (Actor == Queued[1])
		{
			Manager->CancelPendingActivation(Queued[0]->Activation);
		}
	};
	// Three entries at 1/60 s: one a frame.
	Manager->TickComponent(1.f / 60.f, LEVELTICK_All, nullptr);
	EXPECT_EQ(Listener->Heard, (TArray<FString>{TEXT("activated ") + Queued[1]->GetName()}));
	ASSERT_EQ(Manager->GetPendingActivations().Num(), 1);
	EXPECT_EQ(Manager->GetPendingActivations()[0].Component.Get(), Queued[2]->Activation) << "the third request survives";
	Manager->TickComponent(1.f / 60.f, LEVELTICK_All, nullptr);
	EXPECT_TRUE(Queued[2]->Activation->IsOwnerActive());
	EXPECT_FALSE(Queued[0]->Activation->IsOwnerActive());
	EXPECT_TRUE(Manager->GetPendingActivations().IsEmpty());
}

TEST_F(FActivationTest, DistanceCullingIsHorizontalAndIncludesTheThreshold)
{
	const auto Optimized = [](UGameplayActivationComponent& Activation) { Activation.ActivationPolicy = EActivationPolicy::AlwaysOptimize; };
	AActivationTestCharacter* AtThreshold = SpawnCharacter(FVector(5000.0, 0.0, 100.0), Optimized);
	AActivationTestCharacter* FarBelow = SpawnCharacter(FVector(0.0, 4999.0, 30000.0), Optimized);
	ASSERT_TRUE(AtThreshold && FarBelow);
	const FVector Owner = AtThreshold->Activation->GetOwnerLocation();
	PlaceCamera(FVector(Owner.X - 5000.0, Owner.Y, 200.0));
	ASSERT_NEAR(FVector::Dist2D(CameraLocation(), FarBelow->Activation->GetOwnerLocation()), 4999.0, 0.5);

	Manager->ProcessAutomaticChecks(1.f);
	EXPECT_TRUE(AtThreshold->Activation->IsDeactivationQueued());
	EXPECT_FALSE(FarBelow->Activation->IsDeactivationQueued());
	World->Step();
	EXPECT_EQ(AtThreshold->Activation->ActivationState, EActivationState::Deactivated);
	EXPECT_TRUE(FarBelow->Activation->IsOwnerActive());

	// Back within the distance, the next pass switches it on again.
	PlaceCamera(FVector(Owner.X - 100.0, Owner.Y, 200.0));
	Manager->ProcessAutomaticChecks(1.f);
	World->Step();
	EXPECT_TRUE(AtThreshold->Activation->IsOwnerActive());
}

TEST_F(FActivationTest, ViewportCullingAppliesOnlyBeyondItsMinimumDistance)
{
	const auto ByView = [](UGameplayActivationComponent& Activation)
	{
		Activation.ActivationPolicy = EActivationPolicy::AlwaysOptimize;
		Activation.OptimizationParams.bDistanceCulling = false;
		Activation.OptimizationParams.bViewportCulling = true;
	};
	// The camera looks along +X from the origin; both characters stand behind it.
	AActivationTestCharacter* Near = SpawnCharacter(FVector(-1500.0, 0.0, 200.0), ByView);
	AActivationTestCharacter* Far = SpawnCharacter(FVector(-2500.0, 0.0, 200.0), ByView);
	AActivationTestCharacter* Ahead = SpawnCharacter(FVector(2500.0, 0.0, 200.0), ByView);
	ASSERT_TRUE(Near && Far && Ahead);
	PlaceCamera(FVector(0.0, 0.0, 200.0));
	Manager->ProcessAutomaticChecks(1.f);
	EXPECT_FALSE(Near->Activation->IsDeactivationQueued());
	EXPECT_TRUE(Far->Activation->IsDeactivationQueued());
	EXPECT_FALSE(Ahead->Activation->IsDeactivationQueued());
}

TEST_F(FActivationTest, TheLevelRowGivesTheDistancesAndTheDefaultsServeWithoutOne)
{
	const FString LevelName = UGameplayStatics::GetCurrentLevelName(World->GetWorld(), true);
	UDataTable* Table = NewObject<UDataTable>(GetTransientPackage());
	Table->RowStruct = FLevelActivationOptimizationParams::StaticStruct();
	FLevelActivationOptimizationParams Other;
	Other.DistanceCullingToPlayer = 100.f;
	Table->AddRow(TEXT("SomeOtherLevel"), Other);

	// Managers of their own: the level is looked up once per name.
	UActorActivationsManager* WithoutRow = NewObject<UActorActivationsManager>(State);
	WithoutRow->ActivationOptimizationValuesDataTable = Table;
	const FLevelActivationOptimizationParams Defaults = WithoutRow->GetCurrentLevelParams();
	EXPECT_FLOAT_EQ(Defaults.DistanceCullingToPlayer, 5000.f);
	EXPECT_FLOAT_EQ(Defaults.MinViewportCullingDistance, 2000.f);

	ASSERT_FALSE(LevelName.IsEmpty());
	FLevelActivationOptimizationParams Own;
	Own.DistanceCullingToPlayer = 800.f;
	Own.MinViewportCullingDistance = 300.f;
	Table->AddRow(FName(*LevelName), Own);
	UActorActivationsManager* WithRow = NewObject<UActorActivationsManager>(State);
	WithRow->ActivationOptimizationValuesDataTable = Table;
	const FLevelActivationOptimizationParams Row = WithRow->GetCurrentLevelParams();
	EXPECT_FLOAT_EQ(Row.DistanceCullingToPlayer, 800.f);
	EXPECT_FLOAT_EQ(Row.MinViewportCullingDistance, 300.f);
	// Cached: a later change of the table is not read again for the same level.
	Table->RemoveRow(FName(*LevelName));
	EXPECT_FLOAT_EQ(WithRow->GetCurrentLevelParams().DistanceCullingToPlayer, 800.f);
}
