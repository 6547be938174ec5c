// Materials and what draws with them: instance chains falling back to their parents, parameter
// collections held per world, canvases blending tiles into render targets, and post-process
// settings layered from volumes and components.
#include "TestWorld.h"

#include "Components/PostProcessComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Content/ContentLoader.h"
#include "Engine/Canvas.h"
#include "Engine/PostProcessVolume.h"
#include "Engine/StaticMeshActor.h"
#include "Engine/Texture2D.h"
#include "Engine/TextureRenderTarget2D.h"
#include "Engine/World.h"
#include "Kismet/KismetMaterialLibrary.h"
#include "Kismet/KismetRenderingLibrary.h"
#include "Materials/Material.h"
#include "Materials/MaterialInstanceConstant.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "Materials/MaterialParameterCollection.h"
#include "Materials/MaterialParameterCollectionInstance.h"
#include "Misc/PackageName.h"
#include "Components/BoxComponent.h"
#include "ScopedMountPoint.h"

#include <gtest/gtest.h>

namespace MaterialTestsPrivate
{
// Checks materials, render targets, parameter collections and post-process settings against small
// numbers that can be worked out by hand. LoadFixture mounts the test content and loads one asset;
// MaterialTest uses it to fetch a base material, an instance of that material and a brush texture
// before each test. RenderTargetTest builds on that fixture with a 4 x 4 target, and its tests
// draw and then read pixels back. Tests set parameters on dynamic instances, leaving the loaded
// materials unchanged. The collection and post-process volume tests create their own worlds,
// because those values are looked up per world.
template<typename T>
T* LoadFixture(const TCHAR* Path)
{
	// Has to come before the load, since the "/Test/" paths live in the mounted content. It runs
	// on every call, so mounting must be repeatable.
	MountTestFixtureContent();
	return FContentLoader::Get().LoadAsset<T>(Path);
}
}

// M_Base (translucent; Opacity 0.5, Roughness 0.25, Color red, Mask T_Brush) <- MI_Rough (Roughness 0.75).
class MaterialTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		using namespace MaterialTestsPrivate;
		Base = LoadFixture<UMaterial>(TEXT("/Test/Materials/M_Base"));
		Rough = LoadFixture<UMaterialInstanceConstant>(TEXT("/Test/Materials/MI_Rough"));
		Brush = LoadFixture<UTexture2D>(TEXT("/Test/Materials/T_Brush"));
		// A failed assertion here keeps the test body from running, so the tests can use all three
		// pointers without checking them again.
		ASSERT_NE(Base, nullptr);
		ASSERT_NE(Rough, nullptr);
		ASSERT_NE(Brush, nullptr);
	}

	UMaterial* Base = nullptr;
	UMaterialInstanceConstant* Rough = nullptr;
	UTexture2D* Brush = nullptr;
};

TEST_F(MaterialTest, ContentBuildsTheChain)
{
	EXPECT_EQ(Base->GetBlendMode(), BLEND_Translucent);
	EXPECT_EQ(Rough->GetParent(), Base);
	EXPECT_EQ(Rough->GetMaterial(), Base);
	EXPECT_EQ(Rough->GetBlendMode(), BLEND_Translucent) << "instances blend as their material";
	// Roughness is set on the instance itself, while Opacity and Mask below are not and come from
	// the base material.
	EXPECT_FLOAT_EQ(Rough->K2_GetScalarParameterValue(TEXT("Roughness")), 0.75f);
	EXPECT_FLOAT_EQ(Rough->K2_GetScalarParameterValue(TEXT("Opacity")), 0.5f);
	EXPECT_EQ(Rough->K2_GetTextureParameterValue(TEXT("Mask")), Brush);
	ASSERT_EQ(Brush->GetSizeX(), 2);
	ASSERT_EQ(Brush->GetSizeY(), 1);
	// An alpha of 0.25 is 63.75 on a scale of 255, so the nearest stored texel value is 64.
	EXPECT_FLOAT_EQ(Brush->GetPixel(0, 0).A, 64.0f / 255.0f) << "8-bit texels";

	// A texture asset with unusable size data gives null from the loader, not a partly filled
	// texture.
	EXPECT_EQ(FContentLoader::Get().LoadAsset<UTexture2D>(TEXT("/Test/Materials/T_BadSize")), nullptr);
}

