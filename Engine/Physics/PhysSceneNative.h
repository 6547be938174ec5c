#pragma once

// The library's own collision world under an FPhysScene, for benchmarks that compare our queries
// with the library's on the very same world, and the shape of its broadphase for tests. Game and
// engine code never use it: the library is private to the Physics module, so only Physics and the
// benchmarks can include its headers.

#include "HAL/Platform.h"
#include "Math/Vector.h"
#include "PhysBodyHandle.h"

class FPhysScene;
class btCollisionWorld;

struct FPhysSceneNative
{
	static const btCollisionWorld& GetCollisionWorld(const FPhysScene& Scene);
	// How many steps below its tree's root the deepest body of the broadphase lies (0 for a lone
	// body or none).
	static int32 GetDeepestBroadphaseLeaf(const FPhysScene& Scene);
	// The box the broadphase records for a body, and the box the library's shape gives at the
	// body's transform, grown the way the broadphase grows it (false for an unknown body).
	static bool GetBodyBoxes(const FPhysScene& Scene, FPhysBodyHandle Body, FVector& OutRecordedMin, FVector& OutRecordedMax, FVector& OutShapeMin, FVector& OutShapeMax);
};
