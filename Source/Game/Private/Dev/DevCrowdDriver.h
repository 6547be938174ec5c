#pragma once

// ADevCrowdDriver: the level script and the log of the crowd development map. It logs each crowd
// agent's look and each crowd leader with its blackboard values once the crowd stands, then
// streams the map's sublevels in one after the other; meanwhile it sets up the map's fog of war
// and walks the player across the map, logging every fog cell the game state's draws open.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "DevCrowdDriver.generated.h"

class UCrowdSpawnGroupComponent;
class USpawnPointComponent;
class UTexture2D;

UCLASS()
class ADevCrowdDriver : public AActor
{
	GENERATED_BODY()

public:
	ADevCrowdDriver(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void BeginPlay() override;
	void Tick(float DeltaSeconds) override;

	// The actor holding the crowd spawn group.
	UPROPERTY(EditAnywhere, Category = "Dev")
	TObjectPtr<AActor> Crowd;

	UPROPERTY(EditAnywhere, Category = "Dev")
	TArray<FName> Sublevels;

	UPROPERTY(EditAnywhere, Category = "Dev|Fog")
	TObjectPtr<UTexture2D> FogMap;

	UPROPERTY(EditAnywhere, Category = "Dev|Fog")
	TObjectPtr<UTexture2D> FogBrush;

	UPROPERTY(EditAnywhere, Category = "Dev|Fog")
	FVector2D FogMin = FVector2D(-1000.0, -1000.0);

	UPROPERTY(EditAnywhere, Category = "Dev|Fog")
	FVector2D FogMax = FVector2D(1000.0, 1000.0);

	UPROPERTY(EditAnywhere, Category = "Dev|Fog")
	int32 FogCompression = 8;

	UPROPERTY(EditAnywhere, Category = "Dev|Fog")
	float FogAreaSize = 100.0f;

	UPROPERTY(EditAnywhere, Category = "Dev|Walk")
	FVector WalkFrom = FVector::ZeroVector;

	UPROPERTY(EditAnywhere, Category = "Dev|Walk")
	FVector WalkTo = FVector::ZeroVector;

	UPROPERTY(EditAnywhere, Category = "Dev|Walk")
	float WalkSeconds = 4.0f;

	UFUNCTION()
	void OnCrowdSpawned(USpawnPointComponent* SpawnPointComponent);

	UFUNCTION()
	void OnSublevelsStreamed();

private:
	void LogStreamedLevels();
	void LogNewCells();

	float Walked = 0.0f;
	TSet<FName> LevelsSeen;
	TArray<int32> CellsSeen;
};
