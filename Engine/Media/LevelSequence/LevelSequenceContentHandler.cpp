// Builds ULevelSequence assets from "LevelSequence" content files (format in docs/CONTENT.md).

#include "Content/ContentAssetHandler.h"
#include "Content/ContentPropertyWriter.h"
#include "Content/ContentValue.h"
#include "LevelSequence/LevelSequence.h"
#include "LevelSequence/MovieScene.h"
#include "LevelSequence/MovieSceneCameraCutSection.h"
#include "LevelSequence/MovieSceneCameraCutTrack.h"
#include "LevelSequence/MovieSceneEventTriggerSection.h"
#include "LevelSequence/MovieSceneEventTrack.h"
#include "LevelSequence/MovieScenePropertyTrack.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <algorithm>

namespace LevelSequenceContentHandlerPrivate
{
// Reads a required whole number. On failure it records an error and leaves OutFrame alone, so
// callers can preset a default. The error path joins Path and Key, as in "CameraCuts[2].End"; an
// empty Path means a top-level key and gives just "Duration".
bool ReadFrame(FContentLoadContext& Context, const FContentValue& Entry, const TCHAR* Key, const FString& Path, int32& OutFrame)
{
	const FContentValue* Value = Entry.Find(Key);
	if (!Value || !Value->IsInteger())
	{
		Context.AddError(Path.IsEmpty() ? FString(Key) : Path + TEXT(".") + Key, TEXT("expected a whole frame number"));
		return false;
	}
	OutFrame = int32(Value->AsInt64());
	return true;
}

// Turns one content document into a sequence with its movie scene. Mistakes are reported to the
// context and the faulty part is dropped or given a default, so the rest of the asset still loads.
// It has no fields, so one shared instance can serve many documents.
class FLevelSequenceContentHandler : public IContentAssetHandler
{
public:
	UObject* BuildAsset(FContentLoadContext& Context, const FContentValue& Document) override
	{
		// RF_Standalone keeps the asset alive without references to it, and RF_Public lets other
		// packages refer to it.
		ULevelSequence* Sequence = NewObject<ULevelSequence>(Context.GetPackage(), FName(*Context.GetAssetName()), RF_Public | RF_Standalone);
		// Has to come before GetMovieScene, whose result is dereferenced by every reader below.
		Sequence->Initialize();
		UMovieScene* MovieScene = Sequence->GetMovieScene();

		// Timing comes first because ReadEvents takes its section range from the playback range.
		ReadTiming(Context, Document, *MovieScene);
		if (const FContentValue* Bindings = Document.Find(TEXT("Bindings")))
		{
			// Bindings precede camera cuts, since a cut finds its camera by binding name.
			ReadBindings(Context, *Bindings, *MovieScene);
		}
		if (const FContentValue* Cuts = Document.Find(TEXT("CameraCuts")))
		{
			ReadCameraCuts(Context, *Cuts, *MovieScene);
		}
		if (const FContentValue* Events = Document.Find(TEXT("Events")))
		{
			if (UMovieSceneEventTrack* Track = ReadEvents(Context, *Events, TEXT("Events"), *MovieScene))
			{
				// Top-level events go on a master track; events inside a binding are attached to
				// that binding in ReadBindings instead.
				MovieScene->AddMasterTrack(Track);
			}
		}
		if (const FContentValue* Properties = Document.Find(TEXT("Properties")))
		{
			FContentPropertyWriter(Context).ApplyToObject(Sequence, *Properties, TEXT("Properties"));
		}
		return Sequence;
	}

