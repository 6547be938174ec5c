#pragma once

// ALandscapeProxy: an actor holding landscape components (a whole landscape or a streamed part of
// one). Components made for it are kept in LandscapeComponents.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "LandscapeProxy.generated.h"

class ULandscapeComponent;

UCLASS(Abstract)
class ALandscapeProxy : public AActor
{
	GENERATED_BODY()

public:
	ALandscapeProxy();

	// Makes, registers and keeps a new section (the first one becomes the root).
	ULandscapeComponent* AddLandscapeComponent();

	UPROPERTY()
	TArray<TObjectPtr<ULandscapeComponent>> LandscapeComponents;
};
