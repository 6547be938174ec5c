/*
 * Keeps the list of controlled objects in step with their lifetime: registering also binds to the
 * object's end play, whose handler takes the same path as an explicit unregister.
 */
#include "Interaction/HackingInterfaceObject.h"

#include "Components/SceneComponent.h"

AHackingInterfaceObject::AHackingInterfaceObject(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
}

void AHackingInterfaceObject::RegisterOwningObject(AActor* OwningObject)
{
	if (!OwningObject)
	{
		return;
	}
	// Both adds skip duplicates, so registering twice leaves one entry and one binding, and one
	// unregister undoes it.
	OwningObjects.AddUnique(OwningObject);
	OwningObject->OnEndPlay.AddUniqueDynamic(this, &AHackingInterfaceObject::OwningObjectEndPlay);
}

void AHackingInterfaceObject::UnregisterOwningObject(AActor* OwningObject)
{
	if (!OwningObject)
	{
		return;
	}
	OwningObjects.Remove(OwningObject);
	OwningObject->OnEndPlay.RemoveDynamic(this, &AHackingInterfaceObject::OwningObjectEndPlay);
}

void AHackingInterfaceObject::OwningObjectEndPlay(AActor* Actor, EEndPlayReason::Type /*EndPlayReason*/)
{
	UnregisterOwningObject(Actor);
}
