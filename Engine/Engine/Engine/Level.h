#pragma once

// ULevel: a set of actors in a world (the persistent level, or a streamed one), with its world
// settings, level script actor and the tick functions registered in it.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"

#include "Level.generated.h"

class AActor;
class ALevelScriptActor;
class AWorldSettings;
class FTickTaskLevel;
class UWorld;

UCLASS()
class ULevel : public UObject
{
	GENERATED_BODY()

public:
	ULevel();
	~ULevel() override;

	// Every actor of the level in spawn order; destroyed actors leave it at the end of the frame.
	UPROPERTY(Transient)
	TArray<AActor*> Actors;

	UPROPERTY(Transient)
	UWorld* OwningWorld = nullptr;

	UPROPERTY(Transient)
	ALevelScriptActor* LevelScriptActor = nullptr;

	// Shown in its world (the persistent level always is).
	bool bIsVisible = false;

	UWorld* GetWorld() const override;

	AWorldSettings* GetWorldSettings(bool bChecked = true) const;
	void SetWorldSettings(AWorldSettings* NewWorldSettings);
	ALevelScriptActor* GetLevelScriptActor() const { return LevelScriptActor; }

	bool IsPersistentLevel() const;
	bool IsCurrentLevel() const;

	// Called once the level's actors are in place (after a map or streamed level is built).
	void OnLevelLoaded();
	bool HasBeenLoaded() const { return bLoaded; }

	// Pre-, then plain and post-initialisation of every actor not initialised yet, in actor order
	// (actors spawned on the way are included).
	void RouteActorInitialize();

	FTickTaskLevel& GetTickTaskLevel();

	// Drops destroyed (garbage or collected) actors from Actors; returns how many left.
	int32 RemovePendingKillActors();

	void BeginDestroy() override;

private:
	UPROPERTY(Transient)
	AWorldSettings* WorldSettings = nullptr;

	FTickTaskLevel* TickTaskLevel = nullptr;
	bool bLoaded = false;
};
