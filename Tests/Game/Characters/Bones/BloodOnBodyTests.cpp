// Wounds on the body's own materials: the shot materials applied once (from the game's table or
// the component's own record), numbered position and radius parameters per wound, the limit and
// cycling, and the killing hit drawn at the hit bone's reference-pose origin.

#include "BloodTestHelpers.h"

#include "Characters/Components/Bones/BloodOnBodyComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Engine/DataTable.h"
#include "Materials/Material.h"
#include "Materials/MaterialInstanceConstant.h"
#include "Materials/MaterialInstanceDynamic.h"

namespace BloodOnBodyTestsPrivate
{
// The vector parameter as the instance itself holds it; false when never set on it.
bool GetOwnVector(const UMaterialInterface* Material, const TCHAR* Name, FVector& Out)
{
	// Passing true as the last argument asks for values overridden on this instance, so a default
	// inherited from the parent material does not count as a painted wound. The cast yields null
	// for a null material or one that is not dynamic, which also ends in false.
	FLinearColor Value;
	const UMaterialInstanceDynamic* Instance = Cast<UMaterialInstanceDynamic>(Material);
	if (!Instance || !Instance->GetVectorParameterValue(FMaterialParameterInfo(FName(Name)), Value, true))
	{
		return false;
	}
	Out = FVector(Value.R, Value.G, Value.B);
	return true;
}

// Same rule as for vectors. Out is meaningful only when this returns true.
bool GetOwnScalar(const UMaterialInterface* Material, const TCHAR* Name, float& Out)
{
	const UMaterialInstanceDynamic* Instance = Cast<UMaterialInstanceDynamic>(Material);
	return Instance && Instance->GetScalarParameterValue(FMaterialParameterInfo(FName(Name)), Out, true);
}
}

// The shot table starts empty in each test, which then adds the rows it needs. A body without a
// matching row and without its own record is the unpainted case.
class BloodOnBodyTest : public FBloodTestBase
{
protected:
	void SetUp() override
	{
		// The base must run first, because it provides the State used on the next lines.
		FBloodTestBase::SetUp();
		ShotTable = NewObject<UDataTable>(State);
		// The row type has to be set before the tests call AddRow, since a data table stores its
		// rows as that struct.
		ShotTable->RowStruct = FShotMaterialsInfo::StaticStruct();
		State->DataTableStore->ShotMaterials = ShotTable;
	}

	// Names are taken as given and not made unique, so use each one once per test: creating an
	// object with a name already taken under the same outer would reuse the existing object.
	UMaterialInstanceConstant* MakeInstance(const TCHAR* Name)
	{
		UMaterialInstanceConstant* Instance = NewObject<UMaterialInstanceConstant>(Assets->Keeper.Get(), FName(Name));
		Instance->SetParentEditorOnly(Assets->MakeMaterial(TEXT("M_Wounded")));
		return Instance;
	}

	// Skin ends up in material slot 0 and Cloth in slot 1, as the tests read them back.
	FShotMaterialsInfo Row(USkeletalMesh* Mesh, UMaterialInstance* Skin, UMaterialInstance* Cloth)
	{
		FShotMaterialsInfo Info;
		Info.Mesh = Mesh;
		Info.Material1 = Skin;
		Info.Material2 = Cloth;
		return Info;
	}

	// Health is fixed at 100 before Configure runs, so a test may still change it. Hits of 1 leave
	// the body alive even when twelve are fired, while one of 500 kills.
	ABloodTestBody* SpawnWoundedBody(TFunctionRef<void(ABloodTestBody&)> Configure)
	{
		return SpawnBody([&Configure](ABloodTestBody& Body)
		{
			Body.Health->MaxHealth = 100.f;
			Configure(Body);
		});
	}

