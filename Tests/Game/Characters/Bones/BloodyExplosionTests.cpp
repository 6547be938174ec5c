// The bloody explosion over ticks: the mesh swap, particle groups one attachment a tick, the
// dismemberment after its delay, ground decals capped per frame in two waves, and their fade by
// curve.

#include "BloodTestHelpers.h"

#include "Components/DecalComponent.h"
#include "Curves/CurveFloat.h"
#include "Engine/DataTable.h"
#include "Engine/SkeletalMesh.h"
#include "Materials/Material.h"
#include "Materials/MaterialInstanceConstant.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "NiagaraComponent.h"
#include "NiagaraSystem.h"
#include "Particles/WorldPSCPool.h"
#include "PhysicsEngine/ConstraintInstance.h"
#include "Core/Framework/MyPlayerController.h"
#include "UObject/UObjectIterator.h"

namespace BloodyExplosionTestsPrivate
{
// Walks the decal components of the whole process, so it has to filter by world and skip destroyed
// ones that are not yet collected. It finds decals without going through the component's own
// lists.
TArray<UDecalComponent*> LiveDecals(UWorld* World)
{
	TArray<UDecalComponent*> Decals;
	for (TObjectIterator<UDecalComponent> It; It; ++It)
	{
		if (IsValid(*It) && It->GetWorld() == World)
		{
			Decals.Add(*It);
		}
	}
	return Decals;
}

// The effects attached to the mesh, in the order they were attached.
TArray<UNiagaraComponent*> AttachedEffects(const USceneComponent* Mesh)
{
	TArray<UNiagaraComponent*> Effects;
	for (USceneComponent* Child : Mesh->GetAttachChildren())
	{
		if (UNiagaraComponent* Effect = Cast<UNiagaraComponent>(Child))
		{
			Effects.Add(Effect);
		}
	}
	return Effects;
}
}

class BloodyExplosionTest : public FBloodTestBase
{
protected:
	void SetUp() override
	{
		FBloodTestBase::SetUp();
		ExplodedMesh = Assets->MakeMesh(TEXT("SK_BloodTestExploded"));
		// MakeMesh gives the mesh the shared bodies; clearing them lets a test see that the
		// explosion itself hands the body's physics asset over.
		ExplodedMesh->SetPhysicsAsset(nullptr);
		ExplodedTable = NewObject<UDataTable>(Assets->Keeper.Get());
		// The row type has to be set before AddRow, which stores rows by that struct.
		ExplodedTable->RowStruct = FExplodedMeshData::StaticStruct();
		FExplodedMeshData Row;
		Row.ExplodedMesh = ExplodedMesh;
		// The row is keyed by the name of the mesh the body wears, taken from the object because
		// MakeMesh may have made it unique.
		ExplodedTable->AddRow(Assets->BodyMesh->GetFName(), Row);
	}

	// A body that bursts into ExplodedMesh, with nothing else configured.
	ABloodTestBody* SpawnBurstingBody(TFunctionRef<void(UBloodSpatterComponent&)> Configure)
	{
		// The table is set before Configure runs, so a test can still replace it.
		return SpawnBody([this, &Configure](ABloodTestBody& Body)
		{
			Body.Spatter->ExplodedMeshesDataTable = ExplodedTable;
			Configure(*Body.Spatter);
		});
	}

	// Closed walls 200 around the pelvis, so every decal trace of the explosion lands.
	void EnclosePelvis()
	{
		const FVector Pelvis(0.0, 0.0, 95.0);
		for (const FVector& Axis : {FVector(1.0, 0.0, 0.0), FVector(0.0, 1.0, 0.0), FVector(0.0, 0.0, 1.0)})
		{
			// Flattens the box along its own axis: for X the half extents are (10, 300, 300).
			// Centred 210 away, its inner face is at 200, and the 300 half width overlaps the
			// neighbouring walls so that the corners are closed.
			const FVector Extent = FVector(300.0) - Axis * 290.0;
			SpawnWall(Pelvis + Axis * 210.0, Extent);
			SpawnWall(Pelvis - Axis * 210.0, Extent);
		}
	}

