// The player's scene view and its frustum, and the render times the end of each frame stamps on
// primitives that view sees.
#include "CameraTestTypes.h"

#include "Camera/PlayerCameraManager.h"
#include "Components/BoxComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "ConvexVolume.h"
#include "Engine/GameViewportClient.h"
#include "Engine/LocalPlayer.h"
#include "GameFramework/PlayerController.h"
#include "SceneView.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

namespace SceneViewTests
{
class FSceneViewTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		ASSERT_TRUE(World.IsValid()) << *World.GetError();
		PC = World.GetPlayerController(0);
		ASSERT_NE(PC, nullptr);
		LocalPlayer = PC->GetLocalPlayer();
		ASSERT_NE(LocalPlayer, nullptr);
		ASSERT_NE(LocalPlayer->ViewportClient, nullptr);
		LocalPlayer->ViewportClient->SetViewportSize(FVector2D(1920.0, 1080.0));
		Eye = World.Spawn<ACameraTestTarget>(ACameraTestTarget::StaticClass(), FTransform(FVector::ZeroVector));
		ASSERT_NE(Eye, nullptr);
		Look(FVector::ZeroVector, FRotator::ZeroRotator);
	}

	// The camera looks from Location along Rotation (horizontal field of view 90) from the next frame on.
	void Look(const FVector& Location, const FRotator& Rotation)
	{
		Eye->SetActorLocationAndRotation(Location, Rotation);
		PC->SetViewTarget(Eye);
		PC->PlayerCameraManager->SetFOV(90.0f);
		World.Step(1);
	}

	// An actor whose visible box (half size Extent) is its root, at Location.
	UBoxComponent* SpawnBox(const FVector& Location, double Extent = 50.0)
	{
		AActor* Actor = World.Spawn<AActor>(AActor::StaticClass(), FTransform(Location));
		UBoxComponent* Box = NewObject<UBoxComponent>(Actor, TEXT("Box"));
		Box->SetBoxExtent(FVector(Extent));
		Box->SetHiddenInGame(false);
		Actor->SetRootComponent(Box);
		Box->RegisterComponent();
		Actor->SetActorLocation(Location);
		return Box;
	}

	UWorld* GetWorld() const { return World.GetWorld(); }
	float Now() const { return float(GetWorld()->GetTimeSeconds()); }

	FTestWorld World;
	APlayerController* PC = nullptr;
	ULocalPlayer* LocalPlayer = nullptr;
	ACameraTestTarget* Eye = nullptr;
};

TEST_F(FSceneViewTest, LocalPlayerViewComesFromTheCameraAndTheViewport)
{
	Look(FVector(100.0, 200.0, 300.0), FRotator(0.0, 90.0, 0.0));
	FSceneViewFamilyContext ViewFamily(FSceneViewFamily::ConstructionValues(LocalPlayer->ViewportClient->Viewport).SetRealtimeUpdate(true));
	FVector ViewLocation;
	FRotator ViewRotation;
	const FSceneView* View = LocalPlayer->CalcSceneView(&ViewFamily, ViewLocation, ViewRotation, LocalPlayer->ViewportClient->Viewport);
	ASSERT_NE(View, nullptr);
	ASSERT_EQ(ViewFamily.Views.Num(), 1);
	EXPECT_EQ(ViewFamily.Views[0], View);
	EXPECT_EQ(View->Family, &ViewFamily);
	EXPECT_TRUE(ViewLocation.Equals(FVector(100.0, 200.0, 300.0)));
	EXPECT_TRUE(ViewRotation.Equals(FRotator(0.0, 90.0, 0.0)));
	EXPECT_EQ(View->ProjectionData.ViewRectMax, FIntPoint(1920, 1080));
	// Four sides and the near plane; the far plane is at infinity.
	EXPECT_EQ(View->ViewFrustum.GetNumPlanes(), 5);

	// The view looks along +Y: ahead projects to the centre of the screen, what was ahead before is out.
	FVector2D Pixel;
	ASSERT_TRUE(View->WorldToPixel(FVector(100.0, 1200.0, 300.0), Pixel));
	EXPECT_NEAR(Pixel.X, 960.0, 1.0e-3);
	EXPECT_NEAR(Pixel.Y, 540.0, 1.0e-3);
	EXPECT_TRUE(View->ViewFrustum.IntersectPoint(FVector(100.0, 1200.0, 300.0)));
	EXPECT_FALSE(View->ViewFrustum.IntersectPoint(FVector(1100.0, 200.0, 300.0)));

	// Without a family there is nowhere to keep the view.
	EXPECT_EQ(LocalPlayer->CalcSceneView(nullptr, ViewLocation, ViewRotation, nullptr), nullptr);
}

