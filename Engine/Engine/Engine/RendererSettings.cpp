// The renderer's console variables that game settings write. Nothing is drawn headless; the values
// are kept so settings can be applied, read back and saved like on a real renderer.

#include "HAL/IConsoleManager.h"

namespace RendererSettingsPrivate
{
// Each of these objects registers its variable when it is constructed during static
// initialisation, so no call is needed to create them. The default, 2, selects temporal AA.
FAutoConsoleVariable AntiAliasingMethod(TEXT("r.AntiAliasingMethod"), 2,
	TEXT("Anti-aliasing method: 0 none, 1 FXAA, 2 temporal AA, 3 MSAA, 4 temporal super resolution."), ECVF_Scalability);
// A float, unlike the integer switches around it: 100 means the scene is as large as the output.
FAutoConsoleVariable ScreenPercentage(TEXT("r.ScreenPercentage"), 100.0f,
	TEXT("Percentage of the output resolution the scene is rendered at."), ECVF_Scalability);
FAutoConsoleVariable StaticMeshLODDistanceScale(TEXT("r.StaticMeshLODDistanceScale"), 1.0f,
	TEXT("Scale of the distances at which static meshes change level of detail."), ECVF_Scalability);
FAutoConsoleVariable ReflectionMethod(TEXT("r.ReflectionMethod"), 1,
	TEXT("Reflection method: 0 none, 1 dynamic global reflections, 2 screen space."), ECVF_Scalability);
// The numbers are not in order of quality: 2 is medium and ranks below 1, which is high. Comparing
// two levels by size therefore gives the wrong answer.
FAutoConsoleVariable MaterialQualityLevel(TEXT("r.MaterialQualityLevel"), 1,
	TEXT("Material quality: 0 low, 1 high, 2 medium, 3 epic."), ECVF_Scalability);
FAutoConsoleVariable MotionBlurQuality(TEXT("r.MotionBlurQuality"), 3,
	TEXT("Motion blur quality: 0 off, 1 to 4 low to highest."), ECVF_Scalability);
FAutoConsoleVariable TonemapperQuality(TEXT("r.Tonemapper.Quality"), 5,
	TEXT("Tonemapper quality: 0 to 1 without film grain, 2 to 4 in between, 5 with film grain."), ECVF_Scalability);
FAutoConsoleVariable SceneColorFringeQuality(TEXT("r.SceneColorFringeQuality"), 1,
	TEXT("Chromatic aberration: 0 off, 1 on."), ECVF_Scalability);
// The one variable here that is not flagged as a scalability setting.
FAutoConsoleVariable FullScreenMode(TEXT("r.FullScreenMode"), 1,
	TEXT("Full-screen mode: 0 exclusive full screen, 1 windowed full screen, 2 windowed."), ECVF_Default);
}