	// Where the hit lands in the mesh's reference pose while the mesh shows that pose.
	static FVector InReferencePose(const ABloodTestBody& Body, const FVector& WorldLocation)
	{
		// This takes the world location into the component's space. That equals the reference pose
		// only as long as no animation has moved the bones.
		return Body.GetMesh()->GetComponentTransform().InverseTransformPosition(WorldLocation);
	}

	UDataTable* ShotTable = nullptr;
};

// The rows are ordered on purpose: one for another mesh, the match, and a second match. Taking the
// first row blindly would give OtherSkin and taking the last match would give LaterSkin; TableSkin
// is right.
TEST_F(BloodOnBodyTest, ShotMaterialsComeOnceFromTheFirstMatchingRowOrTheOwnRecord)
{
	using namespace BloodOnBodyTestsPrivate;
	UMaterialInstanceConstant* OtherSkin = MakeInstance(TEXT("MI_OtherSkin"));
	UMaterialInstanceConstant* TableSkin = MakeInstance(TEXT("MI_TableSkin"));
	UMaterialInstanceConstant* TableCloth = MakeInstance(TEXT("MI_TableCloth"));
	UMaterialInstanceConstant* LaterSkin = MakeInstance(TEXT("MI_LaterSkin"));
	UMaterialInstanceConstant* OwnSkin = MakeInstance(TEXT("MI_OwnSkin"));
	UMaterialInstanceConstant* OwnCloth = MakeInstance(TEXT("MI_OwnCloth"));
	ShotTable->AddRow(TEXT("Other"), Row(Assets->MakeMesh(TEXT("SK_Other")), OtherSkin, OtherSkin));
	ShotTable->AddRow(TEXT("Body"), Row(Assets->BodyMesh.Get(), TableSkin, TableCloth));
	ShotTable->AddRow(TEXT("BodyAgain"), Row(Assets->BodyMesh.Get(), LaterSkin, LaterSkin));

	struct FCase
	{
		const TCHAR* Name;
		bool bOverride;
		UMaterialInstance* Skin;
		UMaterialInstance* Cloth;
	};
	const FCase Cases[] = {
		{TEXT("table"), false, TableSkin, TableCloth},
		{TEXT("own record"), true, OwnSkin, OwnCloth},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ABloodTestBody* Body = SpawnWoundedBody([&](ABloodTestBody& Configured)
		{
			Configured.Wounds->bOverrideShotMaterialsInfo = Case.bOverride;
			// The own record is filled in both cases, so the flag alone decides which source is
			// used. Its mesh is null, which shows that the record is applied without being matched
			// to the body's mesh.
			Configured.Wounds->CustomShotMaterialsInfo = Row(nullptr, OwnSkin, OwnCloth);
		});
		ASSERT_NE(Body, nullptr);
		USkeletalMeshComponent* Mesh = Body->GetMesh();
		const FVector Hits[] = {FVector(0.0, 0.0, 118.0), FVector(5.0, 0.0, 125.0), FVector(-5.0, 3.0, 120.0)};
		for (const FVector& Location : Hits)
		{
			Hit(Body, 1.f, Location, FVector(1.0, 0.0, 0.0), TEXT("spine"));
		}

		// One dynamic instance per slot on the shot material, kept across the hits.
		const UMaterialInstanceDynamic* Skin = Cast<UMaterialInstanceDynamic>(Mesh->GetMaterial(0));
		const UMaterialInstanceDynamic* Cloth = Cast<UMaterialInstanceDynamic>(Mesh->GetMaterial(1));
		ASSERT_NE(Skin, nullptr);
		ASSERT_NE(Cloth, nullptr);
		// The parent is still the shot material after three hits. Wrapping the current material
		// again at each hit would make the parent another dynamic instance.
		EXPECT_EQ(Skin->GetParent(), Case.Skin);
		EXPECT_EQ(Cloth->GetParent(), Case.Cloth);

		for (const UMaterialInstanceDynamic* Slot : {Skin, Cloth})
		{
			// Finding wounds 0 to 2 together on one instance shows that later hits add parameters
			// and do not start over with a fresh instance, which would have lost the earlier ones.
			for (int32 Wound = 0; Wound < 3; ++Wound)
			{
				FVector Position;
				float Radius = 0.f;
				ASSERT_TRUE(GetOwnVector(Slot, *FString::Printf(TEXT("Hit_Position%d"), Wound), Position)) << Wound;
				EXPECT_TRUE(Position.Equals(InReferencePose(*Body, Hits[Wound]), 0.01)) << Wound;
				ASSERT_TRUE(GetOwnScalar(Slot, *FString::Printf(TEXT("Hit_Radius%d"), Wound), Radius));
				EXPECT_EQ(Radius, 20.f);
			}
			FVector Unused;
			EXPECT_FALSE(GetOwnVector(Slot, TEXT("Hit_Position3"), Unused));
		}
		Body->Destroy();
	}
}

