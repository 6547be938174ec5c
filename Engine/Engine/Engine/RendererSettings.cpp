// The renderer's console variables that game settings write. Nothing is drawn headless; the values
// are kept so settings can be applied, read back and saved like on a real renderer.

#include "HAL/IConsoleManager.h"

namespace RendererSettingsPrivate
{
FAutoConsoleVariable AntiAliasingMethod(TEXT("r.AntiAliasingMethod"), 2,
	TEXT("Anti-aliasing method: 0 none, 1 FXAA, 2 temporal AA, 3 MSAA, 4 temporal super resolution."), ECVF_Scalability);
FAutoConsoleVariable ScreenPercentage(TEXT("r.ScreenPercentage"), 100.0f,
	TEXT("Percentage of the output resolution the scene is rendered at."), ECVF_Scalability);
FAutoConsoleVariable StaticMeshLODDistanceScale(TEXT("r.StaticMeshLODDistanceScale"), 1.0f,
	TEXT("Scale of the distances at which static meshes change level of detail."), ECVF_Scalability);
}
