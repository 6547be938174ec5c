#pragma once

// A track: what a sequence animates or triggers over time, made of sections. A track sits on the
// movie scene (a master track) or on one object binding.

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "MovieSceneTrack.generated.h"

class UMovieSceneSection;

UCLASS(BlueprintType)
class UMovieSceneTrack : public UObject
{
	GENERATED_BODY()

public:
	const TArray<UMovieSceneSection*>& GetAllSections() const { return Sections; }
	void AddSection(UMovieSceneSection* Section);

	FName GetTrackName() const { return TrackName; }

	UPROPERTY(EditAnywhere, Category = "Track")
	FName TrackName;

	UPROPERTY(EditAnywhere, Category = "Track")
	bool bIsEvalDisabled = false;

protected:
	UPROPERTY()
	TArray<UMovieSceneSection*> Sections;
};
