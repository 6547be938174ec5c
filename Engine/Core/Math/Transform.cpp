/*
 * Combines, inverts, blends and converts transforms made of a rotation quaternion, a translation
 * and a per-axis scale. A point is scaled first, then rotated, then translated, and
 * InverseTransformPosition undoes these steps in reverse. A * B applies A first and B second.
 * Multiply and GetRelativeTransform work directly on the three components, but switch to matrices
 * when a scale component is negative. ToString and InitFromString share one text form of nine
 * numbers.
 */
#include "Math/Transform.h"

#include "Containers/Array.h"
#include "Containers/UnrealString.h"

#include <cstdio>

namespace TransformPrivate
{
	// Below this blend weight a pose counts as not there at all.
	constexpr float ZeroAnimWeightThresh = 0.00001f;

	bool AnyHasNegativeScale(const FVector& Scale3D, const FVector& OtherScale3D)
	{
		return Scale3D.X < 0.0 || Scale3D.Y < 0.0 || Scale3D.Z < 0.0 || OtherScale3D.X < 0.0 || OtherScale3D.Y < 0.0 ||
			OtherScale3D.Z < 0.0;
	}

	// Negative scale cannot be carried by a quaternion through composition, so those cases go
	// through matrices: the rotation is taken from the product, the signs from DesiredScale.
	void ConstructTransformFromMatrixWithDesiredScale(const FMatrix& AMatrix, const FMatrix& BMatrix, const FVector& DesiredScale,
		FTransform& OutTransform)
	{
		// Row-vector order: A acts first, then B. Once the scale is removed, the upper part of the
		// product holds just rotation and any mirroring.
		FMatrix M = AMatrix * BMatrix;
		M.RemoveScaling();

		const FVector SignedScale = DesiredScale.GetSignVector();
		// With DesiredScale (-1,1,1) and no rotation, row 0 is (-1,0,0); the sign turns it back to
		// (1,0,0), so the quaternion is the identity and the scale alone carries the mirror.
		M.SetAxis(0, SignedScale.X * M.GetScaledAxis(EAxis::X));
		M.SetAxis(1, SignedScale.Y * M.GetScaledAxis(EAxis::Y));
		M.SetAxis(2, SignedScale.Z * M.GetScaledAxis(EAxis::Z));

		FQuat Rotation = FQuat(M);
		Rotation.Normalize();

		OutTransform.SetComponents(Rotation, M.GetOrigin(), DesiredScale);
	}

	// Reads "A,B,C" into three numbers; false on anything else.
	bool ParseTriple(const FString& Text, double& OutA, double& OutB, double& OutC)
	{
		int32 Consumed = 0;
		// %n records how far parsing got and is not counted in Matched. The space before it skips
		// trailing blanks, so "1,2,3x" matches three numbers but stops at 5 of 6 bytes and fails.
		const int32 Matched = std::sscanf(*Text, " %lf , %lf , %lf %n", &OutA, &OutB, &OutC, &Consumed);
		return Matched == 3 && Consumed == Text.NumBytes();
	}
}

FTransform::FTransform(const FRotator& InRotation) : Rotation(InRotation), Translation(FVector::ZeroVector), Scale3D(FVector::OneVector)
{
}

FTransform::FTransform(const FRotator& InRotation, const FVector& InTranslation, const FVector& InScale3D)
	: Rotation(InRotation), Translation(InTranslation), Scale3D(InScale3D)
{
}

FTransform::FTransform(const FMatrix& InMatrix)
{
	SetFromMatrix(InMatrix);
}

FTransform::FTransform(const FVector& InX, const FVector& InY, const FVector& InZ, const FVector& InTranslation)
{
	SetFromMatrix(FMatrix(InX, InY, InZ, InTranslation));
}

FTransform FTransform::operator*(const FTransform& Other) const
{
	FTransform Output;
	Multiply(&Output, this, &Other);
	return Output;
}

FTransform& FTransform::operator*=(const FTransform& Other)
{
	// this is both output and left operand, which Multiply allows by finishing its reads before it
	// writes.
	Multiply(this, this, &Other);
	return *this;
}

FTransform FTransform::operator*(const FQuat& Other) const
{
	FTransform Output;
	// Wrapping the quaternion in a transform makes the translation turn with it too, and reuses
	// the negative-scale path.
	const FTransform OtherTransform(Other, FVector::ZeroVector, FVector::OneVector);
	Multiply(&Output, this, &OtherTransform);
	return Output;
}

