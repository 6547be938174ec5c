#pragma once

// The slot of a canvas panel: anchors in the parent, offsets from them, the alignment (pivot)
// of the child, auto size and z-order. With point anchors on an axis the offsets are a position
// (Left/Top) and a size (Right/Bottom); with stretched anchors they are margins from the anchors.

#include "CoreMinimal.h"
#include "Components/PanelSlot.h"
#include "Layout/Anchors.h"
#include "Layout/Margin.h"

#include "CanvasPanelSlot.generated.h"

USTRUCT(BlueprintType)
struct FAnchorData
{
	GENERATED_BODY()

	bool operator==(const FAnchorData& Other) const
	{
		return Offsets == Other.Offsets && Anchors == Other.Anchors && Alignment == Other.Alignment;
	}
	bool operator!=(const FAnchorData& Other) const { return !(*this == Other); }

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AnchorData")
	FMargin Offsets = FMargin(0.0f, 0.0f, 100.0f, 30.0f);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AnchorData")
	FAnchors Anchors;

	// The child's own pivot, as a fraction of its size (0.5, 0.5 centres it on its position).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AnchorData")
	FVector2D Alignment = FVector2D::ZeroVector;
};

UCLASS()
class UCanvasPanelSlot : public UPanelSlot
{
	GENERATED_BODY()

public:
	UCanvasPanelSlot(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, Category = "Layout|Canvas Slot")
	void SetLayout(const FAnchorData& InLayoutData) { LayoutData = InLayoutData; }
	UFUNCTION(BlueprintCallable, Category = "Layout|Canvas Slot")
	FAnchorData GetLayout() const { return LayoutData; }

	// Left/Top of the offsets.
	UFUNCTION(BlueprintCallable, Category = "Layout|Canvas Slot")
	void SetPosition(FVector2D InPosition);
	UFUNCTION(BlueprintCallable, Category = "Layout|Canvas Slot")
	FVector2D GetPosition() const;
	// Right/Bottom of the offsets.
	UFUNCTION(BlueprintCallable, Category = "Layout|Canvas Slot")
	void SetSize(FVector2D InSize);
	UFUNCTION(BlueprintCallable, Category = "Layout|Canvas Slot")
	FVector2D GetSize() const;

	UFUNCTION(BlueprintCallable, Category = "Layout|Canvas Slot")
	void SetOffsets(FMargin InOffset) { LayoutData.Offsets = InOffset; }
	UFUNCTION(BlueprintCallable, Category = "Layout|Canvas Slot")
	FMargin GetOffsets() const { return LayoutData.Offsets; }
	UFUNCTION(BlueprintCallable, Category = "Layout|Canvas Slot")
	void SetAnchors(FAnchors InAnchors) { LayoutData.Anchors = InAnchors; }
	UFUNCTION(BlueprintCallable, Category = "Layout|Canvas Slot")
	FAnchors GetAnchors() const { return LayoutData.Anchors; }
	UFUNCTION(BlueprintCallable, Category = "Layout|Canvas Slot")
	void SetMinimum(FVector2D InMinimumAnchors) { LayoutData.Anchors.Minimum = InMinimumAnchors; }
	UFUNCTION(BlueprintCallable, Category = "Layout|Canvas Slot")
	void SetMaximum(FVector2D InMaximumAnchors) { LayoutData.Anchors.Maximum = InMaximumAnchors; }
	UFUNCTION(BlueprintCallable, Category = "Layout|Canvas Slot")
	void SetAlignment(FVector2D InAlignment) { LayoutData.Alignment = InAlignment; }
	UFUNCTION(BlueprintCallable, Category = "Layout|Canvas Slot")
	FVector2D GetAlignment() const { return LayoutData.Alignment; }
	// The child takes its desired size instead of the size in the offsets.
	UFUNCTION(BlueprintCallable, Category = "Layout|Canvas Slot")
	void SetAutoSize(bool InbAutoSize) { bAutoSize = InbAutoSize; }
	UFUNCTION(BlueprintCallable, Category = "Layout|Canvas Slot")
	bool GetAutoSize() const { return bAutoSize; }
	// Higher is on top (later in arrange and hit-test order).
	UFUNCTION(BlueprintCallable, Category = "Layout|Canvas Slot")
	void SetZOrder(int32 InZOrder) { ZOrder = InZOrder; }
	UFUNCTION(BlueprintCallable, Category = "Layout|Canvas Slot")
	int32 GetZOrder() const { return ZOrder; }

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Layout|Canvas Slot")
	FAnchorData LayoutData;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Layout|Canvas Slot")
	bool bAutoSize = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Layout|Canvas Slot")
	int32 ZOrder = 0;
};
