#pragma once

// UVRFollowingWidgetComponent: keeps a world-space widget floating in front of the player. The
// component turns with the head only once the head has turned far enough, and the widget glides
// after it, so small head movements leave the widget still.

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"

#include "VRFollowingWidgetComponent.generated.h"

class UMaterialInstance;
class UUserWidget;
class UWidgetComponent;

UCLASS(Blueprintable, ClassGroup = "Player", meta = (BlueprintSpawnableComponent))
class UVRFollowingWidgetComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UVRFollowingWidgetComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void BeginPlay() override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	UFUNCTION(BlueprintCallable, Category = "VR")
	void ShowWidgetOnFollowingComponent(UUserWidget* WidgetToShow);

	UFUNCTION(BlueprintCallable, Category = "VR")
	void HideWidgetOnFollowingComponent();

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "VR")
	bool IsFollowingWidgetEnabled() const { return bFollowingWidgetEnabled; }

	UPROPERTY(BlueprintReadOnly, Category = "VR")
	TObjectPtr<UWidgetComponent> FollowingWidgetComponent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VR")
	float DistanceFromPlayer = 100.0f;

	// Degrees of head yaw away from the component before it turns.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VR")
	float AngleThreshold = 30.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VR")
	float InterpolationSpeed = 10.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VR")
	float WidgetScale = 0.2f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VR")
	FVector2D WidgetDrawSize = FVector2D(500.0, 500.0);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VR")
	TObjectPtr<UMaterialInstance> OverridedUIMaterial;

private:
	void UpdateFollowingWidget(float DeltaTime);

	bool bFollowingWidgetEnabled = false;
};
