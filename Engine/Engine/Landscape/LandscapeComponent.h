#pragma once

// ULandscapeComponent: one section of a landscape's terrain. Headless there is no terrain mesh;
// what code changes about how it renders (level-of-detail settings) takes effect when its render
// state is rebuilt, so those requests are counted.

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"

#include "LandscapeComponent.generated.h"

UCLASS()
class ULandscapeComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	ULandscapeComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Asks for the render state to be rebuilt at the end of the frame.
	void MarkRenderStateDirty() { ++RenderStateDirtyCount; }
	// Requests since the component was made.
	int32 GetRenderStateDirtyCount() const { return RenderStateDirtyCount; }

private:
	int32 RenderStateDirtyCount = 0;
};
