/*
 * Checks FTransform, FMatrix and the bounding shapes built on them. Composition, inverses and
 * conversions are tested by sending sample points through both sides of an identity and comparing
 * where they land. Scale is the recurring limit: a transform stores one scale per axis and cannot
 * hold shear, so tests that compose or invert leave out non-uniform scale where shear would arise.
 * The last test covers boxes, spheres and their combined bounds.
 */
#include "Containers/UnrealString.h"
#include "Math/Box.h"
#include "Math/BoxSphereBounds.h"
#include "Math/Matrix.h"
#include "Math/ScaleMatrix.h"
#include "Math/Sphere.h"
#include "Math/Transform.h"
#include "Math/TranslationMatrix.h"
#include "Math/Vector.h"

#include <gtest/gtest.h>

namespace TransformTestHelpers
{
	// One sample each of identity, rotation with translation, uniform scale and non-uniform scale.
	// The last one is what the IsUniform checks below filter out.
	const FTransform SampleTransforms[] = {
		FTransform::Identity,
		FTransform(FRotator(0, 90, 0), FVector(100, 0, 0)),
		FTransform(FRotator(20, -35, 50), FVector(-3, 7, 12), FVector(2, 2, 2)),
		FTransform(FRotator(-60, 170, 5), FVector(1, 2, 3), FVector(0.5, 3, 1.5)),
	};

	const FVector SamplePoints[] = {{0, 0, 0}, {1, 0, 0}, {10, -20, 30}, {-4.5, 8, -2}};
}

TEST(TransformTest, CompositionAppliesLeftOperandFirst)
{
	// A child one metre in front of a parent that stands at (100, 0, 0) facing +Y.
	const FTransform ChildRelative(FVector(100, 0, 0));
	const FTransform ParentWorld(FRotator(0, 90, 0), FVector(100, 0, 0));
	const FTransform ChildWorld = ChildRelative * ParentWorld;
	// The parent's yaw turns the offset (100, 0, 0) into (0, 100, 0), and its location then adds
	// 100 in X.
	EXPECT_TRUE(ChildWorld.GetLocation().Equals(FVector(100, 100, 0)));
	EXPECT_TRUE(ChildWorld.Rotator().Equals(FRotator(0, 90, 0)));

	for (const FTransform& A : TransformTestHelpers::SampleTransforms)
	{
		for (const FTransform& B : TransformTestHelpers::SampleTransforms)
		{
			// A non-uniform parent scale under a rotated child shears, which no transform holds.
			if (!B.GetScale3D().IsUniform())
			{
				continue;
			}
			const FTransform AB = A * B;
			for (const FVector& P : TransformTestHelpers::SamplePoints)
			{
				EXPECT_TRUE(AB.TransformPosition(P).Equals(B.TransformPosition(A.TransformPosition(P)), 1e-6));
			}
			// Matrices multiply in the same order as transforms, left operand first.
			EXPECT_TRUE((A.ToMatrixWithScale() * B.ToMatrixWithScale()).Equals(AB.ToMatrixWithScale(), 1e-6));
		}
	}
}

