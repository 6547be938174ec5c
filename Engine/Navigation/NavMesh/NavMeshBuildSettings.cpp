/*
 * Gives every area one flag bit on construction and tests the scalar settings group by group,
 * stopping at the first bad one, so a call logs at most one error.
 */
#include "NavMesh/NavMeshBuildSettings.h"

#include "NavigationLogCategories.h"

FNavMeshBuildSettings::FNavMeshBuildSettings()
{
	for (uint16& Flags : AreaFlags)
	{
		// A polygon without flags would fail the include test of the path search.
		Flags = 1;
	}
}

bool FNavMeshBuildSettings::Validate() const
{
	// The negated comparisons make a NaN size or height fail too.
	if (!(CellSize > 0.0) || !(CellHeight > 0.0) || !(AgentHeight > 0.0) || AgentRadius < 0.0 || AgentMaxStepHeight < 0.0)
	{
		UE_LOG(LogNavigation, Error, TEXT("Navmesh settings need positive cell sizes and agent height, and no negative radius or step"));
		return false;
	}
	if (!(AgentMaxSlope >= 0.0 && AgentMaxSlope < 90.0))
	{
		UE_LOG(LogNavigation, Error, TEXT("Navmesh max slope %f must be in [0, 90) degrees"), AgentMaxSlope);
		return false;
	}
	if (TileSizeCells < 8 || TileSizeCells > 1024)
	{
		UE_LOG(LogNavigation, Error, TEXT("Navmesh tile size %d cells must be in [8, 1024]"), TileSizeCells);
		return false;
	}
	if (DefaultAreaId == 0 || DefaultAreaId >= 64)
	{
		UE_LOG(LogNavigation, Error, TEXT("Navmesh default area %d must be in [1, 63]"), int32(DefaultAreaId));
		return false;
	}
	return true;
}
