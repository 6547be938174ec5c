#pragma once

// ANavigationData: the navigation built for one agent kind, with its queries, area ids, query
// filters and the paths found on it that are still in use.

#include "CoreMinimal.h"
#include "AI/Navigation/NavigationTypes.h"
#include "AI/Navigation/NavQueryFilter.h"
#include "GameFramework/Actor.h"
#include "Templates/SubclassOf.h"

#include "NavigationData.generated.h"

class UNavArea;
class UNavigationQueryFilter;
class UNavigationSystemV1;

// How much of the navigation may be rebuilt while the game runs.
UENUM()
enum class ERuntimeGenerationType : uint8
{
	// Built once when the map loads (or when asked with Build).
	Static,
	// Modifier areas (volumes, modifier components, dynamic obstacles) update their tiles.
	DynamicModifiersOnly,
	// Any navigation-relevant change updates its tiles.
	Dynamic,
};

// An area class and the id it has on this navigation data.
USTRUCT()
struct FSupportedAreaData
{
	GENERATED_BODY()

	UPROPERTY()
	FString AreaClassName;

	UPROPERTY()
	int32 AreaID = -1;

	UPROPERTY(Transient)
	UClass* AreaClass = nullptr;

	FSupportedAreaData() = default;
	FSupportedAreaData(UClass* InAreaClass, int32 InAreaID);
};

UCLASS(Abstract, NotBlueprintable)
class ANavigationData : public AActor
{
	GENERATED_BODY()

public:
	ANavigationData();

	// ---- Agent ----

	const FNavDataConfig& GetConfig() const { return NavDataConfig; }
	virtual void SetConfig(const FNavDataConfig& Src) { NavDataConfig = Src; }
	bool DoesSupportAgent(const FNavAgentProperties& AgentProps) const;
	FVector GetDefaultQueryExtent() const { return NavDataConfig.DefaultQueryExtent; }
	// Extent if it was chosen, else the default one.
	FVector GetQueryExtent(const FVector& Extent) const;

	// ---- Building ----

	// Builds everything from the world's navigation-relevant geometry.
	virtual void RebuildAll() {}
	// Rebuilds what the boxes touch (all of it when the data was never built).
	virtual void RebuildDirtyAreas(const TArray<FBox>& /*DirtyAreas*/) {}
	virtual bool IsBuilt() const { return false; }
	virtual FBox GetBounds() const { return FBox(ForceInit); }
	ERuntimeGenerationType GetRuntimeGenerationType() const { return RuntimeGeneration; }
	void SetRuntimeGenerationType(ERuntimeGenerationType InType) { RuntimeGeneration = InType; }
	UNavigationSystemV1* GetNavigationSystem() const;
	// This data as a weak pointer, made once for the queries and paths that keep one (an object
	// keeps its index and serial number for life).
	const TWeakObjectPtr<ANavigationData>& AsWeak() const
	{
		if (WeakThis.IsExplicitlyNull())
		{
			WeakThis = this;
		}
		return WeakThis;
	}

	// ---- Queries ----

	virtual bool ProjectPoint(const FVector& Point, FNavLocation& OutLocation, const FVector& Extent, FSharedConstNavQueryFilter Filter = nullptr, const UObject* Querier = nullptr) const;
	virtual FPathFindingResult FindPath(const FNavAgentProperties& AgentProperties, const FPathFindingQuery& Query) const;
	// Whether a path exists, without building its points.
	virtual bool TestPath(const FNavAgentProperties& AgentProperties, const FPathFindingQuery& Query, int32* NumVisitedNodes = nullptr) const;
	// Coarser forms of the two for data that has them; by default the same as FindPath and TestPath.
	virtual FPathFindingResult FindHierarchicalPath(const FNavAgentProperties& AgentProperties, const FPathFindingQuery& Query) const;
	virtual bool TestHierarchicalPath(const FNavAgentProperties& AgentProperties, const FPathFindingQuery& Query, int32* NumVisitedNodes = nullptr) const;
	// Walks the surface from RayStart to RayEnd; true when an edge stops it (HitLocation: where).
	virtual bool Raycast(const FVector& RayStart, const FVector& RayEnd, FVector& HitLocation, FSharedConstNavQueryFilter QueryFilter = nullptr, const UObject* Querier = nullptr) const;
	// Any point of the navigation (an invalid location without one).
	virtual FNavLocation GetRandomPoint(FSharedConstNavQueryFilter Filter = nullptr, const UObject* Querier = nullptr) const;
	// A point within Radius of Origin that can be walked to from Origin.
	virtual bool GetRandomReachablePointInRadius(const FVector& Origin, float Radius, FNavLocation& OutResult, FSharedConstNavQueryFilter Filter = nullptr, const UObject* Querier = nullptr) const;
	// A point within Radius of Origin on any part of the navigation.
	virtual bool GetRandomPointInNavigableRadius(const FVector& Origin, float Radius, FNavLocation& OutResult, FSharedConstNavQueryFilter Filter = nullptr, const UObject* Querier = nullptr) const;
	virtual ENavigationQueryResult::Type CalcPathCost(const FVector& PathStart, const FVector& PathEnd, FVector::FReal& OutPathCost, FSharedConstNavQueryFilter QueryFilter = nullptr, const UObject* Querier = nullptr) const;
	virtual ENavigationQueryResult::Type CalcPathLength(const FVector& PathStart, const FVector& PathEnd, FVector::FReal& OutPathLength, FSharedConstNavQueryFilter QueryFilter = nullptr, const UObject* Querier = nullptr) const;
	virtual ENavigationQueryResult::Type CalcPathLengthAndCost(const FVector& PathStart, const FVector& PathEnd, FVector::FReal& OutPathLength, FVector::FReal& OutPathCost, FSharedConstNavQueryFilter QueryFilter = nullptr, const UObject* Querier = nullptr) const;