TEST_F(MaterialTest, DynamicInstanceFallsBackToParentUntilSet)
{
	// This makes a chain of three: the dynamic instance, then MI_Rough, then M_Base. A lookup
	// takes the first value found along it.
	UMaterialInstanceDynamic* Dynamic = UMaterialInstanceDynamic::Create(Rough, nullptr, TEXT("SkinDynamic_"));
	ASSERT_NE(Dynamic, nullptr);

	struct FScalarCase
	{
		const TCHAR* Name;
		float Inherited;
		// Whether the inherited value was set on an instance (Roughness, on MI_Rough) or only
		// declared by the base material (Opacity).
		bool bInheritedFromInstance;
	};
	const FScalarCase Cases[] = {
		{TEXT("Opacity"), 0.5f, false},
		{TEXT("Roughness"), 0.75f, true},
	};
	for (const FScalarCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		const FMaterialParameterInfo Info(Case.Name);
		// Starts at a value that no case expects, so the check fails if the call returns true
		// without writing a result.
		float Value = -1.0f;
		EXPECT_TRUE(Dynamic->GetScalarParameterValue(Info, Value));
		EXPECT_FLOAT_EQ(Value, Case.Inherited);
		// With true as the last argument, the lookup ignores the base material's own values.
		// Roughness is still found on the parent instance, so it returns true, while Opacity
		// returns false.
		EXPECT_EQ(Dynamic->GetScalarParameterValue(Info, Value, true), Case.bInheritedFromInstance) << "only instance values count as overridden";

		Dynamic->SetScalarParameterValue(Case.Name, 0.125f);
		EXPECT_FLOAT_EQ(Dynamic->K2_GetScalarParameterValue(Case.Name), 0.125f);
		// Setting a value must write to the dynamic instance only; MI_Rough is shared by whatever
		// else uses it.
		EXPECT_FLOAT_EQ(Rough->K2_GetScalarParameterValue(Case.Name), Case.Inherited) << "the parent keeps its value";
	}

	EXPECT_EQ(Dynamic->K2_GetVectorParameterValue(TEXT("Color")), FLinearColor(1.0f, 0.0f, 0.0f, 1.0f));
	Dynamic->SetVectorParameterValue(TEXT("Color"), FLinearColor(0.0f, 1.0f, 0.0f, 1.0f));
	EXPECT_EQ(Dynamic->K2_GetVectorParameterValue(TEXT("Color")), FLinearColor(0.0f, 1.0f, 0.0f, 1.0f));
	EXPECT_EQ(Dynamic->K2_GetTextureParameterValue(TEXT("Mask")), Brush);
	// Storing null must hide the inherited brush. Treating null as "not set" would bring T_Brush
	// back on the next read.
	Dynamic->SetTextureParameterValue(TEXT("Mask"), nullptr);
	EXPECT_EQ(Dynamic->K2_GetTextureParameterValue(TEXT("Mask")), nullptr) << "a set null is a value too";

	// A parameter nobody declares is only known once set.
	float Unknown = 0.0f;
	// The parameter is declared nowhere in the chain, so the lookup reports failure. After the set
	// below it is found as the instance's own value.
	EXPECT_FALSE(Dynamic->GetScalarParameterValue(FMaterialParameterInfo(TEXT("Hit_Radius3")), Unknown));
	Dynamic->SetScalarParameterValue(TEXT("Hit_Radius3"), 12.0f);
	EXPECT_FLOAT_EQ(Dynamic->K2_GetScalarParameterValue(TEXT("Hit_Radius3")), 12.0f);

	// Removes everything set on this instance, including the null texture, so each read falls
	// through to the parents again.
	Dynamic->ClearParameterValues();
	EXPECT_FLOAT_EQ(Dynamic->K2_GetScalarParameterValue(TEXT("Opacity")), 0.5f);
	EXPECT_FLOAT_EQ(Dynamic->K2_GetScalarParameterValue(TEXT("Roughness")), 0.75f);
	EXPECT_EQ(Dynamic->K2_GetTextureParameterValue(TEXT("Mask")), Brush);
}

