// Content kinds of animation assets:
//   {"Type": "AnimSequence", "SequenceLength": 1.2, "BoneTracks": [...], "Curves": [...], "Notifies": [...]}
//   {"Type": "AnimMontage", "SlotAnimTracks": [...], "CompositeSections": [...], "BlendIn": 0.2, "Notifies": [...]}
//   {"Type": "BlendSpace" or "BlendSpace1D", "BlendParameters": [...], "SampleData": [...]}
// See docs/CONTENT.md for every field.

#include "AnimNotifies/AnimNotify.h"
#include "AnimNotifies/AnimNotifyState.h"
#include "Animation/AnimMontage.h"
#include "Animation/AnimSequence.h"
#include "Animation/BlendSpace1D.h"
#include "Content/ContentAssetHandler.h"
#include "Content/ContentPropertyWriter.h"
#include "Content/ContentValue.h"
#include "Content/DataContentHandlers.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

namespace AnimationContentHandlersPrivate
{
// Reads "Curves": [{"Name": "Enable_Aim", "Keys": [[0, 0], [0.5, 1]]}, ...].
void ReadCurves(FContentLoadContext& Context, UAnimSequenceBase& Asset, const FContentValue& Curves)
{
	if (!Curves.IsArray())
	{
		Context.AddError(TEXT("Curves"), FString::Printf(TEXT("expected an array of curves, got %s"), Curves.DescribeType()));
		return;
	}
	for (int32 Index = 0; Index < Curves.Num(); ++Index)
	{
		const FContentValue& Entry = Curves[Index];
		const FString Path = FString::Printf(TEXT("Curves[%d]"), Index);
		const FName CurveName(*Entry.GetString(TEXT("Name")));
		if (!Entry.IsObject() || CurveName.IsNone())
		{
			Context.AddError(Path, TEXT("a curve needs a Name"));
			continue;
		}
		// Looked up before FindOrAddCurve, which would hand back the existing curve and let the
		// second entry write into the first one's keys. The first entry of a name wins.
		if (Asset.RawCurveData.FindCurve(CurveName))
		{
			Context.AddError(Path, FString::Printf(TEXT("curve '%s' is given twice; left out"), *CurveName.ToString()));
			continue;
		}
		FFloatCurve& Curve = Asset.RawCurveData.FindOrAddCurve(CurveName);
		FCurveContentHandler::ReadRichCurve(Context, Curve.FloatCurve, Entry, Path, &Asset, {TEXT("Name")});
	}
}

// Reads "Notifies": [{"Time": 0.4, "Name": "Footstep"}, {"Time": 0.2, "Duration": 0.5,
// "NotifyStateClass": "/Script/Game.MyState", "Properties": {...}}, ...].
void ReadNotifies(FContentLoadContext& Context, UAnimSequenceBase& Asset, const FContentValue& Notifies)
{
	if (!Notifies.IsArray())
	{
		Context.AddError(TEXT("Notifies"), FString::Printf(TEXT("expected an array of notifies, got %s"), Notifies.DescribeType()));
		return;
	}
	FContentPropertyWriter Writer(Context);
	// Taken once for the whole list, so the asset's length must be final before this runs: a
	// sequence has its SequenceLength written by then, a montage has been through PostLoadSetup.
	const float Length = Asset.GetPlayLength();
	for (int32 Index = 0; Index < Notifies.Num(); ++Index)
	{
		const FContentValue& Entry = Notifies[Index];
		const FString Path = FString::Printf(TEXT("Notifies[%d]"), Index);
		const FContentValue* Time = Entry.Find(TEXT("Time"));
		if (!Entry.IsObject() || !Time || !Time->IsNumber())
		{
			Context.AddError(Path, TEXT("a notify needs a Time (seconds)"));
			continue;
		}
		FAnimNotifyEvent Event;
		Event.TriggerTime = float(Time->AsNumber());
		Event.NotifyName = FName(*Entry.GetString(TEXT("Name")));
		// Both ends are allowed: on an animation of 1.2 seconds, notifies at 0 and at 1.2 are
		// kept.
		if (Event.TriggerTime < 0.f || Event.TriggerTime > Length)
		{
			Context.AddError(Path, FString::Printf(TEXT("time %g lies outside the animation (0 to %g); left out"), Event.TriggerTime, Length));
			continue;
		}
		if (const FContentValue* Duration = Entry.Find(TEXT("Duration")))
		{
			// A negative or non-numeric Duration becomes 0 without a message here; the warning
			// further down covers only notify states.
			Event.Duration = Duration->IsNumber() ? FMath::Max(0.f, float(Duration->AsNumber())) : 0.f;
		}
		if (const FContentValue* Chance = Entry.Find(TEXT("TriggerChance")); Chance && Chance->IsNumber())
		{
			Event.NotifyTriggerChance = FMath::Clamp(float(Chance->AsNumber()), 0.f, 1.f);
		}
		const FString TickType = Entry.GetString(TEXT("TickType"), TEXT("Queued"));
		if (TickType.Equals(TEXT("BranchingPoint")))
		{
			Event.MontageTickType = EMontageNotifyTickType::BranchingPoint;
		}
		else if (!TickType.Equals(TEXT("Queued")))
		{
			// The event is still kept; its tick type simply stays at the default.
			Context.AddError(Path + TEXT(".TickType"), FString::Printf(TEXT("expected Queued or BranchingPoint, got \"%s\"; Queued is used"), *TickType));
		}

		const FString NotifyClassText = Entry.GetString(TEXT("NotifyClass"));
		const FString StateClassText = Entry.GetString(TEXT("NotifyStateClass"));
		UObject* NotifyObject = nullptr;
		// The state class is tried first. When an entry names both classes, NotifyClass is not
		// looked at, so an event never carries both objects.
		if (!StateClassText.IsEmpty())
		{
			FString Problem;
			UClass* Class = FContentLoadContext::ResolveClass(StateClassText, UAnimNotifyState::StaticClass(), Problem);
			if (!Class)
			{
				Context.AddError(Path + TEXT(".NotifyStateClass"), Problem + TEXT("; left out"));
				continue;
			}
			// The asset is the outer of the new object, so the notify state belongs to this
			// animation and is not shared with others.
			Event.NotifyStateClass = NewObject<UAnimNotifyState>(&Asset, Class);
			NotifyObject = Event.NotifyStateClass;
			if (Event.Duration <= 0.f)
			{
				Context.AddWarning(Path, TEXT("a notify state without a Duration begins and ends at once"));
			}
			// The start is already known to lie inside the animation, so the cut cannot give a
			// negative duration. With length 1.2, time 0.9 and duration 0.5, the window would end
			// at 1.4 and the duration becomes 0.3.
			if (Event.GetEndTriggerTime() > Length)
			{
				Context.AddWarning(Path, FString::Printf(TEXT("the window ends after the animation (%g); it is cut there"), Length));
				Event.Duration = Length - Event.TriggerTime;
			}
		}
		else if (!NotifyClassText.IsEmpty())
		{
			FString Problem;
			UClass* Class = FContentLoadContext::ResolveClass(NotifyClassText, UAnimNotify::StaticClass(), Problem);
			if (!Class)
			{
				Context.AddError(Path + TEXT(".NotifyClass"), Problem + TEXT("; left out"));
				continue;
			}
			Event.Notify = NewObject<UAnimNotify>(&Asset, Class);
			NotifyObject = Event.Notify;
		}
		else if (Event.NotifyName.IsNone())
		{
			Context.AddError(Path, TEXT("a notify needs a Name, a NotifyClass or a NotifyStateClass; left out"));
			continue;
		}
		// Applied last because the target object exists only once its class was resolved. For a
		// notify with just a name the properties are reported, but the event itself is still
		// added.
		if (const FContentValue* Properties = Entry.Find(TEXT("Properties")))
		{
			if (NotifyObject)
			{
				Writer.ApplyToObject(NotifyObject, *Properties, Path + TEXT(".Properties"));
			}
			else
			{
				Context.AddError(Path + TEXT(".Properties"), TEXT("only a notify with a NotifyClass or NotifyStateClass has properties"));
			}
		}
		Asset.Notifies.Add(Event);
	}
	// Content may list notifies in any order, while GetAnimNotifies hands them out in array order.
	// The sort is stable, so notifies with equal times stay in the order they were written.
	Asset.SortNotifies();
}

// The members every timeline asset reads itself; the rest are properties by name.
const TArray<FString> TimelineKeys = {TEXT("Type"), TEXT("Curves"), TEXT("Notifies"), TEXT("Properties")};

// Runs after the caller has written the document's top-level members, so a value inside
// "Properties" replaces the same member given at the top level. Notifies are left to the caller
// because they are checked against a length that may not be settled yet.
void ReadCommon(FContentLoadContext& Context, UAnimSequenceBase& Asset, const FContentValue& Document)
{
	if (const FContentValue* Properties = Document.Find(TEXT("Properties")))
	{
		FContentPropertyWriter(Context).ApplyToObject(&Asset, *Properties, TEXT("Properties"));
	}
	if (const FContentValue* Curves = Document.Find(TEXT("Curves")))
	{
		ReadCurves(Context, Asset, *Curves);
	}
}

// {"Type": "AnimSequence", "SequenceLength": 1, "FrameRate": 30, "Skeleton": "/Game/...",
//  "BoneTracks": [{"BoneName": "spine_01", "Keys": [{"Time": 0, "Rotation": [0, 0, 0]}]}], "Curves": [...], "Notifies": [...]}
class FAnimSequenceContentHandler : public IContentAssetHandler
{
public:
	// Writes the plain properties first, then checks them, since the later steps compare times
	// with SequenceLength. Problems are reported through the context and the asset is returned
	// regardless, so a caller learns of them there and not from a null result.
	UObject* BuildAsset(FContentLoadContext& Context, const FContentValue& Document) override
	{
		UAnimSequence* Asset = NewObject<UAnimSequence>(Context.GetPackage(), FName(*Context.GetAssetName()), RF_Public | RF_Standalone);
		FContentPropertyWriter(Context).ApplyToObject(Asset, Document, FString(), TimelineKeys);
		ReadCommon(Context, *Asset, Document);
		// The length is left as it is. With length 0, only root keys and notifies at time 0 pass
		// the range checks below.
		if (Asset->SequenceLength <= 0.f)
		{
			Context.AddError(TEXT("SequenceLength"), TEXT("an animation needs a positive length"));
		}
		if (Asset->FrameRate <= 0.f)
		{
			Context.AddError(TEXT("FrameRate"), FString::Printf(TEXT("expected a positive frame rate, got %g; 30 is used"), Asset->FrameRate));
			Asset->FrameRate = 30.f;
		}
		for (int32 Index = 0; Index < Asset->BoneTracks.Num(); ++Index)
		{
			if (Asset->BoneTracks[Index].BoneName.IsNone())
			{
				// Only reported: the nameless track stays in the array.
				Context.AddError(FString::Printf(TEXT("BoneTracks[%d]"), Index), TEXT("a bone track needs a BoneName"));
			}
		}
		// Walks from the back so that removing a key does not shift the ones still to be visited.
		// This also keeps each reported index equal to the key's position before any removal.
		for (int32 Index = Asset->RootMotionKeys.Num() - 1; Index >= 0; --Index)
		{
			const float Time = Asset->RootMotionKeys[Index].Time;
			if (Time < 0.f || Time > Asset->SequenceLength)
			{
				Context.AddError(FString::Printf(TEXT("RootMotionKeys[%d]"), Index),
					FString::Printf(TEXT("time %g lies outside the animation (0 to %g); left out"), Time, Asset->SequenceLength));
				Asset->RootMotionKeys.RemoveAt(Index);
			}
		}
		Asset->SortKeys();
		if (const FContentValue* Notifies = Document.Find(TEXT("Notifies")))
		{
			ReadNotifies(Context, *Asset, *Notifies);
		}
		return Asset;
	}

