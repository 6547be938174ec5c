#pragma once

// IVoiceGeneratorTextSource: something whose spoken lines the voice-generator tool collects (a
// dialogue's data). The tool runs offline, so nothing in the game calls it; the default gives no
// lines.

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "UObject/ObjectMacros.h"

#include "VoiceGeneratorTextSource.generated.h"

UINTERFACE(MinimalAPI)
class UVoiceGeneratorTextSource : public UInterface
{
	GENERATED_BODY()
};

class IVoiceGeneratorTextSource
{
	GENERATED_BODY()

public:
	// Appends the lines to be voiced, each with the id of the character who speaks it.
	virtual void CollectVoiceGeneratorTexts(TArray<TPair<int32, FString>>& /*OutLines*/) const {}
};