TEST_F(MaterialTest, CreationNamesCopiesAndLoops)
{
	UObject* Outer = NewObject<UMaterialInstanceConstant>();
	UMaterialInstanceDynamic* First = UKismetMaterialLibrary::CreateDynamicMaterialInstance(Outer, Base, TEXT("SkinDynamic_"));
	UMaterialInstanceDynamic* Second = UKismetMaterialLibrary::CreateDynamicMaterialInstance(Outer, Base, TEXT("SkinDynamic_"));
	ASSERT_NE(First, nullptr);
	ASSERT_NE(Second, nullptr);
	// Both were asked for under the same base name in the same outer, so the name serves as a
	// prefix that is made unique for each object.
	EXPECT_NE(First->GetFName(), Second->GetFName());
	EXPECT_TRUE(First->GetName().StartsWith(TEXT("SkinDynamic_")));
	EXPECT_EQ(First->GetOuter(), Outer);
	EXPECT_EQ(UKismetMaterialLibrary::CreateDynamicMaterialInstance(Outer, nullptr), nullptr);

	// Copies take values in effect as own values; overrides take only what the source sets itself.
	Second->SetScalarParameterValue(TEXT("Opacity"), 0.9f);
	// Takes the values that Rough resolves through its chain, so First now holds Opacity 0.5 and
	// Roughness 0.75 itself. Its parent is still Base.
	First->K2_CopyMaterialInstanceParameters(Rough);
	float Value = 0.0f;
	// Asking for overridden values only proves that 0.5 was stored on First, as Base alone would
	// make this return false.
	EXPECT_TRUE(First->GetScalarParameterValue(FMaterialParameterInfo(TEXT("Opacity")), Value, true));
	EXPECT_FLOAT_EQ(Value, 0.5f);
	// Replaces First's whole set of values. Second sets only Opacity 0.9, so First loses its
	// copied Roughness of 0.75 and reads 0.25 from Base again.
	First->CopyParameterOverrides(Second);
	EXPECT_FLOAT_EQ(First->K2_GetScalarParameterValue(TEXT("Opacity")), 0.9f);
	EXPECT_FLOAT_EQ(First->K2_GetScalarParameterValue(TEXT("Roughness")), 0.25f) << "the copied roughness is gone with the old overrides";

	// A parent chain cannot close on itself.
	Second->SetParent(First);
	// The chain is now Second, First, Base. Making Second the parent of First would close a loop
	// in which a fallback lookup never ends, so the call is refused and First keeps Base.
	First->SetParent(Second);
	EXPECT_EQ(First->GetParent(), Base);
}

TEST_F(MaterialTest, MeshSlotsGetDynamicInstancesAndOverlay)
{
	FTestWorld World;
	ASSERT_TRUE(World.IsValid());
	AStaticMeshActor* Actor = World.Spawn<AStaticMeshActor>();
	ASSERT_NE(Actor, nullptr);
	UStaticMeshComponent* Mesh = Actor->GetStaticMeshComponent();
	// Only slot 1 is filled, which leaves slot 0 as the empty case checked next.
	Mesh->SetMaterial(1, Rough);

	EXPECT_EQ(Mesh->CreateDynamicMaterialInstance(0), nullptr) << "an empty slot has nothing to start from";
	UMaterialInstanceDynamic* Dynamic = Mesh->CreateDynamicMaterialInstance(1, nullptr, TEXT("Wound"));
	ASSERT_NE(Dynamic, nullptr);
	EXPECT_EQ(Dynamic->GetParent(), Rough);
	// The new instance replaces Rough in the slot, so later parameter changes affect this mesh and
	// not the shared asset.
	EXPECT_EQ(Mesh->GetMaterial(1), Dynamic);
	EXPECT_EQ(Mesh->CreateDynamicMaterialInstance(1), Dynamic) << "the slot's instance is reused";

	// Sets the value on the dynamic instance in slot 1; the empty slot 0 is no obstacle.
	Mesh->SetScalarParameterValueOnMaterials(TEXT("Opacity"), 0.2f);
	EXPECT_FLOAT_EQ(Dynamic->K2_GetScalarParameterValue(TEXT("Opacity")), 0.2f);

	Mesh->SetOverlayMaterial(Base);
	EXPECT_EQ(Mesh->GetOverlayMaterial(), Base);
}

