// The player's object highlighting on the game's world: reported active meshes glow at the next
// refresh with the pulse of the curve (looping), stronger in detective mode; only meshes drawn in
// the last second are driven, and actors none of whose meshes were drawn are not asked again
// until one is; inactive entries are dropped and set to 0; only the named slots glow when asked.

#include "Components/StaticMeshComponent.h"
#include "Curves/CurveFloat.h"
#include "GameFramework/PlayerController.h"
#include "HighlightingTestTypes.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "Materials/MaterialInterface.h"
#include "Player/DetectiveMode/DetectiveModeComponent.h"
#include "Player/FPPCharacter.h"
#include "Player/Vision/PlayerHighlightObjectComponent.h"
#include "ScopedMountPoint.h"
#include "TestWorld.h"
#include "UObject/Package.h"

#include <gtest/gtest.h>

namespace
{
const FName GlowParameter(TEXT("Glow"));
// What a slot shows: the parameter of its dynamic instance, or -1 while the slot was never driven.
float Glow(const UMeshComponent* Mesh, int32 Slot)
{
	const UMaterialInstanceDynamic* Material = Cast<UMaterialInstanceDynamic>(Mesh->GetMaterial(Slot));
	return Material ? Material->K2_GetScalarParameterValue(GlowParameter) : -1.0f;
}
} // namespace

class HighlightingTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		// The objects' slots show the fixture material.
		MountTestFixtureContent();
		FTestWorldOptions Options;
		Options.GameModeClass = APlayerTestMyGameMode::StaticClass();
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Player = World->GetPlayerController() ? Cast<AFPPCharacter>(World->GetPlayerController()->GetPawn()) : nullptr;
		ASSERT_TRUE(Player && Player->ObjectHighlightShape);
		Highlight = Player->ObjectHighlightShape;
		Highlight->MaterialParameterName = GlowParameter;
		Object = SpawnObject();
		ASSERT_NE(Object, nullptr);
		Highlight->AddHighlightObject(Object);
	}

	// A highlightable object whose meshes show the fixture material on two slots each.
	AHighlightTestObject* SpawnObject() const
	{
		AHighlightTestObject* Spawned = World->Spawn<AHighlightTestObject>();
		UMaterialInterface* Base = LoadObject<UMaterialInterface>(nullptr, TEXT("/Test/Materials/M_Base"));
		for (UStaticMeshComponent* Mesh : {Spawned ? Spawned->Lamp.Get() : nullptr, Spawned ? Spawned->Frame.Get() : nullptr})
		{
			if (Mesh && Base)
			{
				Mesh->SetMaterial(0, Base);
				Mesh->SetMaterial(1, Base);
			}
		}
		return Spawned;
	}

	void TearDown() override { World.Reset(); }

	// Frames of play in which the given meshes are drawn.
	void Play(double Seconds, std::initializer_list<UMeshComponent*> Drawn = {})
	{
		const int32 Frames = FMath::CeilToInt32(Seconds * 60.0 - 1e-6);
		for (int32 Frame = 0; Frame < Frames; ++Frame)
		{
			for (UMeshComponent* Mesh : Drawn)
			{
				Mesh->SetLastRenderTime(float(World->GetWorld()->GetTimeSeconds()));
			}
			World->Step(1);
		}
	}

	FMeshHighlightData Entry(UMeshComponent* Mesh, bool bActive, bool bOnlySpecified = false, const TArray<int32>& Slots = {}) const
	{
		return UPlayerHighlightObjectComponent::MakeHighlightData(Mesh, bActive, bOnlySpecified, Slots);
	}

	TUniquePtr<FTestWorld> World;
	AFPPCharacter* Player = nullptr;
	UPlayerHighlightObjectComponent* Highlight = nullptr;
	AHighlightTestObject* Object = nullptr;
};

