#pragma once

// Scalability: the engine's mapping from hardware-benchmark results to scalability levels. A
// benchmark gives a CPU and a GPU performance index (100: the reference machine); for each group
// the Scalability ini's [ScalabilitySettings] says which index it follows and the index each
// level needs:
//   PerfIndexThresholds_<Group>="<CPU|GPU|Min|Max> <level 1> <level 2> <level 3>"
// and the screen percentage is the PerfIndexValues_ResolutionQuality entry at the level its own
// thresholds give (clamped to the list; 100 when the list is empty).

#include "CoreMinimal.h"
#include "GameFramework/GameUserSettings.h"

namespace Scalability
{
// The groups' levels for the two indices; a group without a (valid) threshold line keeps its
// default level.
ENGINE_API FQualityLevels ComputeQualityLevelsFromPerfIndex(float CPUPerfIndex, float GPUPerfIndex);
}
