/*
 * Checks that FRotator (pitch, yaw and roll in degrees), FQuat and FMatrix describe the same
 * rotations and convert into each other without loss. Tables pin down the angle ranges, the axis
 * directions and the order of composition; a shared list of sample rotators feeds the round trips.
 * Where two different sets of numbers can mean one orientation, the tests compare the rotated axes
 * instead of the components. The last tests cover text, compression, interpolation and frames
 * built from axes.
 */
#include "Containers/UnrealString.h"
#include "Math/Matrix.h"
#include "Math/Quat.h"
#include "Math/RotationMatrix.h"
#include "Math/Rotator.h"
#include "Math/Vector.h"

#include <gtest/gtest.h>

namespace RotationTestHelpers
{
	// Same orientation: the three axes agree.
	void ExpectSameOrientation(const FQuat& A, const FQuat& B, double Tolerance = 1e-6)
	{
		// Axes are compared because Q and -Q have opposite components but turn vectors the same
		// way.
		EXPECT_TRUE(A.GetAxisX().Equals(B.GetAxisX(), Tolerance)) << *A.ToString() << " vs " << *B.ToString();
		EXPECT_TRUE(A.GetAxisY().Equals(B.GetAxisY(), Tolerance)) << *A.ToString() << " vs " << *B.ToString();
		EXPECT_TRUE(A.GetAxisZ().Equals(B.GetAxisZ(), Tolerance)) << *A.ToString() << " vs " << *B.ToString();
	}

	// Pitch comes near 90 degrees but does not reach it, so yaw and roll can be recovered and
	// compared directly. A sample at exactly 90 would break those comparisons; such pitches have
	// their own test.
	const FRotator SampleRotators[] = {
		{0, 0, 0}, {10, 20, 30}, {-45, 170, -60}, {89, -179, 179}, {-89.5, 45, 0}, {30, -90, 120}, {0, 180, 0}, {60, 135, -170},
	};
}

TEST(RotationTest, NormalizeAndClampAxisTables)
{
	// The range is (-180, 180], so -180 and -540 both become +180.
	const double NormalizeCases[][2] = {
		{180, 180}, {-180, 180}, {540, 180}, {-190, 170}, {190, -170}, {360, 0}, {-1, -1}, {720.5, 0.5}, {-540, 180},
	};
	for (const auto& Case : NormalizeCases)
	{
		EXPECT_DOUBLE_EQ(FRotator::NormalizeAxis(Case[0]), Case[1]) << Case[0];
	}
	// The range is [0, 360), so 360 becomes 0 and -1 becomes 359.
	const double ClampCases[][2] = {{360, 0}, {-1, 359}, {-360, 0}, {725, 5}, {-190, 170}, {180, 180}, {0, 0}};
	for (const auto& Case : ClampCases)
	{
		EXPECT_DOUBLE_EQ(FRotator::ClampAxis(Case[0]), Case[1]) << Case[0];
	}
	EXPECT_EQ(FRotator(-190, 540, 360).GetNormalized(), FRotator(170, 180, 0));
	EXPECT_EQ(FRotator(-190, 540, -10).Clamp(), FRotator(170, 180, 350));
	// -1e-20 + 360 rounds to 360 in double, which is outside the range, so tiny negative angles
	// are the edge case here.
	EXPECT_GE(FRotator::ClampAxis(-1e-20), 0.0);
	EXPECT_LT(FRotator::ClampAxis(-1e-20), 360.0);
}

TEST(RotationTest, ComparisonsCountWholeTurnsAsEqual)
{
	EXPECT_TRUE(FRotator(0, 360, -360).IsNearlyZero());
	EXPECT_TRUE(FRotator(0, 360, 0).IsZero());
	EXPECT_TRUE(FRotator(10, 370, 0).Equals(FRotator(10, 10, 0)));
	// The raw yaws differ by almost 360, but across the half turn the gap is 0.00001 degrees.
	EXPECT_TRUE(FRotator(0, 179.99999, 0).Equals(FRotator(0, -180, 0), 1e-3));
	EXPECT_FALSE(FRotator(0, 1, 0).Equals(FRotator::ZeroRotator));
	// This distance adds up raw differences: |350 - 10| = 340, not the short way of 20.
	EXPECT_DOUBLE_EQ(FRotator(0, 350, 0).GetManhattanDistance(FRotator(0, 10, 0)), 340.0);
}