// A render target of 4 x 4 pixels cleared to opaque black.
class RenderTargetTest : public MaterialTest
{
protected:
	UTextureRenderTarget2D* MakeTarget(ETextureRenderTargetFormat Format)
	{
		UTextureRenderTarget2D* Target = UKismetRenderingLibrary::CreateRenderTarget2D(nullptr, 4, 4, Format, FLinearColor(0.0f, 0.0f, 0.0f, 1.0f));
		// ASSERT_NE returns without a value and so cannot be used in a function that returns a
		// pointer. The callers assert on the result instead.
		EXPECT_NE(Target, nullptr);
		return Target;
	}
};

TEST_F(RenderTargetTest, AlphaBlendedTilesAccumulate)
{
	// A 16-bit float format holds 0.5 and 0.75 exactly, so the blended results can be compared
	// without 8-bit rounding.
	UTextureRenderTarget2D* Target = MakeTarget(RTF_RGBA16f);
	ASSERT_NE(Target, nullptr);
	UCanvas* Canvas = nullptr;
	FVector2D Size;
	FDrawToRenderTargetContext Context;
	// Fills in the canvas, its size and the context. The same context must be handed to the
	// matching End call.
	UKismetRenderingLibrary::BeginDrawCanvasToRenderTarget(nullptr, Target, Canvas, Size, Context);
	ASSERT_NE(Canvas, nullptr);
	EXPECT_EQ(Size, FVector2D(4.0, 4.0));

	// Two half-transparent white tiles overlapping on pixel (1, 1).
	const FLinearColor HalfWhite(1.0f, 1.0f, 1.0f, 0.5f);
	// With no texture the tile is filled with the plain colour. Position comes first, then size,
	// so this one covers pixels 0 and 1 in both directions and the next covers 1 and 2.
	Canvas->K2_DrawTexture(nullptr, FVector2D(0.0, 0.0), FVector2D(2.0, 2.0), FVector2D(0.0, 0.0), FVector2D(1.0, 1.0), HalfWhite);
	Canvas->K2_DrawTexture(nullptr, FVector2D(1.0, 1.0), FVector2D(2.0, 2.0), FVector2D(0.0, 0.0), FVector2D(1.0, 1.0), HalfWhite);
	UKismetRenderingLibrary::EndDrawCanvasToRenderTarget(nullptr, Context);

	struct FPixelCase
	{
		int32 X;
		int32 Y;
		float Red;
	};
	// One tile over black gives 0.5 * 1 + 0.5 * 0 = 0.5. On pixel (1, 1) the second tile gives 0.5
	// * 1 + 0.5 * 0.5 = 0.75. The last two pixels are touched by neither tile.
	const FPixelCase Cases[] = {
		{0, 0, 0.5f}, {1, 0, 0.5f}, {1, 1, 0.75f}, {2, 2, 0.5f}, {3, 3, 0.0f}, {3, 0, 0.0f},
	};
	for (const FPixelCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << "pixel " << Case.X << "," << Case.Y);
		const FLinearColor Pixel = UKismetRenderingLibrary::ReadRenderTargetRawPixel(nullptr, Target, Case.X, Case.Y);
		EXPECT_FLOAT_EQ(Pixel.R, Case.Red);
		EXPECT_FLOAT_EQ(Pixel.A, 1.0f) << "the target stays opaque";
	}

	// After End the canvas no longer reaches the target.
	Canvas->K2_DrawTexture(nullptr, FVector2D(0.0, 0.0), FVector2D(4.0, 4.0), FVector2D(0.0, 0.0), FVector2D(1.0, 1.0), FLinearColor::White);
	// Pixel (3, 3) was black before the late draw, so an opaque white tile that still reached the
	// target would show here as 1.
	EXPECT_FLOAT_EQ(UKismetRenderingLibrary::ReadRenderTargetRawPixel(nullptr, Target, 3, 3).R, 0.0f);
}

