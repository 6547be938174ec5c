/*
 * Stores and looks up the contents of a sequence: bindings by guid or name, master tracks, and
 * groups of binding ids by tag. Lookups are linear and the first match wins. A level sequence has
 * to run Initialize before it has a movie scene; until then the tag lookups come back empty.
 */
#include "LevelSequence/MovieScene.h"

#include "LevelSequence/LevelSequence.h"
#include "LevelSequence/MovieSceneCameraCutTrack.h"
#include "LevelSequence/MovieSceneSequence.h"
#include "LevelSequence/MovieSceneTrack.h"

void UMovieScene::SetPlaybackRange(FFrameNumber InStart, int32 InDuration)
{
	PlaybackStart = InStart;
	// A negative duration becomes an empty range, so SetPlaybackRange(10, -5) stores start 10 and
	// duration 0.
	PlaybackDuration = InDuration < 0 ? 0 : InDuration;
}

const FMovieSceneBinding* UMovieScene::FindBinding(const FGuid& Guid) const
{
	for (const FMovieSceneBinding& Binding : ObjectBindings)
	{
		if (Binding.ObjectGuid == Guid)
		{
			return &Binding;
		}
	}
	return nullptr;
}

FMovieSceneBinding* UMovieScene::FindBinding(const FGuid& Guid)
{
	return const_cast<FMovieSceneBinding*>(static_cast<const UMovieScene*>(this)->FindBinding(Guid));
}

FGuid UMovieScene::FindBindingByName(const FString& Name) const
{
	for (const FMovieSceneBinding& Binding : ObjectBindings)
	{
		if (Binding.BindingName == Name)
		{
			return Binding.ObjectGuid;
		}
	}
	return FGuid();
}

// A guid already present returns its existing binding with the old name kept. The reference points
// into ObjectBindings, so adding another binding may move the array and leave it dangling.
FMovieSceneBinding& UMovieScene::AddBinding(const FGuid& Guid, const FString& Name)
{
	if (FMovieSceneBinding* Existing = FindBinding(Guid))
	{
		return *Existing;
	}
	FMovieSceneBinding& Binding = ObjectBindings.AddDefaulted_GetRef();
	Binding.ObjectGuid = Guid;
	Binding.BindingName = Name;
	return Binding;
}

void UMovieScene::AddMasterTrack(UMovieSceneTrack* Track)
{
	if (Track)
	{
		MasterTracks.AddUnique(Track);
	}
}

void UMovieScene::TagBinding(FName Tag, const FMovieSceneObjectBindingID& Binding)
{
	// Unnamed tags and invalid ids are dropped here, and AddUnique keeps a repeated id at its
	// first place.
	if (!Tag.IsNone() && Binding.IsValid())
	{
		BindingGroups.FindOrAdd(Tag).IDs.AddUnique(Binding);
	}
}

TArray<FMovieSceneObjectBindingID> UMovieSceneSequence::FindBindingsByTag(FName InBindingTag) const
{
	if (MovieScene)
	{
		if (const FMovieSceneObjectBindingIDs* Group = MovieScene->AllTagGroups().Find(InBindingTag))
		{
			return Group->IDs;
		}
	}
	return TArray<FMovieSceneObjectBindingID>();
}

FMovieSceneObjectBindingID UMovieSceneSequence::FindBindingByTag(FName InBindingTag) const
{
	const TArray<FMovieSceneObjectBindingID> Bindings = FindBindingsByTag(InBindingTag);
	return Bindings.Num() > 0 ? Bindings[0] : FMovieSceneObjectBindingID();
}

ULevelSequence::ULevelSequence()
{
}

void ULevelSequence::Initialize()
{
	// Repeated calls keep the movie scene already made.
	if (!MovieScene)
	{
		MovieScene = NewObject<UMovieScene>(this, FName(TEXT("MovieScene")));
	}
}
