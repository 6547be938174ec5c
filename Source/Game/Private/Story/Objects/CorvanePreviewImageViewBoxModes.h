#pragma once

// ECorvanePreviewImageViewBoxModes: where a preview image takes its view box from, as the story
// project exports it.

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

#include "CorvanePreviewImageViewBoxModes.generated.h"

UENUM(BlueprintType)
enum class ECorvanePreviewImageViewBoxModes : uint8
{
	FromAsset = 0,
	Custom = 1,
};
