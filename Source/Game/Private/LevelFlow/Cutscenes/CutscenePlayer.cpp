#include "LevelFlow/Cutscenes/CutscenePlayer.h"

#include "LevelSequence/MovieSceneSequencePlayer.h"

namespace CutscenePlayerPrivate
{
// The largest float below one: with the last whole frame it is the last time still inside the range.
constexpr float LastSubFrame = 0.99999994f;
}

void UCutscenePlayer::SkipCurrentCutscene()
{
	UMovieSceneSequencePlayer* Source = CutsceneSource.Get();
	if (!Source)
	{
		return;
	}
	const int32 Duration = Source->GetFrameDuration();
	const FFrameNumber StartFrame = Source->GetStartTime().Time.GetFrame();
	const FFrameTime Target = Duration < 1
		? FFrameTime(StartFrame, 0.f)
		: FFrameTime(FFrameNumber(StartFrame.Value + Duration - 1), CutscenePlayerPrivate::LastSubFrame);

	FMovieSceneSequencePlaybackParams Params;
	Params.Frame = Target;
	Params.PositionType = EMovieScenePositionType::Frame;
	Params.UpdateMethod = EUpdatePositionMethod::Play;
	Source->SetPlaybackPosition(Params);
	Source->Stop();
}