TEST(RotationTest, AxesFollowZUpXForwardYRight)
{
	EXPECT_TRUE(FRotator(0, 90, 0).Vector().Equals(FVector::RightVector));
	EXPECT_TRUE(FRotator(90, 0, 0).Vector().Equals(FVector::UpVector));
	EXPECT_TRUE(FRotator(0, 90, 0).RotateVector(FVector::ForwardVector).Equals(FVector::RightVector));
	// Positive roll tips the right side down, so the up axis leans right.
	EXPECT_TRUE(FRotator(0, 0, 90).GetUpVector().Equals(FVector::RightVector));
	EXPECT_TRUE(FRotator(0, 0, 90).GetRightVector().Equals(FVector::DownVector));
	EXPECT_TRUE(FQuat(FVector::UpVector, UE_DOUBLE_PI / 2.0).RotateVector(FVector::ForwardVector).Equals(FVector::RightVector));
	// RotateAngleAxis takes degrees, while the FQuat constructor above takes radians.
	EXPECT_TRUE(FVector(1, 1, 0).RotateAngleAxis(90, FVector::UpVector).Equals(FVector(-1, 1, 0)));
}

TEST(RotationTest, VectorAndRotationRoundTrip)
{
	// Pitch stays off the poles, where a direction no longer tells its yaw. Roll is 0 throughout
	// because a direction cannot hold it.
	const double Pitches[] = {-80, -30, 0, 45, 89};
	const double Yaws[] = {-170, -90, 0, 33, 179};
	for (double Pitch : Pitches)
	{
		for (double Yaw : Yaws)
		{
			const FRotator Rot(Pitch, Yaw, 0);
			const FVector Dir = Rot.Vector();
			EXPECT_TRUE(Dir.IsNormalized());
			EXPECT_TRUE(Dir.Rotation().Equals(Rot, 1e-9)) << *Rot.ToString() << " -> " << *Dir.Rotation().ToString();
			// Scaling by 250 checks that the vector's length does not affect the orientation.
			EXPECT_TRUE((Dir * 250.0).ToOrientationQuat().Equals(Rot.Quaternion(), 1e-9));
		}
	}
	EXPECT_NEAR(FVector(0, -1, 0).HeadingAngle(), -UE_DOUBLE_PI / 2.0, 1e-12);
}

TEST(RotationTest, RotatorQuaternionRoundTrip)
{
	for (const FRotator& Rot : RotationTestHelpers::SampleRotators)
	{
		const FQuat Quat = Rot.Quaternion();
		EXPECT_TRUE(Quat.IsNormalized());
		EXPECT_TRUE(Quat.Rotator().Equals(Rot, 1e-6)) << *Rot.ToString() << " -> " << *Quat.Rotator().ToString();
		EXPECT_TRUE(FRotator(Quat).Equals(Rot, 1e-6));

		// The quaternion, the rotator and the matrix all rotate the same way.
		const FVector V(3, -4, 5);
		EXPECT_TRUE(Quat.RotateVector(V).Equals(Rot.RotateVector(V), 1e-9));
		EXPECT_TRUE(Quat.UnrotateVector(Quat.RotateVector(V)).Equals(V, 1e-9));
		EXPECT_TRUE(Rot.UnrotateVector(Rot.RotateVector(V)).Equals(V, 1e-9));
		const FMatrix M = FRotationMatrix(Rot);
		EXPECT_TRUE(M.Rotator().Equals(Rot, 1e-6));
		RotationTestHelpers::ExpectSameOrientation(M.ToQuat(), Quat);
		RotationTestHelpers::ExpectSameOrientation(FQuat(FRotationMatrix::Make(Quat)), Quat);
		// Compared as orientations, since the inverse of a combined rotation is in general not the
		// three angles negated.
		RotationTestHelpers::ExpectSameOrientation(Rot.GetInverse().Quaternion(), Quat.Inverse());
	}
}

TEST(RotationTest, GimbalLockPitchKeepsOrientation)
{
	// At a pitch of 90 or -90, yaw and roll turn about the same line, so just their combined
	// effect survives in the quaternion. Yaw and roll may come back different; the pitch and the
	// resulting orientation must not.
	const FRotator Cases[] = {{90, 30, 0}, {-90, 30, 0}, {90, -120, 45}, {-90, 10, -70}};
	for (const FRotator& Rot : Cases)
	{
		const FRotator Back = Rot.Quaternion().Rotator();
		EXPECT_DOUBLE_EQ(Back.Pitch, Rot.Pitch) << *Rot.ToString();
		RotationTestHelpers::ExpectSameOrientation(Back.Quaternion(), Rot.Quaternion());
	}
}

