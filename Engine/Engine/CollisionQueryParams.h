#pragma once

// The parameters of collision queries: what to ignore and how to trace (FCollisionQueryParams),
// which object types count (FCollisionObjectQueryParams), how a channel query responds
// (FCollisionResponseParams), and a component's own query (FComponentQueryParams).

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "UObject/WeakObjectPtrTemplates.h"

class AActor;
class UPrimitiveComponent;

#define ECC_TO_BITFIELD(x) (1 << (x))

// Names a query for statistics and debugging; the name doubles as the trace tag. The name is
// made once per call site, so building query parameters per trace costs no name lookup.
#define SCENE_QUERY_STAT(QueryName) ([]() -> FName { static const FName QueryStatName(TEXT(#QueryName)); return QueryStatName; }())

// Which mobility of objects a query sees.
enum class EQueryMobilityType : uint8
{
	Any,
	Static,
	Dynamic,
};

struct FCollisionQueryParams
{
	// Free text naming the query (debug drawing and logs).
	FName TraceTag;
	// Names the owner of the query.
	FName OwnerTag;
	// Trace against complex (per-triangle) collision where a body has it.
	bool bTraceComplex = false;
	// Report hits the query starts inside of.
	bool bFindInitialOverlaps = true;
	bool bReturnFaceIndex = false;
	bool bReturnPhysicalMaterial = false;
	// Blocking responses are treated as overlaps / overlaps are dropped.
	bool bIgnoreBlocks = false;
	bool bIgnoreTouches = false;
	bool bSkipNarrowPhase = false;
	EQueryMobilityType MobilityType = EQueryMobilityType::Any;

	FCollisionQueryParams() = default;
	explicit FCollisionQueryParams(FName InTraceTag, bool bInTraceComplex = false, const AActor* InIgnoreActor = nullptr);
	FCollisionQueryParams(FName InTraceTag, FName InStatId, bool bInTraceComplex = false, const AActor* InIgnoreActor = nullptr);

	void AddIgnoredActor(const AActor* InIgnoreActor);
	void AddIgnoredActor(uint32 InIgnoreActorId);
	void AddIgnoredActors(const TArray<AActor*>& InIgnoreActors);
	void AddIgnoredActors(const TArray<const AActor*>& InIgnoreActors);
	void AddIgnoredActors(const TArray<TWeakObjectPtr<const AActor>>& InIgnoreActors);
	// Ignores the component only (a component without an owner is ignored too).
	void AddIgnoredComponent(const UPrimitiveComponent* InIgnoreComponent);
	void AddIgnoredComponents(const TArray<UPrimitiveComponent*>& InIgnoreComponents);
	void AddIgnoredComponents(const TArray<TWeakObjectPtr<UPrimitiveComponent>>& InIgnoreComponents);
	void ClearIgnoredActors() { IgnoredActors.Reset(); }
	void ClearIgnoredComponents() { IgnoredComponents.Reset(); }
	void ClearIgnoredSourceObjects() { ClearIgnoredActors(); ClearIgnoredComponents(); }

	// Unique ids (UObject::GetUniqueID) of what is ignored.
	const TArray<uint32>& GetIgnoredActors() const { return IgnoredActors; }
	const TArray<uint32>& GetIgnoredComponents() const { return IgnoredComponents; }

	FString ToString() const;

	static const FCollisionQueryParams DefaultQueryParam;

private:
	TArray<uint32> IgnoredActors;
	TArray<uint32> IgnoredComponents;
};

struct FCollisionObjectQueryParams
{
	enum InitType
	{
		AllObjects,
		AllStaticObjects,
		AllDynamicObjects,
	};

	// Bit per object type (ECC_TO_BITFIELD of the channel).
	int32 ObjectTypesToQuery = 0;
	EQueryMobilityType IgnoreMask = EQueryMobilityType::Any;

	FCollisionObjectQueryParams() = default;
	explicit FCollisionObjectQueryParams(ECollisionChannel QueryChannel);
	explicit FCollisionObjectQueryParams(const TArray<TEnumAsByte<EObjectTypeQuery>>& ObjectTypes);
	explicit FCollisionObjectQueryParams(InitType QueryType);
	explicit FCollisionObjectQueryParams(int32 InObjectTypesToQuery);

	void AddObjectTypesToQuery(ECollisionChannel QueryChannel) { ObjectTypesToQuery |= ECC_TO_BITFIELD(QueryChannel); }
	void RemoveObjectTypesToQuery(ECollisionChannel QueryChannel) { ObjectTypesToQuery &= ~ECC_TO_BITFIELD(QueryChannel); }
	int32 GetQueryBitfield() const { return ObjectTypesToQuery; }
	bool IsValid() const { return ObjectTypesToQuery != 0; }
	static bool IsValidObjectQuery(ECollisionChannel QueryChannel);

	// The channels that count as static world objects (AllStaticObjects); the game extends it
	// with its own static channels once at start-up.
	static int32 GetAllStaticObjectsMask() { return AllStaticObjectsMask; }
	static void AddStaticObjectChannel(ECollisionChannel Channel) { AllStaticObjectsMask |= ECC_TO_BITFIELD(Channel); }
	static int32 GetAllDynamicObjectsMask();

	FString ToString() const;

	static const FCollisionObjectQueryParams DefaultObjectQueryParam;

private:
	static int32 AllStaticObjectsMask;
};

struct FCollisionResponseParams
{
	FCollisionResponseContainer CollisionResponse;

	FCollisionResponseParams(ECollisionResponse DefaultResponse = ECR_Block) { CollisionResponse.SetAllChannels(DefaultResponse); }
	FCollisionResponseParams(const FCollisionResponseContainer& ResponseContainer) : CollisionResponse(ResponseContainer) {}

	static const FCollisionResponseParams DefaultResponseParam;
};

// A component's own query (component sweeps and overlaps).
struct FComponentQueryParams : public FCollisionQueryParams
{
	FComponentQueryParams() = default;
	explicit FComponentQueryParams(FName InTraceTag, const AActor* InIgnoreActor = nullptr)
		: FCollisionQueryParams(InTraceTag, false, InIgnoreActor)
	{
	}

	static const FComponentQueryParams DefaultComponentQueryParams;
};
