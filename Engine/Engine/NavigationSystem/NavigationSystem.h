#pragma once

// UNavigationSystemV1: the navigation of one game world. It owns one navigation data per
// supported agent (built from the world's navigation-relevant collision when the map has loaded,
// rebuilt whole or by dirty area), answers path, projection, random-point and raycast queries,
// and keeps observed paths up to date.

#include "CoreMinimal.h"
#include "AI/Navigation/NavigationSystemBase.h"
#include "AI/Navigation/NavigationTypes.h"
#include "AI/NavigationModifier.h"
#include "Engine/World.h"
#include "NavMesh/NavMeshBuildGeometry.h"
#include "Templates/SubclassOf.h"
#include "UObject/SoftObjectPtr.h"

#include "NavigationSystem.generated.h"

class AActor;
class AController;
class ANavigationData;
class ANavMeshBoundsVolume;
class UActorComponent;
class UCrowdManagerBase;
class UNavigationPath;
class UNavigationQueryFilter;
class UPrimitiveComponent;
class UWorld;

// What changed in a dirty area: geometry is rebuilt only by Dynamic runtime generation.
namespace ENavigationDirtyFlag
{
	enum Type
	{
		Geometry = 1 << 0,
		DynamicModifier = 1 << 1,
		All = Geometry | DynamicModifier,
	};
}

struct FNavigationDirtyArea
{
	FBox Bounds = FBox(ForceInit);
	int32 Flags = ENavigationDirtyFlag::All;

	FNavigationDirtyArea() = default;
	FNavigationDirtyArea(const FBox& InBounds, int32 InFlags) : Bounds(InBounds), Flags(InFlags) {}
	bool HasFlag(ENavigationDirtyFlag::Type Flag) const { return (Flags & Flag) != 0; }
};

