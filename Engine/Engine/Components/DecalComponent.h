#pragma once

// Projects a material onto the surfaces inside its box. Headless there is nothing to draw; what
// remains is the box, the material, the fade and the life span, which end the component.

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "TimerManager.h"
#include "UObject/ObjectMacros.h"

#include "DecalComponent.generated.h"

class UMaterialInstanceDynamic;
class UMaterialInterface;

UCLASS()
class UDecalComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UDecalComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void SetDecalMaterial(UMaterialInterface* NewDecalMaterial) { DecalMaterial = NewDecalMaterial; }
	UMaterialInterface* GetDecalMaterial() const { return DecalMaterial; }
	void SetSortOrder(int32 Value) { SortOrder = Value; }
	// A dynamic instance of the decal material, made the decal's material (the one it already
	// has when that is dynamic). Null without a material.
	UMaterialInstanceDynamic* CreateDynamicMaterialInstance();

	// After StartDelay seconds the decal fades out over Duration, then the component is
	// destroyed (and its owner with it when bDestroyOwnerAfterFade). Both 0: no fade, no end.
	void SetFadeOut(float StartDelay, float Duration, bool bDestroyOwnerAfterFade = true);
	void SetFadeIn(float StartDelay, float Duration);
	// Below this share of the screen the decal is faded away (0: never).
	void SetFadeScreenSize(float NewFadeScreenSize) { FadeScreenSize = NewFadeScreenSize; }
	// Destroys the component after LifeSpan seconds of game time; 0 or less keeps it for ever.
	void SetLifeSpan(float LifeSpan);

	float GetFadeStartDelay() const { return FadeStartDelay; }
	float GetFadeDuration() const { return FadeDuration; }
	float GetFadeInStartDelay() const { return FadeInStartDelay; }
	float GetFadeInDuration() const { return FadeInDuration; }
	// Opacity the fades give now: 0..1 through the fade in, 1, then 1..0 through the fade out.
	float GetFadeAlpha() const;

	UPROPERTY(EditAnywhere, Category = "Decal")
	UMaterialInterface* DecalMaterial = nullptr;

	// Half extents of the box the decal projects through.
	UPROPERTY(EditAnywhere, Category = "Decal")
	FVector DecalSize = FVector(128.0, 256.0, 256.0);

	UPROPERTY(EditAnywhere, Category = "Decal")
	int32 SortOrder = 0;

	UPROPERTY(EditAnywhere, Category = "Decal")
	float FadeScreenSize = 0.01f;

	UPROPERTY(EditAnywhere, Category = "Decal")
	float FadeStartDelay = 0.0f;

	UPROPERTY(EditAnywhere, Category = "Decal")
	float FadeDuration = 0.0f;

	UPROPERTY(EditAnywhere, Category = "Decal")
	float FadeInDuration = 0.0f;

	UPROPERTY(EditAnywhere, Category = "Decal")
	float FadeInStartDelay = 0.0f;

	UPROPERTY(EditAnywhere, Category = "Decal")
	uint8 bDestroyOwnerAfterFade : 1;

	void OnUnregister() override;

private:
	void LifeSpanCallback();

	FTimerHandle TimerHandle_DestroyDecalComponent;
	// World time the fades count from (set by SetFadeOut / SetFadeIn and registration).
	double FadeOutStartTime = 0.0;
	double FadeInStartTime = 0.0;
};
