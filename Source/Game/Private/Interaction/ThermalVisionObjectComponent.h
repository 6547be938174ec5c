#pragma once

// UThermalVisionObjectComponent: marks its actor as one that shows in the player's thermal
// vision. From initialisation to uninitialisation it stays on the game state's thermal-vision
// list, and it keeps the owner's outline switch for the vision mode.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "ThermalVisionObjectComponent.generated.h"

class UMaterialOverrideComponent;
class UPlayerThermalVisionManager;

UCLASS(Blueprintable, ClassGroup = "Interaction", meta = (BlueprintSpawnableComponent))
class UThermalVisionObjectComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UThermalVisionObjectComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// How far away the thermal vision still shows the actor.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ThermalVision")
	float MaxThermalDistanceVisibility = 500.0f;

	UMaterialOverrideComponent* GetMaterialOverrideComponent() const { return MaterialOverrideComponent.Get(); }

	void InitializeComponent() override;
	void UninitializeComponent() override;

private:
	TWeakObjectPtr<UPlayerThermalVisionManager> ThermalVisionManager;
	TWeakObjectPtr<UMaterialOverrideComponent> MaterialOverrideComponent;
};
