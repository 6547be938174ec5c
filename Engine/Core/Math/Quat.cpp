/*
 * Converts rotations between quaternion, axis and angle, matrix, rotator and text form, and
 * rotates, compares and blends them. The formulas rely on (X, Y, Z) being the axis times the sine
 * of half the angle and W the cosine of that half-angle, so they expect unit length. Q and -Q
 * describe one rotation, so Equals, AngularDistance and the blends each deal with the sign. Slerp
 * and the search for a rotation between two vectors form an unscaled result first and pass it
 * through Normalize last.
 */
#include "Math/Quat.h"

#include "Containers/UnrealString.h"
#include "Math/MathParse.h"
#include "Math/Matrix.h"
#include "Math/Rotator.h"
#include "Templates/TypeHash.h"

namespace QuatPrivate
{
	// Shared by FindBetweenNormals and FindBetweenVectors; NormAB is |A| * |B|.
	FQuat FindBetweenHelper(const FVector& A, const FVector& B, double NormAB)
	{
		// For unit vectors this is 1 + cos and the cross product's length is sin; their ratio is
		// the tangent of the half-angle. From X to Y, W = 1 and the vector part is (0, 0, 1),
		// normalised to (0, 0, 0.707, 0.707): 90 degrees about Z.
		double W = NormAB + FVector::DotProduct(A, B);
		FQuat Result;
		// Scaling the limit by NormAB makes the test independent of the vectors' lengths. With a
		// zero vector it reads 0 >= 0, and Normalize then turns the all-zero result into Identity.
		if (W >= 1e-6 * NormAB)
		{
			// Axis is A ^ B; the half-angle comes out of W = |A||B| + A.B.
			Result = FQuat(A.Y * B.Z - A.Z * B.Y, A.Z * B.X - A.X * B.Z, A.X * B.Y - A.Y * B.X, W);
		}
		else
		{
			// Opposite directions: turn half a circle about any axis perpendicular to A.
			W = 0.0;
			// Comparing X with Y avoids a zero axis: for A = (1, 0, 0) the second form would be
			// all zeros.
			Result = FMath::Abs(A.X) > FMath::Abs(A.Y) ? FQuat(-A.Z, 0.0, A.X, W) : FQuat(0.0, -A.Z, A.Y, W);
		}
		Result.Normalize();
		return Result;
	}
}

FQuat::FQuat(const FRotator& R)
{
	*this = R.Quaternion();
}

FQuat::FQuat(const FVector& Axis, double AngleRad)
{
	// Axis is used as given, so a non-unit one yields a non-unit quaternion.
	const double HalfA = 0.5 * AngleRad;
	double S = 0.0;
	double C = 0.0;
	FMath::SinCos(&S, &C, HalfA);
	X = S * Axis.X;
	Y = S * Axis.Y;
	Z = S * Axis.Z;
	W = C;
}

FQuat::FQuat(const FMatrix& M)
{
	// A matrix with a zero axis has lost its rotation; there is nothing to recover.
	if (M.GetScaledAxis(EAxis::X).IsNearlyZero() || M.GetScaledAxis(EAxis::Y).IsNearlyZero() || M.GetScaledAxis(EAxis::Z).IsNearlyZero())
	{
		*this = Identity;
		return;
	}

	// For a pure rotation this equals 4W^2 - 1, so the first branch means |W| > 0.5 and its
	// divisor stays well away from zero.
	const double Trace = M.M[0][0] + M.M[1][1] + M.M[2][2];
	if (Trace > 0.0)
	{
		const double InvS = FMath::InvSqrt(Trace + 1.0);
		W = 0.5 * (1.0 / InvS);
		const double S = 0.5 * InvS;
		X = (M.M[1][2] - M.M[2][1]) * S;
		Y = (M.M[2][0] - M.M[0][2]) * S;
		Z = (M.M[0][1] - M.M[1][0]) * S;
	}
	else
	{
		// Work from the largest diagonal element for accuracy.
		int32 I = 0;
		if (M.M[1][1] > M.M[0][0])
		{
			I = 1;
		}
		if (M.M[2][2] > M.M[I][I])
		{
			I = 2;
		}
		static constexpr int32 Next[3] = {1, 2, 0};
		// I, J, K stay in cyclic order, which gives the difference for W below its correct sign.
		const int32 J = Next[I];
		const int32 K = Next[J];

		// Four times the square of component I. Half a turn about X has diagonal (1, -1, -1): S =
		// 4, Qt[0] = 1 and the rest 0.
		double S = M.M[I][I] - M.M[J][J] - M.M[K][K] + 1.0;
		const double InvS = FMath::InvSqrt(S);

		double Qt[4];
		Qt[I] = 0.5 * (1.0 / InvS);
		S = 0.5 * InvS;
		Qt[3] = (M.M[J][K] - M.M[K][J]) * S;
		Qt[J] = (M.M[I][J] + M.M[J][I]) * S;
		Qt[K] = (M.M[I][K] + M.M[K][I]) * S;

		X = Qt[0];
		Y = Qt[1];
		Z = Qt[2];
		W = Qt[3];
	}
}

