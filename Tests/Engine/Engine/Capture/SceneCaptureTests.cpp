// Scene captures in a running world: every-frame captures fill their target each frame (also
// while paused when asked to tick then), on-demand captures only when called, bad targets are
// refused; the picture reads back byte for byte whatever the target's format. Sky light
// recaptures and landscape render-state requests are counted.

#include "TestWorld.h"

#include "Components/SceneCaptureComponent2D.h"
#include "Components/SkyLightComponent.h"
#include "Engine/SceneCapture2D.h"
#include "Engine/SyntheticPicture.h"
#include "Engine/TextureCube.h"
#include "Engine/TextureRenderTarget2D.h"
#include "GameFramework/Actor.h"
#include "Landscape/Landscape.h"
#include "Landscape/LandscapeComponent.h"
#include "UObject/UObjectIterator.h"

#include <gtest/gtest.h>

namespace SceneCaptureTestsPrivate
{
// The format and the gamma flag are set before InitAutoFormat, so that the target is initialised
// with them in place.
UTextureRenderTarget2D* MakeTarget(int32 Width, int32 Height, ETextureRenderTargetFormat Format = RTF_RGBA16f, bool bForceLinearGamma = true)
{
	UTextureRenderTarget2D* Target = NewObject<UTextureRenderTarget2D>(GetTransientPackage());
	Target->RenderTargetFormat = Format;
	Target->bForceLinearGamma = bForceLinearGamma;
	Target->InitAutoFormat(uint32(Width), uint32(Height));
	return Target;
}

// True when every pixel of Target reads back as the synthetic picture.
::testing::AssertionResult HoldsPicture(const UTextureRenderTarget2D* Target)
{
	// Stops at the first difference and names it. A target of zero size has nothing to compare and
	// passes.
	for (int32 Y = 0; Y < Target->SizeY; ++Y)
	{
		for (int32 X = 0; X < Target->SizeX; ++X)
		{
			// The expected colour is asked for now, not at capture time, so the painter that was
			// installed for the capture must still be installed here.
			const FColor Expected = FSyntheticPicture::Sample(X, Y, Target->SizeX, Target->SizeY);
			const FColor Actual = Target->ReadPixelColor(X, Y);
			if (Actual != Expected)
			{
				return ::testing::AssertionFailure() << "pixel " << X << "," << Y << " is " << *Actual.ToString() << ", not " << *Expected.ToString();
			}
		}
	}
	return ::testing::AssertionSuccess();
}

// GoogleTest builds a new fixture for each test, so worlds and capture counts are not shared; the
// painter is global and has to be put back by hand.
class FSceneCaptureTest : public ::testing::Test
{
protected:
	// A fatal failure in SetUp keeps the test body from running, so the tests use World without
	// checking it again.
	void SetUp() override { ASSERT_TRUE(World.IsValid()) << *World.GetError(); }
	void TearDown() override { FSyntheticPicture::ResetPainter(); }

	// Returns null when the spawn fails, which callers must check. Target may be null; nothing is
	// drawn here, only set up for later frames or for CaptureScene.
	USceneCaptureComponent2D* SpawnCapture(UTextureRenderTarget2D* Target, bool bEveryFrame)
	{
		ASceneCapture2D* Actor = World.Spawn<ASceneCapture2D>();
		USceneCaptureComponent2D* Capture = Actor ? Actor->GetCaptureComponent2D() : nullptr;
		if (Capture)
		{
			Capture->TextureTarget = Target;
			Capture->bCaptureEveryFrame = bEveryFrame;
		}
		return Capture;
	}

	FTestWorld World;
};
}

using namespace SceneCaptureTestsPrivate;

TEST_F(FSceneCaptureTest, EveryFrameCaptureFillsItsTargetEachFrame)
{
	UTextureRenderTarget2D* Target = MakeTarget(8, 4);
	USceneCaptureComponent2D* Capture = SpawnCapture(Target, true);
	ASSERT_NE(Capture, nullptr);
	EXPECT_EQ(Capture->GetOwner()->GetRootComponent(), Capture);
	EXPECT_FALSE(HoldsPicture(Target)) << "the target starts at its clear colour";

	World.Step(3);
	// One capture per stepped frame.
	EXPECT_EQ(Capture->GetCaptureCount(), 3);
	EXPECT_TRUE(HoldsPicture(Target));

	// Paused, it stops; told to tick even when paused (a menu picture), it goes on.
	World.SetPaused(true);
	World.Step(2);
	EXPECT_EQ(Capture->GetCaptureCount(), 3);
	// The count stays at 3 through two paused frames, then reaches 5 after two more with this flag
	// set, while the world is still paused.
	Capture->PrimaryComponentTick.bTickEvenWhenPaused = true;
	World.Step(2);
	EXPECT_EQ(Capture->GetCaptureCount(), 5);
	World.SetPaused(false);
}

