/*
 * Converts rotators in degrees to vectors, quaternions, matrices, packed integers and text, and
 * compares and wraps their angles. Angles are stored as given, whole turns included; arithmetic
 * and distance work on the raw values, while Equals and the zero tests wrap first. Rotating
 * vectors and finding the right and up axes go through FRotationMatrix, whereas the inverse goes
 * through a quaternion.
 */
#include "Math/Rotator.h"

#include "Containers/UnrealString.h"
#include "Math/MathParse.h"
#include "Math/Quat.h"
#include "Math/RotationMatrix.h"
#include "Templates/TypeHash.h"

FRotator::FRotator(const FQuat& Quat)
{
	*this = Quat.Rotator();
}

bool FRotator::IsNearlyZero(double Tolerance) const
{
	return FMath::Abs(NormalizeAxis(Pitch)) <= Tolerance && FMath::Abs(NormalizeAxis(Yaw)) <= Tolerance &&
		FMath::Abs(NormalizeAxis(Roll)) <= Tolerance;
}

bool FRotator::IsZero() const
{
	return ClampAxis(Pitch) == 0.0 && ClampAxis(Yaw) == 0.0 && ClampAxis(Roll) == 0.0;
}

bool FRotator::Equals(const FRotator& R, double Tolerance) const
{
	// Yaw 179 against -179 differs by 358, which normalises to -2, so the gap counts as 2 degrees.
	return FMath::Abs(NormalizeAxis(Pitch - R.Pitch)) <= Tolerance && FMath::Abs(NormalizeAxis(Yaw - R.Yaw)) <= Tolerance &&
		FMath::Abs(NormalizeAxis(Roll - R.Roll)) <= Tolerance;
}

// Changes this rotator and returns a copy of it; the sums are not wrapped.
FRotator FRotator::Add(double DeltaPitch, double DeltaYaw, double DeltaRoll)
{
	Yaw += DeltaYaw;
	Pitch += DeltaPitch;
	Roll += DeltaRoll;
	return *this;
}

FRotator FRotator::GetInverse() const
{
	// Negating the three angles would not do, because the axis rotations do not commute; the
	// quaternion inverse undoes them together.
	return Quaternion().Inverse().Rotator();
}

FRotator FRotator::GridSnap(const FRotator& RotGrid) const
{
	return FRotator(FMath::GridSnap(Pitch, RotGrid.Pitch), FMath::GridSnap(Yaw, RotGrid.Yaw), FMath::GridSnap(Roll, RotGrid.Roll));
}

FVector FRotator::Vector() const
{
	// Whole turns removed first keeps the trigonometry accurate for large angles.
	const double PitchNoWinding = FMath::Fmod(Pitch, 360.0);
	const double YawNoWinding = FMath::Fmod(Yaw, 360.0);

	double CP = 0.0;
	double SP = 0.0;
	double CY = 0.0;
	double SY = 0.0;
	FMath::SinCos(&SP, &CP, FMath::DegreesToRadians(PitchNoWinding));
	FMath::SinCos(&SY, &CY, FMath::DegreesToRadians(YawNoWinding));
	return FVector(CP * CY, CP * SY, SP);
}

FQuat FRotator::Quaternion() const
{
	// Converts degrees to half the angle in radians, as quaternion components need. Yaw 90 alone
	// becomes 45 degrees and gives (0, 0, 0.707, 0.707).
	const double HalfDegToRad = UE_DOUBLE_PI / 360.0;
	const double PitchNoWinding = FMath::Fmod(Pitch, 360.0);
	const double YawNoWinding = FMath::Fmod(Yaw, 360.0);
	const double RollNoWinding = FMath::Fmod(Roll, 360.0);

	double SP = 0.0;
	double SY = 0.0;
	double SR = 0.0;
	double CP = 0.0;
	double CY = 0.0;
	double CR = 0.0;
	FMath::SinCos(&SP, &CP, PitchNoWinding * HalfDegToRad);
	FMath::SinCos(&SY, &CY, YawNoWinding * HalfDegToRad);
	FMath::SinCos(&SR, &CR, RollNoWinding * HalfDegToRad);

	return FQuat(
		CR * SP * SY - SR * CP * CY,
		-CR * SP * CY - SR * CP * SY,
		CR * CP * SY - SR * SP * CY,
		CR * CP * CY + SR * SP * SY);
}

FVector FRotator::Euler() const
{
	return FVector(Roll, Pitch, Yaw);
}

