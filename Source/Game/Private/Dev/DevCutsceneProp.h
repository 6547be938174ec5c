#pragma once

// ADevCutsceneProp: a prop the development cutscene plays on; it logs the sequence events it gets.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "DevCutsceneProp.generated.h"

DECLARE_LOG_CATEGORY_EXTERN(LogDevCutsceneProp, Log, All);

UCLASS(Blueprintable)
class ADevCutsceneProp : public AActor
{
	GENERATED_BODY()

public:
	ADevCutsceneProp(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Called by the sequence's events.
	UFUNCTION()
	void OnSequenceEvent();

	int32 GetEventsHeard() const { return EventsHeard; }

private:
	int32 EventsHeard = 0;
};
