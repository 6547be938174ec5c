/*
 * Queues line traces, sweeps and overlaps requested through UWorld and answers them later with the
 * world's synchronous queries. A request becomes a datum in the frame record of the current
 * counter value, and the caller gets a handle made of frame number, index and kind. ProcessFrame
 * moves the records of earlier counter values into a delivery list, computes the answers, then
 * fires the bound delegates. Each request goes from pending to answered, and on to delivered if it
 * had a delegate; the query functions at the end read that state. The tick start must advance the
 * counter between a request and the ProcessFrame call that is to answer it.
 */
#include "Engine/World.h"

#include "Engine/WorldAsyncTraceState.h"
#include "Logging/LogMacros.h"

// Asynchronous collision queries: collected during a frame, answered and delivered in the next.
// A frame starts with the world's tick; requests made outside a tick count toward the frame that
// follows, requests made during or after this frame's delivery toward the next one.

DEFINE_LOG_CATEGORY_STATIC(LogAsyncTrace, Log, All);

// Both delegates are shared by all worlds, so the handlers compare the world they are given with
// World. AddRaw stores a plain pointer to this object, which therefore has to stay at the same
// address while it is registered.
FWorldAsyncTraceState::FWorldAsyncTraceState(UWorld* InWorld)
	: World(InWorld)
{
	CleanupHandle = FWorldDelegates::OnWorldCleanup.AddRaw(this, &FWorldAsyncTraceState::OnWorldCleanup);
	TickStartHandle = FWorldDelegates::OnWorldTickStart.AddRaw(this, &FWorldAsyncTraceState::OnWorldTickStart);
}

// Unregisters the raw bindings; a later broadcast would otherwise call into freed memory.
FWorldAsyncTraceState::~FWorldAsyncTraceState()
{
	FWorldDelegates::OnWorldCleanup.Remove(CleanupHandle);
	FWorldDelegates::OnWorldTickStart.Remove(TickStartHandle);
}

// Drops everything queued or answered for this world without firing any delegate. It can run in
// the middle of ProcessFrame when a delegate triggers the cleanup, which is why the delivery loops
// check their bounds again at each step.
void FWorldAsyncTraceState::OnWorldCleanup(UWorld* CleanedWorld, bool /*bSessionEnded*/, bool /*bCleanupResources*/)
{
	if (CleanedWorld == World)
	{
		Reset();
	}
}

// Advancing the counter is what makes queued requests due: ProcessFrame takes only frames with a
// number below it.
void FWorldAsyncTraceState::OnWorldTickStart(UWorld* TickedWorld, ELevelTick /*TickType*/, float /*DeltaSeconds*/)
{
	if (TickedWorld == World)
	{
		++CurrentFrameNumber;
	}
}

void FWorldAsyncTraceState::Reset()
{
	Frames.Reset();
	Delivering.Reset();
}

// Returns the record that new requests join, adding one when the counter has moved on since the
// last request. The counter only grows, so a matching record can only be the last. The reference
// is good until Frames next changes, since adding an element may reallocate the array.
FWorldAsyncTraceState::FFrameRequests& FWorldAsyncTraceState::GetCurrentFrame()
{
	if (Frames.Num() == 0 || Frames.Last().FrameNumber != CurrentFrameNumber)
	{
		FFrameRequests& Frame = Frames.AddDefaulted_GetRef();
		Frame.FrameNumber = CurrentFrameNumber;
	}
	return Frames.Last();
}

// Traces and TraceState are parallel arrays and must grow together. The index is taken before the
// add, so the first trace of frame 7 gets the handle (7, 0, false). Handles hold numbers instead
// of pointers, so they survive reallocation and the move to Delivering.
FTraceHandle FWorldAsyncTraceState::AddTrace(FTraceDatum&& Datum)
{
	FFrameRequests& Frame = GetCurrentFrame();
	Datum.FrameNumber = Frame.FrameNumber;
	const uint32 Index = uint32(Frame.Traces.Num());
	Frame.Traces.Add(std::move(Datum));
	Frame.TraceState.Add(Pending);
	return FTraceHandle(Frame.FrameNumber, Index, false);
}