TEST_F(HighlightingTest, ActiveMeshesGlowWithTheMultiplierWhileDrawn)
{
	EXPECT_FLOAT_EQ(Highlight->RefreshTime, 0.5f);
	Object->Report = {Entry(Object->Lamp, true), Entry(Object->Frame, false)};
	Play(0.3, {Object->Lamp, Object->Frame});
	EXPECT_EQ(Glow(Object->Lamp, 0), -1.0f) << "nothing before the first refresh";
	Play(0.3, {Object->Lamp, Object->Frame});
	// Without a curve the pulse is 1, times 1 outside detective mode.
	EXPECT_FLOAT_EQ(Glow(Object->Lamp, 0), 1.0f);
	EXPECT_FLOAT_EQ(Glow(Object->Lamp, 1), 1.0f);
	EXPECT_EQ(Glow(Object->Frame, 0), -1.0f) << "an inactive entry is not added";

	Player->DetectiveModeComponent->SetDetectiveModeActiveState(true);
	Play(0.1, {Object->Lamp});
	EXPECT_FLOAT_EQ(Glow(Object->Lamp, 0), Player->DetectiveModeComponent->DetectiveModeHighlightMultiplier);
	EXPECT_FLOAT_EQ(Glow(Object->Lamp, 0), 3.0f);

	// Out of sight for over a second: the mesh keeps the value it last had.
	Play(1.2);
	Player->DetectiveModeComponent->SetDetectiveModeActiveState(false);
	Play(0.2);
	EXPECT_FLOAT_EQ(Glow(Object->Lamp, 0), 3.0f);
	Play(0.1, {Object->Lamp});
	EXPECT_FLOAT_EQ(Glow(Object->Lamp, 0), 1.0f);
}

TEST_F(HighlightingTest, ThePulseFollowsTheCurveAndLoops)
{
	UCurveFloat* Curve = NewObject<UCurveFloat>(GetTransientPackage());
	Curve->FloatCurve.AddKey(0.0f, 0.0f);
	Curve->FloatCurve.AddKey(1.0f, 1.0f);
	Highlight->HighlightCurve = Curve;
	Object->Report = {Entry(Object->Lamp, true)};
	Play(0.6, {Object->Lamp});
	Player->DetectiveModeComponent->SetDetectiveModeActiveState(true);
	TArray<float> Values;
	for (int32 Frame = 0; Frame < 150; ++Frame)
	{
		Play(1.0 / 60.0, {Object->Lamp});
		Values.Add(Glow(Object->Lamp, 0));
	}
	int32 Wraps = 0;
	for (int32 Index = 1; Index < Values.Num(); ++Index)
	{
		// On the rising curve, times the detective multiplier.
		EXPECT_GE(Values[Index], 0.0f);
		EXPECT_LE(Values[Index], 3.0f + 1e-4f);
		if (Values[Index] < Values[Index - 1] - 1.0f)
		{
			++Wraps;
			EXPECT_LE(Values[Index], 0.1f) << "back to the first key";
		}
		else
		{
			EXPECT_GT(Values[Index], Values[Index - 1]);
		}
	}
	// 2.5 seconds of a one-second curve.
	EXPECT_GE(Wraps, 2);
	EXPECT_LE(Wraps, 3);
}

TEST_F(HighlightingTest, ObjectsOutOfSightAreNotAskedUntilDrawnAgain)
{
	// Known with no meshes: asked at every refresh, drawn or not.
	Play(1.1);
	EXPECT_EQ(Object->Asks, 2);
	Object->Report = {Entry(Object->Lamp, true)};
	Play(0.5, {Object->Lamp});
	const int32 AsksWhileSeen = Object->Asks;
	EXPECT_EQ(AsksWhileSeen, 3);
	// A second without drawing: the refreshes after it skip the object.
	Play(1.1, {Object->Frame});
	const int32 AsksWhenHidden = Object->Asks;
	Play(1.5);
	EXPECT_EQ(Object->Asks, AsksWhenHidden);
	EXPECT_LE(AsksWhenHidden, AsksWhileSeen + 2);
	Play(0.6, {Object->Lamp});
	EXPECT_EQ(Object->Asks, AsksWhenHidden + 1);
}