TEST_F(RenderTargetTest, EightBitBrushTilesRoundEachDraw)
{
	// The fog-of-war way: a custom 8-bit target and the brush texture's alpha as the soft edge.
	UTextureRenderTarget2D* Target = NewObject<UTextureRenderTarget2D>();
	Target->ClearColor = FLinearColor::White;
	Target->InitCustomFormat(4, 1, PF_B8G8R8A8, false);
	UCanvas* Canvas = NewObject<UCanvas>();
	Canvas->SetRenderTarget(Target);
	// The target's own clear colour is white, so the zeros expected in pixels 2 and 3 depend on
	// this explicit clear to black.
	Canvas->Clear(FLinearColor(0.0f, 0.0f, 0.0f, 1.0f));

	// T_Brush is two texels (alpha 0.25, 0); drawn twice over pixels 0..1, once over 0..3 stretched.
	Canvas->DrawTile(Brush, 0.0, 0.0, 2.0, 1.0, 0.0, 0.0, 1.0, 1.0);
	Canvas->DrawTile(Brush, 0.0, 0.0, 2.0, 1.0, 0.0, 0.0, 1.0, 1.0);
	// Stretched over four pixels, each texel covers two: pixels 0 and 1 get alpha 0.25, pixels 2
	// and 3 get alpha 0. This is the only draw that changes pixel 1, which ends at 64.
	Canvas->DrawTile(Brush, 0.0, 0.0, 4.0, 1.0, 0.0, 0.0, 1.0, 1.0);

	struct FPixelCase
	{
		int32 X;
		uint8 Red;
	};
	// 0.25 -> 64; 0.25 + 64/255 * 0.75 -> 112; pixel 0 once more -> 0.25 + 112/255 * 0.75 -> 148.
	const FPixelCase Cases[] = {{0, 148}, {1, 64}, {2, 0}, {3, 0}};
	for (const FPixelCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << "pixel " << Case.X);
		EXPECT_EQ(UKismetRenderingLibrary::ReadRenderTargetPixel(nullptr, Target, Case.X, 0).R, Case.Red);
	}
	// Pixel 9 lies beyond the width of 4. The read gives all zeros, with an alpha of 0 that sets
	// it apart from the opaque black inside the target.
	EXPECT_EQ(UKismetRenderingLibrary::ReadRenderTargetPixel(nullptr, Target, 9, 0), FColor(0, 0, 0, 0)) << "outside";
}

TEST_F(RenderTargetTest, MaterialsDrawTheirColourAndBlend)
{
	UTextureRenderTarget2D* Target = MakeTarget(RTF_RGBA16f);
	ASSERT_NE(Target, nullptr);
	// Nothing is set on the instance yet, so the first draw uses the red and the 0.5 opacity
	// inherited from M_Base.
	UMaterialInstanceDynamic* Dynamic = UMaterialInstanceDynamic::Create(Base, nullptr);

	// Red at opacity 0.5 over black, then the same again with the instance's opacity at 1.
	UKismetRenderingLibrary::DrawMaterialToRenderTarget(nullptr, Target, Dynamic);
	EXPECT_FLOAT_EQ(UKismetRenderingLibrary::ReadRenderTargetRawPixel(nullptr, Target, 2, 2).R, 0.5f);
	Dynamic->SetScalarParameterValue(TEXT("Opacity"), 1.0f);
	Dynamic->SetVectorParameterValue(TEXT("Color"), FLinearColor(0.0f, 0.0f, 1.0f, 1.0f));
	UKismetRenderingLibrary::DrawMaterialToRenderTarget(nullptr, Target, Dynamic);
	// At opacity 1 the old red of 0.5 is multiplied by 0, so the pixel is pure blue with nothing
	// left of the first draw.
	EXPECT_EQ(UKismetRenderingLibrary::ReadRenderTargetRawPixel(nullptr, Target, 3, 0), FLinearColor(0.0f, 0.0f, 1.0f, 1.0f));

	// Clearing replaces the pixels without blending, so green reads exactly 0.25 whatever was
	// drawn before.
	UKismetRenderingLibrary::ClearRenderTarget2D(nullptr, Target, FLinearColor(0.25f, 0.25f, 0.25f, 1.0f));
	EXPECT_FLOAT_EQ(UKismetRenderingLibrary::ReadRenderTargetRawPixel(nullptr, Target, 0, 3).G, 0.25f);
	// A width of zero gives null and not an empty target, so callers have to check the result.
	EXPECT_EQ(UKismetRenderingLibrary::CreateRenderTarget2D(nullptr, 0, 4), nullptr);
}