	// The values set here are the ones the ground decal tests compute with: 25 decals per wave, 10
	// traces per frame, decal scale 1 to 2, shrink 0.5 and splatter scale 3. Changing one of them
	// changes the expected numbers there.
	void ConfigureGroundDecals(UBloodSpatterComponent& Spatter, UMaterial* DecalMaterial)
	{
		FBloodyExplosionVisualsData& Visuals = Spatter.ExplosionVisualData;
		Visuals.ExplosionBloodDecals = {DecalMaterial};
		Visuals.BloodyExplosionGroundDecalsCount = 25;
		Visuals.BloodyExplosionMaxDecalsTracesPerFrame = 10;
		Visuals.BloodyExplosionDecalScaleMin = 1.f;
		Visuals.BloodyExplosionDecalScaleMax = 2.f;
		Visuals.DecalDrawDirShrink = 0.5f;
		Visuals.BloodyExplosionDecalTraceStartBoneName = TEXT("pelvis");
		Visuals.DecalDynamicTextureParameterName = TEXT("Frame");
		Visuals.DynamicTextureParameterMin = 2.f;
		Visuals.DynamicTextureParameterMax = 4.f;
		// Must match the parameter that MakeDecalMaterial defines, or the fade would have no
		// starting opacity to read.
		Visuals.BloodyExplosionDecalOpacityParameterName = TEXT("Opacity");
		Spatter.ExplosionPhysicsConfig.BloodyExplosionRadius = 500.f;
		Spatter.ExplosionPhysicsConfig.TimeToAccelerateBones = 0.05f;
		Spatter.SpatterScale = 3.f;
	}

	// The opacity given here is the base that the fade curve multiplies, so a base of 0.8 at curve
	// value 0.5 gives 0.4.
	UMaterial* MakeDecalMaterial(float Opacity)
	{
		UMaterial* Material = Assets->MakeMaterial(TEXT("M_ExplosionBlood"));
		FScalarParameterValue& Value = Material->ScalarParameterValues.AddDefaulted_GetRef();
		Value.ParameterInfo = FMaterialParameterInfo(FName(TEXT("Opacity")));
		Value.ParameterValue = Opacity;
		return Material;
	}

	USkeletalMesh* ExplodedMesh = nullptr;
	UDataTable* ExplodedTable = nullptr;
};