	FString GetAssetClassPath(const FContentValue& /*Document*/) const override
	{
		return TEXT("/Script/Engine.AnimSequence");
	}
};

// {"Type": "AnimMontage", "BlendIn": 0.2, "BlendOut": 0.25,
//  "SlotAnimTracks": [{"SlotName": "DefaultSlot", "AnimTrack": {"AnimSegments": [{"AnimReference": "/Game/.../A_Reload"}]}}],
//  "CompositeSections": [{"SectionName": "Start", "StartTime": 0, "NextSectionName": "Loop"}], "Notifies": [...]}
class FAnimMontageContentHandler : public IContentAssetHandler
{
public:
	// The order matters: segments are completed before PostLoadSetup, and the play length is read
	// only after it. CheckSections and ReadNotifies both measure times against that length. As
	// with sequences, errors do not stop the asset from being returned.
	UObject* BuildAsset(FContentLoadContext& Context, const FContentValue& Document) override
	{
		UAnimMontage* Asset = NewObject<UAnimMontage>(Context.GetPackage(), FName(*Context.GetAssetName()), RF_Public | RF_Standalone);
		// A copy, because the shared list must not grow with keys that are skipped for this
		// document only.
		TArray<FString> SkipKeys = TimelineKeys;
		// A number is short for the blend time.
		for (const TCHAR* BlendKey : {TEXT("BlendIn"), TEXT("BlendOut")})
		{
			const FContentValue* Blend = Document.Find(BlendKey);
			// Any other form, such as an object with the blend's fields, is not skipped and goes
			// through the property writer below.
			if (Blend && Blend->IsNumber())
			{
				const float BlendTime = float(Blend->AsNumber());
				if (BlendTime < 0.f)
				{
					Context.AddError(BlendKey, FString::Printf(TEXT("a blend time cannot be negative (%g); 0 is used"), BlendTime));
				}
				(FCString::Stricmp(BlendKey, TEXT("BlendIn")) == 0 ? Asset->BlendIn : Asset->BlendOut).SetBlendTime(BlendTime);
				// Already handled, so the writer must not try to fill the blend structure from a
				// bare number.
				SkipKeys.Add(BlendKey);
			}
		}
		FContentPropertyWriter(Context).ApplyToObject(Asset, Document, FString(), SkipKeys);
		ReadCommon(Context, *Asset, Document);
		FixSegments(Context, *Asset, Document);
		Asset->PostLoadSetup();
		if (Asset->GetPlayLength() <= 0.f)
		{
			Context.AddError(TEXT("SlotAnimTracks"), TEXT("a montage needs animations (or a SequenceLength) to have a length"));
		}
		CheckSections(Context, *Asset);
		if (const FContentValue* Notifies = Document.Find(TEXT("Notifies")))
		{
			ReadNotifies(Context, *Asset, *Notifies);
		}
		return Asset;
	}

