#pragma once

// UPlayerThermalVisionMode: the player's thermal vision, added by a blueprint. The native part
// prepares what the blueprint's mode needs: its post-process, the squared distance limit and the
// game state's list of thermal-vision objects; holding the button, the updates and the use of
// the list are the blueprint's.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Player/LightweightPostProcessData.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "PlayerThermalVisionMode.generated.h"

class ULightweightPostProcess;
class UPlayerThermalVisionManager;

UCLASS(Blueprintable, ClassGroup = "Player", meta = (BlueprintSpawnableComponent))
class UPlayerThermalVisionMode : public UActorComponent
{
	GENERATED_BODY()

public:
	UPlayerThermalVisionMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ThermalVision")
	FLightweightPostProcessData ThermalVisionPostProcessData;

	// Seconds the button is held before the mode starts.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ThermalVision")
	float MinPressedButtonToActivateMode = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ThermalVision")
	float MaxThermalVisionActiveDistance = 3000.0f;

	// Seconds between updates of the objects shown.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ThermalVision")
	float ThermalVisionUpdateFrequency = 0.5f;

	UPROPERTY(Transient, BlueprintReadOnly, Category = "ThermalVision")
	TObjectPtr<ULightweightPostProcess> ThermalVisionPostProcess;

	float GetMaxThermalVisionActiveDistanceSquared() const { return MaxThermalVisionActiveDistanceSquared; }
	UPlayerThermalVisionManager* GetThermalVisionManager() const { return ThermalVisionManager.Get(); }

	void InitializeComponent() override;
	void UninitializeComponent() override;

private:
	float MaxThermalVisionActiveDistanceSquared = 0.0f;
	TWeakObjectPtr<UPlayerThermalVisionManager> ThermalVisionManager;
};
