#pragma once

// FTransform: scale, then rotation, then translation. A * B applies A first, then B, so a child's
// world transform is ChildRelative * ParentWorld.

#include "CoreTypes.h"
#include "Math/Axis.h"
#include "Math/MathFwd.h"
#include "Math/Matrix.h"
#include "Math/Quat.h"
#include "Math/Rotator.h"
#include "Math/Vector.h"
#include "Math/Vector4.h"

class FString;

struct CORE_API FTransform
{
	using FReal = double;

	static const FTransform Identity;

	constexpr FTransform() : Rotation(0.0, 0.0, 0.0, 1.0), Translation(0.0), Scale3D(1.0) {}
	constexpr explicit FTransform(const FVector& InTranslation) : Rotation(FQuat::Identity), Translation(InTranslation), Scale3D(FVector::OneVector) {}
	constexpr explicit FTransform(const FQuat& InRotation) : Rotation(InRotation), Translation(FVector::ZeroVector), Scale3D(FVector::OneVector) {}
	explicit FTransform(const FRotator& InRotation);
	constexpr FTransform(const FQuat& InRotation, const FVector& InTranslation, const FVector& InScale3D = FVector::OneVector)
		: Rotation(InRotation), Translation(InTranslation), Scale3D(InScale3D)
	{
	}
	FTransform(const FRotator& InRotation, const FVector& InTranslation, const FVector& InScale3D = FVector::OneVector);
	explicit FTransform(const FMatrix& InMatrix);
	// From the axes of a (possibly scaled) frame and its origin.
	FTransform(const FVector& InX, const FVector& InY, const FVector& InZ, const FVector& InTranslation);

	// ---- Composition ----

	// This, then Other.
	FTransform operator*(const FTransform& Other) const;
	FTransform& operator*=(const FTransform& Other);
	// This with Other's rotation applied after this one's.
	FTransform operator*(const FQuat& Other) const;
	FTransform& operator*=(const FQuat& Other);
	// OutTransform = A then B.
	static void Multiply(FTransform* OutTransform, const FTransform* A, const FTransform* B);

	// This relative to Other: the X with X * Other == this.
	FTransform GetRelativeTransform(const FTransform& Other) const;
	// Other relative to this: this->Inverse() * Other.
	FTransform GetRelativeTransformReverse(const FTransform& Other) const;
	void SetToRelativeTransform(const FTransform& ParentTransform);
	FTransform Inverse() const;

	// Blends translation and scale linearly and rotation by normalised lerp the short way.
	void Blend(const FTransform& Atom1, const FTransform& Atom2, float Alpha);
	void BlendWith(const FTransform& OtherAtom, float Alpha);
	// Adds a relative animation pose: rotation composed, translation added, scale multiplied.
	void Accumulate(const FTransform& SourceAtom);

	// ---- Applying it ----

	FVector4 TransformFVector4(const FVector4& V) const;
	FVector4 TransformFVector4NoScale(const FVector4& V) const;
	FVector TransformPosition(const FVector& V) const;
	FVector TransformPositionNoScale(const FVector& V) const;
	FVector TransformVector(const FVector& V) const;
	FVector TransformVectorNoScale(const FVector& V) const;
	FVector InverseTransformPosition(const FVector& V) const;
	FVector InverseTransformPositionNoScale(const FVector& V) const;
	FVector InverseTransformVector(const FVector& V) const;
	FVector InverseTransformVectorNoScale(const FVector& V) const;
	FQuat TransformRotation(const FQuat& Q) const;
	FQuat InverseTransformRotation(const FQuat& Q) const;

	// ---- Matrices ----

	FMatrix ToMatrixWithScale() const;
	FMatrix ToInverseMatrixWithScale() const;
	FMatrix ToMatrixNoScale() const;
	// Decomposes a matrix; negative scale is put on X (the look is the same whichever axis takes it).
	void SetFromMatrix(const FMatrix& InMatrix);

	// ---- Parts ----