	FString GetAssetClassPath(const FContentValue& /*Document*/) const override
	{
		return TEXT("/Script/Engine.AnimMontage");
	}

private:
	// Segments without AnimEndTime play their whole animation; without StartPos they follow the
	// previous segment of their track.
	static void FixSegments(FContentLoadContext& Context, UAnimMontage& Asset, const FContentValue& Document)
	{
		// The document is consulted next to the loaded array because a loaded segment alone cannot
		// show whether a field was left out or was written with its default value.
		const FContentValue* Tracks = Document.Find(TEXT("SlotAnimTracks"));
		for (int32 TrackIndex = 0; TrackIndex < Asset.SlotAnimTracks.Num(); ++TrackIndex)
		{
			// Document and array are matched by index. If the document has no entry at an index,
			// the pointer is null and the fields below count as not given.
			const FContentValue* TrackValue = Tracks && Tracks->IsArray() && TrackIndex < Tracks->Num() ? &(*Tracks)[TrackIndex] : nullptr;
			const FContentValue* AnimTrack = TrackValue ? TrackValue->Find(TEXT("AnimTrack")) : nullptr;
			const FContentValue* Segments = AnimTrack ? AnimTrack->Find(TEXT("AnimSegments")) : nullptr;
			// Starts over for each track, so the tracks of different slots run side by side from
			// time 0 instead of one after another.
			float NextStart = 0.f;
			TArray<FAnimSegment>& AnimSegments = Asset.SlotAnimTracks[TrackIndex].AnimTrack.AnimSegments;
			for (int32 Index = 0; Index < AnimSegments.Num(); ++Index)
			{
				FAnimSegment& Segment = AnimSegments[Index];
				const FString Path = FString::Printf(TEXT("SlotAnimTracks[%d].AnimTrack.AnimSegments[%d]"), TrackIndex, Index);
				const FContentValue* SegmentValue = Segments && Segments->IsArray() && Index < Segments->Num() ? &(*Segments)[Index] : nullptr;
				if (!Segment.AnimReference)
				{
					Context.AddError(Path, TEXT("a segment needs an AnimReference"));
					// NextStart is left alone, so the next segment closes up to the last usable
					// one. The empty segment stays in the array with a null AnimReference, as does
					// a rejected montage below.
					continue;
				}
				if (Segment.AnimReference->IsA<UAnimMontage>())
				{
					Context.AddError(Path, TEXT("a montage cannot play inside a montage; left out"));
					Segment.AnimReference = nullptr;
					continue;
				}
				// A written AnimEndTime is kept as it is, even when it is 0; only an absent one is
				// filled in.
				if (!SegmentValue || !SegmentValue->Find(TEXT("AnimEndTime")))
				{
					Segment.AnimEndTime = Segment.AnimReference->GetPlayLength();
				}
				if (!SegmentValue || !SegmentValue->Find(TEXT("StartPos")))
				{
					// Two segments that each last 1 second on the timeline, both without StartPos,
					// land at 0 and 1. If the first is placed at 2 by the content, the second
					// follows at 3.
					Segment.StartPos = NextStart;
				}
				// At rate 0 the segment would never move through its animation. The rate is
				// corrected before GetEndPos is called, so the position of the next segment comes
				// from the corrected rate.
				if (Segment.AnimPlayRate == 0.f)
				{
					Context.AddError(Path + TEXT(".AnimPlayRate"), TEXT("a segment cannot play at rate 0; 1 is used"));
					Segment.AnimPlayRate = 1.f;
				}
				NextStart = Segment.GetEndPos();
			}
		}
	}