FVector FRotator::RotateVector(const FVector& V) const
{
	return FRotationMatrix(*this).TransformVector(V);
}

FVector FRotator::UnrotateVector(const FVector& V) const
{
	// The transpose of a pure rotation matrix is its inverse.
	return FRotationMatrix(*this).GetTransposed().TransformVector(V);
}

FVector FRotator::GetForwardVector() const
{
	// Roll has no part in the result, as it turns about this very axis.
	return Vector();
}

FVector FRotator::GetRightVector() const
{
	return FRotationMatrix(*this).GetScaledAxis(EAxis::Y);
}

FVector FRotator::GetUpVector() const
{
	return FRotationMatrix(*this).GetScaledAxis(EAxis::Z);
}

FRotator FRotator::Clamp() const
{
	return FRotator(ClampAxis(Pitch), ClampAxis(Yaw), ClampAxis(Roll));
}

FRotator FRotator::GetNormalized() const
{
	FRotator Rot = *this;
	Rot.Normalize();
	return Rot;
}

void FRotator::Normalize()
{
	Pitch = NormalizeAxis(Pitch);
	Yaw = NormalizeAxis(Yaw);
	Roll = NormalizeAxis(Roll);
}

void FRotator::GetWindingAndRemainder(FRotator& Winding, FRotator& Remainder) const
{
	// Remainder in (-180, 180]; Winding holds the whole turns.
	Remainder.Yaw = NormalizeAxis(Yaw);
	// Yaw 450 splits into Remainder 90 and Winding 360; the two add up to the original.
	Winding.Yaw = Yaw - Remainder.Yaw;
	Remainder.Pitch = NormalizeAxis(Pitch);
	Winding.Pitch = Pitch - Remainder.Pitch;
	Remainder.Roll = NormalizeAxis(Roll);
	Winding.Roll = Roll - Remainder.Roll;
}

double FRotator::GetManhattanDistance(const FRotator& Rotator) const
{
	return FMath::Abs(Yaw - Rotator.Yaw) + FMath::Abs(Pitch - Rotator.Pitch) + FMath::Abs(Roll - Rotator.Roll);
}

FRotator FRotator::GetEquivalentRotator() const
{
	return FRotator(180.0 - Pitch, Yaw + 180.0, Roll + 180.0);
}

// From (0,180,180), the candidate (170,0,0) is 530 away and its equivalent (10,180,180) only 10,
// so the equivalent wins; a tie keeps the candidate.
void FRotator::SetClosestToMe(FRotator& MakeClosest) const
{
	const FRotator OtherChoice = MakeClosest.GetEquivalentRotator();
	const double FirstDiff = GetManhattanDistance(MakeClosest);
	const double SecondDiff = GetManhattanDistance(OtherChoice);
	if (SecondDiff < FirstDiff)
	{
		MakeClosest = OtherChoice;
	}
}

uint8 FRotator::CompressAxisToByte(double Angle)
{
	// The mask wraps whole turns and negatives: 90 gives 64, -90 gives 192, and 359.9 rounds to
	// 256 and becomes 0.
	return uint8(FMath::RoundToInt(Angle * 256.0 / 360.0) & 0xff);
}

double FRotator::DecompressAxisFromByte(uint8 Angle)
{
	return Angle * 360.0 / 256.0;
}

uint16 FRotator::CompressAxisToShort(double Angle)
{
	return uint16(FMath::RoundToInt(Angle * 65536.0 / 360.0) & 0xffff);
}

double FRotator::DecompressAxisFromShort(uint16 Angle)
{
	return Angle * 360.0 / 65536.0;
}

FRotator FRotator::MakeFromEuler(const FVector& Euler)
{
	return FRotator(Euler.Y, Euler.Z, Euler.X);
}

FString FRotator::ToString() const
{
	return FString::Printf(TEXT("P=%f Y=%f R=%f"), Pitch, Yaw, Roll);
}

bool FRotator::InitFromString(const FString& InSourceString)
{
	return MathParse::ReadFields(*InSourceString, { TEXT("P="), TEXT("Y="), TEXT("R=") }, { &Pitch, &Yaw, &Roll });
}

uint32 GetTypeHash(const FRotator& Rotator)
{
	// Hashes the raw angles to match operator==, so yaw 0 and yaw 360 are different keys although
	// Equals accepts them.
	return HashCombine(HashCombine(GetTypeHash(Rotator.Pitch), GetTypeHash(Rotator.Yaw)), GetTypeHash(Rotator.Roll));
}