FTransform& FTransform::operator*=(const FQuat& Other)
{
	const FTransform OtherTransform(Other, FVector::ZeroVector, FVector::OneVector);
	Multiply(this, this, &OtherTransform);
	return *this;
}

void FTransform::Multiply(FTransform* OutTransform, const FTransform* A, const FTransform* B)
{
	// Q(AxB) = Q(B) * Q(A); S(AxB) = S(A) * S(B); T(AxB) = Q(B) * (S(B) * T(A)) + T(B).
	if (TransformPrivate::AnyHasNegativeScale(A->Scale3D, B->Scale3D))
	{
		TransformPrivate::ConstructTransformFromMatrixWithDesiredScale(A->ToMatrixWithScale(), B->ToMatrixWithScale(),
			A->Scale3D * B->Scale3D, *OutTransform);
		return;
	}
	const FQuat NewRotation = B->Rotation * A->Rotation;
	const FVector NewScale = A->Scale3D * B->Scale3D;
	// T(A) (1,0,0), with B scaling by 2, yawing 90 and moving by (0,0,5), becomes (2,0,0), then
	// (0,2,0), then (0,2,5).
	const FVector NewTranslation = B->Rotation.RotateVector(B->Scale3D * A->Translation) + B->Translation;
	OutTransform->Rotation = NewRotation;
	OutTransform->Scale3D = NewScale;
	OutTransform->Translation = NewTranslation;
}

FTransform FTransform::GetRelativeTransform(const FTransform& Other) const
{
	// this * Other^-1: S = S(A) / S(B), Q = Q(B)^-1 * Q(A), T = (Q(B)^-1 * (T(A) - T(B))) / S(B).
	FTransform Result;
	if (TransformPrivate::AnyHasNegativeScale(Scale3D, Other.Scale3D))
	{
		const FVector SafeRecipScale3D = GetSafeScaleReciprocal(Other.Scale3D, UE_SMALL_NUMBER);
		const FVector DesiredScale3D = Scale3D * SafeRecipScale3D;
		TransformPrivate::ConstructTransformFromMatrixWithDesiredScale(ToMatrixWithScale(), Other.ToMatrixWithScale().Inverse(),
			DesiredScale3D, Result);
		return Result;
	}

	if (!Other.Rotation.IsNormalized())
	{
		// A rotation in Other that is not of unit length gives Identity, with no other sign of
		// failure to the caller.
		return Identity;
	}
	const FVector SafeRecipScale3D = GetSafeScaleReciprocal(Other.Scale3D, UE_SMALL_NUMBER);
	const FQuat InverseRot = Other.Rotation.Inverse();
	Result.Scale3D = Scale3D * SafeRecipScale3D;
	Result.Rotation = InverseRot * Rotation;
	// Undoes Other backwards: for the example in Multiply, (0,2,5) less (0,0,5) is (0,2,0),
	// unrotated (2,0,0), and times 0.5 gives back (1,0,0).
	Result.Translation = InverseRot.RotateVector(Translation - Other.Translation) * SafeRecipScale3D;
	return Result;
}

FTransform FTransform::GetRelativeTransformReverse(const FTransform& Other) const
{
	// this^-1 * Other: S = S(B) / S(A), Q = Q(B) * Q(A)^-1, T = T(B) - S * (Q * T(A)).
	FTransform Result;
	const FVector SafeRecipScale3D = GetSafeScaleReciprocal(Scale3D);
	Result.Scale3D = Other.Scale3D * SafeRecipScale3D;
	Result.Rotation = Other.Rotation * Rotation.Inverse();
	// Uses the combined scale and rotation, so both must be set before this line.
	Result.Translation = Other.Translation - Result.Scale3D * Result.Rotation.RotateVector(Translation);
	return Result;
}

void FTransform::SetToRelativeTransform(const FTransform& ParentTransform)
{
	*this = GetRelativeTransform(ParentTransform);
}

FTransform FTransform::Inverse() const
{
	const FQuat InvRotation = Rotation.Inverse();
	// A zero scale axis has no inverse; it stays zero instead of becoming infinite.
	const FVector InvScale3D = GetSafeScaleReciprocal(Scale3D);
	const FVector InvTranslation = InvRotation.RotateVector(InvScale3D * -Translation);
	return FTransform(InvRotation, InvTranslation, InvScale3D);
}