TEST_F(BloodyExplosionTest, TheMeshIsSwappedAndEachGroupAttachesOneEffectATick)
{
	using namespace BloodyExplosionTestsPrivate;
	UNiagaraSystem* OnBody = NewObject<UNiagaraSystem>(Assets->Keeper.Get());
	UNiagaraSystem* OnTearOff = NewObject<UNiagaraSystem>(Assets->Keeper.Get());
	UNiagaraSystem* OnLimbs = NewObject<UNiagaraSystem>(Assets->Keeper.Get());
	for (UNiagaraSystem* System : {OnBody, OnTearOff, OnLimbs})
	{
		// Long enough that no effect ends while the attachments are counted, and short enough to
		// end within the 10.5 seconds advanced at the end.
		System->Duration = 10.f;
	}
	ABloodTestBody* Body = SpawnBurstingBody([&](UBloodSpatterComponent& Spatter)
	{
		Spatter.ParticleSystemsOnBody = {OnBody, {TEXT("spine"), TEXT("head")}, false};
		Spatter.ParticleSystemsOnTearOffPlace = {OnTearOff, {TEXT("arm")}, true};
		Spatter.ParticleSystemsOnLimbs = {OnLimbs, {TEXT("pelvis")}, false};
		// A long delay keeps the dismemberment out of the ticks being counted.
		Spatter.ExplosionPhysicsConfig.TimeToAccelerateBones = 10.f;
	});
	ASSERT_NE(Body, nullptr);
	USkeletalMeshComponent* Mesh = Body->GetMesh();
	UMaterial* Painted = Assets->MakeMaterial(TEXT("M_Painted"));
	// Overrides slot 0 before the explosion, so the check after the swap can tell a leftover
	// override from the new mesh's own material.
	Mesh->SetMaterial(0, Painted);

	Body->Spatter->BloodyExplosion();
	EXPECT_EQ(Mesh->GetSkeletalMeshAsset(), ExplodedMesh);
	EXPECT_EQ(ExplodedMesh->GetPhysicsAsset(), Assets->Bodies.Get()) << "the exploded mesh takes the body's bodies";
	EXPECT_EQ(Mesh->GetMaterial(0), ExplodedMesh->GetMaterials()[0].MaterialInterface) << "the body's own material gives way";
	EXPECT_TRUE(AttachedEffects(Mesh).IsEmpty()) << "the first effect waits for the next tick";

	// Per tick: spine, head, (body done), arm, (tear-off done), pelvis, then nothing more.
	const int32 Expected[] = {1, 2, 2, 3, 3, 4, 4, 4};
	for (int32 Tick = 0; Tick < int32(UE_ARRAY_COUNT(Expected)); ++Tick)
	{
		World->Step(1);
		EXPECT_EQ(AttachedEffects(Mesh).Num(), Expected[Tick]) << "tick " << Tick;
	}
	const TArray<UNiagaraComponent*> Effects = AttachedEffects(Mesh);
	ASSERT_EQ(Effects.Num(), 4);
	// Both arrays follow the order of attachment, group by group and bone by bone within a group,
	// so the indices also check that order.
	const UNiagaraSystem* Systems[] = {OnBody, OnBody, OnTearOff, OnLimbs};
	const TCHAR* Sockets[] = {TEXT("spine"), TEXT("head"), TEXT("arm"), TEXT("pelvis")};
	for (int32 Index = 0; Index < 4; ++Index)
	{
		EXPECT_EQ(Effects[Index]->GetAsset(), Systems[Index]);
		EXPECT_EQ(Effects[Index]->GetAttachSocketName(), FName(Sockets[Index]));
		EXPECT_TRUE(Effects[Index]->GetComponentLocation().Equals(Mesh->GetSocketLocation(FName(Sockets[Index])), 0.01));
	}
	// Played from the world's pool, handed back when they end.
	FWorldPSCPool* Pool = FWorldPSCPool::Get(GetWorld());
	ASSERT_NE(Pool, nullptr);
	// The spine and the head use the same system, hence two components in use; after their run the
	// same two are counted as free.
	EXPECT_EQ(Pool->NumInUse(OnBody), 2);
	EXPECT_EQ(Pool->NumInUse(OnLimbs), 1);
	World->AdvanceSeconds(10.5);
	EXPECT_EQ(Pool->NumInUse(OnBody), 0);
	EXPECT_EQ(Pool->NumFree(OnBody), 2);
}

TEST_F(BloodyExplosionTest, WithoutAnExplodedMeshNothingHappens)
{
	using namespace BloodyExplosionTestsPrivate;
	UNiagaraSystem* OnBody = NewObject<UNiagaraSystem>(Assets->Keeper.Get());
	ExplodedTable->RemoveRow(Assets->BodyMesh->GetFName());
	// Keeps the table filled with a row for another mesh, so the lookup has to fail on the name
	// and not on an empty table.
	ExplodedTable->AddRow(TEXT("SK_SomeoneElse"), FExplodedMeshData{});
	ABloodTestBody* Body = SpawnBurstingBody([&](UBloodSpatterComponent& Spatter) { Spatter.ParticleSystemsOnBody = {OnBody, {TEXT("spine")}, false}; });
	ASSERT_NE(Body, nullptr);
	Body->Spatter->BloodyExplosion();
	World->Step(3);
	EXPECT_EQ(Body->GetMesh()->GetSkeletalMeshAsset(), Assets->BodyMesh.Get());
	EXPECT_TRUE(AttachedEffects(Body->GetMesh()).IsEmpty());
}

