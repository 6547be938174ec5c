#pragma once

// UCSIComponent: the evidence of one clue of a crime scene (its text and image) and the clue's
// investigation state, which the scene reads and writes. It shows the evidence in the world on the
// owner's widget component tagged "EvidenceData".

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "CSIComponent.generated.h"

class UBaseEvidenceData;
class UTexture2D;
class UWidgetComponent;

UCLASS(Blueprintable, ClassGroup = "Investigation", meta = (BlueprintSpawnableComponent))
class UCSIComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UCSIComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The tag of the widget component that shows the evidence in the world.
	static const FName EvidenceDataTag;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CSI")
	FText EvidenceDataText;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CSI")
	TObjectPtr<UTexture2D> EvidenceDataTextureImage;

	// Found at begin play: the owner's only widget component tagged "EvidenceData".
	UPROPERTY(BlueprintReadOnly, Category = "CSI")
	TObjectPtr<UWidgetComponent> EvidenceDataWidget;

	// The evidence is shown in the world.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Category = "CSI")
	bool bIsVisible = false;

	// After this clue the scene takes no further clue until it is unblocked.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Category = "CSI")
	bool bBlockCSIInvestigationUntilManualUnblock = false;

	// The widget inside EvidenceDataWidget.
	UPROPERTY(BlueprintReadOnly, Category = "CSI")
	TObjectPtr<UBaseEvidenceData> EvidenceData;

	// Shows or hides the evidence in the world; shown, its text and image follow on the next tick.
	// Nothing without the tagged widget component.
	UFUNCTION(BlueprintCallable, Category = "CSI")
	void ShowEvidenceData(bool bShow);

	// Hands the text and image to the evidence widget.
	UFUNCTION(BlueprintCallable, Category = "CSI")
	void ShowTextAndImage();

	UFUNCTION(BlueprintCallable, Category = "CSI")
	void SetCSIEnableIcons(bool bEnable) { bCSIEnableIcons = bEnable; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "CSI")
	bool GetCSIEnableIcons() const { return bCSIEnableIcons; }

	UFUNCTION(BlueprintCallable, Category = "CSI")
	void SetBlockCSIInvestigationUntilManualUnblock(bool bBlock) { bBlockCSIInvestigationUntilManualUnblock = bBlock; }

	// ---- The clue's state, kept by the crime scene; not saved ----

	// Set once the scene has taken the clue's finished investigation; never cleared.
	bool bInvestigated = false;
	bool bCSIEnableIcons = false;
	// Percent, 0 to 100.
	float InvestigationProgress = 0.0f;

protected:
	void BeginPlay() override;
};