TEST_F(RenderTargetTest, RotatedTileTurnsAroundItsPivot)
{
	UTextureRenderTarget2D* Target = MakeTarget(RTF_RGBA16f);
	ASSERT_NE(Target, nullptr);
	UCanvas* Canvas = NewObject<UCanvas>();
	Canvas->SetRenderTarget(Target);
	// A 4 x 2 bar over rows 1 and 2, turned a quarter round its centre (2, 2), fills columns 1 and 2.
	Canvas->K2_DrawTexture(nullptr, FVector2D(0.0, 1.0), FVector2D(4.0, 2.0), FVector2D(0.0, 0.0), FVector2D(1.0, 1.0), FLinearColor::White, BLEND_Opaque, 90.0f);
	// Two columns of four rows make 8 lit pixels. An unturned bar would also light 8, so the
	// column check is needed to prove the turn, and the count to prove that the bar has no gaps.
	int32 Lit = 0;
	for (int32 Y = 0; Y < 4; ++Y)
	{
		for (int32 X = 0; X < 4; ++X)
		{
			if (Target->GetPixel(X, Y).R > 0.5f)
			{
				++Lit;
				EXPECT_TRUE(X == 1 || X == 2) << X << "," << Y;
			}
		}
	}
	EXPECT_EQ(Lit, 8);
}

TEST(MaterialCollectionTest, EachWorldHasItsOwnValues)
{
	MountTestFixtureContent();
	UMaterialParameterCollection* Collection = FContentLoader::Get().LoadAsset<UMaterialParameterCollection>(TEXT("/Test/Materials/MPC_Quality"));
	ASSERT_NE(Collection, nullptr);
	FTestWorld Game;
	ASSERT_TRUE(Game.IsValid());
	// A second world that is never written to. It shows whether a value set in the first one leaks
	// into the shared collection.
	UWorld* Other = UWorld::CreateWorld(EWorldType::Game, false, TEXT("OtherWorld"));
	ASSERT_NE(Other, nullptr);

	EXPECT_FLOAT_EQ(UKismetMaterialLibrary::GetScalarParameterValue(Game.GetWorld(), Collection, TEXT("MatQual")), 3.0f) << "default";
	UKismetMaterialLibrary::SetScalarParameterValue(Game.GetWorld(), Collection, TEXT("MatQual"), 1.0f);
	UKismetMaterialLibrary::SetVectorParameterValue(Game.GetWorld(), Collection, TEXT("Tint"), FLinearColor(0.5f, 0.5f, 0.5f, 1.0f));
	// The collection does not declare this name, so the write is dropped and the reads below give
	// 0 in both worlds, not 7.
	UKismetMaterialLibrary::SetScalarParameterValue(Game.GetWorld(), Collection, TEXT("Missing"), 7.0f);

	struct FWorldCase
	{
		UWorld* World;
		float MatQual;
		float Tint;
	};
	// The first world reads back what was set in it; the other still sees the collection's
	// defaults of 3 and 1.
	const FWorldCase Cases[] = {{Game.GetWorld(), 1.0f, 0.5f}, {Other, 3.0f, 1.0f}};
	for (const FWorldCase& Case : Cases)
	{
		SCOPED_TRACE(*Case.World->GetName());
		EXPECT_FLOAT_EQ(UKismetMaterialLibrary::GetScalarParameterValue(Case.World, Collection, TEXT("MatQual")), Case.MatQual);
		EXPECT_FLOAT_EQ(UKismetMaterialLibrary::GetVectorParameterValue(Case.World, Collection, TEXT("Tint")).R, Case.Tint);
		EXPECT_FLOAT_EQ(UKismetMaterialLibrary::GetScalarParameterValue(Case.World, Collection, TEXT("Missing")), 0.0f);
	}
	UMaterialParameterCollectionInstance* Instance = UMaterialParameterCollectionInstance::GetForWorld(Game.GetWorld(), Collection);
	ASSERT_NE(Instance, nullptr);
	// A second request must return the same object, as a fresh one would start from the defaults
	// and lose the values set so far.
	EXPECT_EQ(Instance, UMaterialParameterCollectionInstance::GetForWorld(Game.GetWorld(), Collection));
	EXPECT_EQ(Instance->GetOuter(), Game.GetWorld());
	// Drops this world's values, so MatQual goes from 1 back to the collection's default of 3.
	Instance->ResetToDefaults();
	EXPECT_FLOAT_EQ(UKismetMaterialLibrary::GetScalarParameterValue(Game.GetWorld(), Collection, TEXT("MatQual")), 3.0f);

	// This world was created by hand, so the test has to destroy it itself.
	Other->DestroyWorld(false);
}

