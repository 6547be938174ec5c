/*
 * Turns the arguments of the public spawn functions into an FFXSystemSpawnRequest and hands it to
 * the shared effect spawner. Both routes end in the private Spawn helper, which fixes the
 * component class and assigns the system. They differ in where the world comes from: a context
 * object for a location, the parent component for an attachment.
 */
#include "NiagaraFunctionLibrary.h"

#include "Components/SceneComponent.h"
#include "Kismet/GameplayStatics.h"
#include "NiagaraComponent.h"
#include "NiagaraSystem.h"
#include "Particles/FXSystemSpawn.h"

namespace NiagaraFunctionLibraryPrivate
{
UNiagaraComponent* Spawn(UWorld* World, UNiagaraSystem* SystemTemplate, const FFXSystemSpawnRequest& Request)
{
	// The spawner receives just a class and a request, so this callback is what gives the
	// component its Niagara system.
	UFXSystemComponent* Component = FXSystemSpawn::Spawn(World, UNiagaraComponent::StaticClass(), Request, [SystemTemplate](UFXSystemComponent* NewComponent)
	{
		CastChecked<UNiagaraComponent>(NewComponent)->SetAsset(SystemTemplate);
	});
	// A failed spawn passes through as null, so callers have to test the result.
	return Cast<UNiagaraComponent>(Component);
}
}

UNiagaraComponent* UNiagaraFunctionLibrary::SpawnSystemAtLocation(const UObject* WorldContextObject, UNiagaraSystem* SystemTemplate, FVector Location, FRotator Rotation, FVector Scale,
	bool bAutoDestroy, bool bAutoActivate, ENCPoolMethod PoolingMethod, bool bPreCullCheck)
{
	if (!SystemTemplate)
	{
		return nullptr;
	}
	FFXSystemSpawnRequest Request;
	Request.Template = SystemTemplate;
	Request.Transform = FTransform(Rotation, Location, Scale);
	Request.bAutoDestroy = bAutoDestroy;
	Request.bAutoActivate = bAutoActivate;
	// The request speaks the world pool's enum; the conversion is a plain cast and relies on both
	// enums listing their methods in the same order.
	Request.PoolingMethod = NiagaraPooling::ToPSCPoolMethod(PoolingMethod);
	Request.bPreCullCheck = bPreCullCheck;
	return NiagaraFunctionLibraryPrivate::Spawn(UGameplayStatics::GetWorldFromContextObject(WorldContextObject), SystemTemplate, Request);
}

UNiagaraComponent* UNiagaraFunctionLibrary::SpawnSystemAttached(UNiagaraSystem* SystemTemplate, USceneComponent* AttachToComponent, FName AttachPointName, FVector Location, FRotator Rotation,
	EAttachLocation::Type LocationType, bool bAutoDestroy, bool bAutoActivate, ENCPoolMethod PoolingMethod, bool bPreCullCheck)
{
	// This overload takes no scale and uses 1. The two overloads order their last arguments
	// differently: here bAutoActivate precedes PoolingMethod, in the other it follows, so the
	// values are swapped in this call.
	return SpawnSystemAttached(SystemTemplate, AttachToComponent, AttachPointName, Location, Rotation, FVector(1.0), LocationType, bAutoDestroy, PoolingMethod, bAutoActivate, bPreCullCheck);
}

UNiagaraComponent* UNiagaraFunctionLibrary::SpawnSystemAttached(UNiagaraSystem* SystemTemplate, USceneComponent* AttachToComponent, FName AttachPointName, FVector Location, FRotator Rotation,
	FVector Scale, EAttachLocation::Type LocationType, bool bAutoDestroy, ENCPoolMethod PoolingMethod, bool bAutoActivate, bool bPreCullCheck)
{
	// The parent must be checked before the request is built, because its GetWorld call supplies
	// the world below.
	if (!SystemTemplate || !IsValid(AttachToComponent))
	{
		return nullptr;
	}
	FFXSystemSpawnRequest Request;
	Request.Template = SystemTemplate;
	Request.Transform = FTransform(Rotation, Location, Scale);
	Request.AttachToComponent = AttachToComponent;
	Request.AttachPointName = AttachPointName;
	Request.LocationType = LocationType;
	Request.bAutoDestroy = bAutoDestroy;
	Request.bAutoActivate = bAutoActivate;
	Request.PoolingMethod = NiagaraPooling::ToPSCPoolMethod(PoolingMethod);
	Request.bPreCullCheck = bPreCullCheck;
	return NiagaraFunctionLibraryPrivate::Spawn(AttachToComponent->GetWorld(), SystemTemplate, Request);
}