TEST(TransformTest, InverseAndRelativeRoundTrip)
{
	for (const FTransform& T : TransformTestHelpers::SampleTransforms)
	{
		// As a transform the inverse is exact for uniform scale; the Inverse* functions always are.
		const FTransform Inv = T.Inverse();
		for (const FVector& P : TransformTestHelpers::SamplePoints)
		{
			if (T.GetScale3D().IsUniform())
			{
				EXPECT_TRUE(Inv.TransformPosition(T.TransformPosition(P)).Equals(P, 1e-6));
			}
			// These undo translation, rotation and scale one after another, so unlike Inv they
			// need no uniform scale.
			EXPECT_TRUE(T.InverseTransformPosition(T.TransformPosition(P)).Equals(P, 1e-6));
			EXPECT_TRUE(T.InverseTransformVector(T.TransformVector(P)).Equals(P, 1e-6));
			EXPECT_TRUE(T.InverseTransformPositionNoScale(T.TransformPositionNoScale(P)).Equals(P, 1e-6));
		}
		if (T.GetScale3D().IsUniform())
		{
			EXPECT_TRUE((T * Inv).Equals(FTransform::Identity, 1e-6));
		}
		EXPECT_TRUE(T.ToInverseMatrixWithScale().Equals(T.ToMatrixWithScale().Inverse(), 1e-9));

		// The parent's scale is uniform, so Relative * Parent gives T back even when T's own scale
		// is not.
		const FTransform Parent(FRotator(5, 60, -15), FVector(40, -10, 2), FVector(1.5));
		const FTransform Relative = T.GetRelativeTransform(Parent);
		EXPECT_TRUE((Relative * Parent).Equals(T, 1e-6));
		if (T.GetScale3D().IsUniform())
		{
			// The reverse form undoes Parent and then applies T. T is applied last here, so it is
			// T's scale that must be uniform.
			const FTransform Reverse = Parent.GetRelativeTransformReverse(T);
			for (const FVector& P : TransformTestHelpers::SamplePoints)
			{
				EXPECT_TRUE(Reverse.TransformPosition(P).Equals(T.TransformPosition(Parent.InverseTransformPosition(P)), 1e-6));
			}
		}
	}
	// Zero scale does not blow up into infinities.
	const FTransform Flat(FQuat::Identity, FVector(1, 2, 3), FVector(1, 0, 1));
	// The Y scale is 0, and a plain reciprocal would be infinite.
	EXPECT_FALSE(Flat.Inverse().ContainsNaN());
	EXPECT_TRUE(Flat.IsValid());
}

TEST(TransformTest, MatrixConversionAndNegativeScale)
{
	for (const FTransform& T : TransformTestHelpers::SampleTransforms)
	{
		// The sample scales are positive, so the matrix splits back into the same rotation and
		// scale.
		const FTransform Back(T.ToMatrixWithScale());
		EXPECT_TRUE(Back.Equals(T, 1e-6)) << *T.ToString() << " vs " << *Back.ToString();
	}

	const FTransform Mirrored(FRotator(0, 30, 0), FVector(5, 0, 0), FVector(-1, 2, 1));
	const FTransform Decomposed(Mirrored.ToMatrixWithScale());
	// A mirrored matrix shows its flip just as a negative determinant, not which axis was flipped;
	// the decomposition puts the sign on X.
	EXPECT_LT(Decomposed.GetScale3D().X, 0.0);
	for (const FVector& P : TransformTestHelpers::SamplePoints)
	{
		EXPECT_TRUE(Decomposed.TransformPosition(P).Equals(Mirrored.TransformPosition(P), 1e-6));
	}
	const FTransform Other(FRotator(10, 0, 0), FVector(0, 3, 0));
	const FTransform Combined = Mirrored * Other;
	for (const FVector& P : TransformTestHelpers::SamplePoints)
	{
		EXPECT_TRUE(Combined.TransformPosition(P).Equals(Other.TransformPosition(Mirrored.TransformPosition(P)), 1e-6));
	}
}

TEST(TransformTest, AxesBlendAndText)
{
	const FTransform T(FRotator(0, 90, 0), FVector::ZeroVector, FVector(2, 3, 4));
	EXPECT_TRUE(T.GetUnitAxis(EAxis::X).Equals(FVector::RightVector));
	// The scaled axis is the unit axis, here pointing right, times the X scale of 2.
	EXPECT_TRUE(T.GetScaledAxis(EAxis::X).Equals(FVector(0, 2, 0)));
	EXPECT_TRUE(T.GetScaledAxis(EAxis::Z).Equals(FVector(0, 0, 4)));

	FTransform Blended;
	// The first transform has scale 1 and no rotation, so halfway gives location 5, scale 2 and
	// yaw 45.
	Blended.Blend(FTransform(FVector(0, 0, 0)), FTransform(FRotator(0, 90, 0), FVector(10, 0, 0), FVector(3)), 0.5f);
	EXPECT_TRUE(Blended.GetLocation().Equals(FVector(5, 0, 0)));
	EXPECT_TRUE(Blended.GetScale3D().Equals(FVector(2)));
	EXPECT_TRUE(Blended.Rotator().Equals(FRotator(0, 45, 0), 1e-4));

	const FTransform Source(FRotator(10, 20, 30), FVector(1.5, -2, 3), FVector(1, 2, 3));
	FTransform Parsed;
	ASSERT_TRUE(Parsed.InitFromString(Source.ToString()));
	EXPECT_TRUE(Parsed.Equals(Source, 1e-5));
	// Too few fields: parsing must fail and leave Parsed as it was.
	EXPECT_FALSE(Parsed.InitFromString(FString(TEXT("1,2,3|4,5"))));
	EXPECT_TRUE(Parsed.Equals(Source, 1e-5));
}

