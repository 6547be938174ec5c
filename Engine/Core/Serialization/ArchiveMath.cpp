/*
 * Defines the stream layouts of the math, colour, box, guid and time types as fixed runs of
 * components, with no count or tag in front. The same statements read and write, so their order is
 * the format: swapping two of them would load existing data into the wrong fields. Types reached
 * through getters are copied into locals, streamed, and set back only when loading.
 */
#include "Serialization/ArchiveMath.h"

namespace ArchiveMathPrivate
{
// Components go through as double whatever the precision the type stores them in.
template<typename T>
void SerializeAsDouble(FArchive& Ar, T& Component)
{
	// Widening keeps the layout independent of the component type: an FVector takes 3 * 8 = 24
	// bytes whether it holds floats or doubles. The assignment back also runs when saving, where a
	// float returns from double unchanged.
	double Wide = static_cast<double>(Component);
	Ar << Wide;
	Component = static_cast<T>(Wide);
}
}

FArchive& operator<<(FArchive& Ar, FVector& Value)
{
	ArchiveMathPrivate::SerializeAsDouble(Ar, Value.X);
	ArchiveMathPrivate::SerializeAsDouble(Ar, Value.Y);
	ArchiveMathPrivate::SerializeAsDouble(Ar, Value.Z);
	return Ar;
}

FArchive& operator<<(FArchive& Ar, FVector2D& Value)
{
	ArchiveMathPrivate::SerializeAsDouble(Ar, Value.X);
	ArchiveMathPrivate::SerializeAsDouble(Ar, Value.Y);
	return Ar;
}

FArchive& operator<<(FArchive& Ar, FVector4& Value)
{
	ArchiveMathPrivate::SerializeAsDouble(Ar, Value.X);
	ArchiveMathPrivate::SerializeAsDouble(Ar, Value.Y);
	ArchiveMathPrivate::SerializeAsDouble(Ar, Value.Z);
	ArchiveMathPrivate::SerializeAsDouble(Ar, Value.W);
	return Ar;
}

FArchive& operator<<(FArchive& Ar, FRotator& Value)
{
	ArchiveMathPrivate::SerializeAsDouble(Ar, Value.Pitch);
	ArchiveMathPrivate::SerializeAsDouble(Ar, Value.Yaw);
	ArchiveMathPrivate::SerializeAsDouble(Ar, Value.Roll);
	return Ar;
}

FArchive& operator<<(FArchive& Ar, FQuat& Value)
{
	ArchiveMathPrivate::SerializeAsDouble(Ar, Value.X);
	ArchiveMathPrivate::SerializeAsDouble(Ar, Value.Y);
	ArchiveMathPrivate::SerializeAsDouble(Ar, Value.Z);
	ArchiveMathPrivate::SerializeAsDouble(Ar, Value.W);
	return Ar;
}

FArchive& operator<<(FArchive& Ar, FTransform& Value)
{
	// The parts go through the quaternion and vector operators, giving 32 + 24 + 24 = 80 bytes.
	// Saving stops short of the setters, so the source transform is not modified.
	FQuat Rotation = Value.GetRotation();
	FVector Translation = Value.GetTranslation();
	FVector Scale = Value.GetScale3D();
	Ar << Rotation;
	Ar << Translation;
	Ar << Scale;
	if (Ar.IsLoading())
	{
		Value.SetRotation(Rotation);
		Value.SetTranslation(Translation);
		Value.SetScale3D(Scale);
	}
	return Ar;
}

FArchive& operator<<(FArchive& Ar, FIntPoint& Value)
{
	Ar << Value.X;
	Ar << Value.Y;
	return Ar;
}

FArchive& operator<<(FArchive& Ar, FIntVector& Value)
{
	Ar << Value.X;
	Ar << Value.Y;
	Ar << Value.Z;
	return Ar;
}

FArchive& operator<<(FArchive& Ar, FColor& Value)
{
	Ar << Value.B;
	Ar << Value.G;
	Ar << Value.R;
	Ar << Value.A;
	return Ar;
}

FArchive& operator<<(FArchive& Ar, FLinearColor& Value)
{
	Ar << Value.R;
	Ar << Value.G;
	Ar << Value.B;
	Ar << Value.A;
	return Ar;
}

FArchive& operator<<(FArchive& Ar, FBox& Value)
{
	Ar << Value.Min;
	Ar << Value.Max;
	// Goes through as uint8 because the bool operator would take four bytes and reject values
	// above 1; here any nonzero byte loads as valid.
	uint8 bValid = Value.IsValid ? 1 : 0;
	Ar << bValid;
	if (Ar.IsLoading())
	{
		Value.IsValid = bValid != 0;
	}
	return Ar;
}

FArchive& operator<<(FArchive& Ar, FGuid& Value)
{
	Ar << Value.A;
	Ar << Value.B;
	Ar << Value.C;
	Ar << Value.D;
	return Ar;
}

FArchive& operator<<(FArchive& Ar, FDateTime& Value)
{
	// The tick count is the whole stored state, so loading rebuilds the value from it.
	int64 Ticks = Value.GetTicks();
	Ar << Ticks;
	if (Ar.IsLoading())
	{
		Value = FDateTime(Ticks);
	}
	return Ar;
}

FArchive& operator<<(FArchive& Ar, FTimespan& Value)
{
	int64 Ticks = Value.GetTicks();
	Ar << Ticks;
	if (Ar.IsLoading())
	{
		Value = FTimespan(Ticks);
	}
	return Ar;
}
