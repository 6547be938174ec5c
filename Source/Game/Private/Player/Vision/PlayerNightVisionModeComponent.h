#pragma once

// UPlayerNightVisionModeComponent: the player's night-vision mode: a post-process and a spot light
// switched together. Every change sets the light's visibility to the mode (rather than flipping
// it), so a light that started visible cannot end up lit while the mode is off.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Player/LightweightPostProcessData.h"
#include "UObject/WeakObjectPtr.h"

#include "PlayerNightVisionModeComponent.generated.h"

class ULightweightPostProcess;
class USceneComponent;
class USoundBase;

UCLASS(Blueprintable, ClassGroup = "Player", meta = (BlueprintSpawnableComponent))
class UPlayerNightVisionModeComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UPlayerNightVisionModeComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Whether the effect shows at first is the data's bIsEnabled.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NightVision")
	FLightweightPostProcessData NightVisionPostProcessData;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NightVision")
	TObjectPtr<USoundBase> NightVisionOnSound;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NightVision")
	TObjectPtr<USoundBase> NightVisionOffSound;

	// Made at initialisation in a game world.
	UPROPERTY(Transient, BlueprintReadOnly, Category = "NightVision")
	TObjectPtr<ULightweightPostProcess> NightVisionPostProcess;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "NightVision")
	bool IsNightVisionModeEnabled() const { return bNightVisionEnabled; }

	// The player's input: a given light replaces the remembered one; the switch clicks.
	UFUNCTION(BlueprintCallable, Category = "NightVision")
	void ToggleNightVisionMode(USceneComponent* Light);

	// Dialogue, presets and scripts: silent, and nothing when the mode already is b.
	UFUNCTION(BlueprintCallable, Category = "NightVision")
	void SetNightVisionModeEnabled(bool bEnabled);

	void InitializeComponent() override;
	void UninitializeComponent() override;

private:
	void ShowLightForMode() const;

	bool bNightVisionEnabled = false;
	TWeakObjectPtr<USceneComponent> NightVisionLight;
};
