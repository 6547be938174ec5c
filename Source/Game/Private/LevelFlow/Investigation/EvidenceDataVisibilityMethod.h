#pragma once

// EEvidenceDataVisibilityMethod: where a crime scene shows the evidence of an investigated clue.

#include "CoreMinimal.h"

#include "EvidenceDataVisibilityMethod.generated.h"

UENUM(BlueprintType)
enum class EEvidenceDataVisibilityMethod : uint8
{
	OnlyHUD = 0,
	Only3DInWorld = 1,
	HUDAnd3DInWorld = 2,
};
