#pragma once

// The classes the vision suite builds its world from (the player test game mode brings the game's
// framework and the player character): an actor that shows in thermal vision (with its outline switch and two meshes) and
// an actor that carries the thermal vision mode as a blueprint would add it.

#include "CoreMinimal.h"
#include "Core/Framework/MyGameMode.h"
#include "GameFramework/Actor.h"
#include "PlayerTestGameMode.h"

#include "PlayerVisionTestTypes.generated.h"

class UMaterialOverrideComponent;
class UPlayerThermalVisionMode;
class UStaticMeshComponent;
class UThermalVisionObjectComponent;

UCLASS()
class AVisionTestWarmActor : public AActor
{
	GENERATED_BODY()

public:
	AVisionTestWarmActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UThermalVisionObjectComponent> Thermal;
	UPROPERTY()
	TObjectPtr<UMaterialOverrideComponent> Outline;
	UPROPERTY()
	TObjectPtr<UStaticMeshComponent> Body;
	UPROPERTY()
	TObjectPtr<UStaticMeshComponent> Head;
};

UCLASS()
class AVisionTestThermalViewer : public AActor
{
	GENERATED_BODY()

public:
	AVisionTestThermalViewer(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UPlayerThermalVisionMode> ThermalVision;
};
