// Splines against curves whose answers are known: a straight line, a quarter circle, a polyline
// of zero-tangent segments, a closed square; automatic tangents, point types, closest points,
// world and local space, and the spline mesh that follows one segment.

#include "Components/SplineComponent.h"
#include "Components/SplineMeshComponent.h"
#include "GameFramework/Actor.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace SplineComponentTestsPrivate
{
constexpr double Radius = 1000.0;
// Hermite tangent of a cubic that follows a quarter circle as closely as a cubic can
// (four times tan(22.5 degrees) times the radius); it strays at most 0.027% of the radius.
const double QuarterTangent = 4.0 * std::tan(std::numbers::pi / 8.0) * Radius;

void ExpectVectorNear(const FVector& Actual, const FVector& Expected, double Tolerance, const char* What)
{
	EXPECT_NEAR(Actual.X, Expected.X, Tolerance) << What;
	EXPECT_NEAR(Actual.Y, Expected.Y, Tolerance) << What;
	EXPECT_NEAR(Actual.Z, Expected.Z, Tolerance) << What;
}
}

using namespace SplineComponentTestsPrivate;

class SplineComponentTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Actor = World->Spawn<AActor>();
		ASSERT_NE(Actor, nullptr);
		Spline = NewObject<USplineComponent>(Actor, TEXT("Path"));
		Actor->SetRootComponent(Spline);
		Spline->RegisterComponent();
	}

	// A quarter circle about the origin from +X to +Y, in the component's space.
	void MakeQuarterCircle()
	{
		Spline->SetSplinePoints({FVector(Radius, 0.0, 0.0), FVector(0.0, Radius, 0.0)}, ESplineCoordinateSpace::Local, false);
		Spline->SetTangentsAtSplinePoint(0, FVector(0.0, QuarterTangent, 0.0), FVector(0.0, QuarterTangent, 0.0), ESplineCoordinateSpace::Local, false);
		Spline->SetTangentsAtSplinePoint(1, FVector(-QuarterTangent, 0.0, 0.0), FVector(-QuarterTangent, 0.0, 0.0), ESplineCoordinateSpace::Local);
	}

	TUniquePtr<FTestWorld> World;
	AActor* Actor = nullptr;
	USplineComponent* Spline = nullptr;
};

TEST_F(SplineComponentTest, AStraightTwoPointSplineIsItsOwnRuler)
{
	Spline->SetSplinePoints({FVector(0.0, 0.0, 50.0), FVector(1000.0, 0.0, 50.0)}, ESplineCoordinateSpace::Local);
	EXPECT_NEAR(Spline->GetSplineLength(), 1000.0, 1e-3);
	EXPECT_EQ(Spline->GetNumberOfSplinePoints(), 2);
	EXPECT_EQ(Spline->GetNumberOfSplineSegments(), 1);
	// Automatic end tangents on a two-point spline run along it, so distance and key agree.
	ExpectVectorNear(Spline->GetTangentAtSplinePoint(0, ESplineCoordinateSpace::Local), FVector(1000.0, 0.0, 0.0), 1e-9, "end tangent");

	struct FCase
	{
		float Distance;
		double ExpectedX;
		float ExpectedKey;
	};
	const FCase Cases[] = {
		{0.0f, 0.0, 0.0f},
		{250.0f, 250.0, 0.25f},
		{500.0f, 500.0, 0.5f},
		{999.0f, 999.0, 0.999f},
		{1000.0f, 1000.0, 1.0f},
		{-50.0f, 0.0, 0.0f},     // before the start: the start
		{2500.0f, 1000.0, 1.0f}, // past the end: the end
	};
	for (const FCase& Case : Cases)
	{
		ExpectVectorNear(Spline->GetLocationAtDistanceAlongSpline(Case.Distance, ESplineCoordinateSpace::Local), FVector(Case.ExpectedX, 0.0, 50.0), 0.01, "location");
		EXPECT_NEAR(Spline->GetInputKeyValueAtDistanceAlongSpline(Case.Distance), Case.ExpectedKey, 1e-4) << Case.Distance;
		ExpectVectorNear(Spline->GetDirectionAtDistanceAlongSpline(Case.Distance, ESplineCoordinateSpace::Local), FVector(1.0, 0.0, 0.0), 1e-6, "direction");
	}
	// Keys outside the range are clamped too.
	ExpectVectorNear(Spline->GetLocationAtSplineInputKey(-3.0f, ESplineCoordinateSpace::Local), FVector(0.0, 0.0, 50.0), 1e-9, "key below");
	ExpectVectorNear(Spline->GetLocationAtSplineInputKey(7.5f, ESplineCoordinateSpace::Local), FVector(1000.0, 0.0, 50.0), 1e-9, "key above");
	EXPECT_NEAR(Spline->GetDistanceAlongSplineAtSplineInputKey(0.3f), 300.0, 0.01);
	EXPECT_NEAR(Spline->GetDistanceAlongSplineAtSplinePoint(1), 1000.0, 1e-3);
}