TEST(PostProcessTest, BlendablesAreAddedOnceAndRemoved)
{
	UObject* Outline = NewObject<UMaterial>();
	UObject* Grain = NewObject<UMaterial>();
	FPostProcessSettings Settings;
	Settings.AddBlendable(Outline, 0.5f);
	Settings.AddBlendable(Grain, 0.25f);
	// Outline is already listed, so only its weight changes, from 0.5 to 1. The list stays at two
	// entries and the order is kept.
	Settings.AddBlendable(Outline, 1.0f);
	ASSERT_EQ(Settings.WeightedBlendables.Array.Num(), 2);
	EXPECT_EQ(Settings.WeightedBlendables.Array[0].Object, Outline);
	EXPECT_FLOAT_EQ(Settings.WeightedBlendables.Array[0].Weight, 1.0f) << "an existing entry gets the new weight";
	Settings.RemoveBlendable(Outline);
	ASSERT_EQ(Settings.WeightedBlendables.Array.Num(), 1);
	// Removal closes the gap, so Grain moves from index 1 to index 0.
	EXPECT_EQ(Settings.WeightedBlendables.Array[0].Object, Grain);
}

// The translucency-reflection switch does not fade: a layer that overrides it gives its value from
// half weight on; one that does not override it leaves it alone.
TEST(PostProcessTest, TranslucencyReflectionSwitchTakesTheLayerFromHalfWeight)
{
	struct FCase
	{
		bool bSrcOverrides;
		float Weight;
		// The value the view should hold after the blend. The view starts at true and the layer
		// holds false, so false means that the layer's value was taken.
		bool bExpected;
		bool bExpectedOverride;
	};
	// At weight 0.25 the view is marked as overridden but keeps true; from 0.5 on it takes false.
	// Weight 0 leaves both value and mark alone, as does a layer that does not override the
	// setting.
	const FCase Cases[] = {{true, 0.25f, true, true}, {true, 0.5f, false, true}, {true, 1.0f, false, true}, {false, 1.0f, true, false}, {true, 0.0f, true, false}};
	for (const FCase& Case : Cases)
	{
		FPostProcessSettings View;
		EXPECT_TRUE(View.bHighQualityTranslucencyReflections) << "on by default";
		FPostProcessSettings Layer;
		Layer.bOverride_HighQualityTranslucencyReflections = Case.bSrcOverrides;
		Layer.bHighQualityTranslucencyReflections = false;
		View.BlendIn(Layer, Case.Weight);
		EXPECT_EQ(bool(View.bHighQualityTranslucencyReflections), Case.bExpected) << "weight " << Case.Weight << " overrides " << Case.bSrcOverrides;
		EXPECT_EQ(bool(View.bOverride_HighQualityTranslucencyReflections), Case.bExpectedOverride) << "weight " << Case.Weight;
	}
	FPostProcessSettings Base;
	Base.SetBaseValues();
	EXPECT_TRUE(Base.bOverride_HighQualityTranslucencyReflections);
}