// Alpha at or past either end copies that pose whole, so weights outside 0 to 1 do not
// extrapolate. Each component reads only its own counterpart, so this may also be Atom1 or Atom2.
void FTransform::Blend(const FTransform& Atom1, const FTransform& Atom2, float Alpha)
{
	if (Alpha <= TransformPrivate::ZeroAnimWeightThresh)
	{
		*this = Atom1;
	}
	else if (Alpha >= 1.f - TransformPrivate::ZeroAnimWeightThresh)
	{
		*this = Atom2;
	}
	else
	{
		Rotation = FQuat::FastLerp(Atom1.Rotation, Atom2.Rotation, Alpha);
		// FastLerp mixes the four components linearly, which does not keep unit length, so it must
		// be restored.
		Rotation.Normalize();
		Translation = FMath::Lerp(Atom1.Translation, Atom2.Translation, Alpha);
		Scale3D = FMath::Lerp(Atom1.Scale3D, Atom2.Scale3D, Alpha);
	}
}

// Same as Blend with this as the first pose; a weight at or below the threshold leaves it
// unchanged.
void FTransform::BlendWith(const FTransform& OtherAtom, float Alpha)
{
	if (Alpha > TransformPrivate::ZeroAnimWeightThresh)
	{
		if (Alpha >= 1.f - TransformPrivate::ZeroAnimWeightThresh)
		{
			*this = OtherAtom;
		}
		else
		{
			Rotation = FQuat::FastLerp(Rotation, OtherAtom.Rotation, Alpha);
			Rotation.Normalize();
			Translation = FMath::Lerp(Translation, OtherAtom.Translation, Alpha);
			Scale3D = FMath::Lerp(Scale3D, OtherAtom.Scale3D, Alpha);
		}
	}
}

// Merges component by component, unlike Multiply: the translations are simply added. Translation
// (1,0,0) accumulating yaw 90 and (0,0,5) gives (1,0,5), where Multiply would give (0,1,5).
void FTransform::Accumulate(const FTransform& SourceAtom)
{
	// Only a rotation that is really there is composed in.
	if (FMath::Square(SourceAtom.Rotation.W) < 1.0 - UE_DOUBLE_DELTA * UE_DOUBLE_DELTA)
	{
		// Squaring W treats 1 and -1 alike, since both quaternions mean no rotation. The source
		// rotation applies after the present one.
		Rotation = SourceAtom.Rotation * Rotation;
	}
	Translation += SourceAtom.Translation;
	Scale3D *= SourceAtom.Scale3D;
}

FVector4 FTransform::TransformFVector4(const FVector4& V) const
{
	// Only W = 0 (directions) and W = 1 (points) are meaningful here.
	const FVector Transformed = Rotation.RotateVector(Scale3D * FVector(V.X, V.Y, V.Z)) + Translation * V.W;
	return FVector4(Transformed, V.W);
}

FVector4 FTransform::TransformFVector4NoScale(const FVector4& V) const
{
	const FVector Transformed = Rotation.RotateVector(FVector(V.X, V.Y, V.Z)) + Translation * V.W;
	return FVector4(Transformed, V.W);
}

FVector FTransform::TransformPosition(const FVector& V) const
{
	return Rotation.RotateVector(Scale3D * V) + Translation;
}

FVector FTransform::TransformPositionNoScale(const FVector& V) const
{
	return Rotation.RotateVector(V) + Translation;
}

FVector FTransform::TransformVector(const FVector& V) const
{
	return Rotation.RotateVector(Scale3D * V);
}

FVector FTransform::TransformVectorNoScale(const FVector& V) const
{
	return Rotation.RotateVector(V);
}

FVector FTransform::InverseTransformPosition(const FVector& V) const
{
	// Translation, rotation and scale come off in that order, the reverse of TransformPosition.
	// Along a zero-scale axis the result is 0, as the original coordinate was lost.
	return Rotation.UnrotateVector(V - Translation) * GetSafeScaleReciprocal(Scale3D);
}

FVector FTransform::InverseTransformPositionNoScale(const FVector& V) const
{
	return Rotation.UnrotateVector(V - Translation);
}

FVector FTransform::InverseTransformVector(const FVector& V) const
{
	return Rotation.UnrotateVector(V) * GetSafeScaleReciprocal(Scale3D);
}