TEST(TransformTest, MatrixBasics)
{
	// The left matrix applies first: (1, 1, 1) is scaled to (2, 3, 4) and then moved to (12, 3,
	// 4). In the other order the offset would be scaled too.
	const FMatrix M = FScaleMatrix(FVector(2, 3, 4)) * FTranslationMatrix(FVector(10, 0, 0));
	EXPECT_TRUE(FVector(M.TransformPosition(FVector(1, 1, 1))).Equals(FVector(12, 3, 4)));
	EXPECT_TRUE(FVector(M.TransformVector(FVector(1, 1, 1))).Equals(FVector(2, 3, 4)));
	EXPECT_TRUE(M.InverseTransformPosition(FVector(12, 3, 4)).Equals(FVector(1, 1, 1)));
	// 2 * 3 * 4; translation does not change the determinant.
	EXPECT_DOUBLE_EQ(M.Determinant(), 24.0);
	EXPECT_TRUE((M * M.Inverse()).Equals(FMatrix::Identity, 1e-12));
	// A zero matrix has no inverse, and identity is returned in its place.
	EXPECT_EQ(FMatrix(ForceInit).Inverse(), FMatrix::Identity);
	// A projection-like matrix has a zero axis in its upper 3x3 and still inverts.
	const FMatrix Projection(FPlane(1.0, 0.0, 0.0, 0.0), FPlane(0.0, 1.0, 0.0, 0.0), FPlane(0.0, 0.0, 0.0, 1.0), FPlane(0.0, 0.0, 10.0, 0.0));
	// The full 4x4 determinant is -10, so the matrix can be inverted although its upper 3x3
	// determinant is 0.
	EXPECT_TRUE((Projection * Projection.Inverse()).Equals(FMatrix::Identity, 1e-12));
	EXPECT_TRUE(M.GetScaleVector().Equals(FVector(2, 3, 4)));
	EXPECT_EQ(M.GetOrigin(), FVector(10, 0, 0));
	EXPECT_EQ(M.GetTransposed().GetTransposed(), M);
}