bool FQuat::Equals(const FQuat& Q, double Tolerance) const
{
	return (FMath::Abs(X - Q.X) <= Tolerance && FMath::Abs(Y - Q.Y) <= Tolerance && FMath::Abs(Z - Q.Z) <= Tolerance &&
			   FMath::Abs(W - Q.W) <= Tolerance) ||
		(FMath::Abs(X + Q.X) <= Tolerance && FMath::Abs(Y + Q.Y) <= Tolerance && FMath::Abs(Z + Q.Z) <= Tolerance &&
			FMath::Abs(W + Q.W) <= Tolerance);
}

void FQuat::Normalize(double Tolerance)
{
	const double SquareSum = X * X + Y * Y + Z * Z + W * W;
	// Tolerance is held against the squared length, not the length.
	if (SquareSum >= Tolerance)
	{
		const double Scale = FMath::InvSqrt(SquareSum);
		X *= Scale;
		Y *= Scale;
		Z *= Scale;
		W *= Scale;
	}
	else
	{
		*this = Identity;
	}
}

FQuat FQuat::GetNormalized(double Tolerance) const
{
	FQuat Result(*this);
	Result.Normalize(Tolerance);
	return Result;
}

double FQuat::GetAngle() const
{
	return 2.0 * FMath::Acos(W);
}

FVector FQuat::GetRotationAxis() const
{
	// The sine of the half-angle, taken from W; the clamp stops rounding that pushes W past 1 from
	// giving a negative root.
	const double S = FMath::Sqrt(FMath::Max(1.0 - (W * W), 0.0));
	if (S >= 0.0001)
	{
		return FVector(X / S, Y / S, Z / S);
	}
	return FVector(1.0, 0.0, 0.0);
}

void FQuat::ToAxisAndAngle(FVector& Axis, double& Angle) const
{
	Angle = GetAngle();
	Axis = GetRotationAxis();
}

void FQuat::ToAxisAndAngle(FVector& Axis, float& Angle) const
{
	double AngleD = 0.0;
	ToAxisAndAngle(Axis, AngleD);
	Angle = float(AngleD);
}

double FQuat::AngularDistance(const FQuat& Q) const
{
	const double InnerProd = X * Q.X + Y * Q.Y + Z * Q.Z + W * Q.W;
	// By the double-angle formula this is the cosine of the full angle, and squaring drops the
	// sign of Q. A product of 0.7071 gives Acos(0), a quarter turn.
	return FMath::Acos((2.0 * InnerProd * InnerProd) - 1.0);
}

FVector FQuat::RotateVector(const FVector& V) const
{
	// V' = V + 2W(Q x V) + 2Q x (Q x V), with T = 2(Q x V).
	const FVector Q(X, Y, Z);
	const FVector T = 2.0 * FVector::CrossProduct(Q, V);
	return V + (W * T) + FVector::CrossProduct(Q, T);
}

FVector FQuat::UnrotateVector(const FVector& V) const
{
	// Negating the vector part applies the conjugate, which undoes RotateVector for a unit
	// quaternion.
	const FVector Q(-X, -Y, -Z);
	const FVector T = 2.0 * FVector::CrossProduct(Q, V);
	return V + (W * T) + FVector::CrossProduct(Q, T);
}

FVector FQuat::GetAxisX() const
{
	return RotateVector(FVector(1.0, 0.0, 0.0));
}

FVector FQuat::GetAxisY() const
{
	return RotateVector(FVector(0.0, 1.0, 0.0));
}

FVector FQuat::GetAxisZ() const
{
	return RotateVector(FVector(0.0, 0.0, 1.0));
}

