#pragma once

// UPostProcessComponent: post-process settings carried by an actor. Unbound settings apply
// everywhere; bound ones use the attach parent's bounds as their volume.

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "Engine/Interface_PostProcessVolume.h"
#include "Engine/Scene.h"

#include "PostProcessComponent.generated.h"

UCLASS(ClassGroup = Rendering, meta = (BlueprintSpawnableComponent))
class UPostProcessComponent : public USceneComponent, public IInterface_PostProcessVolume
{
	GENERATED_BODY()

public:
	UPostProcessComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	bool EncompassesPoint(FVector Point, float SphereRadius = 0.0f, float* OutDistanceToPoint = nullptr) override;
	FPostProcessVolumeProperties GetProperties() const override;

	UFUNCTION(BlueprintCallable, Category = "Rendering")
	void AddOrUpdateBlendable(UObject* InBlendableObject, float InWeight = 1.0f) { Settings.AddBlendable(InBlendableObject, InWeight); }

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostProcessVolume", meta = (ShowOnlyInnerProperties))
	FPostProcessSettings Settings;

	// Higher priorities blend in later, over lower ones.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostProcessVolume")
	float Priority = 0.0f;

	// Distance outside the bounds over which the settings fade out.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostProcessVolume", meta = (ClampMin = "0.0"))
	float BlendRadius = 100.0f;

	// 0: no effect, 1: full effect.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostProcessVolume", meta = (ClampMin = "0.0", ClampMax = "1.0"))
	float BlendWeight = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostProcessVolume")
	uint32 bEnabled : 1 = 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostProcessVolume")
	uint32 bUnbound : 1 = 1;

protected:
	void OnRegister() override;
	void OnUnregister() override;
};
