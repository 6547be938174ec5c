#pragma once

// operator<< for the math and core value types, kept apart so Archive.h does not pull in all of math.

#include "CoreTypes.h"
#include "Math/Box.h"
#include "Math/Color.h"
#include "Math/IntPoint.h"
#include "Math/IntVector.h"
#include "Math/Quat.h"
#include "Math/Rotator.h"
#include "Math/Transform.h"
#include "Math/Vector.h"
#include "Math/Vector2D.h"
#include "Math/Vector4.h"
#include "Misc/DateTime.h"
#include "Misc/Guid.h"
#include "Misc/Timespan.h"
#include "Serialization/Archive.h"

/** X, Y, Z as doubles. */
CORE_API FArchive& operator<<(FArchive& Ar, FVector& Value);

/** X, Y as doubles. */
CORE_API FArchive& operator<<(FArchive& Ar, FVector2D& Value);

/** X, Y, Z, W as doubles. */
CORE_API FArchive& operator<<(FArchive& Ar, FVector4& Value);

/** Pitch, Yaw, Roll as doubles. */
CORE_API FArchive& operator<<(FArchive& Ar, FRotator& Value);

/** X, Y, Z, W as doubles. */
CORE_API FArchive& operator<<(FArchive& Ar, FQuat& Value);

/** Rotation, translation, then scale. */
CORE_API FArchive& operator<<(FArchive& Ar, FTransform& Value);

/** X, Y as int32. */
CORE_API FArchive& operator<<(FArchive& Ar, FIntPoint& Value);

/** X, Y, Z as int32. */
CORE_API FArchive& operator<<(FArchive& Ar, FIntVector& Value);

/** The bytes B, G, R, A: the colour's packed 32-bit value in little-endian order. */
CORE_API FArchive& operator<<(FArchive& Ar, FColor& Value);

/** R, G, B, A as floats. */
CORE_API FArchive& operator<<(FArchive& Ar, FLinearColor& Value);

/** Min, Max, then the valid flag as one byte. */
CORE_API FArchive& operator<<(FArchive& Ar, FBox& Value);

/** A, B, C, D as uint32. */
CORE_API FArchive& operator<<(FArchive& Ar, FGuid& Value);

/** Ticks as int64. */
CORE_API FArchive& operator<<(FArchive& Ar, FDateTime& Value);

/** Ticks as int64. */
CORE_API FArchive& operator<<(FArchive& Ar, FTimespan& Value);