TEST_F(SplineComponentTest, AQuarterCircleHasItsArcLengthAndPointsOnTheArc)
{
	MakeQuarterCircle();
	const double ArcLength = 0.5 * std::numbers::pi * Radius;
	EXPECT_NEAR(Spline->GetSplineLength(), ArcLength, 0.3);
	for (const double Fraction : {0.0, 0.1, 0.25, 0.5, 0.7, 0.9, 1.0})
	{
		const float Distance = float(Fraction * ArcLength);
		const FVector Location = Spline->GetLocationAtDistanceAlongSpline(Distance, ESplineCoordinateSpace::Local);
		EXPECT_NEAR(Location.Size(), Radius, 0.3) << "on the arc at " << Fraction;
		// Distance along the arc is the angle times the radius.
		EXPECT_NEAR(std::atan2(Location.Y, Location.X), Fraction * 0.5 * std::numbers::pi, 5e-4) << Fraction;
		// The direction is the circle's tangent, at right angles to the radius, turning left.
		const FVector Direction = Spline->GetDirectionAtDistanceAlongSpline(Distance, ESplineCoordinateSpace::Local);
		EXPECT_NEAR(FVector::DotProduct(Direction, Location.GetSafeNormal()), 0.0, 3e-3) << Fraction;
		EXPECT_GT(FVector::CrossProduct(Location, Direction).Z, 0.0) << Fraction;
		const FRotator Rotation = Spline->GetRotationAtDistanceAlongSpline(Distance, ESplineCoordinateSpace::Local);
		EXPECT_NEAR(FRotator::NormalizeAxis(Rotation.Yaw), 90.0 + Fraction * 90.0, 0.2) << Fraction;
		EXPECT_NEAR(Rotation.Pitch, 0.0, 1e-6);
	}
}

TEST_F(SplineComponentTest, ClosestPointQueriesFindTheFootOnTheCurve)
{
	MakeQuarterCircle();
	struct FCase
	{
		FVector Query;
		FVector Expected;
		double Tolerance;
	};
	const double C30 = std::cos(std::numbers::pi / 6.0);
	const double S30 = std::sin(std::numbers::pi / 6.0);
	const FCase Cases[] = {
		{FVector(2.0 * Radius * C30, 2.0 * Radius * S30, 0.0), FVector(Radius * C30, Radius * S30, 0.0), 0.5}, // outside the arc
		// From near the centre the cubic's small departures from the circle move the foot most.
		{FVector(0.3 * Radius * S30, 0.3 * Radius * C30, 0.0), FVector(Radius * S30, Radius * C30, 0.0), 3.0}, // inside it
		{FVector(Radius * C30, Radius * S30, 400.0), FVector(Radius * C30, Radius * S30, 0.0), 0.5},           // above it
		{FVector(Radius + 300.0, -500.0, 0.0), FVector(Radius, 0.0, 0.0), 1e-6},                                  // past the start
		{FVector(-900.0, 2.0 * Radius, 0.0), FVector(0.0, Radius, 0.0), 1e-6},                                   // past the end
	};
	for (const FCase& Case : Cases)
	{
		const FVector Found = Spline->FindLocationClosestToWorldLocation(Case.Query, ESplineCoordinateSpace::World);
		ExpectVectorNear(Found, Case.Expected, Case.Tolerance, "closest location");
		const float Key = Spline->FindInputKeyClosestToWorldLocation(Case.Query);
		ExpectVectorNear(Spline->GetLocationAtSplineInputKey(Key, ESplineCoordinateSpace::World), Found, 1e-6, "closest key");
		if (Key > 0.0f && Key < 1.0f)
		{
			// A foot inside the curve: the query lies square to the curve there.
			const FVector Direction = Spline->GetDirectionAtSplineInputKey(Key, ESplineCoordinateSpace::World);
			EXPECT_NEAR(FVector::DotProduct(Direction, (Case.Query - Found).GetSafeNormal()), 0.0, 1e-5) << Key;
		}
	}

	// Among several segments the nearest one wins.
	Spline->SetSplinePoints({FVector(0.0, 0.0, 0.0), FVector(1000.0, 0.0, 0.0), FVector(1000.0, 1000.0, 0.0)}, ESplineCoordinateSpace::Local);
	for (int32 Point = 0; Point < 3; ++Point)
	{
		Spline->SetSplinePointType(Point, ESplinePointType::Linear);
	}
	EXPECT_NEAR(Spline->FindInputKeyClosestToWorldLocation(FVector(400.0, 100.0, 0.0)), 0.4f, 1e-5);
	EXPECT_NEAR(Spline->FindInputKeyClosestToWorldLocation(FVector(1200.0, 700.0, 0.0)), 1.7f, 1e-5);
}