TEST_F(FSceneViewTest, FrustumTestsPointsSpheresAndBoxes)
{
	FSceneViewFamilyContext ViewFamily(FSceneViewFamily::ConstructionValues(nullptr));
	FVector ViewLocation;
	FRotator ViewRotation;
	const FSceneView* View = LocalPlayer->CalcSceneView(&ViewFamily, ViewLocation, ViewRotation, nullptr);
	ASSERT_NE(View, nullptr);
	const FConvexVolume& Frustum = View->ViewFrustum;

	// Looking along +X from the origin: 45 degrees to each side, tan = 1080 / 1920 up and down,
	// the near plane 10 ahead.
	enum class EShape
	{
		Point,
		Sphere,
		Box
	};
	struct FCase
	{
		const TCHAR* Label;
		EShape Shape;
		FVector Origin;
		double Size; // sphere radius or box half size
		bool bInside;
	};
	const FCase Cases[] = {
		{TEXT("point ahead"), EShape::Point, FVector(1000.0, 0.0, 0.0), 0.0, true},
		{TEXT("point behind"), EShape::Point, FVector(-1000.0, 0.0, 0.0), 0.0, false},
		{TEXT("point before the near plane"), EShape::Point, FVector(5.0, 0.0, 0.0), 0.0, false},
		{TEXT("point just inside the right side"), EShape::Point, FVector(1000.0, 990.0, 0.0), 0.0, true},
		{TEXT("point just outside the right side"), EShape::Point, FVector(1000.0, 1010.0, 0.0), 0.0, false},
		{TEXT("point just outside the left side"), EShape::Point, FVector(1000.0, -1010.0, 0.0), 0.0, false},
		{TEXT("point just under the top"), EShape::Point, FVector(1000.0, 0.0, 550.0), 0.0, true},
		{TEXT("point just over the top"), EShape::Point, FVector(1000.0, 0.0, 580.0), 0.0, false},
		{TEXT("point just over the bottom"), EShape::Point, FVector(1000.0, 0.0, -550.0), 0.0, true},
		{TEXT("point far ahead"), EShape::Point, FVector(1.0e7, 0.0, 0.0), 0.0, true},
		{TEXT("sphere reaching in from the right"), EShape::Sphere, FVector(1000.0, 1050.0, 0.0), 100.0, true},
		{TEXT("sphere short of the right side"), EShape::Sphere, FVector(1000.0, 1050.0, 0.0), 20.0, false},
		{TEXT("sphere behind reaching the near plane"), EShape::Sphere, FVector(-50.0, 0.0, 0.0), 100.0, true},
		{TEXT("sphere behind"), EShape::Sphere, FVector(-50.0, 0.0, 0.0), 30.0, false},
		{TEXT("sphere around the eye"), EShape::Sphere, FVector(0.0, 0.0, 0.0), 20.0, true},
		{TEXT("box with a corner inside"), EShape::Box, FVector(1000.0, 1100.0, 0.0), 150.0, true},
		{TEXT("box outside the right side"), EShape::Box, FVector(1000.0, 1100.0, 0.0), 40.0, false},
		{TEXT("box behind"), EShape::Box, FVector(-500.0, 0.0, 0.0), 100.0, false},
		{TEXT("box over the top"), EShape::Box, FVector(1000.0, 0.0, 800.0), 100.0, false},
		{TEXT("box reaching down into the top"), EShape::Box, FVector(1000.0, 0.0, 800.0), 200.0, true},
		{TEXT("box around the eye reaching the near plane"), EShape::Box, FVector(0.0, 0.0, 0.0), 20.0, true},
		{TEXT("box around the eye short of the near plane"), EShape::Box, FVector(0.0, 0.0, 0.0), 5.0, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		switch (Case.Shape)
		{
		case EShape::Point:
			EXPECT_EQ(Frustum.IntersectPoint(Case.Origin), Case.bInside);
			// A point is a sphere and a box of no size.
			EXPECT_EQ(Frustum.IntersectSphere(Case.Origin, 0.0), Case.bInside);
			EXPECT_EQ(Frustum.IntersectBox(Case.Origin, FVector::ZeroVector), Case.bInside);
			break;
		case EShape::Sphere:
			EXPECT_EQ(Frustum.IntersectSphere(Case.Origin, Case.Size), Case.bInside);
			break;
		case EShape::Box:
			EXPECT_EQ(Frustum.IntersectBox(Case.Origin, FVector(Case.Size)), Case.bInside);
			break;
		}
	}

	// A volume made from planes by hand: the unit cube around the origin.
	const TArray<FPlane> CubePlanes = {FPlane(1, 0, 0, 1), FPlane(-1, 0, 0, 1), FPlane(0, 1, 0, 1), FPlane(0, -1, 0, 1), FPlane(0, 0, 1, 1), FPlane(0, 0, -1, 1)};
	const FConvexVolume Cube(CubePlanes);
	EXPECT_TRUE(Cube.IntersectPoint(FVector(0.5, -0.5, 1.0)));
	EXPECT_FALSE(Cube.IntersectPoint(FVector(0.5, -0.5, 1.1)));
	EXPECT_TRUE(Cube.IntersectBox(FVector(2.0, 0.0, 0.0), FVector(1.0)));
	EXPECT_FALSE(Cube.IntersectSphere(FVector(2.0, 2.0, 0.0), 0.9));
	// Planes only: the sphere at a cube's corner diagonal is within reach of every plane.
	EXPECT_TRUE(Cube.IntersectSphere(FVector(2.0, 2.0, 0.0), 1.0));
}

TEST_F(FSceneViewTest, PrimitivesTheViewSeesAreStampedAtTheEndOfTheFrame)
{
	UBoxComponent* Ahead = SpawnBox(FVector(1000.0, 0.0, 0.0));
	UBoxComponent* Behind = SpawnBox(FVector(-1000.0, 0.0, 0.0));
	UBoxComponent* AtTheEdge = SpawnBox(FVector(1000.0, 1040.0, 0.0), 50.0);
	UBoxComponent* HiddenAhead = SpawnBox(FVector(1500.0, 0.0, 0.0));
	HiddenAhead->SetHiddenInGame(true);
	UBoxComponent* OwnerHidden = SpawnBox(FVector(1500.0, 200.0, 0.0));
	OwnerHidden->GetOwner()->SetActorHiddenInGame(true);
	// Skinned meshes take the same path: its bounds are its location without a mesh asset.
	AActor* MeshOwner = World.Spawn<AActor>(AActor::StaticClass(), FTransform(FVector(800.0, -300.0, 0.0)));
	USkeletalMeshComponent* Mesh = NewObject<USkeletalMeshComponent>(MeshOwner, TEXT("Mesh"));
	MeshOwner->SetRootComponent(Mesh);
	Mesh->RegisterComponent();
	MeshOwner->SetActorLocation(FVector(800.0, -300.0, 0.0));

	World.Step(2);
	struct FCase
	{
		const TCHAR* Label;
		UPrimitiveComponent* Component;
		bool bRendered;
	};
	const FCase Cases[] = {
		{TEXT("ahead"), Ahead, true},
		{TEXT("behind the camera"), Behind, false},
		{TEXT("reaching into the side"), AtTheEdge, true},
		{TEXT("hidden in game"), HiddenAhead, false},
		{TEXT("owner hidden"), OwnerHidden, false},
		{TEXT("skinned mesh ahead"), Mesh, true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		EXPECT_EQ(Case.Component->WasRecentlyRendered(0.0f), Case.bRendered);
		EXPECT_EQ(Case.Component->GetOwner()->WasRecentlyRendered(0.0f), Case.bRendered);
		EXPECT_EQ(Case.Component->GetLastRenderTime() == Now(), Case.bRendered);
	}

	// Turned round: what was behind is drawn at once, what was ahead ages out past the tolerance.
	const float AheadLastSeen = Ahead->GetLastRenderTime();
	Look(FVector::ZeroVector, FRotator(0.0, 180.0, 0.0));
	EXPECT_TRUE(Behind->WasRecentlyRendered(0.0f));
	EXPECT_TRUE(Ahead->WasRecentlyRendered(0.2f));
	World.AdvanceSeconds(0.3);
	EXPECT_FLOAT_EQ(Ahead->GetLastRenderTime(), AheadLastSeen);
	EXPECT_FALSE(Ahead->WasRecentlyRendered(0.2f));
	EXPECT_FALSE(Ahead->GetOwner()->WasRecentlyRendered(0.2f));
	EXPECT_TRUE(Ahead->WasRecentlyRendered(1.0f));
	EXPECT_TRUE(Behind->GetOwner()->WasRecentlyRendered(0.0f));

	// A primitive that leaves the world is no longer stamped.
	Behind->UnregisterComponent();
	const float BehindLastSeen = Behind->GetLastRenderTime();
	World.Step(2);
	EXPECT_FLOAT_EQ(Behind->GetLastRenderTime(), BehindLastSeen);
}

TEST_F(FSceneViewTest, RenderTimesSetByHandWhenStampingIsOff)
{
	GetWorld()->bUpdatePrimitiveRenderTimes = false;
	UBoxComponent* Box = SpawnBox(FVector(1000.0, 0.0, 0.0));
	UBoxComponent* Second = NewObject<UBoxComponent>(Box->GetOwner(), TEXT("Second"));
	Second->SetupAttachment(Box);
	Second->RegisterComponent();
	World.Step(3);
	EXPECT_FALSE(Box->WasRecentlyRendered(1.0f));
	EXPECT_FALSE(Box->GetOwner()->WasRecentlyRendered(1.0f));

	struct FCase
	{
		float Age;
		float Tolerance;
		bool bRecent;
	};
	const FCase Cases[] = {
		{0.0f, 0.0f, true},
		{0.1f, 0.2f, true},
		{0.5f, 0.2f, false},
		{0.5f, 1.0f, true},
		{2.0f, 1.5f, false},
		// A negative tolerance counts as none.
		{0.0f, -1.0f, true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(*FString::Printf(TEXT("age %.2f tolerance %.2f"), Case.Age, Case.Tolerance));
		Box->SetLastRenderTime(Now() - Case.Age);
		EXPECT_EQ(Box->WasRecentlyRendered(Case.Tolerance), Case.bRecent);
		EXPECT_EQ(Box->GetOwner()->WasRecentlyRendered(Case.Tolerance), Case.bRecent);
	}

	// The actor goes by its newest primitive; stepping keeps hand-set times.
	Box->SetLastRenderTime(Now() - 5.0f);
	Second->SetLastRenderTime(Now() - 0.1f);
	World.Step(1);
	EXPECT_FLOAT_EQ(Box->GetOwner()->GetLastRenderTime(), Second->GetLastRenderTime());
	EXPECT_TRUE(Box->GetOwner()->WasRecentlyRendered(0.2f));
	EXPECT_FALSE(Box->WasRecentlyRendered(0.2f));
}
} // namespace SceneViewTests