TEST_F(BloodyExplosionTest, LimbsTearOffAfterTheDelayAndNeverWithoutOne)
{
	// Both rounds run the same checks at the same times: a delay of 0.5 has to tear the limbs off,
	// while 0 means no dismemberment at all rather than an immediate one.
	for (const float Delay : {0.5f, 0.f})
	{
		SCOPED_TRACE(Delay);
		UMaterialInstanceConstant* Overlay = NewObject<UMaterialInstanceConstant>(Assets->Keeper.Get());
		ABloodTestBody* Body = SpawnBurstingBody([&](UBloodSpatterComponent& Spatter)
		{
			FBloodyExplosionPhysicConfig& Physics = Spatter.ExplosionPhysicsConfig;
			Physics.TimeToAccelerateBones = Delay;
			Physics.SourceBoneToDismember = TEXT("spine");
			Physics.BonesToDismember = {TEXT("head"), TEXT("arm")};
			Physics.BloodyExplosionTearVectorForce = 2000;
			Physics.BloodyExplosionColisionProfileName = TEXT("Ragdoll");
			Spatter.ExplosionVisualData.BloodyOverlay = Overlay;
		});
		ASSERT_NE(Body, nullptr);
		USkeletalMeshComponent* Mesh = Body->GetMesh();
		Body->Spatter->BloodyExplosion();
		// The first look at 0.3 s comes before the 0.5 s delay is over, the second at 0.7 s comes
		// after it.
		World->AdvanceSeconds(0.3);
		EXPECT_FALSE(Mesh->IsSimulatingPhysics());
		EXPECT_EQ(Mesh->GetOverlayMaterial(), nullptr);

		World->AdvanceSeconds(0.4);
		const bool bTorn = Delay > 0.f;
		EXPECT_EQ(Mesh->IsSimulatingPhysics(), bTorn);
		EXPECT_EQ(Mesh->GetOverlayMaterial(), bTorn ? Overlay : nullptr);
		EXPECT_EQ(Mesh->GetCollisionProfileName() == FName(TEXT("Ragdoll")), bTorn);
		for (const TCHAR* Bone : {TEXT("head"), TEXT("arm"), TEXT("spine")})
		{
			const FConstraintInstance* Joint = Mesh->FindConstraintInstance(FName(Bone));
			ASSERT_NE(Joint, nullptr) << Bone;
			// A joint carries the name of its child bone. Head and arm break away from the spine,
			// while "spine" is the joint to the pelvis, which is not in BonesToDismember and has
			// to hold.
			EXPECT_EQ(Joint->IsBroken(), bTorn && FName(Bone) != FName(TEXT("spine"))) << Bone;
		}
		if (bTorn)
		{
			// Torn away from the spine: the head flies up, the arm forward.
			World->AdvanceSeconds(0.2);
			const FVector Spine = Mesh->GetSocketLocation(TEXT("spine"));
			// At rest the head is 35 above the spine, so more than 36 shows that it has moved away
			// and not merely that the joint is flagged as broken.
			EXPECT_GT(Mesh->GetSocketLocation(TEXT("head")).Z - Spine.Z, 36.0);
		}
		// The next round spawns its body at the same place, so this one is removed and the world
		// stepped once first.
		Body->Destroy();
		World->Step(1);
	}
}

