#pragma once

// The one spawn path of particle and Niagara components: from the world's pool or new, placed at
// a world transform or attached, registered, then activated.

#include "CoreMinimal.h"
#include "Kismet/GameplayStaticsMediaHooks.h"
#include "Particles/WorldPSCPool.h"
#include "Templates/Function.h"

class UClass;
class UFXSystemAsset;
class UFXSystemComponent;
class USceneComponent;
class UWorld;

struct FFXSystemSpawnRequest
{
	UFXSystemAsset* Template = nullptr;
	// World transform, or the offset from the attach point for an attached system.
	FTransform Transform = FTransform::Identity;
	USceneComponent* AttachToComponent = nullptr;
	FName AttachPointName;
	EAttachLocation::Type LocationType = EAttachLocation::KeepRelativeOffset;
	bool bAutoDestroy = true;
	EPSCPoolMethod PoolingMethod = EPSCPoolMethod::None;
	bool bAutoActivate = true;
	// Ask the template's culling before anything is made; a culled spawn gives none.
	bool bPreCullCheck = false;
};

namespace FXSystemSpawn
{
	// ComponentClass is a UFXSystemComponent class; SetTemplate hands a new component its template.
	// Null without a world or template, when the template cannot spawn, or when the pre-cull
	// check culls it (nothing is taken from the pool or made then).
	UFXSystemComponent* Spawn(UWorld* World, UClass* ComponentClass, const FFXSystemSpawnRequest& Request, TFunctionRef<void(UFXSystemComponent*)> SetTemplate);
}
