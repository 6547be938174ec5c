/*
 * Declares a volume that carries its own post-process settings and reaches views through the
 * post-process interface, joining and leaving its world's list as its components are registered
 * and unregistered.
 */
#pragma once

// APostProcessVolume: a box of the level with post-process settings, blended into views inside it
// (or everywhere when unbound).

#include "CoreMinimal.h"
#include "Engine/Interface_PostProcessVolume.h"
#include "Engine/Scene.h"
#include "GameFramework/Volume.h"

#include "PostProcessVolume.generated.h"

UCLASS(Blueprintable)
class APostProcessVolume : public AVolume, public IInterface_PostProcessVolume
{
	GENERATED_BODY()

public:
	APostProcessVolume();

	using AVolume::EncompassesPoint;
	// Forwards to AVolume's test and does not look at bUnbound, so a caller has to take that flag
	// from GetProperties.
	bool EncompassesPoint(FVector Point, float SphereRadius = 0.0f, float* OutDistanceToPoint = nullptr) override;
	FPostProcessVolumeProperties GetProperties() const override;

	// An object already listed only gets the new weight; a null object is ignored.
	UFUNCTION(BlueprintCallable, Category = "Rendering")
	void AddOrUpdateBlendable(UObject* InBlendableObject, float InWeight = 1.0f) { Settings.AddBlendable(InBlendableObject, InWeight); }

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostProcessVolumeSettings")
	FPostProcessSettings Settings;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostProcessVolumeSettings")
	float Priority = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostProcessVolumeSettings", meta = (ClampMin = "0.0"))
	float BlendRadius = 100.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostProcessVolumeSettings", meta = (ClampMin = "0.0", ClampMax = "1.0"))
	float BlendWeight = 1.0f;

	// Passed on as bIsEnabled. Registration does not look at it, so a disabled volume still sits
	// in the world's list.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostProcessVolumeSettings")
	uint32 bEnabled : 1 = 1;

	// Applies everywhere, not only inside the box.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostProcessVolumeSettings")
	uint32 bUnbound : 1 = 0;

protected:
	void PostRegisterAllComponents() override;
	void PostUnregisterAllComponents() override;
};