	FString GetAssetClassPath(const FContentValue& /*Document*/) const override
	{
		return TEXT("/Script/Media.LevelSequence");
	}

private:
	// "FrameRate": 30 or {"Numerator": 24000, "Denominator": 1001}; "Start" and "Duration" in frames.
	static void ReadTiming(FContentLoadContext& Context, const FContentValue& Document, UMovieScene& MovieScene)
	{
		if (const FContentValue* Rate = Document.Find(TEXT("FrameRate")))
		{
			// Starts out invalid, so a value that is neither an integer nor an object falls
			// through to the error below.
			FFrameRate FrameRate(0, 1);
			if (Rate->IsInteger())
			{
				FrameRate = FFrameRate(int32(Rate->AsInt64()), 1);
			}
			else if (Rate->IsObject())
			{
				const FContentValue* Numerator = Rate->Find(TEXT("Numerator"));
				const FContentValue* Denominator = Rate->Find(TEXT("Denominator"));
				// A missing Denominator counts as 1, so {"Numerator": 24} is 24/1. A missing
				// Numerator becomes 0, which fails IsValid.
				FrameRate = FFrameRate(Numerator && Numerator->IsInteger() ? int32(Numerator->AsInt64()) : 0,
					Denominator && Denominator->IsInteger() ? int32(Denominator->AsInt64()) : 1);
			}
			if (FrameRate.IsValid())
			{
				MovieScene.SetDisplayRate(FrameRate);
			}
			else
			{
				// SetDisplayRate is not called here, so the movie scene keeps the rate it already
				// had.
				Context.AddError(TEXT("FrameRate"), TEXT("expected a positive whole number of frames per second or {Numerator, Denominator}; 30 used"));
			}
		}
		int32 Start = 0;
		// Start is optional: the Find keeps ReadFrame from reporting an absent key, and 0 is used.
		if (Document.Find(TEXT("Start")) && !ReadFrame(Context, Document, TEXT("Start"), FString(), Start))
		{
			Start = 0;
		}
		int32 Duration = 0;
		// Duration is required. If ReadFrame fails it has already reported that and Duration is
		// still 0, so the inner test adds its message only for a number that was read and is
		// negative.
		if (!ReadFrame(Context, Document, TEXT("Duration"), FString(), Duration) || Duration < 0)
		{
			if (Duration < 0)
			{
				Context.AddError(TEXT("Duration"), TEXT("a duration cannot be negative; 0 used"));
			}
			Duration = 0;
		}
		MovieScene.SetPlaybackRange(FFrameNumber(Start), Duration);
	}

	static void ReadBindings(FContentLoadContext& Context, const FContentValue& Bindings, UMovieScene& MovieScene)
	{
		if (!Bindings.IsArray())
		{
			Context.AddError(TEXT("Bindings"), FString::Printf(TEXT("expected an array of bindings, got %s"), Bindings.DescribeType()));
			return;
		}
		for (int32 Index = 0; Index < Bindings.Num(); ++Index)
		{
			const FContentValue& Entry = Bindings[Index];
			const FString Path = FString::Printf(TEXT("Bindings[%d]"), Index);
			// An entry that is not an object ends up with an empty name and gets the same error as
			// one without a name.
			const FString Name = Entry.IsObject() ? Entry.GetString(TEXT("Name")) : FString();
			if (Name.IsEmpty())
			{
				Context.AddError(Path, TEXT("a binding needs a Name"));
				continue;
			}
			// The first binding of a name wins. Names must stay unique because camera cuts refer
			// to bindings by name.
			if (MovieScene.FindBindingByName(Name).IsValid())
			{
				Context.AddError(Path, FString::Printf(TEXT("binding '%s' is given twice; left out"), *Name));
				continue;
			}
			FGuid Guid;
			const FString GuidText = Entry.GetString(TEXT("Id"));
			if (GuidText.IsEmpty())
			{
				// Without an Id the binding gets a different guid on every build, so anything that
				// stores the guid needs an Id in the content.
				Guid = FGuid::NewGuid();
			}
			else if (!FGuid::Parse(GuidText, Guid) || !Guid.IsValid() || MovieScene.FindBinding(Guid))
			{
				// Reached when the text does not parse, parses to an invalid guid, or repeats one
				// already in this movie scene; the tests run in that order, so the lookup only
				// sees a valid guid.
				Context.AddError(Path + TEXT(".Id"), FString::Printf(TEXT("'%s' is not a new valid guid; binding left out"), *GuidText));
				continue;
			}
			// The reference serves just the two assignments below; later steps find the binding
			// again by Guid.
			FMovieSceneBinding& Binding = MovieScene.AddBinding(Guid, Name);
			Binding.ActorName = FName(*Entry.GetString(TEXT("ActorName")));
			Binding.ActorTag = FName(*Entry.GetString(TEXT("ActorTag")));
			if (const FContentValue* Tags = Entry.Find(TEXT("Tags")))
			{
				// The array test sits in the loop condition, so a value of another type skips the
				// loop and is reported once after it. A bad element is reported by index and the
				// other tags still apply.
				for (int32 TagIndex = 0; Tags->IsArray() && TagIndex < Tags->Num(); ++TagIndex)
				{
					if ((*Tags)[TagIndex].IsString() && !(*Tags)[TagIndex].AsString().IsEmpty())
					{
						MovieScene.TagBinding(FName(*(*Tags)[TagIndex].AsString()), FMovieSceneObjectBindingID(Guid));
					}
					else
					{
						Context.AddError(FString::Printf(TEXT("%s.Tags[%d]"), *Path, TagIndex), TEXT("expected a tag name"));
					}
				}
				if (!Tags->IsArray())
				{
					Context.AddError(Path + TEXT(".Tags"), TEXT("expected an array of tag names"));
				}
			}
			if (const FContentValue* Events = Entry.Find(TEXT("Events")))
			{
				// Null comes back only when the value is not an array; an empty array still yields
				// a track, with one section and no keys.
				if (UMovieSceneEventTrack* Track = ReadEvents(Context, *Events, Path + TEXT(".Events"), MovieScene))
				{
					MovieScene.FindBinding(Guid)->Tracks.Add(Track);
				}
			}
			if (const FContentValue* Properties = Entry.Find(TEXT("PropertyTracks")))
			{
				ReadPropertyTracks(Context, *Properties, Path + TEXT(".PropertyTracks"), MovieScene, Guid);
			}
		}
	}

