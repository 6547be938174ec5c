#pragma once

// UVRInteractionWidgetComponent: opens a world-space widget in front of the VR camera and closes
// it once the player walks away from it. It ticks only while a widget is open, so it starts with
// its tick off; it ticks while paused, since the pause menu is one of these widgets.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Components/WidgetComponent.h"
#include "UObject/SoftObjectPtr.h"

#include "VRInteractionWidgetComponent.generated.h"

class UMaterialInstance;
class UUserWidget;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnVRInteractionWidgetShow);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnVRInteractionWidgetHide);

UCLASS(Blueprintable, ClassGroup = "Player", meta = (BlueprintSpawnableComponent))
class UVRInteractionWidgetComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UVRInteractionWidgetComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void BeginPlay() override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	// Opens Widget in front of the camera; nothing while one is open.
	UFUNCTION(BlueprintCallable, Category = "VR")
	void ShowVRWidget(UUserWidget* Widget, FVector2D WidgetDrawSize, FVector WidgetScale, bool bEnableCollision);

	UFUNCTION(BlueprintCallable, Category = "VR")
	void HideVRWidget(bool bRemoveUserWidget);

	// Moving or turning the widget by hand keeps it open wherever the player goes.
	UFUNCTION(BlueprintCallable, Category = "VR")
	void ChangeWidgetLocation(const FVector& NewLocation);

	UFUNCTION(BlueprintCallable, Category = "VR")
	void ChangeWidgetRotation(const FRotator& NewRotation);

	UFUNCTION(BlueprintCallable, Category = "VR")
	void SetWidgetGeometry(EWidgetGeometryMode WidgetGeometryMode, float ArcAngle);

	UPROPERTY(BlueprintReadOnly, Category = "VR")
	TObjectPtr<UWidgetComponent> VRWidgetComponent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VR")
	float DistanceToClose = 100.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VR")
	bool bCloseAfterReachDistance = true;

	UPROPERTY(BlueprintAssignable, Category = "VR")
	FOnVRInteractionWidgetShow OnVRInteractionWidgetShow;

	UPROPERTY(BlueprintAssignable, Category = "VR")
	FOnVRInteractionWidgetHide OnVRInteractionWidgetHide;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VR")
	float DistanceFromCamera = 70.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VR")
	TSoftObjectPtr<UMaterialInstance> WidgetMaterialInstance;

private:
	// Forgets the open widget and tells the listeners.
	void CloseWidget(bool bRemoveUserWidget);

	// Set once a widget got the material; every later widget gets it as well.
	bool bWidgetMaterialApplied = false;
	// The auto-close setting when the open widget was shown, for the next widget.
	bool bCloseAfterReachDistanceAtShow = true;
};