TEST_F(HighlightingTest, AMeshNoLongerReportedActiveGoesToZero)
{
	Object->Report = {Entry(Object->Lamp, true), Entry(Object->Frame, true)};
	Play(0.6, {Object->Lamp, Object->Frame});
	ASSERT_FLOAT_EQ(Glow(Object->Frame, 0), 1.0f);
	Object->Report = {Entry(Object->Lamp, true), Entry(Object->Frame, false)};
	Play(0.6, {Object->Lamp, Object->Frame});
	EXPECT_FLOAT_EQ(Glow(Object->Frame, 0), 0.0f);
	EXPECT_FLOAT_EQ(Glow(Object->Frame, 1), 0.0f);
	EXPECT_FLOAT_EQ(Glow(Object->Lamp, 0), 1.0f);
	// Dropped: the pulse no longer reaches it.
	Play(0.3, {Object->Frame});
	EXPECT_FLOAT_EQ(Glow(Object->Frame, 0), 0.0f);

	// An object that is gone leaves the map at the next refresh without harm.
	Object->Destroy();
	Play(0.6);
	SUCCEED();
}

TEST_F(HighlightingTest, OnlyTheSpecifiedSlotsGlowWhenAsked)
{
	const struct
	{
		const char* Name;
		bool bOnlySpecified;
		TArray<int32> Slots;
		float Slot0;
		float Slot1;
	} Cases[] = {
		{"every slot", false, {0}, 1.0f, 1.0f},
		{"slot 1 only", true, {1}, -1.0f, 1.0f},
		{"no slot named", true, {}, -1.0f, -1.0f},
		{"a slot past the mesh's", true, {1, 7}, -1.0f, 1.0f},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		AHighlightTestObject* Fresh = SpawnObject();
		ASSERT_NE(Fresh, nullptr);
		Fresh->Report = {Entry(Fresh->Lamp, true, Case.bOnlySpecified, Case.Slots)};
		Highlight->AddHighlightObject(Fresh);
		Play(0.6, {Fresh->Lamp});
		EXPECT_FLOAT_EQ(Glow(Fresh->Lamp, 0), Case.Slot0);
		EXPECT_FLOAT_EQ(Glow(Fresh->Lamp, 1), Case.Slot1);
		Fresh->Destroy();
	}
}

TEST_F(HighlightingTest, OnlyHighlightableActorsAreTaken)
{
	// The player's own initialisation took every highlightable actor there was.
	AHighlightTestObject* Early = SpawnObject();
	AFPPCharacter* Other = World->Spawn<AFPPCharacter>(AFPPCharacter::StaticClass(), FTransform(FVector(0.0, 500.0, 0.0)));
	ASSERT_TRUE(Early && Other && Other->ObjectHighlightShape);
	Play(0.6);
	EXPECT_EQ(Early->Asks, 1) << "asked by the new player's component only";

	AHighlightTestPlainObject* Plain = World->Spawn<AHighlightTestPlainObject>();
	Highlight->AddHighlightObject(Plain);
	Highlight->AddHighlightObject(nullptr);
	Play(0.6);
	SUCCEED() << "a plain actor is never asked";

	const FMeshHighlightData Data = UPlayerHighlightObjectComponent::MakeHighlightData(Object->Frame, true, true, {2, 3});
	EXPECT_EQ(Data.Mesh.Get(), Object->Frame.Get());
	EXPECT_TRUE(Data.bActive);
	EXPECT_TRUE(Data.bHighlightOnlySpecifiedMaterials);
	EXPECT_EQ(Data.SpecificMetrialSlots, (TArray<int32>{2, 3}));
}
