/*
 * Holds a level's actors and takes them through initialisation, and ties the level to its world
 * and its tick functions. The tick level is created on first request, emptied when destruction
 * begins and freed in the destructor.
 */
#include "Engine/Level.h"

#include "Engine/TickTaskManager.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/WorldSettings.h"

ULevel::ULevel()
{
}

ULevel::~ULevel()
{
	delete TickTaskLevel;
	TickTaskLevel = nullptr;
}

UWorld* ULevel::GetWorld() const
{
	// The owning world wins; without one the lookup of the base class decides.
	return OwningWorld ? OwningWorld : UObject::GetWorld();
}

AWorldSettings* ULevel::GetWorldSettings(bool bChecked) const
{
	if (bChecked)
	{
		ensureMsgf(WorldSettings != nullptr, TEXT("Level %s has no world settings"), *GetPathName());
	}
	return WorldSettings;
}

void ULevel::SetWorldSettings(AWorldSettings* NewWorldSettings)
{
	WorldSettings = NewWorldSettings;
}

bool ULevel::IsPersistentLevel() const
{
	return OwningWorld && OwningWorld->PersistentLevel == this;
}

bool ULevel::IsCurrentLevel() const
{
	return OwningWorld && OwningWorld->GetCurrentLevel() == this;
}

void ULevel::OnLevelLoaded()
{
	bLoaded = true;
}

void ULevel::RouteActorInitialize()
{
	// Pre-initialisation may spawn actors (the game mode spawns its game state): index loops pick them up.
	for (int32 Index = 0; Index < Actors.Num(); ++Index)
	{
		AActor* Actor = Actors[Index];
		if (IsValid(Actor) && !Actor->IsActorInitialized())
		{
			Actor->PreInitializeComponents();
		}
	}
	// A separate loop, so that PreInitializeComponents has run on the actors found above before
	// the first one initialises its components.
	for (int32 Index = 0; Index < Actors.Num(); ++Index)
	{
		AActor* Actor = Actors[Index];
		if (IsValid(Actor) && !Actor->IsActorInitialized())
		{
			Actor->InitializeComponents();
			Actor->PostInitializeComponents();
		}
	}
}

FTickTaskLevel& ULevel::GetTickTaskLevel()
{
	// Built on demand, so a level that never asks for it has none, and BeginDestroy must allow for
	// null.
	if (!TickTaskLevel)
	{
		TickTaskLevel = new FTickTaskLevel(this);
	}
	return *TickTaskLevel;
}

int32 ULevel::RemovePendingKillActors()
{
	return Actors.RemoveAll([](const AActor* Actor) { return !Actor || Actor->IsGarbage() || Actor->IsUnreachable(); });
}

void ULevel::BeginDestroy()
{
	if (TickTaskLevel)
	{
		// Unregisters the tick functions at the start of destruction, while the tick level itself
		// lives on until the destructor.
		TickTaskLevel->UnregisterAll();
	}
	Super::BeginDestroy();
}