	// ---- Query filters ----

	FSharedConstNavQueryFilter GetDefaultQueryFilter() const { return DefaultQueryFilter; }
	const INavigationQueryFilterInterface* GetDefaultQueryFilterImpl() const { return DefaultQueryFilter.IsValid() ? DefaultQueryFilter->GetImplementation() : nullptr; }
	// The filter the class describes on this data (cached per class); the default one for none.
	FSharedConstNavQueryFilter GetQueryFilter(TSubclassOf<UNavigationQueryFilter> FilterClass) const;
	void StoreQueryFilter(TSubclassOf<UNavigationQueryFilter> FilterClass, FSharedConstNavQueryFilter NavFilter);
	void RemoveQueryFilter(TSubclassOf<UNavigationQueryFilter> FilterClass);
	// Gives the default filter a fresh implementation with the supported areas' costs.
	virtual void RecreateDefaultFilter() {}

	// ---- Areas ----

	// Id of the area class here, -1 when it has none.
	int32 GetAreaID(const UClass* AreaClass) const;
	// Id of the area class, given a new one when it had none (-1 when no id is left).
	int32 GetOrAddAreaID(UClass* AreaClass);
	const UClass* GetAreaClass(int32 AreaID) const;
	bool IsAreaAssigned(int32 AreaID) const;
	const TArray<FSupportedAreaData>& GetSupportedAreas() const { return SupportedAreas; }
	virtual int32 GetMaxSupportedAreas() const { return MAX_int32; }
	// The area classes costs changed or a class was added: filters are made again.
	virtual void OnNavAreaChanged();

	// ---- Paths in use ----

	// Kept (weakly) so that a rebuild can tell the paths crossing what changed.
	void RegisterActivePath(const FNavPathSharedPtr& SharedPath);
	int32 GetActivePathsCount() const { return ActivePaths.Num(); }
	// Calls Function with every path still alive.
	template<typename FunctionType>
	void ForEachActivePath(FunctionType&& Function) const
	{
		for (const FNavPathWeakPtr& Weak : TArray<FNavPathWeakPtr>(ActivePaths))
		{
			if (const FNavPathSharedPtr Path = Weak.Pin())
			{
				Function(Path);
			}
		}
	}
	// Paths through the boxes are invalidated (and found again when they ask for it).
	void InvalidateAffectedPaths(const TArray<FBox>& ChangedAreas);

	// ---- Actor ----

	void PostInitializeComponents() override;
	void Destroyed() override;

	UPROPERTY(EditAnywhere, Category = "Runtime")
	ERuntimeGenerationType RuntimeGeneration = ERuntimeGenerationType::DynamicModifiersOnly;

protected:
	// First free id for a new area class (-1 when none is left).
	virtual int32 GetNewAreaID(const UClass* AreaClass) const;
	void RegisterNativeAreaClasses();

	UPROPERTY(EditAnywhere, Category = "Agent")
	FNavDataConfig NavDataConfig;

	UPROPERTY()
	TArray<FSupportedAreaData> SupportedAreas;

	FSharedNavQueryFilter DefaultQueryFilter;
	mutable TMap<UClass*, FSharedConstNavQueryFilter> QueryFilters;
	mutable TArray<FNavPathWeakPtr> ActivePaths;

private:
	mutable TWeakObjectPtr<ANavigationData> WeakThis;
};
