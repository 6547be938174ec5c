#pragma once

// The contents of a sequence: frame rate, playback range, object bindings with their tracks,
// master tracks, the camera-cut track and the binding tag groups.

#include "CoreMinimal.h"
#include "LevelSequence/FrameNumber.h"
#include "LevelSequence/FrameRate.h"
#include "LevelSequence/MovieSceneBinding.h"
#include "LevelSequence/MovieSceneObjectBindingID.h"
#include "UObject/Object.h"

#include "MovieScene.generated.h"

class UMovieSceneTrack;
class UMovieSceneCameraCutTrack;

UCLASS(BlueprintType)
class UMovieScene : public UObject
{
	GENERATED_BODY()

public:
	// The grid times are counted on; playback uses the same grid as display.
	FFrameRate GetTickResolution() const { return FrameRate; }
	FFrameRate GetDisplayRate() const { return FrameRate; }
	void SetDisplayRate(FFrameRate InFrameRate) { FrameRate = InFrameRate; }

	FFrameNumber GetPlaybackStartFrame() const { return PlaybackStart; }
	// Frames in the playback range.
	int32 GetPlaybackDuration() const { return PlaybackDuration; }
	void SetPlaybackRange(FFrameNumber InStart, int32 InDuration);

	const TArray<FMovieSceneBinding>& GetBindings() const { return ObjectBindings; }
	const FMovieSceneBinding* FindBinding(const FGuid& Guid) const;
	FMovieSceneBinding* FindBinding(const FGuid& Guid);
	// The guid of the binding of that name; invalid when none.
	FGuid FindBindingByName(const FString& Name) const;
	FMovieSceneBinding& AddBinding(const FGuid& Guid, const FString& Name);

	const TArray<UMovieSceneTrack*>& GetMasterTracks() const { return MasterTracks; }
	void AddMasterTrack(UMovieSceneTrack* Track);

	UMovieSceneCameraCutTrack* GetCameraCutTrack() const { return CameraCutTrack; }
	void SetCameraCutTrack(UMovieSceneCameraCutTrack* Track) { CameraCutTrack = Track; }

	const TMap<FName, FMovieSceneObjectBindingIDs>& AllTagGroups() const { return BindingGroups; }
	void TagBinding(FName Tag, const FMovieSceneObjectBindingID& Binding);

private:
	UPROPERTY(EditAnywhere, Category = "General")
	FFrameRate FrameRate = FFrameRate(30, 1);

	UPROPERTY(EditAnywhere, Category = "General")
	FFrameNumber PlaybackStart;

	UPROPERTY(EditAnywhere, Category = "General")
	int32 PlaybackDuration = 0;

	UPROPERTY()
	TArray<FMovieSceneBinding> ObjectBindings;

	UPROPERTY()
	TArray<UMovieSceneTrack*> MasterTracks;

	UPROPERTY()
	UMovieSceneCameraCutTrack* CameraCutTrack = nullptr;

	UPROPERTY()
	TMap<FName, FMovieSceneObjectBindingIDs> BindingGroups;
};
