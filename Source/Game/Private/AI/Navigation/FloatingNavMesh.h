#pragma once

// AFloatingNavMesh: the navigation data of flyers. Every path is the straight line from start to
// goal, path tests always fail (nothing is built to test against) and every point projects onto
// itself.

#include "CoreMinimal.h"
#include "NavigationData.h"

#include "FloatingNavMesh.generated.h"

UCLASS()
class AFloatingNavMesh : public ANavigationData
{
	GENERATED_BODY()

public:
	AFloatingNavMesh();

	bool IsBuilt() const override { return true; }
	bool ProjectPoint(const FVector& Point, FNavLocation& OutLocation, const FVector& Extent, FSharedConstNavQueryFilter Filter = nullptr,
		const UObject* Querier = nullptr) const override;
	FPathFindingResult FindPath(const FNavAgentProperties& AgentProperties, const FPathFindingQuery& Query) const override;
	FPathFindingResult FindHierarchicalPath(const FNavAgentProperties& AgentProperties, const FPathFindingQuery& Query) const override;
	bool TestPath(const FNavAgentProperties& AgentProperties, const FPathFindingQuery& Query, int32* NumVisitedNodes = nullptr) const override;
	bool TestHierarchicalPath(const FNavAgentProperties& AgentProperties, const FPathFindingQuery& Query, int32* NumVisitedNodes = nullptr) const override;
	void RecreateDefaultFilter() override;
};