// Overlaps are numbered separately from traces: the first overlap of frame 7 is also index 0, and
// only the true flag in its handle tells the two apart.
FTraceHandle FWorldAsyncTraceState::AddOverlap(FOverlapDatum&& Datum)
{
	FFrameRequests& Frame = GetCurrentFrame();
	Datum.FrameNumber = Frame.FrameNumber;
	const uint32 Index = uint32(Frame.Overlaps.Num());
	Frame.Overlaps.Add(std::move(Datum));
	Frame.OverlapState.Add(Pending);
	return FTraceHandle(Frame.FrameNumber, Index, true);
}

// Looks through both lists, as a handle may refer to a waiting request or to one already answered.
// A frame number is never in both: frames moved to Delivering are below the counter, while new
// records get the counter's value. The loop goes over pointers so that neither array is copied.
const FWorldAsyncTraceState::FFrameRequests* FWorldAsyncTraceState::FindFrame(uint64 FrameNumber) const
{
	for (const TArray<FFrameRequests>* List : {&Delivering, &Frames})
	{
		for (const FFrameRequests& Frame : *List)
		{
			if (Frame.FrameNumber == FrameNumber)
			{
				return &Frame;
			}
		}
	}
	return nullptr;
}

// Gives null for a handle of the wrong kind, a frame that is gone or an index out of range;
// OutState is then left untouched, so callers set it beforehand. The returned pointer leads into
// the stored arrays and must not be kept across a new request or a ProcessFrame call.
const FTraceDatum* FWorldAsyncTraceState::FindTrace(const FTraceHandle& Handle, uint8* OutState) const
{
	const FFrameRequests* Frame = Handle.IsValid() && !Handle.bOverlap ? FindFrame(Handle.FrameNumber) : nullptr;
	if (!Frame || !Frame->Traces.IsValidIndex(int32(Handle.Index)))
	{
		return nullptr;
	}
	if (OutState)
	{
		*OutState = Frame->TraceState[int32(Handle.Index)];
	}
	return &Frame->Traces[int32(Handle.Index)];
}

const FOverlapDatum* FWorldAsyncTraceState::FindOverlap(const FTraceHandle& Handle, uint8* OutState) const
{
	const FFrameRequests* Frame = Handle.IsValid() && Handle.bOverlap ? FindFrame(Handle.FrameNumber) : nullptr;
	if (!Frame || !Frame->Overlaps.IsValidIndex(int32(Handle.Index)))
	{
		return nullptr;
	}
	if (OutState)
	{
		*OutState = Frame->OverlapState[int32(Handle.Index)];
	}
	return &Frame->Overlaps[int32(Handle.Index)];
}

// Counts only what waits in Frames. Requests already moved to Delivering are left out, even while
// their delegates are still running.
int32 FWorldAsyncTraceState::GetNumPending() const
{
	int32 Count = 0;
	for (const FFrameRequests& Frame : Frames)
	{
		Count += Frame.Traces.Num() + Frame.Overlaps.Num();
	}
	return Count;
}

