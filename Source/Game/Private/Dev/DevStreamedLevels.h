#pragma once

// ADevStreamedLevels: makes the named packages streamed levels of the map it is placed in, unloaded,
// so a development map has sublevels to stream (maps name none of their own yet).

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "DevStreamedLevels.generated.h"

UCLASS(Blueprintable)
class ADevStreamedLevels : public AActor
{
	GENERATED_BODY()

public:
	ADevStreamedLevels(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Before any actor of the map begins play.
	void PostInitializeComponents() override;

	// Long package names, "/Game/Maps/Dev/MAP_DevCutscene_Stage".
	UPROPERTY(EditAnywhere, Category = "Levels")
	TArray<FName> LevelPackages;
};
