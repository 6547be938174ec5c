#pragma once

// The classes the vision suite builds its world from: the game's framework with the player
// character, an actor that shows in thermal vision (with its outline switch and two meshes) and
// an actor that carries the thermal vision mode as a blueprint would add it.

#include "CoreMinimal.h"
#include "Core/Framework/MyGameMode.h"
#include "GameFramework/Actor.h"

#include "PlayerVisionTestTypes.generated.h"

class UMaterialOverrideComponent;
class UPlayerThermalVisionMode;
class UStaticMeshComponent;
class UThermalVisionObjectComponent;

UCLASS()
class AVisionTestGameMode : public AMyGameMode
{
	GENERATED_BODY()

public:
	AVisionTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// After the configured platform controller class, which would replace the game's own.
	void PostInitProperties() override;
};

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
