#pragma once

// FHitResult: what a trace, sweep or hit found.

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "Templates/Casts.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "HitResult.generated.h"

class AActor;
class UPrimitiveComponent;
class UPhysicalMaterial;

// What a hit points at: the actor (held weakly, so a destroyed actor reads as null).
USTRUCT(BlueprintType)
struct FActorInstanceHandle
{
	GENERATED_BODY()

	FActorInstanceHandle() = default;
	explicit FActorInstanceHandle(AActor* InActor);

	bool IsValid() const { return Actor.IsValid(); }
	AActor* FetchActor() const;
	template<class T>
	T* FetchActor() const
	{
		return Cast<T>(FetchActor());
	}
	void Reset() { Actor.Reset(); }

	bool operator==(const FActorInstanceHandle& Other) const { return Actor == Other.Actor; }

	UPROPERTY()
	TWeakObjectPtr<AActor> Actor;
};

USTRUCT(BlueprintType)
struct FHitResult
{
	GENERATED_BODY()

	FHitResult();
	explicit FHitResult(float InTime);
	explicit FHitResult(EForceInit);
	FHitResult(AActor* InActor, UPrimitiveComponent* InComponent, const FVector& HitLoc, const FVector& HitNorm);
	FHitResult(const FVector& Start, const FVector& End);

	UPROPERTY()
	int32 FaceIndex = INDEX_NONE;

	// 0..1 along the trace from TraceStart to TraceEnd; 1 when nothing was hit.
	UPROPERTY()
	float Time = 1.0f;

	UPROPERTY()
	float Distance = 0.0f;

	// Where the moving shape ended up (equal to ImpactPoint for line traces).
	UPROPERTY()
	FVector Location = FVector::ZeroVector;

	UPROPERTY()
	FVector ImpactPoint = FVector::ZeroVector;

	UPROPERTY()
	FVector Normal = FVector::ZeroVector;

	UPROPERTY()
	FVector ImpactNormal = FVector::ZeroVector;

	UPROPERTY()
	FVector TraceStart = FVector::ZeroVector;

	UPROPERTY()
	FVector TraceEnd = FVector::ZeroVector;

	UPROPERTY()
	float PenetrationDepth = 0.0f;

	UPROPERTY()
	int32 MyItem = INDEX_NONE;

	UPROPERTY()
	int32 Item = INDEX_NONE;

	UPROPERTY()
	uint8 ElementIndex = 0;

	UPROPERTY()
	uint8 bBlockingHit : 1;

	UPROPERTY()
	uint8 bStartPenetrating : 1;

	// The surface that was hit, when the query asked for it (bReturnPhysicalMaterial).
	UPROPERTY()
	TWeakObjectPtr<UPhysicalMaterial> PhysMaterial;

	UPROPERTY()
	FActorInstanceHandle HitObjectHandle;

	UPROPERTY()
	TWeakObjectPtr<UPrimitiveComponent> Component;

	UPROPERTY()
	FName BoneName;

	UPROPERTY()
	FName MyBoneName;

	void Init();
	void Init(const FVector& Start, const FVector& End);
	void Reset(float InTime = 1.0f, bool bPreserveTraceData = true);

	AActor* GetActor() const;
	UPrimitiveComponent* GetComponent() const;
	const FActorInstanceHandle& GetHitObjectHandle() const { return HitObjectHandle; }
	bool HasValidHitObjectHandle() const { return HitObjectHandle.IsValid(); }
	void SetActor(AActor* InActor) { HitObjectHandle = FActorInstanceHandle(InActor); }
	void SetComponent(UPrimitiveComponent* InComponent);
	bool IsValidBlockingHit() const { return bBlockingHit && !bStartPenetrating; }
	// The first blocking hit of the array, or null.
	static const FHitResult* GetFirstBlockingHit(const TArray<FHitResult>& InHits);
	static int32 GetNumBlockingHits(const TArray<FHitResult>& InHits);
	static int32 GetNumOverlapHits(const TArray<FHitResult>& InHits);
	// The same hit seen from the other side: normals flipped, own and other bone and item swapped.
	static FHitResult GetReversedHit(const FHitResult& Hit);

	FString ToString() const;
};
