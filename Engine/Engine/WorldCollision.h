#pragma once

// Asynchronous collision queries: a request made during one frame is answered in the next, through
// the delegate given with it (with its user data), and its data can be read by handle until then.

#include "CoreMinimal.h"
#include "CollisionQueryParams.h"
#include "CollisionShape.h"
#include "Engine/HitResult.h"
#include "Engine/OverlapResult.h"
#include "UObject/WeakObjectPtrTemplates.h"

class UWorld;
struct FTraceDatum;
struct FOverlapDatum;

enum class EAsyncTraceType : uint8
{
	// Whether anything blocks (the hit array gets one entry for a block).
	Test,
	// The first blocking hit.
	Single,
	// Overlaps before the first block, then the block.
	Multi,
};

// Names one asynchronous request: the frame it was made in and its index within that frame.
struct FTraceHandle
{
	uint64 FrameNumber = 0;
	uint32 Index = 0;
	// Which of a world's two request kinds it belongs to (false: trace or sweep, true: overlap).
	bool bOverlap = false;

	FTraceHandle() = default;
	FTraceHandle(uint64 InFrameNumber, uint32 InIndex, bool bInOverlap) : FrameNumber(InFrameNumber), Index(InIndex), bOverlap(bInOverlap) {}

	bool IsValid() const { return FrameNumber != 0; }
	void Invalidate() { FrameNumber = 0; Index = 0; }
	bool operator==(const FTraceHandle& Other) const { return FrameNumber == Other.FrameNumber && Index == Other.Index && bOverlap == Other.bOverlap; }
	bool operator!=(const FTraceHandle& Other) const { return !(*this == Other); }
};

DECLARE_DELEGATE_TwoParams(FTraceDelegate, const FTraceHandle&, FTraceDatum&);
DECLARE_DELEGATE_TwoParams(FOverlapDelegate, const FTraceHandle&, FOverlapDatum&);

// What a query asks besides its geometry.
struct FCollisionParameters
{
	FCollisionQueryParams CollisionQueryParam;
	FCollisionResponseParams ResponseParam;
	FCollisionObjectQueryParams ObjectQueryParam;
	FCollisionShape CollisionShape;
};

struct FTraceDatum
{
	TWeakObjectPtr<UWorld> PhysWorld;
	FCollisionParameters CollisionParams;
	FVector Start = FVector::ZeroVector;
	FVector End = FVector::ZeroVector;
	FQuat Rot = FQuat::Identity;
	FTraceDelegate Delegate;
	TArray<FHitResult> OutHits;
	uint32 UserData = 0;
	EAsyncTraceType TraceType = EAsyncTraceType::Single;
	ECollisionChannel TraceChannel = ECC_WorldStatic;
	// The query is by object type (CollisionParams.ObjectQueryParam) rather than by channel.
	bool bByObjectType = false;
	uint64 FrameNumber = 0;
};

struct FOverlapDatum
{
	TWeakObjectPtr<UWorld> PhysWorld;
	FCollisionParameters CollisionParams;
	FVector Pos = FVector::ZeroVector;
	FQuat Rot = FQuat::Identity;
	FOverlapDelegate Delegate;
	TArray<FOverlapResult> OutOverlaps;
	uint32 UserData = 0;
	ECollisionChannel TraceChannel = ECC_WorldStatic;
	bool bByObjectType = false;
	uint64 FrameNumber = 0;
};