	FVector GetLocation() const { return Translation; }
	void SetLocation(const FVector& Origin) { Translation = Origin; }
	const FVector& GetTranslation() const { return Translation; }
	void SetTranslation(const FVector& NewTranslation) { Translation = NewTranslation; }
	void AddToTranslation(const FVector& DeltaTranslation) { Translation += DeltaTranslation; }
	void ScaleTranslation(const FVector& InScale3D) { Translation *= InScale3D; }
	void ScaleTranslation(double Scale) { Translation *= Scale; }
	const FQuat& GetRotation() const { return Rotation; }
	void SetRotation(const FQuat& NewRotation) { Rotation = NewRotation; }
	// Composes a rotation after the current one in local space (Rotation * DeltaRotation).
	void ConcatenateRotation(const FQuat& DeltaRotation) { Rotation = Rotation * DeltaRotation; }
	FRotator Rotator() const;
	const FVector& GetScale3D() const { return Scale3D; }
	void SetScale3D(const FVector& NewScale3D) { Scale3D = NewScale3D; }
	void MultiplyScale3D(const FVector& Scale3DMultiplier) { Scale3D *= Scale3DMultiplier; }
	void SetComponents(const FQuat& InRotation, const FVector& InTranslation, const FVector& InScale3D)
	{
		Rotation = InRotation;
		Translation = InTranslation;
		Scale3D = InScale3D;
	}
	void SetIdentity();
	void RemoveScaling(double Tolerance = UE_SMALL_NUMBER);
	double GetMaximumAxisScale() const;
	double GetMinimumAxisScale() const { return Scale3D.GetAbsMin(); }
	double GetDeterminant() const { return Scale3D.X * Scale3D.Y * Scale3D.Z; }
	// An axis with scale applied (TransformVector of the unit axis).
	FVector GetScaledAxis(EAxis::Type InAxis) const;
	// An axis without scale (the rotated unit axis).
	FVector GetUnitAxis(EAxis::Type InAxis) const;
	void NormalizeRotation() { Rotation.Normalize(); }
	bool IsRotationNormalized() const { return Rotation.IsNormalized(); }

	// ---- Checks ----

	bool ContainsNaN() const { return Translation.ContainsNaN() || Rotation.ContainsNaN() || Scale3D.ContainsNaN(); }
	// No NaN and a normalised rotation.
	bool IsValid() const;
	bool Equals(const FTransform& Other, double Tolerance = UE_KINDA_SMALL_NUMBER) const;
	bool EqualsNoScale(const FTransform& Other, double Tolerance = UE_KINDA_SMALL_NUMBER) const;
	bool RotationEquals(const FTransform& Other, double Tolerance = UE_KINDA_SMALL_NUMBER) const { return Rotation.Equals(Other.Rotation, Tolerance); }
	bool TranslationEquals(const FTransform& Other, double Tolerance = UE_KINDA_SMALL_NUMBER) const { return Translation.Equals(Other.Translation, Tolerance); }
	bool Scale3DEquals(const FTransform& Other, double Tolerance = UE_KINDA_SMALL_NUMBER) const { return Scale3D.Equals(Other.Scale3D, Tolerance); }
	static bool AreRotationsEqual(const FTransform& A, const FTransform& B, double Tolerance = UE_KINDA_SMALL_NUMBER) { return A.RotationEquals(B, Tolerance); }
	static bool AreTranslationsEqual(const FTransform& A, const FTransform& B, double Tolerance = UE_KINDA_SMALL_NUMBER) { return A.TranslationEquals(B, Tolerance); }
	static bool AreScale3DsEqual(const FTransform& A, const FTransform& B, double Tolerance = UE_KINDA_SMALL_NUMBER) { return A.Scale3DEquals(B, Tolerance); }

	// 1 / each component, 0 where the component is within Tolerance of zero.
	static FVector GetSafeScaleReciprocal(const FVector& InScale, double Tolerance = UE_SMALL_NUMBER);

	// "TX,TY,TZ|Pitch,Yaw,Roll|SX,SY,SZ".
	FString ToString() const;
	FString ToHumanReadableString() const;
	// Reads the ToString form; returns false (leaving this unchanged) on anything else.
	bool InitFromString(const FString& InSourceString);

private:
	FQuat Rotation;
	FVector Translation;
	FVector Scale3D;
};

inline constexpr FTransform FTransform::Identity{};
