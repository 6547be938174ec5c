#pragma once

// One child scaled to the box: to fit it, fill it, fit one axis, or by a scale the user gives.
// The child keeps its desired size in its own units; the scale goes into its geometry.

#include "CoreMinimal.h"
#include "Components/ContentWidget.h"
#include "Components/ScaleBoxSlot.h"

#include "ScaleBox.generated.h"

UENUM(BlueprintType)
namespace EStretchDirection
{
	enum Type : int
	{
		// Scales up and down.
		Both,
		// Only ever smaller than the content's own size.
		DownOnly,
		// Only ever bigger.
		UpOnly,
	};
}

UENUM(BlueprintType)
namespace EStretch
{
	enum Type : int
	{
		// Unscaled.
		None,
		// The content takes the whole box, its aspect lost.
		Fill,
		// As big as fits entirely, aspect kept.
		ScaleToFit,
		// The width fits; the height follows.
		ScaleToFitX,
		// The height fits; the width follows.
		ScaleToFitY,
		// As small as covers the whole box, aspect kept (the excess is clipped).
		ScaleToFill,
		// By UserSpecifiedScale.
		UserSpecified,
	};
}

UCLASS()
class UScaleBox : public UContentWidget
{
	GENERATED_BODY()

public:
	UScaleBox(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetStretch(EStretch::Type InStretch) { Stretch = InStretch; }
	EStretch::Type GetStretch() const { return Stretch; }
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetStretchDirection(EStretchDirection::Type InStretchDirection) { StretchDirection = InStretchDirection; }
	EStretchDirection::Type GetStretchDirection() const { return StretchDirection; }
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetUserSpecifiedScale(float InUserSpecifiedScale) { UserSpecifiedScale = InUserSpecifiedScale; }
	float GetUserSpecifiedScale() const { return UserSpecifiedScale; }
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetIgnoreInheritedScale(bool bInIgnoreInheritedScale) { IgnoreInheritedScale = bInIgnoreInheritedScale; }
	bool IsIgnoreInheritedScale() const { return IgnoreInheritedScale; }

	// The scale a child of ContentSize gets in a room of AllottedSize (1 for Fill and for an empty child).
	float ComputeContentScale(const FVector2D& AllottedSize, const FVector2D& ContentSize, float InheritedScale = 1.0f) const;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stretching")
	TEnumAsByte<EStretch::Type> Stretch = EStretch::ScaleToFit;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stretching")
	TEnumAsByte<EStretchDirection::Type> StretchDirection = EStretchDirection::Both;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stretching")
	float UserSpecifiedScale = 1.0f;

	// The content's scale cancels the scale it inherits, so it keeps its pixel size.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stretching")
	bool IgnoreInheritedScale = false;

protected:
	UClass* GetSlotClass() const override;
	FName GetScreenWidgetType() const override;
	// The child's desired size plus padding (times the user scale for UserSpecified).
	FVector2D ComputeDesiredSize() const override;
	void ArrangeChildren(const FGeometry& AllottedGeometry) override;
};
