// A blueprint carries a spline component with its points; spawned copies measure the same path.

#include "Components/SplineComponent.h"
#include "GameFramework/Actor.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

TEST(SplineContent, ABlueprintSplineKeepsItsPointsAndMeasuresThemWhenSpawned)
{
	UClass* Class = LoadClass<AActor>(nullptr, TEXT("/Test/Blueprints/BP_SplinePath.BP_SplinePath_C"));
	ASSERT_NE(Class, nullptr);
	FTestWorld TestWorld;
	ASSERT_TRUE(TestWorld.IsValid()) << *TestWorld.GetError();
	// The spawn is turned by 90 degrees and moved off the origin, so a spline that ignored its
	// actor's transform would fail the world-space checks below.
	AActor* Actor = TestWorld.Spawn<AActor>(Class, FTransform(FRotator(0.0, 90.0, 0.0), FVector(1000.0, 0.0, 50.0)));
	ASSERT_NE(Actor, nullptr);
	const USplineComponent* Spline = Actor->FindComponentByClass<USplineComponent>();
	ASSERT_NE(Spline, nullptr);
	ASSERT_EQ(Spline->GetNumberOfSplinePoints(), 3);
	EXPECT_EQ(Spline->GetSplinePointType(0), ESplinePointType::Linear);
	EXPECT_EQ(Spline->GetSplinePointType(2), ESplinePointType::CurveCustomTangent);
	EXPECT_FALSE(Spline->IsClosedLoop());
	// The two segments measure 300 and 400. Length does not depend on the actor's transform, so
	// the total stays 700.
	EXPECT_NEAR(Spline->GetSplineLength(), 700.0, 0.01);
	EXPECT_NEAR(Spline->GetDistanceAlongSplineAtSplinePoint(1), 300.0, 0.01);
	// In the actor's space the last point is (300, 400, 0). A yaw of 90 turns it into (-400, 300,
	// 0), and adding the location (1000, 0, 50) gives (600, 300, 50).
	const FVector End = Spline->GetLocationAtSplinePoint(2, ESplineCoordinateSpace::World);
	EXPECT_NEAR(End.X, 600.0, 1e-6);
	EXPECT_NEAR(End.Y, 300.0, 1e-6);
	EXPECT_NEAR(End.Z, 50.0, 1e-6);
}