// Runs one trace or sweep with the world's synchronous queries.
void FWorldAsyncTraceState::RunTrace(FTraceDatum& Datum) const
{
	// The query runs against the scene as it is now, but with the positions and parameters stored
	// at the time of the request.
	Datum.OutHits.Reset();
	const FCollisionParameters& P = Datum.CollisionParams;
	// A shape of almost no size is traced as a line, so a sweep with a zero-radius sphere takes
	// the line branch and its rotation has no effect.
	const bool bLine = P.CollisionShape.IsLine() || P.CollisionShape.IsNearlyZero();
	switch (Datum.TraceType)
	{
	case EAsyncTraceType::Test:
	{
		bool bHit = false;
		if (Datum.bByObjectType)
		{
			bHit = bLine ? World->LineTraceTestByObjectType(Datum.Start, Datum.End, P.ObjectQueryParam, P.CollisionQueryParam)
				: World->SweepTestByObjectType(Datum.Start, Datum.End, Datum.Rot, P.ObjectQueryParam, P.CollisionShape, P.CollisionQueryParam);
		}
		else
		{
			bHit = bLine ? World->LineTraceTestByChannel(Datum.Start, Datum.End, Datum.TraceChannel, P.CollisionQueryParam, P.ResponseParam)
				: World->SweepTestByChannel(Datum.Start, Datum.End, Datum.Rot, Datum.TraceChannel, P.CollisionShape, P.CollisionQueryParam, P.ResponseParam);
		}
		// A test yields only yes or no. A hit is reported as one entry with the blocking flag set,
		// which carries the start and end of the request but no impact data; a miss leaves OutHits
		// empty.
		if (bHit)
		{
			FHitResult& Hit = Datum.OutHits.Emplace_GetRef(Datum.Start, Datum.End);
			Hit.bBlockingHit = true;
		}
		break;
	}
	case EAsyncTraceType::Single:
	{
		FHitResult Hit;
		bool bHit = false;
		if (Datum.bByObjectType)
		{
			bHit = bLine ? World->LineTraceSingleByObjectType(Hit, Datum.Start, Datum.End, P.ObjectQueryParam, P.CollisionQueryParam)
				: World->SweepSingleByObjectType(Hit, Datum.Start, Datum.End, Datum.Rot, P.ObjectQueryParam, P.CollisionShape, P.CollisionQueryParam);
		}
		else
		{
			bHit = bLine ? World->LineTraceSingleByChannel(Hit, Datum.Start, Datum.End, Datum.TraceChannel, P.CollisionQueryParam, P.ResponseParam)
				: World->SweepSingleByChannel(Hit, Datum.Start, Datum.End, Datum.Rot, Datum.TraceChannel, P.CollisionShape, P.CollisionQueryParam, P.ResponseParam);
		}
		// The hit is added only on success, so an empty OutHits means that nothing was hit.
		if (bHit)
		{
			Datum.OutHits.Add(Hit);
		}
		break;
	}
	// The return value is dropped because OutHits is the answer: a channel query can collect
	// touching hits and still return false when nothing blocks.
	case EAsyncTraceType::Multi:
		if (Datum.bByObjectType)
		{
			bLine ? World->LineTraceMultiByObjectType(Datum.OutHits, Datum.Start, Datum.End, P.ObjectQueryParam, P.CollisionQueryParam)
				: World->SweepMultiByObjectType(Datum.OutHits, Datum.Start, Datum.End, Datum.Rot, P.ObjectQueryParam, P.CollisionShape, P.CollisionQueryParam);
		}
		else
		{
			bLine ? World->LineTraceMultiByChannel(Datum.OutHits, Datum.Start, Datum.End, Datum.TraceChannel, P.CollisionQueryParam, P.ResponseParam)
				: World->SweepMultiByChannel(Datum.OutHits, Datum.Start, Datum.End, Datum.Rot, Datum.TraceChannel, P.CollisionShape, P.CollisionQueryParam, P.ResponseParam);
		}
		break;
	}
}

// Works like a multi trace: the array is the whole answer and the return value is ignored. An
// empty array means no overlap.
void FWorldAsyncTraceState::RunOverlap(FOverlapDatum& Datum) const
{
	Datum.OutOverlaps.Reset();
	const FCollisionParameters& P = Datum.CollisionParams;
	if (Datum.bByObjectType)
	{
		World->OverlapMultiByObjectType(Datum.OutOverlaps, Datum.Pos, Datum.Rot, P.ObjectQueryParam, P.CollisionShape, P.CollisionQueryParam);
	}
	else
	{
		World->OverlapMultiByChannel(Datum.OutOverlaps, Datum.Pos, Datum.Rot, Datum.TraceChannel, P.CollisionShape, P.CollisionQueryParam, P.ResponseParam);
	}
}

namespace WorldCollisionAsyncPrivate
{
// Fires the delegates of one delivered frame's traces or overlaps. Frames can vanish under a
// delegate (the world cleaned up), so the frame is looked up again after every call.
template<typename TDatum>
void DeliverRequests(TArray<FWorldAsyncTraceState::FFrameRequests>& Delivering, int32 FrameIndex, TArray<TDatum> FWorldAsyncTraceState::FFrameRequests::*Requests,
	TArray<uint8> FWorldAsyncTraceState::FFrameRequests::*States, bool bOverlap)
{
	// The frame index is checked first, because a cleanup inside a delegate empties Delivering and
	// indexing it would then be out of bounds. The loop ends at that point and the remaining
	// delegates do not fire.
	for (int32 Index = 0; FrameIndex < Delivering.Num() && Index < (Delivering[FrameIndex].*Requests).Num(); ++Index)
	{
		FWorldAsyncTraceState::FFrameRequests& Frame = Delivering[FrameIndex];
		const FTraceHandle Handle(Frame.FrameNumber, uint32(Index), bOverlap);
		// Delegate and datum are copied before the call, since the delegate may cause the stored
		// arrays to be freed while it is still running. The copy also keeps changes made by the
		// delegate out of the stored answer.
		const auto Delegate = (Frame.*Requests)[Index].Delegate;
		if (Delegate.IsBound())
		{
			TDatum Datum = (Frame.*Requests)[Index];
			Delegate.Execute(Handle, Datum);
			// The state changes only after the call, so a delegate can still query its own handle
			// while it runs; afterwards the handle counts as used up. Requests without a bound
			// delegate never get here and stay answered.
			if (FrameIndex < Delivering.Num())
			{
				(Delivering[FrameIndex].*States)[Index] = FWorldAsyncTraceState::Delivered;
			}
		}
	}
}
}

