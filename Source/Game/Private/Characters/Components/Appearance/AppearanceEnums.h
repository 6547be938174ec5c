#pragma once

// The enumerations of character appearance: mesh slots, body types, data-asset categories and
// the head skin's scar look and face-paint channels.

#include "CoreMinimal.h"

#include "AppearanceEnums.generated.h"

// The index of a mesh slot of an assembled character.
UENUM(BlueprintType)
enum class EMeshType : uint8
{
	Base = 0,
	LowerBody = 1,
	Head = 2,
	Hair = 3,
	Hat = 4,
	// A static mesh.
	Addon = 5,
	Beard = 6,
	FaceWear = 7,
};

// Selects the main mesh's scale.
UENUM(BlueprintType)
enum class EBodyType : uint8
{
	NotDefined = 0,
	Male = 1,
	Female = 2,
	Teen = 3,
	Kid = 4,
};

// What a data asset is authored for; the appearance component never reads it.
UENUM(BlueprintType)
enum class ECharacterDataType : uint8
{
	BaseBody = 0,
	Hair = 1,
	Head = 2,
	Set = 3,
};

// The look of a head's scars.
UENUM(BlueprintType)
enum class EScarType : uint8
{
	Normal = 0,
	Strong = 1,
	Healed = 2,
};

// Which channels of a face-paint mask carry paint.
UENUM(BlueprintType)
enum class EMaskChannel : uint8
{
	R = 0,
	G = 1,
	B = 2,
	RG = 3,
	RB = 4,
	GB = 5,
	RGB = 6,
};
