#pragma once

// IMarker3DInterface: actors that carry a 3D marker (the enemies). The implementer hands out its
// marker and map components; aiming time and marking go through the marker, and do nothing
// without one.

#include "CoreMinimal.h"
#include "UObject/Interface.h"

#include "Marker3DInterface.generated.h"

class UMarker3DComponent;
class UObjectOnMapComponent;

UINTERFACE(BlueprintType)
class UMarker3DInterface : public UInterface
{
	GENERATED_BODY()
};

class IMarker3DInterface
{
	GENERATED_BODY()

public:
	virtual UObjectOnMapComponent* GetCharacterOnMapComponent() const { return nullptr; }
	virtual UMarker3DComponent* GetMarker3DComponent() const { return nullptr; }

	// Adds the frame's aiming time to the marker.
	virtual void AddAimedTime(float DeltaSeconds);
	virtual bool IsMarked() const;
	// Starts marking when the marker allows it.
	virtual void Mark();
};