TEST_F(SplineComponentTest, WorldAndLocalPointsGoThroughTheComponentTransform)
{
	Actor->SetActorTransform(FTransform(FRotator(0.0, 90.0, 0.0), FVector(500.0, -200.0, 100.0), FVector(2.0)));
	const FTransform& ToWorld = Spline->GetComponentTransform();
	Spline->ClearSplinePoints();
	Spline->AddSplinePoint(FVector(500.0, -200.0, 100.0), ESplineCoordinateSpace::World);
	Spline->AddSplinePoint(FVector(100.0, 0.0, 0.0), ESplineCoordinateSpace::Local);
	Spline->AddSplinePoint(FVector(500.0, 200.0, 100.0), ESplineCoordinateSpace::World);

	ExpectVectorNear(Spline->GetLocationAtSplinePoint(0, ESplineCoordinateSpace::Local), FVector::ZeroVector, 1e-9, "world point in local space");
	ExpectVectorNear(Spline->GetLocationAtSplinePoint(1, ESplineCoordinateSpace::World), FVector(500.0, 0.0, 100.0), 1e-9, "local point in world space");
	ExpectVectorNear(Spline->GetLocationAtSplinePoint(2, ESplineCoordinateSpace::Local), FVector(200.0, 0.0, 0.0), 1e-9, "scaled and turned");
	// The length is measured in the component's own space.
	EXPECT_NEAR(Spline->GetSplineLength(), 200.0, 1e-3);

	for (const float Distance : {0.0f, 60.0f, 150.0f, 200.0f})
	{
		const FVector Local = Spline->GetLocationAtDistanceAlongSpline(Distance, ESplineCoordinateSpace::Local);
		ExpectVectorNear(Spline->GetLocationAtDistanceAlongSpline(Distance, ESplineCoordinateSpace::World), ToWorld.TransformPosition(Local), 1e-6, "location");
		ExpectVectorNear(Spline->GetDirectionAtDistanceAlongSpline(Distance, ESplineCoordinateSpace::World), FVector(0.0, 1.0, 0.0), 1e-6, "world direction");
		EXPECT_NEAR(Spline->GetRotationAtDistanceAlongSpline(Distance, ESplineCoordinateSpace::World).Yaw, 90.0, 1e-6);
		const FTransform Transform = Spline->GetTransformAtDistanceAlongSpline(Distance, ESplineCoordinateSpace::World, true);
		ExpectVectorNear(Transform.GetLocation(), ToWorld.TransformPosition(Local), 1e-6, "transform location");
		ExpectVectorNear(Transform.GetScale3D(), FVector(2.0), 1e-9, "transform scale");
	}
	ExpectVectorNear(Spline->GetTangentAtSplinePoint(1, ESplineCoordinateSpace::World), FVector(0.0, 200.0, 0.0), 1e-6, "tangent takes the scale");
	EXPECT_NEAR(Spline->FindInputKeyClosestToWorldLocation(FVector(800.0, 100.0, 100.0)), 1.5f, 1e-4);

	// Moving a point in world space lands it there.
	Spline->SetLocationAtSplinePoint(2, FVector(700.0, 0.0, 100.0), ESplineCoordinateSpace::World);
	ExpectVectorNear(Spline->GetLocationAtSplinePoint(2, ESplineCoordinateSpace::Local), FVector(100.0, -100.0, 0.0), 1e-9, "moved point");
}

