#pragma once

// The library's own collision world under an FPhysScene, for benchmarks that compare our queries
// with the library's on the very same world. Game and engine code never use it: the library is
// private to the Physics module, so only Physics and the benchmarks can include its headers.

class FPhysScene;
class btCollisionWorld;

struct FPhysSceneNative
{
	static const btCollisionWorld& GetCollisionWorld(const FPhysScene& Scene);
};