	// [{"Frame": 30, "Function": "OnDoorOpen"}, ...] into one event track.
	static UMovieSceneEventTrack* ReadEvents(FContentLoadContext& Context, const FContentValue& Events, const FString& Path, UMovieScene& MovieScene)
	{
		if (!Events.IsArray())
		{
			Context.AddError(Path, FString::Printf(TEXT("expected an array of events, got %s"), Events.DescribeType()));
			return nullptr;
		}
		// The movie scene is the track's outer and the track is the section's, which places both
		// inside the sequence asset.
		UMovieSceneEventTrack* Track = NewObject<UMovieSceneEventTrack>(&MovieScene);
		UMovieSceneEventTriggerSection* Section = NewObject<UMovieSceneEventTriggerSection>(Track);
		// Covers the whole playback range: Start 10 with Duration 50 gives 10 to 60. Keys are not
		// checked against it, so an event at frame 70 is still stored.
		Section->SetRange(MovieScene.GetPlaybackStartFrame(), MovieScene.GetPlaybackStartFrame() + FFrameNumber(MovieScene.GetPlaybackDuration()));
		for (int32 Index = 0; Index < Events.Num(); ++Index)
		{
			const FContentValue& Entry = Events[Index];
			const FString EntryPath = FString::Printf(TEXT("%s[%d]"), *Path, Index);
			int32 Frame = 0;
			const FString Function = Entry.IsObject() ? Entry.GetString(TEXT("Function")) : FString();
			// Checked before the frame, so an entry lacking both reports only the missing
			// Function. The key is added after both tests, so no half-filled key remains.
			if (Function.IsEmpty())
			{
				Context.AddError(EntryPath, TEXT("an event needs a Function"));
				continue;
			}
			if (!ReadFrame(Context, Entry, TEXT("Frame"), EntryPath, Frame))
			{
				continue;
			}
			FMovieSceneEventKey& Key = Section->Keys.AddDefaulted_GetRef();
			Key.Frame = FFrameNumber(Frame);
			Key.FunctionName = FName(*Function);
		}
		// Content may list events in any order. The stable sort keeps those on one frame in file
		// order: frames 30 (A), 10 (B), 30 (C) become B, A, C.
		std::stable_sort(Section->Keys.begin(), Section->Keys.end(), [](const FMovieSceneEventKey& A, const FMovieSceneEventKey& B) { return A.Frame < B.Frame; });
		Track->AddSection(Section);
		return Track;
	}

	// [{"Start": 0, "End": 60, "Camera": "<binding name>"}, ...]
	static void ReadCameraCuts(FContentLoadContext& Context, const FContentValue& Cuts, UMovieScene& MovieScene)
	{
		if (!Cuts.IsArray())
		{
			Context.AddError(TEXT("CameraCuts"), FString::Printf(TEXT("expected an array of cuts, got %s"), Cuts.DescribeType()));
			return;
		}
		UMovieSceneCameraCutTrack* Track = NewObject<UMovieSceneCameraCutTrack>(&MovieScene);
		for (int32 Index = 0; Index < Cuts.Num(); ++Index)
		{
			const FContentValue& Entry = Cuts[Index];
			const FString Path = FString::Printf(TEXT("CameraCuts[%d]"), Index);
			int32 Start = 0;
			int32 End = 0;
			// Evaluation stops at the first failure, so a cut with neither frame reports only
			// Start.
			if (!Entry.IsObject() || !ReadFrame(Context, Entry, TEXT("Start"), Path, Start) || !ReadFrame(Context, Entry, TEXT("End"), Path, End))
			{
				continue;
			}
			// Empty cuts are refused as well as reversed ones: 60..60 is left out, 60..61 is kept.
			if (End <= Start)
			{
				Context.AddError(Path, FString::Printf(TEXT("a cut must end after it starts (%d..%d); left out"), Start, End));
				continue;
			}
			const FString Camera = Entry.GetString(TEXT("Camera"));
			// Only names accepted by ReadBindings are found; a cut naming a binding that was left
			// out is itself left out.
			const FGuid Guid = MovieScene.FindBindingByName(Camera);
			if (!Guid.IsValid())
			{
				Context.AddError(Path + TEXT(".Camera"), FString::Printf(TEXT("no binding named '%s'; cut left out"), *Camera));
				continue;
			}
			UMovieSceneCameraCutSection* Section = NewObject<UMovieSceneCameraCutSection>(Track);
			Section->SetRange(FFrameNumber(Start), FFrameNumber(End));
			Section->SetCameraBindingID(FMovieSceneObjectBindingID(Guid));
			Track->AddSection(Section);
		}
		// Set even if no cut survived, so a "CameraCuts" array always leaves a track, possibly
		// without sections.
		MovieScene.SetCameraCutTrack(Track);
	}