TEST_F(BloodyExplosionTest, GroundDecalsComeInTwoWavesCappedPerFrame)
{
	using namespace BloodyExplosionTestsPrivate;
	EnclosePelvis();
	// Without bodies the burst body stays where it stood, so the decals can be traced back to it.
	Assets->BodyMesh->SetPhysicsAsset(nullptr);
	UMaterial* DecalMaterial = MakeDecalMaterial(0.8f);
	ABloodTestBody* Body = SpawnBurstingBody([&](UBloodSpatterComponent& Spatter) { ConfigureGroundDecals(Spatter, DecalMaterial); });
	ASSERT_NE(Body, nullptr);
	Body->Spatter->BloodyExplosion();

	// Traces go out 10, 10 + 10, 5 + 10, 5 on consecutive frames; each lands as a decal.
	TArray<int32> PerFrame;
	int32 Seen = 0;
	for (int32 Frame = 0; Frame < 20; ++Frame)
	{
		World->Step(1);
		const int32 Now = LiveDecals(GetWorld()).Num();
		// LiveDecals gives a running total, so the growth since the last frame is what landed in
		// this one.
		PerFrame.Add(Now - Seen);
		Seen = Now;
	}
	// Counting starts at the first frame with a decal, so the test does not depend on how many
	// frames pass before the first traces land.
	const int32 First = PerFrame.IndexOfByPredicate([](int32 Count) { return Count > 0; });
	ASSERT_NE(First, INDEX_NONE);
	ASSERT_LE(First + 4, PerFrame.Num());
	EXPECT_EQ(TArray<int32>(PerFrame.GetData() + First, 5), TArray<int32>({10, 20, 15, 5, 0}));
	// Two waves of 25, matching the sum of the frames: 10 + 20 + 15 + 5.
	EXPECT_EQ(Seen, 50);

	for (const UDecalComponent* Decal : LiveDecals(GetWorld()))
	{
		// Sized by a scale in [1, 2] times the splatter scale, shrunk along the projection.
		const double Scale = Decal->DecalSize.Y / 3.0;
		// A scale of 1.5, for example, gives a decal of Y = Z = 4.5 and X = 2.25.
		EXPECT_GE(Scale, 1.0 - 1e-4);
		EXPECT_LE(Scale, 2.0 + 1e-4);
		EXPECT_NEAR(Decal->DecalSize.Z, Decal->DecalSize.Y, 1e-4);
		EXPECT_NEAR(Decal->DecalSize.X, 0.5 * Decal->DecalSize.Y, 1e-4);
		EXPECT_TRUE(Decal->GetRelativeScale3D().Equals(FVector(1.0)));
		// On the wall it landed on, 200 from the pelvis along one axis: projected into that wall,
		// its side along the way the blood flew.
		const FVector Offset = Decal->GetComponentLocation() - FVector(0.0, 0.0, 95.0);
		EXPECT_NEAR(Offset.GetAbsMax(), 200.0, 0.01);
		// The wall is the one along the largest component of the offset. An offset of (200, -50,
		// 30) gives index 0 and IntoWall (1, 0, 0). On an exact edge X wins over Y, and Y over Z.
		const int32 AxisIndex = FMath::Abs(Offset.X) >= FMath::Abs(Offset.Y) && FMath::Abs(Offset.X) >= FMath::Abs(Offset.Z) ? 0 : (FMath::Abs(Offset.Y) >= FMath::Abs(Offset.Z) ? 1 : 2);
		FVector IntoWall = FVector::ZeroVector;
		IntoWall[AxisIndex] = FMath::Sign(Offset[AxisIndex]);
		EXPECT_TRUE(Decal->GetForwardVector().Equals(IntoWall, 1e-3));
		const FVector Flight = Decal->GetComponentLocation() - Body->GetMesh()->GetSocketLocation(TEXT("pelvis"));
		// Removes the part of the flight that goes into the wall: (200, -50, 30) becomes (0, -50,
		// 30), the direction the decal's right vector should follow.
		const FVector AlongWall = Flight - IntoWall * FVector::DotProduct(Flight, IntoWall);
		// A decal straight across from the pelvis has hardly any sideways flight, so its direction
		// along the wall means nothing and is not compared.
		if (AlongWall.Size() > 1.0)
		{
			EXPECT_NEAR(FVector::DotProduct(Decal->GetRightVector(), AlongWall.GetSafeNormal()), 1.0, 1e-3);
		}
		// Each decal needs a dynamic instance, as the frame and the fading opacity are parameters
		// set at run time.
		const UMaterialInstanceDynamic* Material = Cast<UMaterialInstanceDynamic>(Decal->GetDecalMaterial());
		ASSERT_NE(Material, nullptr);
		EXPECT_EQ(Material->GetParent(), DecalMaterial);
		const float Frame = Material->K2_GetScalarParameterValue(TEXT("Frame"));
		EXPECT_GE(Frame, 2.f);
		EXPECT_LE(Frame, 4.f);
	}
}