FVector FTransform::InverseTransformVectorNoScale(const FVector& V) const
{
	return Rotation.UnrotateVector(V);
}

FQuat FTransform::TransformRotation(const FQuat& Q) const
{
	return Rotation * Q;
}

FQuat FTransform::InverseTransformRotation(const FQuat& Q) const
{
	return Rotation.Inverse() * Q;
}

FMatrix FTransform::ToMatrixWithScale() const
{
	FMatrix OutMatrix;
	OutMatrix.M[3][0] = Translation.X;
	OutMatrix.M[3][1] = Translation.Y;
	OutMatrix.M[3][2] = Translation.Z;

	// These doubled products give a rotation matrix only for a unit quaternion. Yaw 90 has Z = W =
	// 0.707, so ZZ2 and WZ2 are 1 and, unscaled, row 0 is (0,1,0) and row 1 is (-1,0,0).
	const double X2 = Rotation.X + Rotation.X;
	const double Y2 = Rotation.Y + Rotation.Y;
	const double Z2 = Rotation.Z + Rotation.Z;

	const double XX2 = Rotation.X * X2;
	const double YY2 = Rotation.Y * Y2;
	const double ZZ2 = Rotation.Z * Z2;
	// Each row is a rotated axis and takes its own scale, so scaling happens before rotation for
	// row vectors.
	OutMatrix.M[0][0] = (1.0 - (YY2 + ZZ2)) * Scale3D.X;
	OutMatrix.M[1][1] = (1.0 - (XX2 + ZZ2)) * Scale3D.Y;
	OutMatrix.M[2][2] = (1.0 - (XX2 + YY2)) * Scale3D.Z;

	const double YZ2 = Rotation.Y * Z2;
	const double WX2 = Rotation.W * X2;
	OutMatrix.M[2][1] = (YZ2 - WX2) * Scale3D.Z;
	OutMatrix.M[1][2] = (YZ2 + WX2) * Scale3D.Y;

	const double XY2 = Rotation.X * Y2;
	const double WZ2 = Rotation.W * Z2;
	OutMatrix.M[1][0] = (XY2 - WZ2) * Scale3D.Y;
	OutMatrix.M[0][1] = (XY2 + WZ2) * Scale3D.X;

	const double XZ2 = Rotation.X * Z2;
	const double WY2 = Rotation.W * Y2;
	OutMatrix.M[2][0] = (XZ2 + WY2) * Scale3D.Z;
	OutMatrix.M[0][2] = (XZ2 - WY2) * Scale3D.X;

	OutMatrix.M[0][3] = 0.0;
	OutMatrix.M[1][3] = 0.0;
	OutMatrix.M[2][3] = 0.0;
	OutMatrix.M[3][3] = 1.0;
	return OutMatrix;
}

FMatrix FTransform::ToInverseMatrixWithScale() const
{
	return ToMatrixWithScale().Inverse();
}

FMatrix FTransform::ToMatrixNoScale() const
{
	return FTransform(Rotation, Translation, FVector::OneVector).ToMatrixWithScale();
}

void FTransform::SetFromMatrix(const FMatrix& InMatrix)
{
	FMatrix M = InMatrix;
	// ExtractScaling returns the row lengths and strips them from the copy M; InMatrix keeps its
	// determinant and origin for the steps below.
	Scale3D = M.ExtractScaling();

	// A mirrored matrix: put the flip on X; any axis gives the same look.
	if (InMatrix.Determinant() < 0.0)
	{
		// Row lengths are positive and hide a mirror. Diagonal (1,-2,1) gives scale (-1,2,1) and
		// rows (-1,0,0), (0,-1,0), (0,0,1): a half turn in yaw that multiplies back to the input.
		Scale3D.X *= -1.0;
		M.SetAxis(0, -M.GetScaledAxis(EAxis::X));
	}

	// Must follow the flip, since a quaternion cannot hold a mirrored frame.
	Rotation = FQuat(M);
	Translation = InMatrix.GetOrigin();
	Rotation.Normalize();
}

FRotator FTransform::Rotator() const
{
	return Rotation.Rotator();
}

void FTransform::SetIdentity()
{
	*this = Identity;
}

void FTransform::RemoveScaling(double Tolerance)
{
	Scale3D = FVector::OneVector;
	Rotation.Normalize(Tolerance);
}

