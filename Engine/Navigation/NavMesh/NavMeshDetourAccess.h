#pragma once

// The raw Detour objects under an FNavMesh, for benchmarks that compare our queries with Detour's
// own calls. Detour's headers are seen only where Recast/Detour is linked (this module and the
// benchmarks), so nothing else can include this.

#include "NavMesh/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

struct FNavMeshDetourAccess
{
	static dtNavMesh* GetNavMesh(const FNavMesh& NavMesh) { return NavMesh.NavMesh; }
	static dtNavMeshQuery* GetQuery(const FNavMesh& NavMesh) { return NavMesh.Query; }
};
