/*
 * Gives track sections their shared frame range and active flag; the range test and the flag are
 * independent of each other.
 */
#pragma once

// A section: one stretch of a track over frames [start, end).

#include "CoreMinimal.h"
#include "LevelSequence/FrameNumber.h"
#include "UObject/Object.h"

#include "MovieSceneSection.generated.h"

UCLASS(BlueprintType)
class UMovieSceneSection : public UObject
{
	GENERATED_BODY()

public:
	UMovieSceneSection();

	UFUNCTION(BlueprintCallable, Category = "Sequencer|Section")
	FFrameNumber GetInclusiveStartFrame() const { return StartFrame; }

	UFUNCTION(BlueprintCallable, Category = "Sequencer|Section")
	FFrameNumber GetExclusiveEndFrame() const { return EndFrame; }

	UFUNCTION(BlueprintCallable, Category = "Sequencer|Section")
	void SetRange(FFrameNumber InStartFrame, FFrameNumber InEndFrame);

	bool IsActive() const { return bIsActive; }
	void SetIsActive(bool bInIsActive) { bIsActive = bInIsActive; }

	// Takes fractional frames: a section from 10 to 20 holds 19.99 but not 20, so two sections
	// that meet at 20 never both match. Equal bounds hold nothing. The active flag is not
	// consulted, so an inactive section still reports its frames.
	bool ContainsFrame(double Frame) const { return Frame >= double(StartFrame.Value) && Frame < double(EndFrame.Value); }

protected:
	UPROPERTY(EditAnywhere, Category = "Section")
	FFrameNumber StartFrame;

	UPROPERTY(EditAnywhere, Category = "Section")
	FFrameNumber EndFrame;

	UPROPERTY(EditAnywhere, Category = "Section")
	bool bIsActive = true;
};
