#pragma once

// The base of playable sequences: owns a movie scene.

#include "CoreMinimal.h"
#include "LevelSequence/MovieSceneObjectBindingID.h"
#include "UObject/Object.h"

#include "MovieSceneSequence.generated.h"

class UMovieScene;

UCLASS(BlueprintType, Abstract)
class UMovieSceneSequence : public UObject
{
	GENERATED_BODY()

public:
	UMovieScene* GetMovieScene() const { return MovieScene; }

	// The bindings carrying Tag, in the order they were tagged.
	UFUNCTION(BlueprintCallable, Category = "Sequencer|Sequence")
	TArray<FMovieSceneObjectBindingID> FindBindingsByTag(FName InBindingTag) const;

	// The first binding carrying Tag; an invalid id when none.
	UFUNCTION(BlueprintCallable, Category = "Sequencer|Sequence")
	FMovieSceneObjectBindingID FindBindingByTag(FName InBindingTag) const;

protected:
	UPROPERTY()
	UMovieScene* MovieScene = nullptr;
};