TEST(RotationTest, QuaternionCompositionAppliesRightOperandFirst)
{
	const FQuat Yaw90(FVector::UpVector, UE_DOUBLE_PI / 2.0);
	const FQuat Pitch90 = FRotator(90, 0, 0).Quaternion();
	const FVector V = FVector::ForwardVector;

	// Pitch first (forward -> up), then yaw leaves up alone.
	EXPECT_TRUE((Yaw90 * Pitch90).RotateVector(V).Equals(FVector::UpVector));
	// Yaw first (forward -> right), then pitch about Y leaves right alone.
	EXPECT_TRUE((Pitch90 * Yaw90).RotateVector(V).Equals(FVector::RightVector));

	for (const FRotator& A : RotationTestHelpers::SampleRotators)
	{
		const FQuat QA = A.Quaternion();
		const FQuat QB = FRotator(15, -40, 70).Quaternion();
		// Repeats the rule for arbitrary rotations: the product must equal rotating by QB and then
		// by QA.
		EXPECT_TRUE((QA * QB).RotateVector(FVector(1, 2, 3)).Equals(QA.RotateVector(QB.RotateVector(FVector(1, 2, 3))), 1e-9));
	}
}

TEST(RotationTest, QuaternionHelpers)
{
	const FQuat Half = FQuat::Slerp(FQuat::Identity, FRotator(0, 90, 0).Quaternion(), 0.5);
	EXPECT_TRUE(Half.Rotator().Equals(FRotator(0, 45, 0), 1e-6));
	// -Q is the same rotation; slerp still takes the short way.
	const FQuat HalfFlipped = FQuat::Slerp(FQuat::Identity, -FRotator(0, 90, 0).Quaternion(), 0.5);
	// Without choosing the nearer sign, the halfway point would be yaw -135, the middle of the
	// 270-degree way round.
	EXPECT_TRUE(HalfFlipped.Rotator().Equals(FRotator(0, 45, 0), 1e-6));
	EXPECT_TRUE(FMath::Lerp(FQuat::Identity, FRotator(0, 90, 0).Quaternion(), 0.5).Equals(Half, 1e-9));

	const FQuat Between = FQuat::FindBetweenNormals(FVector::ForwardVector, FVector::RightVector);
	EXPECT_TRUE(Between.RotateVector(FVector::ForwardVector).Equals(FVector::RightVector));
	// Opposite vectors have a zero cross product, so it gives no axis and a perpendicular one must
	// be picked. Which one is left open; the test looks at where forward ends up.
	const FQuat Opposite = FQuat::FindBetweenVectors(FVector(5, 0, 0), FVector(-2, 0, 0));
	EXPECT_TRUE(Opposite.RotateVector(FVector::ForwardVector).Equals(FVector::BackwardVector));

	FVector Axis;
	double Angle = 0.0;
	FQuat(FVector(0, 1, 0), 1.25).ToAxisAndAngle(Axis, Angle);
	EXPECT_TRUE(Axis.Equals(FVector(0, 1, 0)));
	EXPECT_NEAR(Angle, 1.25, 1e-12);
	EXPECT_NEAR(FQuat::Identity.AngularDistance(FQuat(FVector::UpVector, 0.5)), 0.5, 1e-9);
	EXPECT_TRUE(FQuat(0.1, 0.2, 0.3, 0.9).Equals(FQuat(-0.1, -0.2, -0.3, -0.9)));

	// A zero quaternion has no length to divide by, so Normalize must fall back to identity.
	FQuat Zero(0, 0, 0, 0);
	Zero.Normalize();
	EXPECT_TRUE(Zero.IsIdentity());
}

TEST(RotationTest, EulerCompressionAndText)
{
	const FRotator Rot(10, 20, 30);
	// Euler order is X = roll, Y = pitch, Z = yaw, which differs from the rotator's constructor
	// order.
	EXPECT_EQ(Rot.Euler(), FVector(30, 10, 20));
	EXPECT_EQ(FRotator::MakeFromEuler(Rot.Euler()), Rot);
	EXPECT_TRUE(FQuat::MakeFromEuler(Rot.Euler()).Equals(Rot.Quaternion(), 1e-12));

	// One byte step is 360 / 256 degrees, so 90 is 64. 360 would be 256 and wraps to 0, and -90
	// wraps to 192, which decodes as 270.
	EXPECT_EQ(FRotator::CompressAxisToByte(90), 64);
	EXPECT_EQ(FRotator::CompressAxisToByte(360), 0);
	EXPECT_EQ(FRotator::CompressAxisToByte(-90), 192);
	EXPECT_DOUBLE_EQ(FRotator::DecompressAxisFromByte(192), 270.0);
	// 45 degrees is exactly 8192 of 65536 steps, so nothing is lost.
	EXPECT_DOUBLE_EQ(FRotator::DecompressAxisFromShort(FRotator::CompressAxisToShort(45)), 45.0);

	EXPECT_STREQ(*FRotator(1.5, -2, 3).ToString(), "P=1.500000 Y=-2.000000 R=3.000000");
	FRotator Parsed(7, 7, 7);
	EXPECT_TRUE(Parsed.InitFromString(FString(TEXT("P=1.5 Y=-2 R=3"))));
	EXPECT_EQ(Parsed, FRotator(1.5, -2, 3));
	// R is missing, so parsing must fail and leave the earlier values in place, with no partial
	// write of P and Y.
	EXPECT_FALSE(Parsed.InitFromString(FString(TEXT("P=4 Y=5"))));
	EXPECT_EQ(Parsed, FRotator(1.5, -2, 3));
}