// A bound volume (100-unit half box at the origin, blend radius 100, vignette 1) under an unbound
// component of lower priority (vignette 0, film grain 0.5).
TEST(PostProcessTest, VolumesAndComponentsBlendByPriorityAndDistance)
{
	FTestWorld Game;
	ASSERT_TRUE(Game.IsValid());
	APostProcessVolume* Volume = Game.Spawn<APostProcessVolume>();
	ASSERT_NE(Volume, nullptr);
	// The extent is half the box size, so the faces lie 100 units from the origin and blending
	// fades out over the next 100.
	Volume->GetBrushComponent()->SetBoxExtent(FVector(100.0, 100.0, 100.0));
	Volume->Priority = 1.0f;
	Volume->BlendRadius = 100.0f;
	Volume->Settings.bOverride_VignetteIntensity = 1;
	Volume->Settings.VignetteIntensity = 1.0f;

	// Any actor will do here; it exists only to own the component.
	AActor* Carrier = Game.Spawn<AActor>(AStaticMeshActor::StaticClass());
	ASSERT_NE(Carrier, nullptr);
	UPostProcessComponent* Component = NewObject<UPostProcessComponent>(Carrier, TEXT("Grain"));
	// The component was made with NewObject on a live actor, so it must be registered by hand
	// before the world's blend can take it into account.
	Component->RegisterComponent();
	Component->Settings.bOverride_VignetteIntensity = 1;
	Component->Settings.VignetteIntensity = 0.0f;
	Component->Settings.bOverride_FilmGrainIntensity = 1;
	Component->Settings.FilmGrainIntensity = 0.5f;
	// The volume is used here simply as an object to list. Its weight of 1 is scaled by the
	// component's blend weight, so the view should show 1 or 0.5.
	Component->Settings.AddBlendable(Volume, 1.0f);

	struct FViewCase
	{
		const TCHAR* Name;
		FVector Location;
		float ComponentWeight;
		float Vignette;
		float Grain;
	};
	// The lower priority is applied first: the component sets vignette to 0, then the volume
	// blends towards 1. At x = 150 the point is 50 units outside the face, so the volume's weight
	// is 1 - 50 / 100 = 0.5 and vignette is 0.5. At 300 it is 200 units out and adds nothing. With
	// the component at half weight, grain goes halfway from 0 to 0.5, which is 0.25.
	const FViewCase Cases[] = {
		{TEXT("inside"), FVector(0.0, 0.0, 0.0), 1.0f, 1.0f, 0.5f},
		{TEXT("half the blend radius out"), FVector(150.0, 0.0, 0.0), 1.0f, 0.5f, 0.5f},
		{TEXT("beyond the blend radius"), FVector(300.0, 0.0, 0.0), 1.0f, 0.0f, 0.5f},
		{TEXT("component at half weight, inside"), FVector(0.0, 0.0, 0.0), 0.5f, 1.0f, 0.25f},
	};
	for (const FViewCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Component->BlendWeight = Case.ComponentWeight;
		FPostProcessSettings View;
		// Fixes the starting value, so the expected vignette does not depend on the default of a
		// new settings object.
		View.VignetteIntensity = 0.0f;
		FWorldPostProcessVolumes::ComputeSettingsAt(Game.GetWorld(), Case.Location, View);
		EXPECT_NEAR(View.VignetteIntensity, Case.Vignette, 1e-4);
		EXPECT_NEAR(View.FilmGrainIntensity, Case.Grain, 1e-4);
		EXPECT_TRUE(View.bOverride_FilmGrainIntensity);
		ASSERT_EQ(View.WeightedBlendables.Array.Num(), 1);
		EXPECT_FLOAT_EQ(View.WeightedBlendables.Array[0].Weight, Case.ComponentWeight);
	}

	// The point tested next lies inside the box, where the volume would give 1, so a vignette of 0
	// shows that the switch is respected.
	Volume->bEnabled = 0;
	FPostProcessSettings View;
	View.VignetteIntensity = 0.0f;
	FWorldPostProcessVolumes::ComputeSettingsAt(Game.GetWorld(), FVector::ZeroVector, View);
	EXPECT_FLOAT_EQ(View.VignetteIntensity, 0.0f) << "a disabled volume adds nothing";

	// The component leaves by being unregistered and the volume by being destroyed. After one more
	// frame the world's list must hold neither.
	Component->UnregisterComponent();
	Volume->Destroy();
	Game.Step();
	EXPECT_TRUE(FWorldPostProcessVolumes::GetPostProcessVolumes(Game.GetWorld()).IsEmpty());
}
