#include "Landscape/LandscapeComponent.h"

#include "HAL/IConsoleManager.h"

ULandscapeComponent::ULandscapeComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

// The landscape's level-of-detail distribution: how far each level reaches, as a scale of the
// default. Read when a component's render state is rebuilt, so changing them takes effect only
// after the components are marked render-dirty.
namespace LandscapeComponentPrivate
{
FAutoConsoleVariable LandscapeLOD0DistributionScale(TEXT("r.LandscapeLOD0DistributionScale"), 1.0f,
	TEXT("Scale of the distance the landscape's first level of detail reaches."), ECVF_Scalability);
FAutoConsoleVariable LandscapeLODDistributionScale(TEXT("r.LandscapeLODDistributionScale"), 1.0f,
	TEXT("Scale of the distances the landscape's other levels of detail reach."), ECVF_Scalability);
}
