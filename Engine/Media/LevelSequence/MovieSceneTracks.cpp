/*
 * Keeps section ranges ordered, adds sections to tracks and finds the camera cut in force at a
 * frame.
 */
#include "LevelSequence/MovieSceneCameraCutSection.h"
#include "LevelSequence/MovieSceneCameraCutTrack.h"
#include "LevelSequence/MovieSceneEventTriggerSection.h"
#include "LevelSequence/MovieSceneEventTrack.h"
#include "LevelSequence/MovieScenePropertyTrack.h"
#include "LevelSequence/MovieSceneSection.h"
#include "LevelSequence/MovieSceneTrack.h"

UMovieSceneSection::UMovieSceneSection()
{
}

void UMovieSceneSection::SetRange(FFrameNumber InStartFrame, FFrameNumber InEndFrame)
{
	StartFrame = InStartFrame;
	// An end before the start is pulled up to it: (20, 10) is stored as 20 to 20.
	EndFrame = InEndFrame < InStartFrame ? InStartFrame : InEndFrame;
}

void UMovieSceneTrack::AddSection(UMovieSceneSection* Section)
{
	if (Section)
	{
		// Null is ignored, and adding a section twice keeps its first place, which matters to
		// FindCutAt's back-to-front search.
		Sections.AddUnique(Section);
	}
}

UMovieSceneCameraCutSection* UMovieSceneCameraCutTrack::FindCutAt(double Frame) const
{
	// Later cuts win where ranges overlap, as the cut that was placed on top.
	for (int32 Index = Sections.Num() - 1; Index >= 0; --Index)
	{
		UMovieSceneCameraCutSection* Cut = Cast<UMovieSceneCameraCutSection>(Sections[Index]);
		if (Cut && Cut->IsActive() && Cut->ContainsFrame(Frame))
		{
			return Cut;
		}
	}
	return nullptr;
}