TEST_F(BloodOnBodyTest, WithoutShotMaterialsNothingIsPaintedUntilTheyExist)
{
	using namespace BloodOnBodyTestsPrivate;
	// The configured name is a prefix to which the wound's number is added, so the first wound is
	// written to Wound_At0.
	ABloodTestBody* Body = SpawnWoundedBody([](ABloodTestBody& Configured) { Configured.Wounds->HitPositionMaterialParameter = TEXT("Wound_At"); });
	ASSERT_NE(Body, nullptr);
	USkeletalMeshComponent* Mesh = Body->GetMesh();
	UMaterialInterface* Original = Mesh->GetMaterial(0);
	Hit(Body, 1.f, FVector(0.0, 0.0, 118.0), FVector(1.0, 0.0, 0.0), TEXT("spine"));
	Hit(Body, 1.f, FVector(0.0, 0.0, 119.0), FVector(1.0, 0.0, 0.0), TEXT("spine"));
	EXPECT_EQ(Mesh->GetMaterial(0), Original);

	// The row arrives: the next hit is the first wound.
	ShotTable->AddRow(TEXT("Body"), Row(Assets->BodyMesh.Get(), MakeInstance(TEXT("MI_Skin")), MakeInstance(TEXT("MI_Cloth"))));
	const FVector Later(0.0, 2.0, 121.0);
	Hit(Body, 1.f, Later, FVector(1.0, 0.0, 0.0), TEXT("spine"));
	FVector Position;
	ASSERT_TRUE(GetOwnVector(Mesh->GetMaterial(0), TEXT("Wound_At0"), Position));
	EXPECT_TRUE(Position.Equals(InReferencePose(*Body, Later), 0.01));
	// The two hits fired before the row existed must not use up numbers. Had they been counted,
	// the third hit would have gone to Wound_At2.
	EXPECT_FALSE(GetOwnVector(Mesh->GetMaterial(0), TEXT("Wound_At1"), Position));
}