FRotator FQuat::Rotator() const
{
	// Half the sine of the pitch, so the threshold below is reached at about 89.92 degrees.
	const double SingularityTest = Z * X - W * Y;
	const double YawY = 2.0 * (W * Z + X * Y);
	const double YawX = (1.0 - 2.0 * (FMath::Square(Y) + FMath::Square(Z)));

	// Close to straight up or down, pitch is pinned at +-90 and only yaw +- roll is defined;
	// the formulas below keep yaw and put the rest into roll.
	const double SingularityThreshold = 0.4999995;
	const double RadToDeg = 180.0 / UE_DOUBLE_PI;

	FRotator RotatorFromQuat;
	if (SingularityTest < -SingularityThreshold)
	{
		RotatorFromQuat.Pitch = -90.0;
		RotatorFromQuat.Yaw = FMath::Atan2(YawY, YawX) * RadToDeg;
		RotatorFromQuat.Roll = FRotator::NormalizeAxis(-RotatorFromQuat.Yaw - (2.0 * FMath::Atan2(X, W) * RadToDeg));
	}
	else if (SingularityTest > SingularityThreshold)
	{
		RotatorFromQuat.Pitch = 90.0;
		RotatorFromQuat.Yaw = FMath::Atan2(YawY, YawX) * RadToDeg;
		RotatorFromQuat.Roll = FRotator::NormalizeAxis(RotatorFromQuat.Yaw - (2.0 * FMath::Atan2(X, W) * RadToDeg));
	}
	else
	{
		RotatorFromQuat.Pitch = FMath::Asin(2.0 * SingularityTest) * RadToDeg;
		RotatorFromQuat.Yaw = FMath::Atan2(YawY, YawX) * RadToDeg;
		RotatorFromQuat.Roll = FMath::Atan2(-2.0 * (W * X + Y * Z), (1.0 - 2.0 * (FMath::Square(X) + FMath::Square(Y)))) * RadToDeg;
	}
	return RotatorFromQuat;
}

FVector FQuat::Euler() const
{
	return Rotator().Euler();
}

FQuat FQuat::MakeFromEuler(const FVector& Euler)
{
	return FRotator::MakeFromEuler(Euler).Quaternion();
}

FQuat FQuat::FindBetweenNormals(const FVector& Normal1, const FVector& Normal2)
{
	return QuatPrivate::FindBetweenHelper(Normal1, Normal2, 1.0);
}

FQuat FQuat::FindBetweenVectors(const FVector& Vector1, const FVector& Vector2)
{
	const double NormAB = FMath::Sqrt(Vector1.SizeSquared() * Vector2.SizeSquared());
	return QuatPrivate::FindBetweenHelper(Vector1, Vector2, NormAB);
}

FQuat FQuat::Slerp_NotNormalized(const FQuat& Quat1, const FQuat& Quat2, double Slerp)
{
	const double RawCosom = Quat1 | Quat2;
	// Q and -Q are the same rotation; flipping one keeps the path the short one.
	const double Cosom = FMath::FloatSelect(RawCosom, RawCosom, -RawCosom);

	double Scale0 = 0.0;
	double Scale1 = 0.0;
	if (Cosom < 0.9999)
	{
		// Omega is half the angle between the rotations. For rotations 90 degrees apart and Slerp
		// = 0.5, both weights are sin(22.5) / sin(45) = 0.541.
		const double Omega = FMath::Acos(Cosom);
		const double InvSin = 1.0 / FMath::Sin(Omega);
		Scale0 = FMath::Sin((1.0 - Slerp) * Omega) * InvSin;
		Scale1 = FMath::Sin(Slerp * Omega) * InvSin;
	}
	else
	{
		// Nearly the same rotation: a straight blend is exact enough and avoids dividing by ~0.
		Scale0 = 1.0 - Slerp;
		Scale1 = Slerp;
	}
	// Carries the flip over to Quat2, so Slerp = 0 still returns Quat1 with its own sign.
	Scale1 = FMath::FloatSelect(RawCosom, Scale1, -Scale1);

	return FQuat(
		Scale0 * Quat1.X + Scale1 * Quat2.X,
		Scale0 * Quat1.Y + Scale1 * Quat2.Y,
		Scale0 * Quat1.Z + Scale1 * Quat2.Z,
		Scale0 * Quat1.W + Scale1 * Quat2.W);
}

FQuat FQuat::Slerp(const FQuat& Quat1, const FQuat& Quat2, double Slerp)
{
	return Slerp_NotNormalized(Quat1, Quat2, Slerp).GetNormalized();
}

FQuat FQuat::FastLerp(const FQuat& A, const FQuat& B, double Alpha)
{
	const double DotResult = A | B;
	// Here A takes the flip, so Alpha = 1 gives B itself, while Alpha = 0 may give -A, the same
	// rotation.
	const double Bias = FMath::FloatSelect(DotResult, 1.0, -1.0);
	return (B * Alpha) + (A * (Bias * (1.0 - Alpha)));
}

FString FQuat::ToString() const
{
	return FString::Printf(TEXT("X=%.9f Y=%.9f Z=%.9f W=%.9f"), X, Y, Z, W);
}

bool FQuat::InitFromString(const FString& InSourceString)
{
	// The labels must match those ToString writes; the values are not normalised here.
	return MathParse::ReadFields(*InSourceString, { TEXT("X="), TEXT("Y="), TEXT("Z="), TEXT("W=") }, { &X, &Y, &Z, &W });
}

uint32 GetTypeHash(const FQuat& Quat)
{
	return HashCombine(HashCombine(GetTypeHash(Quat.X), GetTypeHash(Quat.Y)), HashCombine(GetTypeHash(Quat.Z), GetTypeHash(Quat.W)));
}
