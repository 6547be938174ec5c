#pragma once

// The track of camera cuts; its sections are UMovieSceneCameraCutSections, in time order.

#include "CoreMinimal.h"
#include "LevelSequence/MovieSceneTrack.h"

#include "MovieSceneCameraCutTrack.generated.h"

class UMovieSceneCameraCutSection;

UCLASS(BlueprintType)
class UMovieSceneCameraCutTrack : public UMovieSceneTrack
{
	GENERATED_BODY()

public:
	// The cut whose range holds Frame; null between and after the cuts.
	UMovieSceneCameraCutSection* FindCutAt(double Frame) const;
};
