/*
 * Builds, clears and inspects the record of one hit. The constructors defined here go through
 * Init, which puts each field into the "nothing hit" state, and then overwrite what they know.
 * Actor and component are held weakly, so readers must expect null even from a record that once
 * had them. The static helpers work on arrays of hits and tell blocking hits from overlaps by
 * bBlockingHit alone.
 */
#include "Engine/HitResult.h"

#include "Components/PrimitiveComponent.h"
#include "GameFramework/Actor.h"

FActorInstanceHandle::FActorInstanceHandle(AActor* InActor)
	: Actor(InActor)
{
}

AActor* FActorInstanceHandle::FetchActor() const
{
	return Actor.Get();
}

FHitResult::FHitResult()
{
	Init();
}

FHitResult::FHitResult(float InTime)
{
	Init();
	// Must follow Init, which sets Time to 1.
	Time = InTime;
}

FHitResult::FHitResult(EForceInit)
{
	Init();
}

FHitResult::FHitResult(AActor* InActor, UPrimitiveComponent* InComponent, const FVector& HitLoc, const FVector& HitNorm)
{
	Init();
	// One point and one normal fill both the shape and impact fields. bBlockingHit stays false and
	// Time stays 1 until the caller sets them.
	Location = HitLoc;
	ImpactPoint = HitLoc;
	Normal = HitNorm;
	ImpactNormal = HitNorm;
	HitObjectHandle = FActorInstanceHandle(InActor);
	Component = InComponent;
}

FHitResult::FHitResult(const FVector& Start, const FVector& End)
{
	Init(Start, End);
}

void FHitResult::Init()
{
	FaceIndex = INDEX_NONE;
	Time = 1.0f;
	Distance = 0.0f;
	Location = FVector::ZeroVector;
	ImpactPoint = FVector::ZeroVector;
	Normal = FVector::ZeroVector;
	ImpactNormal = FVector::ZeroVector;
	TraceStart = FVector::ZeroVector;
	TraceEnd = FVector::ZeroVector;
	PenetrationDepth = 0.0f;
	MyItem = INDEX_NONE;
	Item = INDEX_NONE;
	ElementIndex = 0;
	// The two bit flags have no default in the class, so this is where they first get a value.
	bBlockingHit = false;
	bStartPenetrating = false;
	PhysMaterial.Reset();
	HitObjectHandle.Reset();
	Component.Reset();
	BoneName = NAME_None;
	MyBoneName = NAME_None;
}

void FHitResult::Init(const FVector& Start, const FVector& End)
{
	Init();
	TraceStart = Start;
	TraceEnd = End;
}

void FHitResult::Reset(float InTime, bool bPreserveTraceData)
{
	// Saved first because Init zeroes both ends; they are put back only on request.
	const FVector SavedTraceStart = TraceStart;
	const FVector SavedTraceEnd = TraceEnd;
	Init();
	Time = InTime;
	if (bPreserveTraceData)
	{
		TraceStart = SavedTraceStart;
		TraceEnd = SavedTraceEnd;
	}
}

AActor* FHitResult::GetActor() const
{
	return HitObjectHandle.FetchActor();
}

UPrimitiveComponent* FHitResult::GetComponent() const
{
	return Component.Get();
}

void FHitResult::SetComponent(UPrimitiveComponent* InComponent)
{
	Component = InComponent;
}

FHitResult FHitResult::GetReversedHit(const FHitResult& Hit)
{
	// Works on a copy, so Hit is untouched; Time, locations and trace ends carry over as they are.
	// With Item 3 and MyItem INDEX_NONE, the result has Item INDEX_NONE and MyItem 3.
	FHitResult Result(Hit);
	Result.Normal = -Result.Normal;
	Result.ImpactNormal = -Result.ImpactNormal;
	Swap(Result.BoneName, Result.MyBoneName);
	Swap(Result.Item, Result.MyItem);
	return Result;
}

const FHitResult* FHitResult::GetFirstBlockingHit(const TArray<FHitResult>& InHits)
{
	for (const FHitResult& Hit : InHits)
	{
		if (Hit.bBlockingHit)
		{
			// First means array order, as Time is not compared. The pointer refers into InHits and
			// lasts only while that array is unchanged.
			return &Hit;
		}
	}
	return nullptr;
}

int32 FHitResult::GetNumBlockingHits(const TArray<FHitResult>& InHits)
{
	int32 Count = 0;
	for (const FHitResult& Hit : InHits)
	{
		Count += Hit.bBlockingHit ? 1 : 0;
	}
	return Count;
}

int32 FHitResult::GetNumOverlapHits(const TArray<FHitResult>& InHits)
{
	// Whatever does not block counts as an overlap: 5 hits with 2 blocking give 3.
	return InHits.Num() - GetNumBlockingHits(InHits);
}

FString FHitResult::ToString() const
{
	const AActor* HitActor = GetActor();
	const UPrimitiveComponent* HitComponent = GetComponent();
	return FString::Printf(TEXT("bBlockingHit:%s bStartPenetrating:%s Time:%f Location:%s ImpactPoint:%s Normal:%s ImpactNormal:%s TraceStart:%s TraceEnd:%s PenetrationDepth:%f Item:%d BoneName:%s Actor:%s Component:%s"),
		bBlockingHit ? TEXT("True") : TEXT("False"), bStartPenetrating ? TEXT("True") : TEXT("False"), Time, *Location.ToString(), *ImpactPoint.ToString(),
		*Normal.ToString(), *ImpactNormal.ToString(), *TraceStart.ToString(), *TraceEnd.ToString(), PenetrationDepth, Item, *BoneName.ToString(),
		HitActor ? *HitActor->GetName() : TEXT("None"), HitComponent ? *HitComponent->GetName() : TEXT("None"));
}