TEST_F(BloodyExplosionTest, ExplosionDecalsFadeByTheCurveUntilTheLongestLifeIsOver)
{
	using namespace BloodyExplosionTestsPrivate;
	EnclosePelvis();
	UMaterial* DecalMaterial = MakeDecalMaterial(0.8f);
	UCurveFloat* Fade = NewObject<UCurveFloat>(Assets->Keeper.Get());
	// Two keys make a straight line from 1 to 0, so the curve's value is one minus the elapsed
	// share of the life.
	Fade->FloatCurve.AddKey(0.f, 1.f);
	Fade->FloatCurve.AddKey(1.f, 0.f);
	ABloodTestBody* Body = SpawnBurstingBody([&](UBloodSpatterComponent& Spatter)
	{
		ConfigureGroundDecals(Spatter, DecalMaterial);
		FBloodyExplosionVisualsData& Visuals = Spatter.ExplosionVisualData;
		// Four per wave stays under the cap of 10 traces per frame; the two waves together give
		// the 8 decals expected below.
		Visuals.BloodyExplosionGroundDecalsCount = 4;
		Visuals.DecalFadeoutCurve = Fade;
		// Equal limits fix the life at one second, so all decals fade in step and share one
		// expected value.
		Visuals.DecalLifeTimeMin = 1.f;
		Visuals.DecalLifeTimeMax = 1.f;
		Visuals.DecalFadeoutTimeBetweenUpdates = 0.25f;
		Spatter.ExplosionPhysicsConfig.TimeToAccelerateBones = 0.1f;
		// Far beyond the length of the test, so the decals outlive their fade and their opacity
		// can still be read.
		Spatter.LifeTime = 60.f;
	});
	ASSERT_NE(Body, nullptr);
	Body->Spatter->BloodyExplosion();
	// The first fade step runs with the dismemberment, before any decal exists; then every 0.25 s.
	World->AdvanceSeconds(0.2);
	TArray<UDecalComponent*> Decals = LiveDecals(GetWorld());
	ASSERT_EQ(Decals.Num(), 8);
	auto Opacity = [](const UDecalComponent* Decal) { return Cast<UMaterialInstanceDynamic>(Decal->GetDecalMaterial())->K2_GetScalarParameterValue(TEXT("Opacity")); };
	EXPECT_FLOAT_EQ(Opacity(Decals[0]), 0.8f);

	// Elapsed 0.5, 0.75, 1.0: the curve at that share of the one-second life, times 0.8.
	const float Expected[] = {0.4f, 0.2f, 0.f};
	for (const float Value : Expected)
	{
		// The checks fall at about 0.45, 0.7 and 0.95 s, between the fade steps at 0.35, 0.6 and
		// 0.85 s, so a small shift in tick times does not change the value read.
		World->AdvanceSeconds(0.25);
		for (const UDecalComponent* Decal : Decals)
		{
			EXPECT_NEAR(Opacity(Decal), Value, 1e-4);
		}
	}
	// A destroyed decal is dropped; past the longest life the fade stops for good.
	Decals[0]->DestroyComponent();
	World->AdvanceSeconds(0.5);
	// The fade has left the opacity at 0, so a value set by hand shows whether a later step still
	// writes to it: 0.5 has to survive another second.
	Cast<UMaterialInstanceDynamic>(Decals[1]->GetDecalMaterial())->SetScalarParameterValue(TEXT("Opacity"), 0.5f);
	World->AdvanceSeconds(1.0);
	EXPECT_FLOAT_EQ(Opacity(Decals[1]), 0.5f);
}