TEST(TransformTest, BoxesAndSpheres)
{
	FBox Box(ForceInit);
	EXPECT_FALSE(Box.IsValid);
	// The first point sets both corners; merging with an empty box must not pull in the origin.
	Box += FVector(1, 2, 3);
	EXPECT_TRUE(Box.IsValid);
	EXPECT_EQ(Box.Min, FVector(1, 2, 3));
	Box += FVector(-1, 5, 0);
	EXPECT_EQ(Box, FBox(FVector(-1, 2, 0), FVector(1, 5, 3)));
	EXPECT_EQ(Box.GetCenter(), FVector(0, 3.5, 1.5));
	EXPECT_EQ(Box.GetExtent(), FVector(1, 1.5, 1.5));
	// The sides are 2, 3 and 3.
	EXPECT_DOUBLE_EQ(Box.GetVolume(), 18.0);

	const FBox Cube = FBox::BuildAABB(FVector::ZeroVector, FVector(10));
	EXPECT_TRUE(Cube.IsInside(FVector(9, 0, 0)));
	EXPECT_FALSE(Cube.IsInside(FVector(10, 0, 0)));
	EXPECT_TRUE(Cube.IsInsideOrOn(FVector(10, 0, 0)));
	// Sharing a single corner counts as intersecting.
	EXPECT_TRUE(Cube.Intersect(FBox(FVector(10, 10, 10), FVector(20, 20, 20))));
	EXPECT_EQ(Cube.Overlap(FBox(FVector(5, 5, 5), FVector(20, 20, 20))), FBox(FVector(5, 5, 5), FVector(10, 10, 10)));
	// Separate boxes overlap in an invalid box, so callers have IsValid to test.
	EXPECT_FALSE(Cube.Overlap(FBox(FVector(50), FVector(60))).IsValid);
	EXPECT_EQ(Cube.GetClosestPointTo(FVector(15, 0, -20)), FVector(10, 0, -10));
	// The nearest point is (10, 10, 0), so the result is 3^2 + 4^2 = 25.
	EXPECT_DOUBLE_EQ(Cube.ComputeSquaredDistanceToPoint(FVector(13, 14, 0)), 25.0);
	EXPECT_EQ(Cube.MoveTo(FVector(100, 0, 0)).GetCenter(), FVector(100, 0, 0));

	const FTransform Turn(FRotator(0, 45, 0), FVector(100, 0, 0));
	const FBox Moved = Cube.TransformBy(Turn);
	EXPECT_TRUE(Moved.GetCenter().Equals(FVector(100, 0, 0)));
	// Turning the cube by 45 degrees puts its corners on the X and Y axes, 10 * sqrt(2) from the
	// centre; Z is unchanged.
	EXPECT_TRUE(Moved.GetExtent().Equals(FVector(10 * FMath::Sqrt(2.0), 10 * FMath::Sqrt(2.0), 10), 1e-9));
	// Each turn refits an axis-aligned box and may enlarge it, so the way back is checked for
	// containment instead of equality.
	EXPECT_TRUE(Moved.InverseTransformBy(Turn).IsInsideOrOn(FVector(0, 0, 0)));

	const TArray<FVector> Points = {FVector(0, 0, 0), FVector(4, -2, 1)};
	EXPECT_EQ(FBox(Points), FBox(FVector(0, -2, 0), FVector(4, 0, 1)));

	FSphere Sphere(FVector::ZeroVector, 5);
	EXPECT_TRUE(Sphere.IsInside(FVector(3, 4, 0)));
	// The centres are 9 apart: radii 5 + 4.5 reach, 5 + 3.5 do not.
	EXPECT_TRUE(Sphere.Intersects(FSphere(FVector(9, 0, 0), 4.5)));
	EXPECT_FALSE(Sphere.Intersects(FSphere(FVector(9, 0, 0), 3.5)));
	// Together the spheres span -5 to 15 in X, which gives centre 5 and radius 10.
	Sphere += FSphere(FVector(10, 0, 0), 5);
	EXPECT_TRUE(Sphere.Center.Equals(FVector(5, 0, 0)));
	EXPECT_DOUBLE_EQ(Sphere.W, 10.0);
	const FSphere Scaled = FSphere(FVector(1, 0, 0), 2).TransformBy(FTransform(FQuat::Identity, FVector(0, 0, 5), FVector(1, 3, 1)));
	EXPECT_TRUE(Scaled.Center.Equals(FVector(1, 0, 5)));
	// A sphere cannot stretch along one axis, so the largest scale applies to the radius: 2 * 3 =
	// 6.
	EXPECT_DOUBLE_EQ(Scaled.W, 6.0);

	// The union's radius is the tighter of the box's corner and the two spheres seen from its origin.
	const FBoxSphereBounds A(FVector(0, 0, 0), FVector(1), 1.0);
	const FBoxSphereBounds B(FVector(10, 0, 0), FVector(1), 1.0);
	const FBoxSphereBounds Both = A + B;
	EXPECT_TRUE(Both.GetBox().Equals(FBox(FVector(-1, -1, -1), FVector(11, 1, 1))));
	// From the joint origin (5, 0, 0) the spheres reach 5 + 1 = 6 and the box corner sqrt(36 + 1 +
	// 1), about 6.16, so the spheres win.
	EXPECT_NEAR(Both.SphereRadius, 6.0, 1e-9);
	const FBoxSphereBounds Corners = FBoxSphereBounds(FVector(0), FVector(1), 1.7320508) + FBoxSphereBounds(FVector(10, 0, 0), FVector(1), 1.7320508);
	// Here the spheres reach 5 + 1.73 = 6.73, so the corner at sqrt(38) is the tighter one.
	EXPECT_NEAR(Corners.SphereRadius, FMath::Sqrt(38.0), 1e-9);
	EXPECT_TRUE(A.TransformBy(FTransform(FVector(0, 0, 50))).GetSphere().Center.Equals(FVector(0, 0, 50)));
}