TEST_F(SplineComponentTest, AutomaticTangentsFollowTheNeighbours)
{
	Spline->SetSplinePoints({FVector(0.0, 0.0, 0.0), FVector(100.0, 100.0, 0.0), FVector(300.0, 0.0, 0.0)}, ESplineCoordinateSpace::Local);
	struct FCase
	{
		int32 Point;
		FVector Tangent;
	};
	// Inner points: half the difference of the neighbours; open ends: the step to the neighbour.
	const FCase Cases[] = {
		{0, FVector(100.0, 100.0, 0.0)},
		{1, FVector(150.0, 0.0, 0.0)},
		{2, FVector(200.0, -100.0, 0.0)},
	};
	for (const FCase& Case : Cases)
	{
		ExpectVectorNear(Spline->GetArriveTangentAtSplinePoint(Case.Point, ESplineCoordinateSpace::Local), Case.Tangent, 1e-9, "arrive");
		ExpectVectorNear(Spline->GetLeaveTangentAtSplinePoint(Case.Point, ESplineCoordinateSpace::Local), Case.Tangent, 1e-9, "leave");
	}
	// The curve passes through its points and is smooth across them.
	ExpectVectorNear(Spline->GetLocationAtSplineInputKey(1.0f, ESplineCoordinateSpace::Local), FVector(100.0, 100.0, 0.0), 1e-9, "through the point");
	ExpectVectorNear(Spline->GetTangentAtSplineInputKey(0.9999f, ESplineCoordinateSpace::Local), Spline->GetTangentAtSplineInputKey(1.0001f, ESplineCoordinateSpace::Local), 0.1, "smooth");
	EXPECT_GT(Spline->GetSplineLength(), FVector::Dist(FVector(0.0, 0.0, 0.0), FVector(100.0, 100.0, 0.0)) + 200.0 * std::sqrt(1.25));

	// Moving a point updates its neighbours' tangents; deferring the update keeps the old table.
	Spline->SetLocationAtSplinePoint(2, FVector(500.0, 0.0, 0.0), ESplineCoordinateSpace::Local, false);
	const float Before = Spline->GetSplineLength();
	EXPECT_EQ(Spline->GetTangentAtSplinePoint(1, ESplineCoordinateSpace::Local), FVector(150.0, 0.0, 0.0));
	Spline->UpdateSpline();
	EXPECT_EQ(Spline->GetTangentAtSplinePoint(1, ESplineCoordinateSpace::Local), FVector(250.0, 0.0, 0.0));
	EXPECT_GT(Spline->GetSplineLength(), Before + 100.0f);
}

TEST_F(SplineComponentTest, ZeroTangentsGiveStraightSegments)
{
	const TArray<FVector> Points = {FVector(0.0, 0.0, 0.0), FVector(300.0, 0.0, 0.0), FVector(300.0, 400.0, 0.0), FVector(300.0, 400.0, 1200.0)};
	Spline->SetSplinePoints(Points, ESplineCoordinateSpace::Local, false);
	for (int32 Point = 0; Point < Points.Num(); ++Point)
	{
		Spline->SetTangentsAtSplinePoint(Point, FVector::ZeroVector, FVector::ZeroVector, ESplineCoordinateSpace::Local, false);
	}
	Spline->UpdateSpline();
	EXPECT_NEAR(Spline->GetSplineLength(), 1900.0, 0.01);
	const double PointDistances[] = {0.0, 300.0, 700.0, 1900.0};
	for (int32 Point = 0; Point < Points.Num(); ++Point)
	{
		EXPECT_NEAR(Spline->GetDistanceAlongSplineAtSplinePoint(Point), PointDistances[Point], 0.01) << Point;
		EXPECT_EQ(Spline->GetSplinePointType(Point), ESplinePointType::CurveCustomTangent);
	}
	// Every location lies on the polyline, at its distance along it.
	for (float Distance = 0.0f; Distance <= 1900.0f; Distance += 95.0f)
	{
		const FVector Location = Spline->GetLocationAtDistanceAlongSpline(Distance, ESplineCoordinateSpace::Local);
		FVector Expected;
		if (Distance <= 300.0f)
		{
			Expected = FVector(Distance, 0.0, 0.0);
		}
		else if (Distance <= 700.0f)
		{
			Expected = FVector(300.0, Distance - 300.0, 0.0);
		}
		else
		{
			Expected = FVector(300.0, 400.0, Distance - 700.0);
		}
		ExpectVectorNear(Location, Expected, 0.5, "on the polyline");
	}
}

