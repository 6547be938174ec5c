#pragma once

// One camera cut: while the sequence is inside the section, the player looks through the camera
// bound to CameraBindingID.

#include "CoreMinimal.h"
#include "LevelSequence/MovieSceneObjectBindingID.h"
#include "LevelSequence/MovieSceneSection.h"

#include "MovieSceneCameraCutSection.generated.h"

UCLASS(BlueprintType)
class UMovieSceneCameraCutSection : public UMovieSceneSection
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, Category = "Sequencer|Section")
	const FMovieSceneObjectBindingID& GetCameraBindingID() const { return CameraBindingID; }

	UFUNCTION(BlueprintCallable, Category = "Sequencer|Section")
	void SetCameraBindingID(const FMovieSceneObjectBindingID& InCameraBindingID) { CameraBindingID = InCameraBindingID; }

private:
	UPROPERTY(EditAnywhere, Category = "Section")
	FMovieSceneObjectBindingID CameraBindingID;
};