	// Mostly reports and leaves the sections as they are; the one thing it changes is a link to a
	// section that does not exist. Needs the montage's final play length.
	static void CheckSections(FContentLoadContext& Context, UAnimMontage& Asset)
	{
		for (int32 Index = 0; Index < Asset.CompositeSections.Num(); ++Index)
		{
			FCompositeSection& Section = Asset.CompositeSections[Index];
			const FString Path = FString::Printf(TEXT("CompositeSections[%d] (%s)"), Index, *Section.SectionName.ToString());
			if (Section.SectionName.IsNone())
			{
				Context.AddError(Path, TEXT("a section needs a SectionName"));
			}
			// Reports once per earlier match, so the third section of the same name gets two
			// errors. Sections without a name also match each other here.
			for (int32 Earlier = 0; Earlier < Index; ++Earlier)
			{
				if (Asset.CompositeSections[Earlier].SectionName == Section.SectionName)
				{
					Context.AddError(Path, TEXT("another section has this name; jumps go to the first"));
				}
			}
			// The section keeps its StartTime even when it is out of range. A start exactly at the
			// montage's end is accepted.
			if (Section.StartTime < 0.f || Section.StartTime > Asset.GetPlayLength())
			{
				Context.AddError(Path + TEXT(".StartTime"), FString::Printf(TEXT("%g lies outside the montage (0 to %g)"), Section.StartTime, Asset.GetPlayLength()));
			}
			// The sections are all loaded by now, so a link may point to a later section as well
			// as an earlier one. An empty link is valid and is not reported.
			if (!Section.NextSectionName.IsNone() && !Asset.IsValidSectionName(Section.NextSectionName))
			{
				Context.AddError(Path + TEXT(".NextSectionName"), FString::Printf(TEXT("no section is named '%s'; the montage ends after this section"),
					*Section.NextSectionName.ToString()));
				Section.NextSectionName = NAME_None;
			}
		}
	}
};

// {"Type": "BlendSpace", "BlendParameters": [{"DisplayName": "Direction", "Min": -180, "Max": 180, "GridNum": 4}, {...}],
//  "SampleData": [{"Animation": "/Game/.../A_Walk_Fwd", "SampleValue": [0, 300]}]}; "BlendSpace1D" has one axis and
// samples at [X].
template<class TBlendSpace>
class TBlendSpaceContentHandler : public IContentAssetHandler
{
public:
	// Axes are repaired before samples are looked at, because samples are clamped to each axis's
	// Min and Max and that needs a valid range.
	UObject* BuildAsset(FContentLoadContext& Context, const FContentValue& Document) override
	{
		TBlendSpace* Asset = NewObject<TBlendSpace>(Context.GetPackage(), FName(*Context.GetAssetName()), RF_Public | RF_Standalone);
		FContentPropertyWriter(Context).ApplyToObject(Asset, Document, FString(), {TEXT("Type")});
		CheckAxes(Context, *Asset);
		CheckSamples(Context, *Asset);
		return Asset;
	}