TEST_F(SplineComponentTest, AClosedLoopReturnsToItsFirstPoint)
{
	Spline->SetSplinePoints({FVector(0.0, 0.0, 0.0), FVector(100.0, 0.0, 0.0), FVector(100.0, 100.0, 0.0), FVector(0.0, 100.0, 0.0)}, ESplineCoordinateSpace::Local, false);
	const float OpenLength = [&] { Spline->UpdateSpline(); return Spline->GetSplineLength(); }();
	Spline->SetClosedLoop(true);
	EXPECT_TRUE(Spline->IsClosedLoop());
	EXPECT_EQ(Spline->GetNumberOfSplineSegments(), 4);
	// The first point's tangent now sees the last point as its neighbour.
	ExpectVectorNear(Spline->GetTangentAtSplinePoint(0, ESplineCoordinateSpace::Local), FVector(50.0, -50.0, 0.0), 1e-9, "wrapped tangent");
	const float Length = Spline->GetSplineLength();
	EXPECT_GT(Length, OpenLength + 100.0f);
	// A symmetric loop: every side is as long as the others.
	for (int32 Point = 1; Point <= 4; ++Point)
	{
		EXPECT_NEAR(Spline->GetDistanceAlongSplineAtSplinePoint(Point), Length * Point / 4.0f, 0.01) << Point;
	}
	ExpectVectorNear(Spline->GetLocationAtSplineInputKey(4.0f, ESplineCoordinateSpace::Local), FVector::ZeroVector, 1e-9, "key at the loop's end");
	ExpectVectorNear(Spline->GetLocationAtDistanceAlongSpline(Length, ESplineCoordinateSpace::Local), FVector::ZeroVector, 1e-3, "distance at the loop's end");
	ExpectVectorNear(Spline->GetDirectionAtSplineInputKey(4.0f, ESplineCoordinateSpace::Local), Spline->GetDirectionAtSplineInputKey(0.0f, ESplineCoordinateSpace::Local), 1e-9, "smooth join");
	// The closing side is nearest to a point left of the square.
	EXPECT_NEAR(Spline->FindInputKeyClosestToWorldLocation(FVector(-300.0, 50.0, 0.0)), 3.5f, 1e-3);
}

TEST_F(SplineComponentTest, PointTypesShapeTheSegmentThatLeavesThem)
{
	struct FCase
	{
		ESplinePointType Type;
		FVector AtHalf;
		double Length;
	};
	// Points (0,0,0), (100,0,0), (100,100,0); the first point's type shapes the first segment. A
	// curve arrives at the linear middle point with that point's automatic tangent.
	const FCase Cases[] = {
		{ESplinePointType::Linear, FVector(50.0, 0.0, 0.0), 100.0},
		{ESplinePointType::Constant, FVector(0.0, 0.0, 0.0), 0.0},
		{ESplinePointType::Curve, FVector(56.25, -6.25, 0.0), -1.0},
		{ESplinePointType::CurveCustomTangent, FVector(50.0, 0.0, 0.0), 100.0}, // tangents along the side
	};
	for (const FCase& Case : Cases)
	{
		Spline->SetSplinePoints({FVector(0.0, 0.0, 0.0), FVector(100.0, 0.0, 0.0), FVector(100.0, 100.0, 0.0)}, ESplineCoordinateSpace::Local, false);
		Spline->SetSplinePointType(0, Case.Type, false);
		Spline->SetSplinePointType(1, ESplinePointType::Linear, false);
		if (Case.Type == ESplinePointType::CurveCustomTangent)
		{
			Spline->SetTangentsAtSplinePoint(0, FVector(100.0, 0.0, 0.0), FVector(100.0, 0.0, 0.0), ESplineCoordinateSpace::Local, false);
			Spline->SetTangentsAtSplinePoint(1, FVector(100.0, 0.0, 0.0), FVector(0.0, 100.0, 0.0), ESplineCoordinateSpace::Local, false);
		}
		Spline->UpdateSpline();
		ExpectVectorNear(Spline->GetLocationAtSplineInputKey(0.5f, ESplineCoordinateSpace::Local), Case.AtHalf, 1e-6, "halfway along the first segment");
		if (Case.Length >= 0.0)
		{
			EXPECT_NEAR(Spline->GetDistanceAlongSplineAtSplinePoint(1), Case.Length, 0.01) << int32(Case.Type);
		}
		// The second segment is a straight side whatever the first one does.
		ExpectVectorNear(Spline->GetLocationAtSplineInputKey(1.5f, ESplineCoordinateSpace::Local), FVector(100.0, 50.0, 0.0), 1e-6, "linear second segment");
		EXPECT_NEAR(Spline->GetSplineLength() - Spline->GetDistanceAlongSplineAtSplinePoint(1), 100.0, 0.01);
	}
}