TEST_F(FSceneCaptureTest, OnDemandCaptureWaitsForCaptureScene)
{
	// Small enough that the painter below does not wrap a byte: the largest values are 4 * 40 =
	// 160 and 4 * 50 = 200.
	UTextureRenderTarget2D* Target = MakeTarget(5, 5);
	USceneCaptureComponent2D* Capture = SpawnCapture(Target, false);
	ASSERT_NE(Capture, nullptr);
	World.Step(2);
	// Stepping alone must not draw, or the count of 1 further down would not belong to the
	// explicit call.
	EXPECT_EQ(Capture->GetCaptureCount(), 0);

	FSyntheticPicture::SetPainter([](int32 X, int32 Y, int32, int32) { return FColor(uint8(X * 40), uint8(Y * 50), 7, 200); });
	EXPECT_TRUE(Capture->CaptureScene());
	EXPECT_EQ(Capture->GetCaptureCount(), 1);
	EXPECT_TRUE(HoldsPicture(Target)) << "the installed painter's picture";
	// A fixed value beside the comparison with the painter: X = 4 gives 4 * 40 = 160, Y = 2 gives
	// 2 * 50 = 100.
	EXPECT_EQ(Target->ReadPixelColor(4, 2), FColor(160, 100, 7, 200));
}

TEST_F(FSceneCaptureTest, MissingOrEmptyTargetDrawsNothing)
{
	USceneCaptureComponent2D* Capture = SpawnCapture(nullptr, true);
	ASSERT_NE(Capture, nullptr);
	// With no target, the every-frame capture must get through its ticks without drawing.
	World.Step(2);
	EXPECT_FALSE(Capture->CaptureScene());

	UTextureRenderTarget2D* Empty = NewObject<UTextureRenderTarget2D>(GetTransientPackage());
	// Set by hand and without InitAutoFormat, which gives a target object that exists but has no
	// pixels.
	Empty->SizeX = 0;
	Capture->TextureTarget = Empty;
	EXPECT_FALSE(Capture->CaptureScene());
	World.Step(1);
	// Refused captures are not counted: three stepped frames and two direct calls leave the count
	// at 0.
	EXPECT_EQ(Capture->GetCaptureCount(), 0);
	EXPECT_TRUE(Empty->GetPixels().IsEmpty());
}

// Each case captures once into its own target and compares all pixels exactly, so a conversion to
// the stored format and back that is off by one in any byte fails.
TEST_F(FSceneCaptureTest, PictureReadsBackExactlyInEveryFormat)
{
	struct FFormatCase
	{
		const TCHAR* Name;
		ETextureRenderTargetFormat Format;
		bool bForceLinearGamma;
	};
	// Every byte value once in each channel (alpha too), as well as the default gradient.
	FSyntheticPicture::SetPainter([](int32 X, int32 Y, int32, int32)
	{
		// The target is 256 wide, so X runs through 0 to 255 and the cast loses nothing. In row 0
		// green runs the other way, which shows swapped channels: X = 10 gives (10, 245, 10, 10).
		const uint8 Byte = uint8(X);
		return Y == 0 ? FColor(Byte, uint8(255 - Byte), Byte, Byte) : FSyntheticPicture::Gradient(X, Y, 256, 3);
	});
	for (const FFormatCase& Case : {FFormatCase{TEXT("half float, linear"), RTF_RGBA16f, true}, FFormatCase{TEXT("half float, sRGB"), RTF_RGBA16f, false},
			 FFormatCase{TEXT("float, sRGB"), RTF_RGBA32f, false}, FFormatCase{TEXT("bytes"), RTF_RGBA8, false}})
	{
		UTextureRenderTarget2D* Target = MakeTarget(256, 3, Case.Format, Case.bForceLinearGamma);
		// On demand, and the world is never stepped, so the only drawing is the CaptureScene call
		// below.
		USceneCaptureComponent2D* Capture = SpawnCapture(Target, false);
		ASSERT_NE(Capture, nullptr);
		EXPECT_TRUE(Capture->CaptureScene()) << Case.Name;
		EXPECT_TRUE(HoldsPicture(Target)) << Case.Name;
	}
}

