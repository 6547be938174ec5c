/*
 * Keeps a montage's sections, slot segments and root motion, and moves one play of it through
 * time. A play is set up by Initialize and Play; Advance then splits each frame's time at section
 * ends and branching points, hands the notifies it reached to the caller and starts the automatic
 * blend-out. Stop fades the weight and Terminate ends the play, both queueing their events on the
 * anim instance, while branching points are handed to it in the middle of an advance. Section
 * lookups rely on the sections being sorted by start time, which PostLoadSetup and
 * AddAnimCompositeSection see to. Section links are copied into the play, so changing them leaves
 * the shared asset alone.
 */
#include "Animation/AnimMontage.h"

#include "Algo/Sort.h"
#include "Animation/Skeleton.h"

namespace AnimMontagePrivate
{
// Shared by the plays of every anim instance and incremented before use, so the first play gets ID
// 1. It is a plain integer without locking, so Initialize must not run on two threads at once.
int32 NextMontageInstanceID = 0;
// Section loops that never reach a boundary (zero-length sections) stop after this many hops.
constexpr int32 MaxStepsPerAdvance = 64;
}

// ---- UAnimMontage ----

int32 UAnimMontage::GetSectionIndex(FName InSectionName) const
{
	for (int32 Index = 0; Index < CompositeSections.Num(); ++Index)
	{
		if (CompositeSections[Index].SectionName == InSectionName)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

FName UAnimMontage::GetSectionName(int32 SectionIndex) const
{
	return CompositeSections.IsValidIndex(SectionIndex) ? CompositeSections[SectionIndex].SectionName : NAME_None;
}

// The last section starting at or before the position. With starts 0, 1 and 2, position 1 gives
// section 1, so a boundary belongs to the section it opens. A position before the first start
// still gives section 0; INDEX_NONE means there are no sections.
int32 UAnimMontage::GetSectionIndexFromPosition(float Position) const
{
	int32 Found = CompositeSections.Num() > 0 ? 0 : INDEX_NONE;
	for (int32 Index = 0; Index < CompositeSections.Num(); ++Index)
	{
		if (CompositeSections[Index].StartTime <= Position)
		{
			Found = Index;
		}
	}
	return Found;
}

// A section has no stored end: it runs to the start of the next one in the array, or to the
// montage's end for the last. This is why the array must stay sorted. An invalid index yields the
// range of the whole montage.
void UAnimMontage::GetSectionStartAndEndTime(int32 SectionIndex, float& OutStartTime, float& OutEndTime) const
{
	OutStartTime = 0.f;
	OutEndTime = GetPlayLength();
	if (!CompositeSections.IsValidIndex(SectionIndex))
	{
		return;
	}
	OutStartTime = CompositeSections[SectionIndex].StartTime;
	if (CompositeSections.IsValidIndex(SectionIndex + 1))
	{
		OutEndTime = CompositeSections[SectionIndex + 1].StartTime;
	}
}

float UAnimMontage::GetSectionLength(int32 SectionIndex) const
{
	float Start = 0.f;
	float End = 0.f;
	GetSectionStartAndEndTime(SectionIndex, Start, End);
	return FMath::Max(0.f, End - Start);
}

// Names must be unique because GetSectionIndex returns the first match. The sort can shift the
// indices of existing sections, and plays hold such indices, so sections should be added before a
// play is initialised.
bool UAnimMontage::AddAnimCompositeSection(FName InSectionName, float StartTime)
{
	if (InSectionName.IsNone() || IsValidSectionName(InSectionName))
	{
		return false;
	}
	FCompositeSection Section;
	Section.SectionName = InSectionName;
	Section.StartTime = StartTime;
	CompositeSections.Add(Section);
	Algo::StableSortBy(CompositeSections, [](const FCompositeSection& Each) { return Each.StartTime; });
	return true;
}

bool UAnimMontage::IsValidSlot(FName InSlotName) const
{
	for (const FSlotAnimationTrack& Track : SlotAnimTracks)
	{
		if (Track.SlotName == InSlotName)
		{
			return true;
		}
	}
	return false;
}

// The first slot track alone decides the group. The montage's own skeleton is preferred, then that
// of the first animation found; with neither, or with no slot track, the default group is used.
FName UAnimMontage::GetGroupName() const
{
	const UAnimSequenceBase* FirstAnim = GetFirstAnimReference();
	const USkeleton* GroupSource = GetSkeleton() ? GetSkeleton() : (FirstAnim ? FirstAnim->GetSkeleton() : nullptr);
	if (!GroupSource || SlotAnimTracks.Num() == 0)
	{
		return FAnimSlotGroup::DefaultGroupName;
	}
	return GroupSource->GetSlotGroupName(SlotAnimTracks[0].SlotName);
}

UAnimSequenceBase* UAnimMontage::GetFirstAnimReference() const
{
	for (const FSlotAnimationTrack& Track : SlotAnimTracks)
	{
		for (const FAnimSegment& Segment : Track.AnimTrack.AnimSegments)
		{
			if (Segment.AnimReference)
			{
				return Segment.AnimReference;
			}
		}
	}
	return nullptr;
}

// Wraps one animation in a single-segment montage. A montage as the asset, or an animation without
// length, is refused with null. A loop count below 1 is raised to 1. The new montage is not
// referenced here beyond the return value, so the caller must keep it alive.
UAnimMontage* UAnimMontage::CreateSlotAnimationAsDynamicMontage(UObject* Outer, UAnimSequenceBase* Asset, FName SlotNodeName, float BlendInTime,
	float BlendOutTime, int32 LoopCount, float BlendOutTriggerTime)
{
	if (!Asset || Asset->IsA<UAnimMontage>() || Asset->GetPlayLength() <= 0.f)
	{
		return nullptr;
	}
	UAnimMontage* Montage = NewObject<UAnimMontage>(Outer);
	Montage->SetSkeleton(Asset->GetSkeleton());
	FSlotAnimationTrack& Track = Montage->SlotAnimTracks.AddDefaulted_GetRef();
	Track.SlotName = SlotNodeName;
	FAnimSegment& Segment = Track.AnimTrack.AnimSegments.AddDefaulted_GetRef();
	Segment.AnimReference = Asset;
	Segment.AnimEndTime = Asset->GetPlayLength();
	Segment.AnimPlayRate = 1.f;
	Segment.LoopingCount = FMath::Max(1, LoopCount);
	Montage->BlendIn.SetBlendTime(BlendInTime);
	Montage->BlendOut.SetBlendTime(BlendOutTime);
	Montage->BlendOutTriggerTime = BlendOutTriggerTime;
	Montage->PostLoadSetup();
	return Montage;
}

// Completes a montage whose data has been filled in, whether loaded or built in code. It has to
// run before a play is initialised, as it supplies the length and the sections that plays depend
// on.
void UAnimMontage::PostLoadSetup()
{
	// A length already set is kept; otherwise the longest slot track gives it, so tracks of 1.5 s
	// and 2 s make a montage of 2 s.
	if (SequenceLength <= 0.f)
	{
		for (const FSlotAnimationTrack& Track : SlotAnimTracks)
		{
			SequenceLength = FMath::Max(SequenceLength, Track.AnimTrack.GetLength());
		}
	}
	if (CompositeSections.Num() == 0)
	{
		// With at least one section in place, every position maps to a valid section index.
		AddAnimCompositeSection(FName(TEXT("Default")), 0.f);
	}
	Algo::StableSortBy(CompositeSections, [](const FCompositeSection& Each) { return Each.StartTime; });
	Algo::StableSortBy(BranchingPoints, [](const FBranchingPoint& Each) { return Each.DisplayTime; });
	SortNotifies();
}

float UAnimMontage::GetPlayLength() const
{
	return SequenceLength;
}

// Adds the curves of the animation under the current time in the first slot track to the montage's
// own, both with the same weight. The time is converted first, because the animation's curves are
// keyed in its own time.
void UAnimMontage::EvaluateCurveData(TMap<FName, float>& OutCurves, float CurrentTime, float Weight) const
{
	Super::EvaluateCurveData(OutCurves, CurrentTime, Weight);
	if (SlotAnimTracks.Num() > 0)
	{
		if (const FAnimSegment* Segment = SlotAnimTracks[0].AnimTrack.GetSegmentAtTime(CurrentTime))
		{
			Segment->AnimReference->EvaluateCurveData(OutCurves, Segment->ConvertTrackPosToAnimPos(CurrentTime), Weight);
		}
	}
}

bool UAnimMontage::GetBoneRotation(FName BoneName, float Time, FQuat& OutRotation) const
{
	if (SlotAnimTracks.Num() == 0)
	{
		return false;
	}
	const FAnimSegment* Segment = SlotAnimTracks[0].AnimTrack.GetSegmentAtTime(Time);
	return Segment && Segment->AnimReference->GetBoneRotation(BoneName, Segment->ConvertTrackPosToAnimPos(Time), OutRotation);
}

// ---- Root motion ----

namespace AnimMontagePrivate
{
// The segment's root motion between two track positions: one range per loop crossed, each mapped
// to the animation's own time (reversed for a negative play rate).
void ExtractSegmentRootMotion(const FAnimSegment& Segment, float StartTrackPosition, float EndTrackPosition, FRootMotionMovementParams& OutRootMotion)
{
	// Works in time local to the segment. One pass over the animation part lasts its length
	// divided by the rate: a 2 s part at rate 2 fills 1 s of track. Parts or rates near zero are
	// dropped first, since both are used in divisions.
	const float PartLength = FMath::Max(0.f, Segment.AnimEndTime - Segment.AnimStartTime);
	const float Rate = FMath::Abs(Segment.AnimPlayRate);
	if (!Segment.AnimReference || !Segment.AnimReference->HasRootMotion() || PartLength <= UE_SMALL_NUMBER || Rate <= UE_SMALL_NUMBER)
	{
		return;
	}
	const float LoopLength = PartLength / Rate;
	const int32 NumLoops = FMath::Max(1, Segment.LoopingCount);
	// Clamping limits the move to this segment, so the caller can pass the whole range for each
	// segment it overlaps.
	const float From = FMath::Clamp(StartTrackPosition - Segment.StartPos, 0.f, Segment.GetLength());
	const float To = FMath::Clamp(EndTrackPosition - Segment.StartPos, 0.f, Segment.GetLength());
	if (From == To)
	{
		return;
	}
	const bool bForward = To > From;
	auto ToAnimTime = [&](float Local, int32 Loop)
	{
		// With a part from 0 to 2, rate -2 and loops of 1 s, local time 0.25 gives an offset of
		// 0.5 and so animation time 1.5.
		const float Offset = FMath::Clamp(Local - float(Loop) * LoopLength, 0.f, LoopLength) * Rate;
		return Segment.AnimPlayRate >= 0.f ? Segment.AnimStartTime + Offset : Segment.AnimEndTime - Offset;
	};
	// The loop holding a local position; a position on a boundary belongs to the loop the move is in.
	auto LoopOf = [&](float Local, bool bMovingForward)
	{
		// Moving from 0.5 to 2 over 1 s loops, the start falls in loop 0. The end uses the
		// opposite rounding, ceil(2) - 1 = 1, so loop 2 is not entered for an empty piece. The
		// clamp keeps the segment's very end in the last loop.
		const float Scaled = Local / LoopLength;
		int32 Loop = bMovingForward ? FMath::FloorToInt(Scaled) : FMath::CeilToInt(Scaled) - 1;
		return FMath::Clamp(Loop, 0, NumLoops - 1);
	};
	const int32 FirstLoop = LoopOf(From, bForward);
	const int32 LastLoop = LoopOf(To, !bForward);
	for (int32 Loop = FirstLoop; bForward ? Loop <= LastLoop : Loop >= LastLoop; Loop += bForward ? 1 : -1)
	{
		// Only the first and last pieces are partial; loops between them are crossed from edge to
		// edge. Each loop is extracted separately because animation time wraps there, and a single
		// range across the wrap would measure the wrong motion.
		const float LoopStart = float(Loop) * LoopLength;
		const float PieceFrom = Loop == FirstLoop ? From : (bForward ? LoopStart : LoopStart + LoopLength);
		const float PieceTo = Loop == LastLoop ? To : (bForward ? LoopStart + LoopLength : LoopStart);
		OutRootMotion.Accumulate(Segment.AnimReference->ExtractRootMotionFromRange(ToAnimTime(PieceFrom, Loop), ToAnimTime(PieceTo, Loop)));
	}
}
}

bool UAnimMontage::HasRootMotion() const
{
	if (SlotAnimTracks.Num() == 0)
	{
		return false;
	}
	for (const FAnimSegment& Segment : SlotAnimTracks[0].AnimTrack.AnimSegments)
	{
		if (Segment.AnimReference && Segment.AnimReference->HasRootMotion())
		{
			return true;
		}
	}
	return false;
}

// Root motion of the first slot track between two track positions, with no section logic: Advance
// calls it once per step, inside one section. An end before the start gives the motion of playing
// backwards.
FTransform UAnimMontage::ExtractRootMotionFromTrackRange(float StartTrackPosition, float EndTrackPosition) const
{
	FRootMotionMovementParams Gathered;
	if (SlotAnimTracks.Num() > 0 && StartTrackPosition != EndTrackPosition)
	{
		// Segments in the order the play meets them.
		const TArray<FAnimSegment>& Segments = SlotAnimTracks[0].AnimTrack.AnimSegments;
		TArray<int32> Order;
		for (int32 Index = 0; Index < Segments.Num(); ++Index)
		{
			Order.Add(Index);
		}
		// Transforms depend on the order they are combined in, so a backward move has to visit the
		// later segments first. Indices are sorted instead of the segments, which belong to the
		// const asset.
		const bool bForward = EndTrackPosition > StartTrackPosition;
		Order.StableSort([&Segments, bForward](int32 A, int32 B)
			{ return bForward ? Segments[A].StartPos < Segments[B].StartPos : Segments[A].StartPos > Segments[B].StartPos; });
		const float Low = FMath::Min(StartTrackPosition, EndTrackPosition);
		const float High = FMath::Max(StartTrackPosition, EndTrackPosition);
		for (const int32 Index : Order)
		{
			const FAnimSegment& Segment = Segments[Index];
			// Strict comparisons leave out a segment that merely touches the range at one end.
			if (Segment.GetEndPos() > Low && Segment.StartPos < High)
			{
				AnimMontagePrivate::ExtractSegmentRootMotion(Segment, StartTrackPosition, EndTrackPosition, Gathered);
			}
		}
	}
	return Gathered.HasRootMotion() ? Gathered.GetRootMotionTransform() : FTransform::Identity;
}

FTransform UAnimMontage::ExtractRootMotionFromRange(float StartTime, float EndTime) const
{
	return ExtractRootMotionFromTrackRange(StartTime, EndTime);
}

// ---- FAnimMontageInstance ----

FAnimMontageInstance::FAnimMontageInstance(UAnimInstance* InAnimInstance)
	: AnimInstance(InAnimInstance)
{
}

// Must run before Play or Advance. It copies the asset's section links into this play, where
// SetNextSectionName can change them, and ends by setting the position to 0, so that a notify at 0
// counts in the first advance.
void FAnimMontageInstance::Initialize(UAnimMontage* InMontage)
{
	Montage = InMontage;
	InstanceID = ++AnimMontagePrivate::NextMontageInstanceID;
	const int32 NumSections = Montage ? Montage->GetNumSections() : 0;
	NextSections.Init(INDEX_NONE, NumSections);
	PrevSections.Init(INDEX_NONE, NumSections);
	for (int32 Index = 0; Index < NumSections; ++Index)
	{
		const FName NextName = Montage->GetAnimCompositeSection(Index).NextSectionName;
		// A next name that matches no section also becomes INDEX_NONE, so the chain ends there.
		NextSections[Index] = NextName.IsNone() ? INDEX_NONE : Montage->GetSectionIndex(NextName);
	}
	for (int32 Index = 0; Index < NumSections; ++Index)
	{
		// Several sections may lead to the same one; the lowest index wins as its predecessor. If
		// sections 0 and 1 both continue to 2, playing backwards from 2 goes to 0.
		if (NextSections[Index] != INDEX_NONE && PrevSections[NextSections[Index]] == INDEX_NONE)
		{
			PrevSections[NextSections[Index]] = Index;
		}
	}
	BuildTimeline();
	SetPosition(0.f);
}

// Flattens all notifies into track time once, so advancing does not have to convert them. Entries
// point into the Notifies arrays of the montage and its animations, so those arrays must not be
// changed while the play exists.
void FAnimMontageInstance::BuildTimeline()
{
	Timeline.Reset();
	if (!Montage)
	{
		return;
	}
	for (const FAnimNotifyEvent& Event : Montage->Notifies)
	{
		Timeline.Add({&Event, Montage, Event.GetTriggerTime(), Event.GetEndTriggerTime()});
	}
	// The animations of the main slot bring their own notifies, placed through their segments.
	if (Montage->SlotAnimTracks.Num() > 0)
	{
		TArray<float> TrackPositions;
		for (const FAnimSegment& Segment : Montage->SlotAnimTracks[0].AnimTrack.AnimSegments)
		{
			// A segment naming the montage itself is skipped, as its notifies were already added
			// above.
			if (!Segment.AnimReference || Segment.AnimReference == Montage)
			{
				continue;
			}
			const float Rate = FMath::Max(UE_SMALL_NUMBER, FMath::Abs(Segment.AnimPlayRate));
			for (const FAnimNotifyEvent& Event : Segment.AnimReference->Notifies)
			{
				TrackPositions.Reset();
				Segment.ConvertAnimPosToTrackPositions(Event.GetTriggerTime(), TrackPositions);
				for (float TrackPosition : TrackPositions)
				{
					// A state's duration is in animation time and shrinks with the segment's rate:
					// 1 s at rate 2 covers 0.5 s of track. The same event gets one entry for each
					// track position it maps to.
					Timeline.Add({&Event, Segment.AnimReference, TrackPosition, TrackPosition + Event.GetDuration() / Rate});
				}
			}
		}
	}
	// CollectRange reports in this order. The stable sort leaves the montage's own notifies ahead
	// of its animations' at equal times.
	Algo::StableSortBy(Timeline, [](const FTimelineNotify& Each) { return Each.Start; });
}

// Starts the fade towards full weight; the position is left as it is, so a start time can be set
// separately.
void FAnimMontageInstance::Play(float InPlayRate)
{
	bPlaying = true;
	PlayRate = InPlayRate;
	Blend.SetBlendTime(Montage ? Montage->BlendIn.GetBlendTime() * DefaultBlendTimeMultiplier : 0.f);
	Blend.SetDesiredValue(1.f);
}

// Begins the blend-out and does not end the play itself unless the weight is already gone. Ignored
// once terminated. The first stop decides whether the play counts as interrupted; a later, quicker
// one changes the blend time alone.
void FAnimMontageInstance::Stop(const FAlphaBlend& InBlendOut, bool bInterrupt)
{
	if (bTerminated || !Montage)
	{
		return;
	}
	if (IsStopped())
	{
		// Already blending out: a quicker stop may shorten it, never lengthen it.
		if (InBlendOut.GetBlendTime() < Blend.GetBlendTime())
		{
			Blend.SetBlendTime(InBlendOut.GetBlendTime());
			Blend.SetDesiredValue(0.f);
		}
	}
	else
	{
		bInterrupted = bInterrupt;
		Blend.SetBlendTime(InBlendOut.GetBlendTime());
		Blend.SetDesiredValue(0.f);
		if (!bBlendingOutQueued)
		{
			bBlendingOutQueued = true;
			AnimInstance->QueueMontageBlendingOutEvent(*this, bInterrupted);
		}
	}
	// With no weight left to fade, the play ends within this call, its ended event queued behind
	// the blending-out event.
	if (Blend.IsComplete() && Blend.GetBlendedValue() <= 0.f)
	{
		Terminate();
	}
}

// Ends the play for good; repeated calls do nothing, so the ended event is queued once.
void FAnimMontageInstance::Terminate()
{
	if (bTerminated)
	{
		return;
	}
	bTerminated = true;
	bPlaying = false;
	// A play ended before any blend-out still aims at full weight, so its weight is dropped here
	// at once.
	if (Blend.GetDesiredValue() > 0.f)
	{
		Blend.SetBlendTime(0.f);
		Blend.SetDesiredValue(0.f);
	}
	// Queued first: a notify state's end may start other plays, and this one must not be touched after.
	UAnimInstance* Owner = AnimInstance;
	const int32 EndedID = InstanceID;
	Owner->QueueMontageEndedEvent(*this, bInterrupted);
	Owner->EndNotifyStatesOfInstance(EndedID);
}

// Out-of-range positions are clamped. The flag makes the next step include notifies lying exactly
// on the new position, which a normal step leaves out. When a branching-point handler calls this,
// Advance must also learn that its planned step no longer applies.
void FAnimMontageInstance::SetPosition(float InPosition)
{
	Position = Montage ? FMath::Clamp(InPosition, 0.f, Montage->GetPlayLength()) : 0.f;
	CurrentSection = Montage ? Montage->GetSectionIndexFromPosition(Position) : INDEX_NONE;
	bPositionJustSet = true;
	if (bInAdvance)
	{
		bJumpedDuringAdvance = true;
	}
}

FName FAnimMontageInstance::GetCurrentSection() const
{
	return Montage ? Montage->GetSectionName(CurrentSection) : NAME_None;
}

FName FAnimMontageInstance::GetNextSection() const
{
	return Montage ? Montage->GetSectionName(GetNextSectionID(CurrentSection)) : NAME_None;
}

int32 FAnimMontageInstance::GetNextSectionID(int32 CurrentSectionID) const
{
	return NextSections.IsValidIndex(CurrentSectionID) ? NextSections[CurrentSectionID] : INDEX_NONE;
}

bool FAnimMontageInstance::JumpToSectionName(FName SectionName, bool bEndOfSection)
{
	const int32 SectionIndex = Montage ? Montage->GetSectionIndex(SectionName) : INDEX_NONE;
	if (SectionIndex == INDEX_NONE)
	{
		return false;
	}
	float Start = 0.f;
	float End = 0.f;
	Montage->GetSectionStartAndEndTime(SectionIndex, Start, End);
	SetPosition(bEndOfSection ? End : Start);
	// SetPosition picks the section from the position, and a section's end belongs to the next
	// one. With sections 0 to 1 and 1 to 2, jumping to the first one's end gives position 1 and
	// section 1; restoring section 0 lets the next advance hit its boundary and follow its own
	// link.
	CurrentSection = SectionIndex;
	return true;
}

// None as the new next section cuts the link. An unknown name is refused and leaves the links as
// they were. The backward links are rebuilt in full, since a change can expose a different first
// predecessor.
bool FAnimMontageInstance::SetNextSectionName(FName SectionName, FName NewNextSectionName)
{
	const int32 SectionIndex = Montage ? Montage->GetSectionIndex(SectionName) : INDEX_NONE;
	const int32 NextIndex = Montage && !NewNextSectionName.IsNone() ? Montage->GetSectionIndex(NewNextSectionName) : INDEX_NONE;
	if (SectionIndex == INDEX_NONE || (NextIndex == INDEX_NONE && !NewNextSectionName.IsNone()))
	{
		return false;
	}
	NextSections[SectionIndex] = NextIndex;
	PrevSections.Init(INDEX_NONE, NextSections.Num());
	for (int32 Index = 0; Index < NextSections.Num(); ++Index)
	{
		if (NextSections[Index] != INDEX_NONE && PrevSections[NextSections[Index]] == INDEX_NONE)
		{
			PrevSections[NextSections[Index]] = Index;
		}
	}
	return true;
}

// Seconds of real time left along the section links, or -1 when there is no end to reach: looping
// sections, a rate near zero or no valid section. For A (0 to 1) followed by B (1 to 3), position
// 0.5 and rate 2 give (0.5 + 2) / 2 = 1.25.
float FAnimMontageInstance::GetTimeToEnd() const
{
	const float Rate = Montage ? FMath::Abs(PlayRate * Montage->RateScale) : 0.f;
	if (!Montage || Rate <= UE_SMALL_NUMBER || !NextSections.IsValidIndex(CurrentSection))
	{
		return -1.f;
	}
	const bool bForward = PlayRate * Montage->RateScale >= 0.f;
	float Start = 0.f;
	float End = 0.f;
	Montage->GetSectionStartAndEndTime(CurrentSection, Start, End);
	float Remaining = bForward ? End - Position : Position - Start;
	TArray<bool> Visited;
	Visited.Init(false, NextSections.Num());
	Visited[CurrentSection] = true;
	for (int32 Section = bForward ? NextSections[CurrentSection] : PrevSections[CurrentSection]; Section != INDEX_NONE;
		Section = bForward ? NextSections[Section] : PrevSections[Section])
	{
		if (Visited[Section])
		{
			// The sections loop: there is no end to blend out before.
			return -1.f;
		}
		Visited[Section] = true;
		Remaining += Montage->GetSectionLength(Section);
	}
	return FMath::Max(0.f, Remaining) / Rate;
}

void FAnimMontageInstance::CollectRange(float From, float To, bool bInclusiveStart, TArray<FReachedNotify>& OutNotifies) const
{
	const bool bForward = To >= From;
	const float Low = bForward ? From : To;
	const float High = bForward ? To : From;
	const int32 Num = Timeline.Num();
	for (int32 Step = 0; Step < Num; ++Step)
	{
		const FTimelineNotify& Entry = Timeline[bForward ? Step : Num - 1 - Step];
		if (Entry.Event->IsStateNotify())
		{
			// A state is reported whenever the step overlaps it, not just at its start. An advance
			// cut into several steps can therefore list the same state more than once, and the
			// receiver has to cope with that.
			if (Entry.Start <= High && Entry.End > Low)
			{
				OutNotifies.Add({Entry.Event, Entry.Source});
			}
			continue;
		}
		if (Entry.Event->IsBranchingPoint())
		{
			// These are left to FindBranchingPoint, which lets Advance stop at their exact time;
			// adding them here would fire them twice.
			continue;
		}
		const bool bInside = bForward
			? (Entry.Start > Low || (bInclusiveStart && Entry.Start == Low)) && Entry.Start <= High
			: (Entry.Start < High || (bInclusiveStart && Entry.Start == High)) && Entry.Start >= Low;
		if (bInside)
		{
			OutNotifies.Add({Entry.Event, Entry.Source});
		}
	}
}

void FAnimMontageInstance::GatherStatesAtPosition(TArray<FReachedNotify>& OutNotifies) const
{
	for (const FTimelineNotify& Entry : Timeline)
	{
		if (Entry.Event->IsStateNotify() && Entry.Start <= Position && Entry.End > Position)
		{
			OutNotifies.Add({Entry.Event, Entry.Source});
		}
	}
}

// Finds the first branching point in the direction of travel, among both notifies and the
// montage's own points. OutTime is written only on success. The start follows the same rule as in
// CollectRange, so a point just handled is not found again by the next step.
bool FAnimMontageInstance::FindBranchingPoint(float From, float To, bool bInclusiveStart, float& OutTime, const FTimelineNotify*& OutNotify,
	const FBranchingPoint*& OutPoint) const
{
	const bool bForward = To >= From;
	auto IsAhead = [&](float Time)
	{
		const bool bPastStart = bForward ? (Time > From || (bInclusiveStart && Time == From)) : (Time < From || (bInclusiveStart && Time == From));
		const bool bBeforeEnd = bForward ? Time <= To : Time >= To;
		return bPastStart && bBeforeEnd;
	};
	// The comparison is strict, so at equal times a timeline notify wins over a montage point.
	auto IsNearer = [&](float Time) { return !(OutNotify || OutPoint) || (bForward ? Time < OutTime : Time > OutTime); };
	OutNotify = nullptr;
	OutPoint = nullptr;
	for (const FTimelineNotify& Entry : Timeline)
	{
		if (Entry.Event->IsBranchingPoint() && !Entry.Event->IsStateNotify() && IsAhead(Entry.Start) && IsNearer(Entry.Start))
		{
			OutTime = Entry.Start;
			OutNotify = &Entry;
		}
	}
	for (const FBranchingPoint& Point : Montage->BranchingPoints)
	{
		if (IsAhead(Point.GetTriggerTime()) && IsNearer(Point.GetTriggerTime()))
		{
			OutTime = Point.GetTriggerTime();
			OutNotify = nullptr;
			OutPoint = &Point;
		}
	}
	return OutNotify || OutPoint;
}

void FAnimMontageInstance::Advance(float DeltaSeconds, TArray<FReachedNotify>& OutNotifies, FRootMotionMovementParams* OutRootMotion)
{
	if (!Montage || bTerminated)
	{
		return;
	}
	bInAdvance = true;
	bool bMoved = false;
	if (bPlaying)
	{
		// Signed track time: a negative rate makes it negative and the play runs backwards.
		float Remaining = DeltaSeconds * PlayRate * Montage->RateScale;
		for (int32 Step = 0; Step < AnimMontagePrivate::MaxStepsPerAdvance && bPlaying && !bTerminated && FMath::Abs(Remaining) > UE_SMALL_NUMBER; ++Step)
		{
			const bool bForward = Remaining > 0.f;
			float SectionStart = 0.f;
			float SectionEnd = 0.f;
			Montage->GetSectionStartAndEndTime(CurrentSection, SectionStart, SectionEnd);
			const float Limit = bForward ? SectionEnd : SectionStart;
			float Target = Position + Remaining;
			bool bReachesBoundary = bForward ? Target >= Limit : Target <= Limit;
			if (bReachesBoundary)
			{
				Target = Limit;
			}
			float PointTime = 0.f;
			const FTimelineNotify* PointNotify = nullptr;
			const FBranchingPoint* Point = nullptr;
			const bool bBranch = FindBranchingPoint(Position, Target, bPositionJustSet, PointTime, PointNotify, Point);
			// The step is cut short at the point. A point exactly on the section boundary leaves
			// bReachesBoundary set, so it is handled first and the section change follows.
			if (bBranch && PointTime != Target)
			{
				Target = PointTime;
				bReachesBoundary = false;
			}
			CollectRange(Position, Target, bPositionJustSet, OutNotifies);
			if (OutRootMotion && Target != Position)
			{
				OutRootMotion->Accumulate(Montage->ExtractRootMotionFromTrackRange(Position, Target));
			}
			// Both values carry the direction's sign: backwards, -0.5 less a move of -0.2 leaves
			// -0.3.
			Remaining -= Target - Position;
			Position = Target;
			// Cleared before the branching point is handled, so that a jump made there can set it
			// again.
			bPositionJustSet = false;
			bMoved = true;
			if (bBranch)
			{
				bJumpedDuringAdvance = false;
				AnimInstance->HandleBranchingPoint(*this, PointNotify ? PointNotify->Event : nullptr, Point, PointNotify ? PointNotify->Source : Montage);
				// The handler may have moved, paused or ended the play. Following the old section
				// link now would overwrite its jump, so the loop starts over from the new position
				// with the time that remains, or exits.
				if (bJumpedDuringAdvance || bTerminated || !bPlaying)
				{
					continue;
				}
			}
			if (bReachesBoundary)
			{
				const int32 Next = bForward ? NextSections[CurrentSection] : PrevSections[CurrentSection];
				if (Next == INDEX_NONE)
				{
					// The end of the chain: hold here until blended out (or stopped).
					break;
				}
				float NextStart = 0.f;
				float NextEnd = 0.f;
				Montage->GetSectionStartAndEndTime(Next, NextStart, NextEnd);
				Position = bForward ? NextStart : NextEnd;
				CurrentSection = Next;
				bPositionJustSet = true;
			}
		}
	}
	// Paused, or no time to spend: states spanning the position are still reported.
	if (!bMoved && !bTerminated)
	{
		GatherStatesAtPosition(OutNotifies);
	}
	bInAdvance = false;
	bJumpedDuringAdvance = false;

	if (bPlaying && !bTerminated && IsActive() && Montage->bEnableAutoBlendOut)
	{
		const float TimeToEnd = GetTimeToEnd();
		if (TimeToEnd >= 0.f)
		{
			// Without a trigger time, a 0.25 s blend-out starts once 0.25 s or less is left and
			// lasts exactly what is left, reaching zero at the end. A trigger time of 0.5 starts
			// it 0.5 s before the end at its full 0.25 s.
			const float AssetTriggerTime = BlendOutTriggerTimeOverride.Get(Montage->BlendOutTriggerTime);
			const bool bCustomTrigger = AssetTriggerTime >= 0.f;
			const float DefaultBlendOut = BlendOutTimeOverride.Get(Montage->BlendOut.GetBlendTime() * DefaultBlendTimeMultiplier);
			const float TriggerTime = bCustomTrigger ? AssetTriggerTime : DefaultBlendOut;
			// The small minimum lets a trigger time of 0 work even when rounding leaves a sliver
			// of time.
			if (TimeToEnd <= FMath::Max(TriggerTime, UE_KINDA_SMALL_NUMBER))
			{
				Stop(FAlphaBlend(bCustomTrigger ? DefaultBlendOut : TimeToEnd), false);
			}
		}
	}
	// Checked again because the Stop above can end the play at once. The blend runs on unscaled
	// frame time, so it also progresses while the play is paused.
	if (!bTerminated)
	{
		Blend.Update(DeltaSeconds);
		if (IsStopped() && Blend.IsComplete())
		{
			Terminate();
		}
	}
}