TEST_F(SplineComponentTest, ClampedTangentsDoNotOvershootTheirNeighbours)
{
	// An uneven rise: the free tangent at the middle point swings the first segment back past
	// its start; the clamped one keeps it between its ends.
	const TArray<FVector> Points = {FVector(0.0, 0.0, 0.0), FVector(10.0, 0.0, 100.0), FVector(200.0, 0.0, 200.0)};
	struct FCase
	{
		ESplinePointType Type;
		bool bLeavesItsEnds;
	};
	for (const FCase& Case : {FCase{ESplinePointType::Curve, true}, FCase{ESplinePointType::CurveClamped, false}})
	{
		Spline->SetSplinePoints(Points, ESplineCoordinateSpace::Local, false);
		Spline->SetSplinePointType(1, Case.Type);
		double MinX = 0.0;
		double MaxX = 0.0;
		for (float Key = 0.0f; Key <= 1.0f; Key += 0.01f)
		{
			const double X = Spline->GetLocationAtSplineInputKey(Key, ESplineCoordinateSpace::Local).X;
			MinX = std::min(MinX, X);
			MaxX = std::max(MaxX, X);
		}
		EXPECT_EQ(MinX < -1e-6 || MaxX > 10.0 + 1e-6, Case.bLeavesItsEnds) << int32(Case.Type) << ": " << MinX << " to " << MaxX;
	}
	// A peak gets a level tangent.
	Spline->SetSplinePoints({FVector(0.0, 0.0, 0.0), FVector(100.0, 0.0, 100.0), FVector(300.0, 0.0, 50.0)}, ESplineCoordinateSpace::Local, false);
	Spline->SetSplinePointType(1, ESplinePointType::CurveClamped);
	EXPECT_DOUBLE_EQ(Spline->GetTangentAtSplinePoint(1, ESplineCoordinateSpace::Local).Z, 0.0);
}