TEST(RotationTest, RInterpToTakesTheShortWayAcross180)
{
	FRotator Current(0, 170, 0);
	const FRotator Target(0, -170, 0);
	for (int32 Frame = 0; Frame < 200; ++Frame)
	{
		// Each frame covers 4 / 30 of the remaining angle.
		Current = FMath::RInterpTo(Current, Target, 1.f / 30.f, 4.f);
		// Always on the 20-degree arc through 180, never back through 0.
		EXPECT_TRUE(Current.Yaw >= 170.0 - 1e-9 || Current.Yaw <= -170.0 + 1e-9) << Current.Yaw;
	}
	EXPECT_TRUE(Current.Equals(Target, 1e-3));
	// No elapsed time means no movement, while a speed of 0 jumps to the target.
	EXPECT_EQ(FMath::RInterpTo(Current, Target, 0.f, 4.f), Current);
	EXPECT_EQ(FMath::RInterpTo(FRotator::ZeroRotator, Target, 0.1f, 0.f), Target);

	FRotator Constant(0, 170, 0);
	double Travelled = 0.0;
	// At 0.1 * 30 = 3 degrees per frame, six full steps make 18 and the seventh covers the last 2;
	// the other three must not move.
	for (int32 Frame = 0; Frame < 10; ++Frame)
	{
		const FRotator Previous = Constant;
		Constant = FMath::RInterpConstantTo(Constant, Target, 0.1f, 30.f);
		// Yaw changes sign on crossing 180, so a step from 179 to -178 reads as -357 until it is
		// normalised to 3.
		const double Step = FMath::Abs(FRotator::NormalizeAxis(Constant.Yaw - Previous.Yaw));
		EXPECT_LE(Step, 3.0 + 1e-4);
		Travelled += Step;
	}
	EXPECT_TRUE(Constant.Equals(Target, 1e-6));
	// A total of 20 proves the short way was taken; the long way is 340.
	EXPECT_NEAR(Travelled, 20.0, 1e-4);

	// Lerp of rotators goes the short way as well.
	EXPECT_TRUE(FMath::Lerp(FRotator(0, 170, 0), FRotator(0, -170, 0), 0.5).Equals(FRotator(0, 180, 0)));
}

TEST(RotationTest, RotationMatrixFromAxes)
{
	const FVector Forward = FVector(1, 1, 0).GetSafeNormal();
	const FMatrix FromX = FRotationMatrix::MakeFromX(Forward);
	EXPECT_TRUE(FromX.GetUnitAxis(EAxis::X).Equals(Forward));
	// Forward is level, so the Z axis can be exactly up.
	EXPECT_TRUE(FromX.GetUnitAxis(EAxis::Z).Equals(FVector::UpVector));
	EXPECT_TRUE(FromX.Rotator().Equals(FRotator(0, 45, 0), 1e-9));

	const FMatrix FromXZ = FRotationMatrix::MakeFromXZ(FVector(1, 0, 0), FVector(0, 1, 1));
	EXPECT_TRUE(FromXZ.GetUnitAxis(EAxis::X).Equals(FVector::ForwardVector));
	// The Z hint is already at right angles to X, so it is just normalised.
	EXPECT_TRUE(FromXZ.GetUnitAxis(EAxis::Z).Equals(FVector(0, 1, 1).GetSafeNormal()));
	// A determinant of +1 means the axes form a rotation without mirroring.
	EXPECT_NEAR(FromXZ.RotDeterminant(), 1.0, 1e-9);

	// Parallel axes still give a proper frame.
	const FMatrix Degenerate = FRotationMatrix::MakeFromZX(FVector::UpVector, FVector::UpVector);
	// The Z axis is the leading one and must survive, although the X hint is parallel to it and
	// gives no direction.
	EXPECT_TRUE(Degenerate.GetUnitAxis(EAxis::Z).Equals(FVector::UpVector));
	EXPECT_NEAR(Degenerate.RotDeterminant(), 1.0, 1e-9);
}