	FString GetAssetClassPath(const FContentValue& /*Document*/) const override
	{
		// Asked of the class itself, since this one template serves both blend space types.
		return TBlendSpace::StaticClass()->GetPathName();
	}

private:
	static void CheckAxes(FContentLoadContext& Context, UBlendSpace& Asset)
	{
		const int32 NumAxes = Asset.GetNumAxes();
		if (Asset.BlendParameters.Num() != NumAxes)
		{
			Context.AddError(TEXT("BlendParameters"), FString::Printf(TEXT("this blend space has %d axes, %d are given"), NumAxes, Asset.BlendParameters.Num()));
			// Surplus axes are dropped from the end and missing ones are added with default
			// values, so the loop below can index NumAxes entries and checks the added ones too.
			Asset.BlendParameters.SetNum(NumAxes);
		}
		for (int32 Index = 0; Index < NumAxes; ++Index)
		{
			FBlendParameter& Axis = Asset.BlendParameters[Index];
			const FString Path = FString::Printf(TEXT("BlendParameters[%d]"), Index);
			// Written as a negated comparison so that it also catches a NaN limit, which a plain
			// Min >= Max test would let through. Equal limits are rejected too, as they leave the
			// axis no width.
			if (!(Axis.Min < Axis.Max))
			{
				Context.AddError(Path, FString::Printf(TEXT("Min (%g) must lie below Max (%g); the axis is 0 to 100"), Axis.Min, Axis.Max));
				Axis.Min = 0.f;
				Axis.Max = 100.f;
			}
			if (Axis.GridNum < 1)
			{
				Context.AddError(Path + TEXT(".GridNum"), FString::Printf(TEXT("expected at least one grid cell, got %d; 1 is used"), Axis.GridNum));
				Axis.GridNum = 1;
			}
		}
	}