UCLASS(Config = Engine, DefaultConfig)
class UNavigationSystemV1 : public UNavigationSystemBase
{
	GENERATED_BODY()

public:
	UNavigationSystemV1(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// ---- Finding the system ----

	template<class T>
	static T* GetCurrent(UWorld* World)
	{
		return World ? Cast<T>(World->GetNavigationSystem()) : nullptr;
	}
	template<class T>
	static T* GetCurrent(const UObject* WorldContextObject)
	{
		return GetCurrent<T>(WorldContextObject ? WorldContextObject->GetWorld() : nullptr);
	}
	UFUNCTION(BlueprintPure, Category = "AI|Navigation", meta = (WorldContext = "WorldContextObject"))
	static UNavigationSystemV1* GetNavigationSystem(UObject* WorldContextObject);

	// Makes the system of a game world (once) and gives it to the world.
	static UNavigationSystemV1* CreateNavigationSystem(UWorld* World);

	// ---- Navigation data ----

	// The agents the project supports (config), with a default agent when none is listed.
	const TArray<FNavDataConfig>& GetSupportedAgents() const { return SupportedAgents; }
	void SetSupportedAgents(const TArray<FNavDataConfig>& InSupportedAgents);
	ANavigationData* GetDefaultNavDataInstance() const { return MainNavData; }
	ANavigationData* GetDefaultNavDataInstance(FNavigationSystem::ECreateIfMissing CreateNewIfNoneFound);
	ANavigationData* GetMainNavData() const { return MainNavData; }
	// The data built for the agent most like AgentProperties (the main data for unset sizes).
	ANavigationData* GetNavDataForProps(const FNavAgentProperties& AgentProperties) const;
	ANavigationData* GetNavDataForActor(const AActor& Actor) const;
	const TArray<ANavigationData*>& GetNavDataSet() const { return NavDataSet; }
	// Navigation data placed in or spawned into the world joins the set (one per agent).
	void RegisterNavData(ANavigationData* NavData);
	void UnregisterNavData(ANavigationData* NavData);
	// The agent size of an actor: its movement component's, else from its collision.
	static FNavAgentProperties GetNavAgentPropertiesForActor(const AActor* Actor);

	// ---- Building ----

	// Builds every navigation data from scratch.
	virtual void Build();
	bool IsNavigationBuilt() const override;
	bool IsNavigationBuildInProgress() const { return false; }
	// Queues a box for rebuilding (done in the next tick, when the data's runtime generation allows).
	void AddDirtyArea(const FBox& NewArea, int32 Flags = ENavigationDirtyFlag::All, const FName& DebugReason = NAME_None);
	void AddDirtyAreas(const TArray<FBox>& NewAreas, int32 Flags = ENavigationDirtyFlag::All, const FName& DebugReason = NAME_None);
	bool HasDirtyAreasQueued() const { return DirtyAreas.Num() > 0; }
	int32 GetNumDirtyAreas() const { return DirtyAreas.Num(); }
	// Rebuilds the queued boxes now.
	void RebuildDirtyAreas();
	// Bounds volumes changed: the tile grid follows, so the data are built again.
	void OnNavigationBoundsUpdated(ANavMeshBoundsVolume* NavVolume);
	void OnNavigationBoundsChanged() override;
	// The navigable boxes of the world (bounds volumes); empty means unbounded.
	const TArray<FBox>& GetNavigationBounds() const { return NavigationBounds; }

	// Everything that shapes navigation inside the navigation bounds: the triangles of colliding
	// components (clipped to the bounds) and the modifier areas.
	void GatherNavigationGeometry(FNavMeshBuildGeometry& OutGeometry, TArray<FAreaNavModifier>& OutModifiers) const;
	// Whether the component is collision geometry the navigation is built on.
	static bool IsComponentNavigationGeometry(const UPrimitiveComponent& Component);

	// ---- Registration of navigation-relevant objects ----

	void OnComponentRegistered(UActorComponent& Comp) override;
	void OnComponentUnregistered(UActorComponent& Comp) override;
	void UpdateComponentData(UActorComponent& Comp) override;
	void UpdateActorData(AActor& Actor) override;
	static void UpdateComponentInNavOctree(UActorComponent& Comp);
	static void UpdateActorInNavOctree(AActor& Actor);
	static void UpdateActorAndComponentsInNavOctree(AActor& Actor, bool bUpdateAttachedActors = true);

	// ---- Queries ----

	// Nearest navigable point in the box Extent (the data's default one when unset) around Point.
	bool ProjectPointToNavigation(const FVector& Point, FNavLocation& OutLocation, const FVector& Extent = INVALID_NAVEXTENT, const FNavAgentProperties* AgentProperties = nullptr, FSharedConstNavQueryFilter QueryFilter = nullptr);
	bool ProjectPointToNavigation(const FVector& Point, FNavLocation& OutLocation, const FVector& Extent, const ANavigationData* NavData, FSharedConstNavQueryFilter QueryFilter = nullptr) const;
	UFUNCTION(BlueprintPure, Category = "AI|Navigation", meta = (WorldContext = "WorldContextObject", DisplayName = "ProjectPointToNavigation"))
	static bool K2_ProjectPointToNavigation(UObject* WorldContextObject, const FVector& Point, FVector& ProjectedLocation, ANavigationData* NavData, TSubclassOf<UNavigationQueryFilter> FilterClass, const FVector QueryExtent = FVector::ZeroVector);

	// Finds a path on the query's navigation data (the main data when it has none). The path is
	// listed on that data for rebuilds and goal moves once something watches it.
	FPathFindingResult FindPathSync(const FPathFindingQuery& Query, EPathFindingMode::Type Mode = EPathFindingMode::Regular);
	FPathFindingResult FindPathSync(const FNavAgentProperties& AgentProperties, FPathFindingQuery Query, EPathFindingMode::Type Mode = EPathFindingMode::Regular);
	bool TestPathSync(FPathFindingQuery Query, EPathFindingMode::Type Mode = EPathFindingMode::Regular, int32* NumVisitedNodes = nullptr) const;

	ENavigationQueryResult::Type GetPathCost(const FVector& PathStart, const FVector& PathEnd, FVector::FReal& OutPathCost, const ANavigationData* NavData = nullptr, FSharedConstNavQueryFilter QueryFilter = nullptr) const;
	ENavigationQueryResult::Type GetPathLength(const FVector& PathStart, const FVector& PathEnd, FVector::FReal& OutPathLength, const ANavigationData* NavData = nullptr, FSharedConstNavQueryFilter QueryFilter = nullptr) const;
	ENavigationQueryResult::Type GetPathLengthAndCost(const FVector& PathStart, const FVector& PathEnd, FVector::FReal& OutPathLength, FVector::FReal& OutPathCost, const ANavigationData* NavData = nullptr, FSharedConstNavQueryFilter QueryFilter = nullptr) const;
	UFUNCTION(BlueprintCallable, Category = "AI|Navigation", meta = (WorldContext = "WorldContextObject", DisplayName = "GetPathCost"))
	static ENavigationQueryResult::Type K2_GetPathCost(UObject* WorldContextObject, const FVector& PathStart, const FVector& PathEnd, double& PathCost, ANavigationData* NavData = nullptr, TSubclassOf<UNavigationQueryFilter> FilterClass = nullptr);
	UFUNCTION(BlueprintCallable, Category = "AI|Navigation", meta = (WorldContext = "WorldContextObject", DisplayName = "GetPathLength"))
	static ENavigationQueryResult::Type K2_GetPathLength(UObject* WorldContextObject, const FVector& PathStart, const FVector& PathEnd, double& PathLength, ANavigationData* NavData = nullptr, TSubclassOf<UNavigationQueryFilter> FilterClass = nullptr);

	// A path as an object (null without a world or navigation); PathfindingContext gives the
	// agent size and the data to use.
	UFUNCTION(BlueprintCallable, Category = "AI|Navigation", meta = (WorldContext = "WorldContextObject"))
	static UNavigationPath* FindPathToLocationSynchronously(UObject* WorldContextObject, const FVector& PathStart, const FVector& PathEnd, AActor* PathfindingContext = nullptr, TSubclassOf<UNavigationQueryFilter> FilterClass = nullptr);
	// As above, to an actor; the path is found again when the goal moves farther than TetherDistance.
	UFUNCTION(BlueprintCallable, Category = "AI|Navigation", meta = (WorldContext = "WorldContextObject"))
	static UNavigationPath* FindPathToActorSynchronously(UObject* WorldContextObject, const FVector& PathStart, AActor* GoalActor, float TetherDistance = 50.f, AActor* PathfindingContext = nullptr, TSubclassOf<UNavigationQueryFilter> FilterClass = nullptr);

	bool GetRandomPoint(FNavLocation& ResultLocation, ANavigationData* NavData = nullptr, FSharedConstNavQueryFilter QueryFilter = nullptr);
	bool GetRandomReachablePointInRadius(const FVector& Origin, float Radius, FNavLocation& ResultLocation, ANavigationData* NavData = nullptr, FSharedConstNavQueryFilter QueryFilter = nullptr) const;
	bool GetRandomPointInNavigableRadius(const FVector& Origin, float Radius, FNavLocation& ResultLocation, ANavigationData* NavData = nullptr, FSharedConstNavQueryFilter QueryFilter = nullptr) const;
	UFUNCTION(BlueprintCallable, Category = "AI|Navigation", meta = (WorldContext = "WorldContextObject", DisplayName = "GetRandomReachablePointInRadius"))
	static bool K2_GetRandomReachablePointInRadius(UObject* WorldContextObject, const FVector& Origin, FVector& RandomLocation, float Radius, ANavigationData* NavData = nullptr, TSubclassOf<UNavigationQueryFilter> FilterClass = nullptr);
	UFUNCTION(BlueprintCallable, Category = "AI|Navigation", meta = (WorldContext = "WorldContextObject", DisplayName = "GetRandomPointInNavigableRadius"))
	static bool K2_GetRandomPointInNavigableRadius(UObject* WorldContextObject, const FVector& Origin, FVector& RandomLocation, float Radius, ANavigationData* NavData = nullptr, TSubclassOf<UNavigationQueryFilter> FilterClass = nullptr);
	UFUNCTION(BlueprintCallable, Category = "AI|Navigation", meta = (WorldContext = "WorldContextObject", DisplayName = "GetRandomLocationInNavigableRadius"))
	static bool K2_GetRandomLocationInNavigableRadius(UObject* WorldContextObject, const FVector& Origin, FVector& RandomLocation, float Radius, ANavigationData* NavData = nullptr, TSubclassOf<UNavigationQueryFilter> FilterClass = nullptr);

	// Walks the navigation from RayStart towards RayEnd; true when an edge stops it (HitLocation:
	// where it stopped, RayEnd otherwise).
	UFUNCTION(BlueprintCallable, Category = "AI|Navigation", meta = (WorldContext = "WorldContextObject"))
	static bool NavigationRaycast(UObject* WorldContextObject, const FVector& RayStart, const FVector& RayEnd, FVector& HitLocation, TSubclassOf<UNavigationQueryFilter> FilterClass = nullptr, AController* Querier = nullptr);

	// ---- System ----

	void OnInitializeActors() override;
	void Tick(float DeltaSeconds) override;
	void CleanUp() override;
	UWorld* GetWorld() const override;

	// Build when the map has loaded (off: only on Build()).
	UPROPERTY(EditAnywhere, Config, Category = "Navigation")
	uint32 bAutoCreateNavigationData : 1 = 1;

	// Navigation data class made for agents that name none.
	UPROPERTY(EditAnywhere, Config, Category = "Navigation")
	TSubclassOf<ANavigationData> DefaultNavDataClass;

	// ---- Crowd ----

	// The crowd manager made with the system; null when its class is not linked in (a program
	// without the AI module).
	UCrowdManagerBase* GetCrowdManager() const { return CrowdManager; }
	// Replaces the crowd manager by a new one of Class (none for a null or abstract class).
	void CreateCrowdManager(UClass* Class);

	// Class of the crowd manager made with the system: the AI module's.
	TSoftClassPtr<UCrowdManagerBase> CrowdManagerClass = FSoftObjectPath(TEXT("/Script/AIModule.CrowdManager"));

protected:
	struct FTrackedComponent
	{
		TWeakObjectPtr<UActorComponent> Component;
		// The component's address when tracked: its key in TrackedIndices, still known once it is gone.
		const UActorComponent* Key = nullptr;
		FBox Bounds = FBox(ForceInit);
		UClass* AreaClass = nullptr;
		bool bGeometry = false;
		bool bModifier = false;
		bool bBoundsVolume = false;

		int32 GetDirtyFlags() const { return (bGeometry ? int32(ENavigationDirtyFlag::Geometry) : 0) | (bModifier ? int32(ENavigationDirtyFlag::DynamicModifier) : 0); }
	};

	void LoadSupportedAgents();
	void GatherNavigationBounds();
	ANavigationData* CreateNavigationDataInstance(const FNavDataConfig& Config);
	// Builds once when nothing did yet (queries made before the map finished loading). Every
	// query asks; once built, the answer costs no look at the world.
	void EnsureBuilt() const
	{
		if (!bBuiltOnce && !bCleanedUp && bAutoCreateNavigationData)
		{
			BuildOnceReady();
		}
	}
	void BuildOnceReady() const;
	// The blueprint forms of the random-point queries: one of the member queries on the default data.
	using FRandomPointQuery = bool (UNavigationSystemV1::*)(const FVector&, float, FNavLocation&, ANavigationData*, FSharedConstNavQueryFilter) const;
	static bool K2_RandomPointQuery(FRandomPointQuery Query, UObject* WorldContextObject, const FVector& Origin, FVector& RandomLocation, float Radius, ANavigationData* NavData, TSubclassOf<UNavigationQueryFilter> FilterClass);
	// The blueprint forms of the path length and cost queries; -1 when there is no answer.
	static ENavigationQueryResult::Type K2_PathLengthAndCost(UObject* WorldContextObject, const FVector& PathStart, const FVector& PathEnd, double& OutPathLength, double& OutPathCost, ANavigationData* NavData, TSubclassOf<UNavigationQueryFilter> FilterClass);
	// Notices moved, changed or new navigation-relevant components and queues their boxes.
	void PollTrackedComponents();
	void TrackComponent(UActorComponent& Comp, bool bQueueDirty);
	// Where Comp is in TrackedComponents, or INDEX_NONE.
	int32 FindTracked(const UActorComponent& Comp) const;
	void RemoveTrackedAt(int32 Index);
	void ResetTracked();
	bool ComputeTrackedState(UActorComponent& Comp, FTrackedComponent& OutState) const;
	// Observed paths whose goal moved or whose navigation changed are found again.
	void UpdateObservedPaths();
	void RepathInPlace(const FNavPathSharedPtr& Path, ENavPathEvent::Type SuccessEvent);
	FSharedConstNavQueryFilter ResolveFilterForQuery(const ANavigationData& NavData, const FSharedConstNavQueryFilter& QueryFilter) const;

	UPROPERTY(Config)
	TArray<FNavDataConfig> SupportedAgents;

	UPROPERTY(Transient)
	TArray<ANavigationData*> NavDataSet;

	UPROPERTY(Transient)
	ANavigationData* MainNavData = nullptr;

	UPROPERTY(Transient)
	TObjectPtr<UCrowdManagerBase> CrowdManager;

	// Unordered; TrackedIndices finds a live component's entry without a walk, as a map of
	// thousands of components registers and unregisters them one at a time.
	TArray<FTrackedComponent> TrackedComponents;
	TMap<const UActorComponent*, int32> TrackedIndices;
	TArray<FNavigationDirtyArea> DirtyAreas;
	TArray<FBox> NavigationBounds;
	bool bBuiltOnce = false;
	bool bCleanedUp = false;
	TWeakObjectPtr<UWorld> OwningWorld;
};
