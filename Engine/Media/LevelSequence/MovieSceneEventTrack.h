#pragma once

// A track of trigger events. On a binding its events call the bound objects; as a master track
// they call the sequence actor and its additional event receivers.

#include "CoreMinimal.h"
#include "LevelSequence/MovieSceneTrack.h"

#include "MovieSceneEventTrack.generated.h"

UCLASS(BlueprintType)
class UMovieSceneEventTrack : public UMovieSceneTrack
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, Category = "Events")
	bool bFireEventsWhenForwards = true;

	UPROPERTY(EditAnywhere, Category = "Events")
	bool bFireEventsWhenBackwards = true;
};
