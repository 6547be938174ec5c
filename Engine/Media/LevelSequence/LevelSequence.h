#pragma once

// ULevelSequence: a sequence that possesses actors of the level it plays in. Built from
// "LevelSequence" content (docs/CONTENT.md).

#include "CoreMinimal.h"
#include "LevelSequence/MovieSceneSequence.h"

#include "LevelSequence.generated.h"

UCLASS(BlueprintType)
class ULevelSequence : public UMovieSceneSequence
{
	GENERATED_BODY()

public:
	ULevelSequence();

	// An empty movie scene for code that builds a sequence itself.
	void Initialize();
	void SetMovieScene(UMovieScene* InMovieScene) { MovieScene = InMovieScene; }
};
