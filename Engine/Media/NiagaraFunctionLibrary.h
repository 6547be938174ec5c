#pragma once

// Spawning Niagara systems at a location or attached to a component.

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "Kismet/GameplayStaticsMediaHooks.h"
#include "NiagaraCommon.h"
#include "UObject/ObjectMacros.h"

#include "NiagaraFunctionLibrary.generated.h"

class UNiagaraComponent;
class UNiagaraSystem;
class USceneComponent;

UCLASS()
class UNiagaraFunctionLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	// A component in the world (owned by the world settings actor), placed and, with
	// bAutoActivate, running. Pooled components come from and go back to the world's pool; others
	// with bAutoDestroy are destroyed when their run completes. Null without a world or system.
	// With bPreCullCheck a template its culling refuses gives null; so does one that cannot spawn.
	static UNiagaraComponent* SpawnSystemAtLocation(const UObject* WorldContextObject, UNiagaraSystem* SystemTemplate, FVector Location, FRotator Rotation = FRotator::ZeroRotator,
		FVector Scale = FVector(1.0), bool bAutoDestroy = true, bool bAutoActivate = true, ENCPoolMethod PoolingMethod = ENCPoolMethod::None, bool bPreCullCheck = true);

	// Attached to AttachToComponent (socket AttachPointName); Location and Rotation as
	// LocationType says. Not pooled, it belongs to the parent's actor.
	static UNiagaraComponent* SpawnSystemAttached(UNiagaraSystem* SystemTemplate, USceneComponent* AttachToComponent, FName AttachPointName, FVector Location, FRotator Rotation,
		EAttachLocation::Type LocationType, bool bAutoDestroy, bool bAutoActivate = true, ENCPoolMethod PoolingMethod = ENCPoolMethod::None, bool bPreCullCheck = true);
	static UNiagaraComponent* SpawnSystemAttached(UNiagaraSystem* SystemTemplate, USceneComponent* AttachToComponent, FName AttachPointName, FVector Location, FRotator Rotation,
		FVector Scale, EAttachLocation::Type LocationType, bool bAutoDestroy, ENCPoolMethod PoolingMethod, bool bAutoActivate = true, bool bPreCullCheck = true);
};