// Answers every request of an earlier frame and fires its delegate. The frames being delivered are
// moved aside first, so requests made from a delegate land in a frame of their own.
void FWorldAsyncTraceState::ProcessFrame()
{
	// This ends the life of the previous delivery's answers; handles to them find nothing from
	// here on.
	Delivering.Reset();
	for (int32 Index = 0; Index < Frames.Num();)
	{
		// A request made while the counter is 7 is stored in frame 7. A ProcessFrame call at 7
		// leaves it waiting, since 7 < 7 is false; after the next tick start the counter is 8 and
		// the frame is taken.
		if (Frames[Index].FrameNumber < CurrentFrameNumber)
		{
			Delivering.Add(std::move(Frames[Index]));
			// RemoveAt shifts the next frame into this index, so the index is not advanced. Order
			// is kept, and older frames are delivered first if several have piled up.
			Frames.RemoveAt(Index);
		}
		else
		{
			++Index;
		}
	}
	// Requests that were due are discarded here with no answer and no delegate call.
	if (!World || World->bIsTearingDown)
	{
		Delivering.Reset();
		return;
	}
	// Answering everything before the first delegate runs means a delegate can read the result of
	// any other request in this delivery, and that no answer depends on what an earlier delegate
	// did to the scene.
	for (FFrameRequests& Frame : Delivering)
	{
		for (int32 Index = 0; Index < Frame.Traces.Num(); ++Index)
		{
			RunTrace(Frame.Traces[Index]);
			Frame.TraceState[Index] = Answered;
		}
		for (int32 Index = 0; Index < Frame.Overlaps.Num(); ++Index)
		{
			RunOverlap(Frame.Overlaps[Index]);
			Frame.OverlapState[Index] = Answered;
		}
	}
	// Delegates run after every answer is in; a delegate may tear the world down (map change).
	for (int32 FrameIndex = 0; FrameIndex < Delivering.Num(); ++FrameIndex)
	{
		// Within a frame, traces are delivered before overlaps, whatever order they were requested
		// in. If a trace delegate empties Delivering, the overlap pass stops at its first bounds
		// check.
		WorldCollisionAsyncPrivate::DeliverRequests(Delivering, FrameIndex, &FFrameRequests::Traces, &FFrameRequests::TraceState, false);
		WorldCollisionAsyncPrivate::DeliverRequests(Delivering, FrameIndex, &FFrameRequests::Overlaps, &FFrameRequests::OverlapState, true);
	}
	// Answers without a delegate stay readable (QueryTraceData) until the next delivery.
}

// ---- UWorld ----