	// Samples need an animation, lie inside the axes (clamped there) and do not share a point.
	static void CheckSamples(FContentLoadContext& Context, UBlendSpace& Asset)
	{
		// Accepted samples are collected in a new array, so dropping one does not disturb the
		// indices used in messages, and each sample is compared only with those accepted before
		// it.
		TArray<FBlendSample> Kept;
		for (int32 Index = 0; Index < Asset.SampleData.Num(); ++Index)
		{
			FBlendSample Sample = Asset.SampleData[Index];
			const FString Path = FString::Printf(TEXT("SampleData[%d]"), Index);
			if (!Sample.Animation)
			{
				Context.AddError(Path, TEXT("a sample needs an Animation; left out"));
				continue;
			}
			// Components beyond the axes in use stay 0. With a single axis, a sample at (50, 5) is
			// therefore reported and moved to (50, 0).
			FVector Clamped = FVector::ZeroVector;
			for (int32 Axis = 0; Axis < Asset.GetNumAxes(); ++Axis)
			{
				const FBlendParameter& Parameter = Asset.GetBlendParameter(Axis);
				Clamped[Axis] = FMath::Clamp(Sample.SampleValue[Axis], double(Parameter.Min), double(Parameter.Max));
			}
			// Equals allows a small tolerance, so a tiny rounding difference at an axis limit is
			// not reported, and the sample then keeps its own value.
			if (!Clamped.Equals(Sample.SampleValue))
			{
				Context.AddError(Path + TEXT(".SampleValue"), FString::Printf(TEXT("(%g, %g) lies outside the axes; moved to (%g, %g)"),
					Sample.SampleValue.X, Sample.SampleValue.Y, Clamped.X, Clamped.Y));
				Sample.SampleValue = Clamped;
			}
			// Tested after clamping, because clamping can bring samples together: on an axis from
			// -180 to 180, samples at 200 and 250 both move to 180, and the second is left out.
			// The first sample in content order wins.
			const bool bTaken = Kept.ContainsByPredicate([&Sample](const FBlendSample& Other) { return Other.SampleValue.Equals(Sample.SampleValue); });
			if (bTaken)
			{
				Context.AddError(Path, TEXT("another sample stands at this point; left out"));
				continue;
			}
			Kept.Add(Sample);
		}
		Asset.SampleData = MoveTemp(Kept);
	}
};

// Registered when the module is linked in.
const bool bHandlersRegistered = []()
{
	// The flag exists so that its initializer runs this registration during static initialization.
	// Each name is the "Type" text that documents use, and the registry shares ownership of the
	// handler, which keeps no state between assets.
	FContentAssetTypeRegistry::Get().RegisterHandler(FName(TEXT("AnimSequence")), MakeShared<FAnimSequenceContentHandler>());
	FContentAssetTypeRegistry::Get().RegisterHandler(FName(TEXT("AnimMontage")), MakeShared<FAnimMontageContentHandler>());
	FContentAssetTypeRegistry::Get().RegisterHandler(FName(TEXT("BlendSpace")), MakeShared<TBlendSpaceContentHandler<UBlendSpace>>());
	FContentAssetTypeRegistry::Get().RegisterHandler(FName(TEXT("BlendSpace1D")), MakeShared<TBlendSpaceContentHandler<UBlendSpace1D>>());
	return true;
}();
}
