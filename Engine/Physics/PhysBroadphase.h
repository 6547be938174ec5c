#pragma once

// The scene's broadphase: the library's two-tree broadphase, with new bodies placed in its tree by
// the growth of the boxes' surface and the tree turned on the way back up (the library walks to
// the nearest box and hangs the body beside it, so bodies added in rows, as a map adds them, grow
// chains that every later insertion and query walks). The tree stays about log2(bodies) deep
// whatever the order of the bodies, so adding one costs the same share however many came before,
// and no rebuild of the whole tree is ever needed. Bodies moved later, and the library's own
// upkeep as the world steps, use the library's code unchanged. Bullet-side: only the Physics
// module includes it.

#include <btBulletCollisionCommon.h>

struct FPhysBroadphase : public btDbvtBroadphase
{
	btBroadphaseProxy* createProxy(const btVector3& AabbMin, const btVector3& AabbMax, int ShapeType, void* UserPtr,
		int CollisionFilterGroup, int CollisionFilterMask, btDispatcher* Dispatcher) override;

	// Puts a leaf for Box into Tree where it grows the boxes' surface least, then refits and turns
	// the nodes above it. The node is allocated as the library allocates its own, so the library
	// can remove and free it.
	static btDbvtNode* InsertLeaf(btDbvt& Tree, const btDbvtVolume& Box, void* Data);
};