namespace WorldCollisionAsyncPrivate
{
// Creates the state on the first request, so a world that makes none registers no delegates. The
// functions that only read or process must therefore cope with a null state.
FWorldAsyncTraceState& GetState(UWorld* World, TUniquePtr<FWorldAsyncTraceState>& State)
{
	if (!State)
	{
		State = MakeUnique<FWorldAsyncTraceState>(World);
	}
	return *State;
}

// Fills in what channel and object-type requests share; the caller then sets either the channel
// and responses or bByObjectType and the object query. The delegate is copied, so the caller's
// pointer needs to last only for this call. With a null pointer the result has to be fetched with
// QueryTraceData.
FTraceDatum MakeTraceDatum(UWorld* World, EAsyncTraceType InTraceType, const FVector& Start, const FVector& End, const FQuat& Rot,
	const FCollisionShape& Shape, const FCollisionQueryParams& Params, const FTraceDelegate* InDelegate, uint32 UserData)
{
	FTraceDatum Datum;
	Datum.PhysWorld = World;
	Datum.CollisionParams.CollisionQueryParam = Params;
	Datum.CollisionParams.CollisionShape = Shape;
	Datum.Start = Start;
	Datum.End = End;
	Datum.Rot = Rot;
	if (InDelegate)
	{
		Datum.Delegate = *InDelegate;
	}
	Datum.UserData = UserData;
	Datum.TraceType = InTraceType;
	return Datum;
}

// Counterpart of MakeTraceDatum with a single position in place of start and end, and no trace
// type, because RunOverlap always collects every overlap.
FOverlapDatum MakeOverlapDatum(UWorld* World, const FVector& Pos, const FQuat& Rot, const FCollisionShape& Shape,
	const FCollisionQueryParams& Params, const FOverlapDelegate* InDelegate, uint32 UserData)
{
	FOverlapDatum Datum;
	Datum.PhysWorld = World;
	Datum.CollisionParams.CollisionQueryParam = Params;
	Datum.CollisionParams.CollisionShape = Shape;
	Datum.Pos = Pos;
	Datum.Rot = Rot;
	if (InDelegate)
	{
		Datum.Delegate = *InDelegate;
	}
	Datum.UserData = UserData;
	return Datum;
}

// Checked before GetState, so a world being torn down does not create a new state. A refused
// caller gets a default handle, and its delegate is never called.
bool RefuseRequest(const UWorld* World)
{
	if (World->bIsTearingDown)
	{
		UE_LOG(LogAsyncTrace, Verbose, TEXT("Asynchronous query refused: world '%s' is being torn down."), *World->GetName());
		return true;
	}
	return false;
}
}

FTraceHandle UWorld::AsyncLineTraceByChannel(EAsyncTraceType InTraceType, const FVector& Start, const FVector& End, ECollisionChannel TraceChannel, const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParam, const FTraceDelegate* InDelegate, uint32 UserData)
{
	using namespace WorldCollisionAsyncPrivate;
	if (RefuseRequest(this))
	{
		return FTraceHandle();
	}
	// LineShape makes RunTrace choose the line queries, which take no rotation; the identity is
	// only a filler.
	FTraceDatum Datum = MakeTraceDatum(this, InTraceType, Start, End, FQuat::Identity, FCollisionShape::LineShape, Params, InDelegate, UserData);
	Datum.TraceChannel = TraceChannel;
	Datum.CollisionParams.ResponseParam = ResponseParam;
	return GetState(this, AsyncTraceState).AddTrace(std::move(Datum));
}

FTraceHandle UWorld::AsyncLineTraceByObjectType(EAsyncTraceType InTraceType, const FVector& Start, const FVector& End, const FCollisionObjectQueryParams& ObjectQueryParams, const FCollisionQueryParams& Params, const FTraceDelegate* InDelegate, uint32 UserData)
{
	using namespace WorldCollisionAsyncPrivate;
	if (RefuseRequest(this))
	{
		return FTraceHandle();
	}
	FTraceDatum Datum = MakeTraceDatum(this, InTraceType, Start, End, FQuat::Identity, FCollisionShape::LineShape, Params, InDelegate, UserData);
	// This flag makes RunTrace use ObjectQueryParam; the trace channel and response parameters are
	// then not read.
	Datum.bByObjectType = true;
	Datum.CollisionParams.ObjectQueryParam = ObjectQueryParams;
	return GetState(this, AsyncTraceState).AddTrace(std::move(Datum));
}

FTraceHandle UWorld::AsyncSweepByChannel(EAsyncTraceType InTraceType, const FVector& Start, const FVector& End, const FQuat& Rot, ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParam, const FTraceDelegate* InDelegate, uint32 UserData)
{
	using namespace WorldCollisionAsyncPrivate;
	if (RefuseRequest(this))
	{
		return FTraceHandle();
	}
	// Shape and rotation are stored as given. Whether this runs as a real sweep is decided in
	// RunTrace, from the size of the shape.
	FTraceDatum Datum = MakeTraceDatum(this, InTraceType, Start, End, Rot, CollisionShape, Params, InDelegate, UserData);
	Datum.TraceChannel = TraceChannel;
	Datum.CollisionParams.ResponseParam = ResponseParam;
	return GetState(this, AsyncTraceState).AddTrace(std::move(Datum));
}