TEST_F(FSceneCaptureTest, ShowFlagsAreKeptAsSet)
{
	USceneCaptureComponent2D* Capture = SpawnCapture(nullptr, false);
	ASSERT_NE(Capture, nullptr);
	TArray<FEngineShowFlagsSetting> Settings;
	// Fog comes twice with opposite values, off and then on, to show which entry counts.
	for (const TPair<const TCHAR*, bool>& Entry : {TPair<const TCHAR*, bool>(TEXT("Fog"), false), TPair<const TCHAR*, bool>(TEXT("PostProcessing"), true),
			 TPair<const TCHAR*, bool>(TEXT("Fog"), true)})
	{
		FEngineShowFlagsSetting& Setting = Settings.AddDefaulted_GetRef();
		Setting.ShowFlagName = Entry.Key;
		Setting.Enabled = Entry.Value;
	}
	Capture->SetShowFlagSettings(Settings);
	// Starts false, so the true expected for Fog has to come from the call.
	bool bEnabled = false;
	ASSERT_TRUE(Capture->GetShowFlagSetting(TEXT("Fog"), bEnabled));
	EXPECT_TRUE(bEnabled) << "the later entry wins";
	ASSERT_TRUE(Capture->GetShowFlagSetting(TEXT("PostProcessing"), bEnabled));
	EXPECT_TRUE(bEnabled);
	// A name that was never set is reported through the return value, not as a flag that is off.
	EXPECT_FALSE(Capture->GetShowFlagSetting(TEXT("Bloom"), bEnabled));
}

TEST_F(FSceneCaptureTest, SkyLightRecapturesAreCounted)
{
	AActor* Owner = World.Spawn<AActor>();
	ASSERT_NE(Owner, nullptr);
	USkyLightComponent* Sky = NewObject<USkyLightComponent>(Owner);
	Sky->RegisterComponent();
	UTextureCube* Cube = NewObject<UTextureCube>(GetTransientPackage());

	// The cube map is stored although it causes no recapture; the counts below rest on that.
	Sky->SetCubemap(Cube);
	EXPECT_EQ(Sky->GetRecaptureCount(), 0) << "a captured-scene sky does not use the cube map";
	Sky->SourceType = SLS_SpecifiedCubemap;
	// Cube was already stored, so null is the first change and Cube again the second; the third
	// call sets what is already there and adds nothing.
	Sky->SetCubemap(nullptr);
	Sky->SetCubemap(Cube);
	Sky->SetCubemap(Cube);
	EXPECT_EQ(Sky->GetRecaptureCount(), 2) << "one per change of the cube map in use";
	// An explicit recapture counts even though the cube map has not changed.
	Sky->RecaptureSky();
	EXPECT_EQ(Sky->GetRecaptureCount(), 3);
	EXPECT_EQ(Sky->Cubemap, Cube);
}

TEST_F(FSceneCaptureTest, LandscapeComponentsCountRenderStateRequests)
{
	ALandscape* Landscape = World.Spawn<ALandscape>();
	ASSERT_NE(Landscape, nullptr);
	ULandscapeComponent* First = Landscape->AddLandscapeComponent();
	ULandscapeComponent* Second = Landscape->AddLandscapeComponent();
	// The first component added becomes the root; the second is only registered and listed.
	EXPECT_EQ(Landscape->GetRootComponent(), First);
	EXPECT_TRUE(Second->IsRegistered());
	EXPECT_EQ(Landscape->LandscapeComponents.Num(), 2);

	// As code that changes landscape detail settings does: every live component is marked.
	for (TObjectIterator<ULandscapeComponent> It; It; ++It)
	{
		// The iterator visits objects of the class in the whole process, including the class
		// default object and those of other worlds, so the world has to be compared before
		// marking.
		if (IsValid(*It) && It->GetWorld() == World.GetWorld())
		{
			It->MarkRenderStateDirty();
		}
	}
	// Exactly 1 also shows that adding and registering the components made no request of its own.
	EXPECT_EQ(First->GetRenderStateDirtyCount(), 1);
	EXPECT_EQ(Second->GetRenderStateDirtyCount(), 1);
}
