/*
 * Keeps six optional size values, each paired with a flag that says whether it counts. Setters
 * store the value and raise the flag, Clear functions only lower the flag, and ComputeDesiredSize
 * reads both when the box is measured. None of them starts a layout by itself.
 */
#pragma once

// One child with a size of the box's own: a width or height override replaces the child's
// desired size; otherwise the child's desired size (plus padding) is kept within the minimum
// and maximum desired sizes that are set.

#include "CoreMinimal.h"
#include "Components/ContentWidget.h"
#include "Components/SizeBoxSlot.h"

#include "SizeBox.generated.h"

UCLASS()
class USizeBox : public UContentWidget
{
	GENERATED_BODY()

public:
	USizeBox(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Replaces the width outright, so the minimum and maximum widths have no effect until the
	// override is cleared.
	UFUNCTION(BlueprintCallable, Category = "Layout|Size Box")
	void SetWidthOverride(float InWidthOverride);
	// The stored number stays in WidthOverride; only its flag drops, and the width follows the
	// content and its limits again.
	UFUNCTION(BlueprintCallable, Category = "Layout|Size Box")
	void ClearWidthOverride() { bOverride_WidthOverride = false; }
	UFUNCTION(BlueprintCallable, Category = "Layout|Size Box")
	void SetHeightOverride(float InHeightOverride);
	UFUNCTION(BlueprintCallable, Category = "Layout|Size Box")
	void ClearHeightOverride() { bOverride_HeightOverride = false; }
	// Raises the desired width only when the content with its padding is narrower than this.
	UFUNCTION(BlueprintCallable, Category = "Layout|Size Box")
	void SetMinDesiredWidth(float InMinDesiredWidth);
	UFUNCTION(BlueprintCallable, Category = "Layout|Size Box")
	void ClearMinDesiredWidth() { bOverride_MinDesiredWidth = false; }
	UFUNCTION(BlueprintCallable, Category = "Layout|Size Box")
	void SetMinDesiredHeight(float InMinDesiredHeight);
	UFUNCTION(BlueprintCallable, Category = "Layout|Size Box")
	void ClearMinDesiredHeight() { bOverride_MinDesiredHeight = false; }
	// Takes precedence over the minimum when the two conflict, because it is applied after it.
	UFUNCTION(BlueprintCallable, Category = "Layout|Size Box")
	void SetMaxDesiredWidth(float InMaxDesiredWidth);
	UFUNCTION(BlueprintCallable, Category = "Layout|Size Box")
	void ClearMaxDesiredWidth() { bOverride_MaxDesiredWidth = false; }
	UFUNCTION(BlueprintCallable, Category = "Layout|Size Box")
	void SetMaxDesiredHeight(float InMaxDesiredHeight);
	UFUNCTION(BlueprintCallable, Category = "Layout|Size Box")
	void ClearMaxDesiredHeight() { bOverride_MaxDesiredHeight = false; }

	// The getters return the stored number whether or not it is in force: after
	// SetWidthOverride(200) and ClearWidthOverride this still gives 200. Test the matching flag to
	// know if it applies.
	float GetWidthOverride() const { return WidthOverride; }
	float GetHeightOverride() const { return HeightOverride; }
	float GetMinDesiredWidth() const { return MinDesiredWidth; }
	float GetMinDesiredHeight() const { return MinDesiredHeight; }
	float GetMaxDesiredWidth() const { return MaxDesiredWidth; }
	float GetMaxDesiredHeight() const { return MaxDesiredHeight; }

	// Each value counts only while its bOverride_ flag is set (the setters set it).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Child Layout", meta = (editcondition = "bOverride_WidthOverride"))
	float WidthOverride = 0.0f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Child Layout", meta = (editcondition = "bOverride_HeightOverride"))
	float HeightOverride = 0.0f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Child Layout", meta = (editcondition = "bOverride_MinDesiredWidth"))
	float MinDesiredWidth = 0.0f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Child Layout", meta = (editcondition = "bOverride_MinDesiredHeight"))
	float MinDesiredHeight = 0.0f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Child Layout", meta = (editcondition = "bOverride_MaxDesiredWidth"))
	float MaxDesiredWidth = 0.0f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Child Layout", meta = (editcondition = "bOverride_MaxDesiredHeight"))
	float MaxDesiredHeight = 0.0f;

	// A separate flag is needed because 0 is a usable value: with the flag set and WidthOverride
	// at 0 the box asks for no width at all. Writing WidthOverride directly leaves this flag as it
	// was.
	UPROPERTY(EditAnywhere, Category = "Child Layout")
	bool bOverride_WidthOverride = false;
	UPROPERTY(EditAnywhere, Category = "Child Layout")
	bool bOverride_HeightOverride = false;
	UPROPERTY(EditAnywhere, Category = "Child Layout")
	bool bOverride_MinDesiredWidth = false;
	UPROPERTY(EditAnywhere, Category = "Child Layout")
	bool bOverride_MinDesiredHeight = false;
	UPROPERTY(EditAnywhere, Category = "Child Layout")
	bool bOverride_MaxDesiredWidth = false;
	UPROPERTY(EditAnywhere, Category = "Child Layout")
	bool bOverride_MaxDesiredHeight = false;

protected:
	UClass* GetSlotClass() const override;
	FName GetScreenWidgetType() const override;
	FVector2D ComputeDesiredSize() const override;
	// Places the child by its slot's padding and alignment in the allotted geometry, without
	// consulting the size values above.
	void ArrangeChildren(const FGeometry& AllottedGeometry) override;
};