	// [{"Property": "FieldOfView", "Path": "CameraComponent.FieldOfView", "Keys": [{"Frame": 0, "Value": "90"}]}]
	static void ReadPropertyTracks(FContentLoadContext& Context, const FContentValue& Tracks, const FString& Path, UMovieScene& MovieScene, const FGuid& Guid)
	{
		if (!Tracks.IsArray())
		{
			Context.AddError(Path, FString::Printf(TEXT("expected an array of property tracks, got %s"), Tracks.DescribeType()));
			return;
		}
		for (int32 Index = 0; Index < Tracks.Num(); ++Index)
		{
			const FContentValue& Entry = Tracks[Index];
			const FString EntryPath = FString::Printf(TEXT("%s[%d]"), *Path, Index);
			const FString Property = Entry.IsObject() ? Entry.GetString(TEXT("Property")) : FString();
			if (Property.IsEmpty())
			{
				Context.AddError(EntryPath, TEXT("a property track needs a Property"));
				continue;
			}
			UMovieScenePropertyTrack* Track = NewObject<UMovieScenePropertyTrack>(&MovieScene);
			Track->PropertyName = FName(*Property);
			// Path defaults to the property name, which suits a property on the bound object
			// itself; a nested one such as "CameraComponent.FieldOfView" needs Path.
			Track->PropertyPath = Entry.GetString(TEXT("Path"), Property);
			const FContentValue* Keys = Entry.Find(TEXT("Keys"));
			// Without Keys the loop is skipped and the track is still added, holding no keys.
			for (int32 KeyIndex = 0; Keys && Keys->IsArray() && KeyIndex < Keys->Num(); ++KeyIndex)
			{
				const FContentValue& KeyEntry = (*Keys)[KeyIndex];
				const FString KeyPath = FString::Printf(TEXT("%s.Keys[%d]"), *EntryPath, KeyIndex);
				int32 Frame = 0;
				const FContentValue* Value = KeyEntry.IsObject() ? KeyEntry.Find(TEXT("Value")) : nullptr;
				// ReadFrame runs first and reports its own error, so an object with neither Frame
				// nor Value gets two messages, one for each.
				if (!ReadFrame(Context, KeyEntry, TEXT("Frame"), KeyPath, Frame) || !Value)
				{
					if (KeyEntry.IsObject() && !Value)
					{
						Context.AddError(KeyPath, TEXT("a key needs a Value"));
					}
					continue;
				}
				FMovieScenePropertyKey& Key = Track->Keys.AddDefaulted_GetRef();
				Key.Frame = FFrameNumber(Frame);
				// Keys store text whatever the content type: a string is kept as written, a bool
				// becomes "True" or "False", and anything else is formatted as a number.
				Key.Value = Value->IsString() ? Value->AsString() : (Value->IsBool() ? FString(Value->AsBool() ? TEXT("True") : TEXT("False")) : FString::SanitizeFloat(Value->AsNumber()));
			}
			// The lookup succeeds because ReadBindings added this Guid before calling here.
			MovieScene.FindBinding(Guid)->Tracks.Add(Track);
		}
	}
};

// Registered when the module is linked in; the registry is built on first use.
const bool bHandlerRegistered = []()
{
	// The name is the content type this handler answers for. The lambda exists so that registering
	// can happen while a namespace-scope constant is initialized.
	FContentAssetTypeRegistry::Get().RegisterHandler(FName(TEXT("LevelSequence")), MakeShared<FLevelSequenceContentHandler>());
	return true;
}();
}
