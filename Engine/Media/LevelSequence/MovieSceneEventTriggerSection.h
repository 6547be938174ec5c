#pragma once

// Events of a sequence: each key calls a function by name when playback passes its frame.

#include "CoreMinimal.h"
#include "LevelSequence/FrameNumber.h"
#include "LevelSequence/MovieSceneSection.h"
#include "UObject/ObjectMacros.h"

#include "MovieSceneEventTriggerSection.generated.h"

USTRUCT(BlueprintType)
struct FMovieSceneEventKey
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, Category = "Event")
	FFrameNumber Frame;

	// A UFUNCTION of the receiving object, called with default arguments.
	UPROPERTY(EditAnywhere, Category = "Event")
	FName FunctionName;
};

UCLASS(BlueprintType)
class UMovieSceneEventTriggerSection : public UMovieSceneSection
{
	GENERATED_BODY()

public:
	// In frame order.
	UPROPERTY(EditAnywhere, Category = "Events")
	TArray<FMovieSceneEventKey> Keys;
};