// Twelve hits are fired against ten places, numbered 0 to 9. When cycling, hits 10 and 11
// overwrite places 0 and 1; otherwise they are dropped and the first ten stay.
TEST_F(BloodOnBodyTest, TheLimitKeepsTheFirstWoundsOrCyclesBackToTheFirstSlot)
{
	using namespace BloodOnBodyTestsPrivate;
	ShotTable->AddRow(TEXT("Body"), Row(Assets->BodyMesh.Get(), MakeInstance(TEXT("MI_Skin")), MakeInstance(TEXT("MI_Cloth"))));
	for (const bool bCycle : {false, true})
	{
		SCOPED_TRACE(bCycle ? "cycling" : "keeping");
		ABloodTestBody* Body = SpawnWoundedBody([bCycle](ABloodTestBody& Configured) { Configured.Wounds->bCycleAfterReachingLimit = bCycle; });
		ASSERT_NE(Body, nullptr);
		TArray<FVector> Hits;
		for (int32 Shot = 0; Shot < 12; ++Shot)
		{
			// Each shot lands at its own point, for example shot 10 at (0, 10, 125), so the
			// position found in a place tells which shot wrote it.
			Hits.Add(FVector(0.0, double(Shot), 115.0 + double(Shot)));
			Hit(Body, 1.f, Hits.Last(), FVector(1.0, 0.0, 0.0), TEXT("spine"));
		}
		const UMaterialInterface* Skin = Body->GetMesh()->GetMaterial(0);
		FVector Position;
		ASSERT_TRUE(GetOwnVector(Skin, TEXT("Hit_Position0"), Position));
		EXPECT_TRUE(Position.Equals(InReferencePose(*Body, bCycle ? Hits[10] : Hits[0]), 0.01));
		ASSERT_TRUE(GetOwnVector(Skin, TEXT("Hit_Position1"), Position));
		EXPECT_TRUE(Position.Equals(InReferencePose(*Body, bCycle ? Hits[11] : Hits[1]), 0.01));
		ASSERT_TRUE(GetOwnVector(Skin, TEXT("Hit_Position9"), Position));
		// Place 9 holds hit 9 in both modes, because twelve shots wrap around only as far as place
		// 1.
		EXPECT_TRUE(Position.Equals(InReferencePose(*Body, Hits[9]), 0.01));
		EXPECT_FALSE(GetOwnVector(Skin, TEXT("Hit_Position10"), Position));
		Body->Destroy();
	}
}

// An ordinary hit is drawn where it landed, while the killing one snaps to the origin of the bone
// it struck. The two hits use different bones, so the results cannot be confused.
TEST_F(BloodOnBodyTest, TheKillingHitIsDrawnAtTheHitBonesReferenceOrigin)
{
	using namespace BloodOnBodyTestsPrivate;
	ShotTable->AddRow(TEXT("Body"), Row(Assets->BodyMesh.Get(), MakeInstance(TEXT("MI_Skin")), MakeInstance(TEXT("MI_Cloth"))));
	// Turned and moved, so world and reference pose differ.
	ABloodTestBody* Body = SpawnWoundedBody([](ABloodTestBody&) {});
	ASSERT_NE(Body, nullptr);
	Body->SetActorLocationAndRotation(FVector(200.0, -50.0, 0.0), FRotator(0.0, 90.0, 0.0));
	// The world point is computed after the move, from the position wanted in the mesh's space.
	// Taken before it, the transform would be stale and the hit would map back to another place.
	const FVector First = Body->GetMesh()->GetComponentTransform().TransformPosition(FVector(4.0, 1.0, 121.0));
	Hit(Body, 10.f, First, FVector(1.0, 0.0, 0.0), TEXT("spine"));
	// The point lies a few units off the arm's origin, at (33, 2, 139) in the mesh's space.
	// Drawing it like an ordinary hit would give that position and fail the check below, whose
	// tolerance is 0.01.
	const FVector Killing = Body->GetMesh()->GetComponentTransform().TransformPosition(FVector(33.0, 2.0, 139.0));
	Hit(Body, 500.f, Killing, FVector(1.0, 0.0, 0.0), TEXT("arm"));
	// The check on the second wound means something only if this hit really killed, so the test
	// stops here otherwise.
	ASSERT_TRUE(Body->Health->IsDead());

	const UMaterialInterface* Skin = Body->GetMesh()->GetMaterial(0);
	FVector Position;
	ASSERT_TRUE(GetOwnVector(Skin, TEXT("Hit_Position0"), Position));
	EXPECT_TRUE(Position.Equals(FVector(4.0, 1.0, 121.0), 0.01));
	// The arm hangs 30 in front of the spine, 20 above it: (30, 0, 140) in the reference pose.
	ASSERT_TRUE(GetOwnVector(Skin, TEXT("Hit_Position1"), Position));
	EXPECT_TRUE(Position.Equals(FVector(30.0, 0.0, 140.0), 0.01)) << *Position.ToString();
}