double FTransform::GetMaximumAxisScale() const
{
	// The magnitude counts, so (-3,1,2) gives 3; FSphere::TransformBy scales its radius by this.
	return Scale3D.GetAbsMax();
}

FVector FTransform::GetScaledAxis(EAxis::Type InAxis) const
{
	switch (InAxis)
	{
	case EAxis::X: return TransformVector(FVector(1.0, 0.0, 0.0));
	case EAxis::Y: return TransformVector(FVector(0.0, 1.0, 0.0));
	case EAxis::Z: return TransformVector(FVector(0.0, 0.0, 1.0));
	default: return FVector::ZeroVector;
	}
}

FVector FTransform::GetUnitAxis(EAxis::Type InAxis) const
{
	switch (InAxis)
	{
	case EAxis::X: return TransformVectorNoScale(FVector(1.0, 0.0, 0.0));
	case EAxis::Y: return TransformVectorNoScale(FVector(0.0, 1.0, 0.0));
	case EAxis::Z: return TransformVectorNoScale(FVector(0.0, 0.0, 1.0));
	default: return FVector::ZeroVector;
	}
}

bool FTransform::IsValid() const
{
	return !ContainsNaN() && Rotation.IsNormalized();
}

bool FTransform::Equals(const FTransform& Other, double Tolerance) const
{
	return RotationEquals(Other, Tolerance) && TranslationEquals(Other, Tolerance) && Scale3DEquals(Other, Tolerance);
}

bool FTransform::EqualsNoScale(const FTransform& Other, double Tolerance) const
{
	return RotationEquals(Other, Tolerance) && TranslationEquals(Other, Tolerance);
}

FVector FTransform::GetSafeScaleReciprocal(const FVector& InScale, double Tolerance)
{
	// Scale (2,0,4) gives (0.5,0,0.25). Zero in place of infinity keeps products finite, at the
	// price that a collapsed axis stays collapsed.
	return FVector(
		FMath::Abs(InScale.X) <= Tolerance ? 0.0 : 1.0 / InScale.X,
		FMath::Abs(InScale.Y) <= Tolerance ? 0.0 : 1.0 / InScale.Y,
		FMath::Abs(InScale.Z) <= Tolerance ? 0.0 : 1.0 / InScale.Z);
}

FString FTransform::ToString() const
{
	const FRotator R = Rotator();
	// InitFromString reads this order back: translation, then pitch, yaw and roll, then scale. %f
	// prints six decimals, so a round trip is close, not exact.
	return FString::Printf(TEXT("%f,%f,%f|%f,%f,%f|%f,%f,%f"), Translation.X, Translation.Y, Translation.Z, R.Pitch, R.Yaw, R.Roll,
		Scale3D.X, Scale3D.Y, Scale3D.Z);
}

FString FTransform::ToHumanReadableString() const
{
	const FRotator R = Rotator();
	return FString::Printf(TEXT("Rotation: Pitch %f Yaw %f Roll %f\nTranslation: %f %f %f\nScale3D: %f %f %f\n"), R.Pitch, R.Yaw, R.Roll,
		Translation.X, Translation.Y, Translation.Z, Scale3D.X, Scale3D.Y, Scale3D.Z);
}

bool FTransform::InitFromString(const FString& InSourceString)
{
	TArray<FString> Parts;
	InSourceString.ParseIntoArray(Parts, TEXT("|"), true);
	if (Parts.Num() != 3)
	{
		return false;
	}
	// Parsing fills locals so that a bad part leaves this transform as it was.
	FVector ParsedTranslation;
	FRotator ParsedRotation;
	FVector ParsedScale;
	if (!TransformPrivate::ParseTriple(Parts[0], ParsedTranslation.X, ParsedTranslation.Y, ParsedTranslation.Z) ||
		!TransformPrivate::ParseTriple(Parts[1], ParsedRotation.Pitch, ParsedRotation.Yaw, ParsedRotation.Roll) ||
		!TransformPrivate::ParseTriple(Parts[2], ParsedScale.X, ParsedScale.Y, ParsedScale.Z))
	{
		return false;
	}
	// sscanf accepts words such as nan as numbers, so they have to be rejected here.
	if (ParsedTranslation.ContainsNaN() || ParsedRotation.ContainsNaN() || ParsedScale.ContainsNaN())
	{
		return false;
	}
	SetComponents(ParsedRotation.Quaternion(), ParsedTranslation, ParsedScale);
	return true;
}