TEST_F(BloodyExplosionTest, OnlyHostileHumanoidsTheBloodReachesGetTheOverlay)
{
	using namespace BloodyExplosionTestsPrivate;
	if (AMyPlayerController* Controller = Cast<AMyPlayerController>(World->GetPlayerController()))
	{
		// The teams in the cases below are judged against the player's team, which is fixed at 0
		// here.
		Controller->SetGenericTeamId(FGenericTeamId(0));
	}
	// Without physics bodies the burst body stays in place, and with it the pelvis that the traces
	// start from.
	Assets->BodyMesh->SetPhysicsAsset(nullptr);
	// Five sides of the box around the pelvis are neighbours' shields, the floor an ordinary wall.
	struct FNeighbourCase
	{
		const TCHAR* Name;
		FVector Side;
		uint8 Team;
		EAIType Type;
		bool bOverlaid;
	};
	const FNeighbourCase Cases[] = {
		{TEXT("hostile humanoid"), FVector(1.0, 0.0, 0.0), 2, EAIType::Humanoid, true},
		{TEXT("another hostile humanoid"), FVector(0.0, 1.0, 0.0), 5, EAIType::Humanoid, true},
		{TEXT("friendly humanoid"), FVector(-1.0, 0.0, 0.0), 1, EAIType::Humanoid, false},
		{TEXT("hostile, not humanoid"), FVector(0.0, -1.0, 0.0), 2, EAIType::Default, false},
		{TEXT("neutral humanoid"), FVector(0.0, 0.0, 1.0), 12, EAIType::Humanoid, false},
	};
	const FVector Pelvis(0.0, 0.0, 95.0);
	TArray<ABloodTestNeighbour*> Neighbours;
	for (const FNeighbourCase& Case : Cases)
	{
		// GetAbs is needed for the negative sides: with -1 the extent would be 300 + 290 = 590
		// instead of the 10 that puts the inner face 200 from the pelvis.
		const FVector Extent = FVector(300.0) - Case.Side.GetAbs() * 290.0;
		ABloodTestNeighbour* Neighbour = World->Spawn<ABloodTestNeighbour>(ABloodTestNeighbour::StaticClass(), FTransform(Pelvis + Case.Side * 210.0));
		ASSERT_NE(Neighbour, nullptr);
		Neighbour->TeamId = FGenericTeamId(Case.Team);
		Neighbour->AI->AIParams.AIType = Case.Type;
		Neighbour->Shield->SetBoxExtent(Extent);
		Neighbours.Add(Neighbour);
	}
	// Centred at Z -115 with a half height of 10, so its top is at -105, 200 below the pelvis like
	// the other sides.
	SpawnWall(Pelvis - FVector(0.0, 0.0, 210.0), FVector(300.0, 300.0, 10.0));

	UMaterialInstanceConstant* Overlay = NewObject<UMaterialInstanceConstant>(Assets->Keeper.Get());
	UMaterial* DecalMaterial = MakeDecalMaterial(1.f);
	ABloodTestBody* Body = SpawnBurstingBody([&](UBloodSpatterComponent& Spatter)
	{
		ConfigureGroundDecals(Spatter, DecalMaterial);
		// Two waves of 40 send out 80 traces, enough to spread over all six sides.
		Spatter.ExplosionVisualData.BloodyExplosionGroundDecalsCount = 40;
		Spatter.ExplosionVisualData.NeighboringBloodyOverlay = Overlay;
	});
	ASSERT_NE(Body, nullptr);
	Body->Spatter->BloodyExplosion();
	World->AdvanceSeconds(0.5);

	for (int32 Index = 0; Index < Neighbours.Num(); ++Index)
	{
		SCOPED_TRACE(Cases[Index].Name);
		// Index pairs each neighbour with its case; the spawn loop stops the test on a null
		// neighbour, so the two lists cannot drift apart.
		EXPECT_EQ(Neighbours[Index]->GetMesh()->GetOverlayMaterial(), Cases[Index].bOverlaid ? Overlay : nullptr);
	}
	// Blood that reaches a pawn leaves no decal: every decal lies on the floor.
	const TArray<UDecalComponent*> Decals = LiveDecals(GetWorld());
	EXPECT_GT(Decals.Num(), 0);
	// 80 decals would mean that no trace was stopped by a pawn, so the count has to stay below
	// that while the floor still gets some.
	EXPECT_LT(Decals.Num(), 80);
	for (const UDecalComponent* Decal : Decals)
	{
		EXPECT_NEAR(Decal->GetComponentLocation().Z, Pelvis.Z - 200.0, 0.01);
	}
}
