#pragma once

// ETimelineType: the kind of one track of the dialogue-scene editor's timeline panel.

#include "CoreMinimal.h"

#include "TimelineType.generated.h"

UENUM(BlueprintType)
enum class ETimelineType : uint8
{
	None = 0,
	CustomEvent = 1,
	Animation = 2,
	FaceAnim = 3,
	Sound = 4,
	Text = 5,
	Camera = 6,
	LookAt = 7
};