TEST_F(SplineComponentTest, WithoutPointsQueriesGiveTheComponentLocation)
{
	Actor->SetActorLocation(FVector(40.0, 50.0, 60.0));
	Spline->ClearSplinePoints();
	EXPECT_EQ(Spline->GetNumberOfSplinePoints(), 0);
	EXPECT_EQ(Spline->GetSplineLength(), 0.0f);
	EXPECT_EQ(Spline->GetLocationAtDistanceAlongSpline(100.0f, ESplineCoordinateSpace::World), FVector(40.0, 50.0, 60.0));
	EXPECT_EQ(Spline->GetLocationAtSplineInputKey(2.0f, ESplineCoordinateSpace::World), FVector(40.0, 50.0, 60.0));
	EXPECT_EQ(Spline->GetLocationAtSplinePoint(3, ESplineCoordinateSpace::World), FVector(40.0, 50.0, 60.0));
	EXPECT_EQ(Spline->FindLocationClosestToWorldLocation(FVector(900.0, 0.0, 0.0), ESplineCoordinateSpace::World), FVector(40.0, 50.0, 60.0));
	EXPECT_EQ(Spline->GetDirectionAtDistanceAlongSpline(10.0f, ESplineCoordinateSpace::World), FVector::ZeroVector);
	EXPECT_EQ(Spline->GetDistanceAlongSplineAtSplinePoint(0), 0.0f);
	EXPECT_EQ(Spline->FindInputKeyClosestToWorldLocation(FVector(900.0, 0.0, 0.0)), 0.0f);

	// One point: every query gives that point.
	Spline->AddSplinePoint(FVector(10.0, 0.0, 0.0), ESplineCoordinateSpace::Local);
	EXPECT_EQ(Spline->GetSplineLength(), 0.0f);
	EXPECT_EQ(Spline->GetLocationAtDistanceAlongSpline(100.0f, ESplineCoordinateSpace::World), FVector(50.0, 50.0, 60.0));
	EXPECT_EQ(Spline->FindLocationClosestToWorldLocation(FVector(900.0, 0.0, 0.0), ESplineCoordinateSpace::Local), FVector(10.0, 0.0, 0.0));
	// Edits of points that do not exist change nothing.
	Spline->SetLocationAtSplinePoint(5, FVector(1.0), ESplineCoordinateSpace::Local);
	Spline->SetTangentsAtSplinePoint(-1, FVector(1.0), FVector(1.0), ESplineCoordinateSpace::Local);
	EXPECT_EQ(Spline->GetNumberOfSplinePoints(), 1);
	EXPECT_EQ(Spline->GetLocationAtSplinePoint(0, ESplineCoordinateSpace::Local), FVector(10.0, 0.0, 0.0));
}

TEST_F(SplineComponentTest, SplineMeshesFollowTheSegmentsTheyAreMadeFrom)
{
	// A cable: zero-tangent points, then one mesh per segment from the points in local space.
	Spline->SetSplinePoints({FVector(0.0, 0.0, 0.0), FVector(200.0, 0.0, -50.0), FVector(400.0, 100.0, 0.0)}, ESplineCoordinateSpace::Local, false);
	Spline->SetSplinePointType(1, ESplinePointType::Curve);
	TArray<USplineMeshComponent*> Meshes;
	for (int32 Segment = 0; Segment < Spline->GetNumberOfSplineSegments(); ++Segment)
	{
		USplineMeshComponent* Mesh = NewObject<USplineMeshComponent>(Actor);
		Mesh->SetForwardAxis(ESplineMeshAxis::Z, false);
		Mesh->SetStartAndEnd(
			Spline->GetLocationAtSplinePoint(Segment, ESplineCoordinateSpace::Local), Spline->GetLeaveTangentAtSplinePoint(Segment, ESplineCoordinateSpace::Local),
			Spline->GetLocationAtSplinePoint(Segment + 1, ESplineCoordinateSpace::Local), Spline->GetArriveTangentAtSplinePoint(Segment + 1, ESplineCoordinateSpace::Local));
		Mesh->SetupAttachment(Spline);
		Mesh->RegisterComponent();
		Meshes.Add(Mesh);
	}
	ASSERT_EQ(Meshes.Num(), 2);
	EXPECT_EQ(Meshes[1]->GetForwardAxis(), ESplineMeshAxis::Z);
	EXPECT_EQ(Meshes[1]->GetEndPosition(), FVector(400.0, 100.0, 0.0));
	for (int32 Segment = 0; Segment < 2; ++Segment)
	{
		const FBoxSphereBounds Bounds = Meshes[Segment]->CalcBounds(FTransform::Identity);
		for (const double Alpha : {0.0, 0.2, 0.5, 0.8, 1.0})
		{
			const FVector OnSpline = Spline->GetLocationAtSplineInputKey(float(Segment + Alpha), ESplineCoordinateSpace::Local);
			ExpectVectorNear(Meshes[Segment]->GetLocationAtAlpha(Alpha), OnSpline, 1e-4, "same curve");
			EXPECT_TRUE(Bounds.GetBox().ExpandBy(1e-6).IsInside(OnSpline)) << Segment << " " << Alpha;
		}
	}
	// Moving the end moves the bounds with it.
	Meshes[1]->SetEndPosition(FVector(400.0, 900.0, 0.0));
	EXPECT_GE(Meshes[1]->CalcBounds(FTransform::Identity).GetBox().Max.Y, 900.0);
}