FTraceHandle UWorld::AsyncSweepByObjectType(EAsyncTraceType InTraceType, const FVector& Start, const FVector& End, const FQuat& Rot, const FCollisionObjectQueryParams& ObjectQueryParams, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params, const FTraceDelegate* InDelegate, uint32 UserData)
{
	using namespace WorldCollisionAsyncPrivate;
	if (RefuseRequest(this))
	{
		return FTraceHandle();
	}
	FTraceDatum Datum = MakeTraceDatum(this, InTraceType, Start, End, Rot, CollisionShape, Params, InDelegate, UserData);
	Datum.bByObjectType = true;
	Datum.CollisionParams.ObjectQueryParam = ObjectQueryParams;
	return GetState(this, AsyncTraceState).AddTrace(std::move(Datum));
}

FTraceHandle UWorld::AsyncOverlapByChannel(const FVector& Pos, const FQuat& Rot, ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParam, const FOverlapDelegate* InDelegate, uint32 UserData)
{
	using namespace WorldCollisionAsyncPrivate;
	if (RefuseRequest(this))
	{
		return FTraceHandle();
	}
	FOverlapDatum Datum = MakeOverlapDatum(this, Pos, Rot, CollisionShape, Params, InDelegate, UserData);
	Datum.TraceChannel = TraceChannel;
	Datum.CollisionParams.ResponseParam = ResponseParam;
	return GetState(this, AsyncTraceState).AddOverlap(std::move(Datum));
}

FTraceHandle UWorld::AsyncOverlapByObjectType(const FVector& Pos, const FQuat& Rot, const FCollisionObjectQueryParams& ObjectQueryParams, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params, const FOverlapDelegate* InDelegate, uint32 UserData)
{
	using namespace WorldCollisionAsyncPrivate;
	if (RefuseRequest(this))
	{
		return FTraceHandle();
	}
	FOverlapDatum Datum = MakeOverlapDatum(this, Pos, Rot, CollisionShape, Params, InDelegate, UserData);
	Datum.bByObjectType = true;
	Datum.CollisionParams.ObjectQueryParam = ObjectQueryParams;
	return GetState(this, AsyncTraceState).AddOverlap(std::move(Datum));
}

// True while a request is waiting or its answer can still be read. It turns false once the
// delegate has returned, or when a later ProcessFrame call drops the frame. The kind must match
// too, so a trace handle passed with bOverlapTrace set is refused.
bool UWorld::IsTraceHandleValid(const FTraceHandle& Handle, bool bOverlapTrace) const
{
	if (!AsyncTraceState || Handle.bOverlap != bOverlapTrace)
	{
		return false;
	}
	uint8 State = FWorldAsyncTraceState::Pending;
	const bool bFound = bOverlapTrace ? AsyncTraceState->FindOverlap(Handle, &State) != nullptr : AsyncTraceState->FindTrace(Handle, &State) != nullptr;
	return bFound && State != FWorldAsyncTraceState::Delivered;
}

// Succeeds only in the answered state. For a handle that IsTraceHandleValid accepts, false here
// means the answer is not in yet. OutData is unchanged on failure.
bool UWorld::QueryTraceData(const FTraceHandle& TraceHandle, FTraceDatum& OutData) const
{
	uint8 State = FWorldAsyncTraceState::Pending;
	const FTraceDatum* Datum = AsyncTraceState ? AsyncTraceState->FindTrace(TraceHandle, &State) : nullptr;
	if (!Datum || State != FWorldAsyncTraceState::Answered)
	{
		return false;
	}
	// Copies the datum, so the caller's result outlives the next delivery. Reading does not change
	// the state, and the same answer can be fetched again until then.
	OutData = *Datum;
	return true;
}

// Same rules as QueryTraceData; a trace handle fails here because FindOverlap checks the kind.
bool UWorld::QueryOverlapData(const FTraceHandle& TraceHandle, FOverlapDatum& OutData) const
{
	uint8 State = FWorldAsyncTraceState::Pending;
	const FOverlapDatum* Datum = AsyncTraceState ? AsyncTraceState->FindOverlap(TraceHandle, &State) : nullptr;
	if (!Datum || State != FWorldAsyncTraceState::Answered)
	{
		return false;
	}
	OutData = *Datum;
	return true;
}

// With no state there has been no request, so there is nothing to do. Calling this twice within
// one tick answers nothing new, but the second call discards the answers kept by the first.
void UWorld::ProcessAsyncCollisionQueries()
{
	if (AsyncTraceState)
	{
		AsyncTraceState->ProcessFrame();
	}
}
