/*
 * Turns the clicks and ticks of one row into delegates that carry the camera's name, so that a
 * single handler in the owning panel can serve all rows.
 */
#pragma once

// UActiveCameraSettingsWidgetBase: one row of the editor's active-cameras list: the scene
// camera's name as a button and whether the selected shot may use it.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "Delegates/Delegate.h"

#include "ActiveCameraSettingsWidgetBase.generated.h"

class UButton;
class UCheckBox;
class UTextBlock;

DECLARE_MULTICAST_DELEGATE_TwoParams(FOnCameraActiveChanged, bool /*bNewIsActive*/, FString /*CameraName*/);
DECLARE_MULTICAST_DELEGATE_OneParam(FOnCameraButtonClicked, FString /*CameraName*/);

UCLASS(Blueprintable)
class UActiveCameraSettingsWidgetBase : public UUserWidget
{
	GENERATED_BODY()

public:
	// Implemented in Blueprint. Without an implementation the result is null, so callers test it.
	UFUNCTION(BlueprintImplementableEvent, Category = "Dialogue Editor")
	UButton* GetCameraButton() const;

	UFUNCTION(BlueprintImplementableEvent, Category = "Dialogue Editor")
	UTextBlock* GetCameraNameTextBlock() const;

	UFUNCTION(BlueprintImplementableEvent, Category = "Dialogue Editor")
	UCheckBox* GetIsActiveCheckBox() const;

	// Has to stay a UFUNCTION: the button's dynamic delegate finds its handler by name.
	UFUNCTION()
	void OnCameraButtonClicked() { CameraButtonClicked.Broadcast(CameraName); }

	// Not bound by the row itself; the panel that creates the row ties it to the check box.
	UFUNCTION()
	void OnChangedCameraActive(bool bNewIsActive) { CameraActiveChanged.Broadcast(bNewIsActive, CameraName); }

	UFUNCTION(BlueprintCallable, Category = "Dialogue Editor")
	void SetActiveCheckBox(bool bActive);

	FOnCameraActiveChanged CameraActiveChanged;
	FOnCameraButtonClicked CameraButtonClicked;
	// Sent along with both delegates, so it has to be set before the user can act on the row.
	FString CameraName;
	int32 CameraID = 0;

protected:
	void NativeConstruct() override;
};
