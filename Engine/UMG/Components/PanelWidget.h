#pragma once

// UPanelWidget: a widget that holds children, each in a slot of the panel's slot class.
// Subclasses give the slot class, how many children they take, and their layout
// (ComputeDesiredSize from the children's desired sizes, ArrangeChildren into the geometry).

#include "CoreMinimal.h"
#include "Components/PanelSlot.h"
#include "Components/Widget.h"
#include "UObject/ObjectPtr.h"

#include "PanelWidget.generated.h"

UCLASS(Abstract)
class UPanelWidget : public UWidget
{
	GENERATED_BODY()

public:
	UPanelWidget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, Category = "Widget|Panel")
	int32 GetChildrenCount() const { return Slots.Num(); }
	UFUNCTION(BlueprintCallable, Category = "Widget|Panel")
	UWidget* GetChildAt(int32 Index) const;
	UFUNCTION(BlueprintCallable, Category = "Widget|Panel")
	TArray<UWidget*> GetAllChildren() const;
	UFUNCTION(BlueprintCallable, Category = "Widget|Panel")
	int32 GetChildIndex(const UWidget* Content) const;
	UFUNCTION(BlueprintCallable, Category = "Widget|Panel")
	bool HasChild(UWidget* Content) const { return GetChildIndex(Content) != INDEX_NONE; }
	UFUNCTION(BlueprintCallable, Category = "Widget|Panel")
	bool HasAnyChildren() const { return Slots.Num() > 0; }

	// Adds Content at the end in a new slot and returns the slot. Content leaves its old parent
	// first. Null when Content is null, or when the panel takes no more children (a content
	// widget that already has one).
	UFUNCTION(BlueprintCallable, Category = "Widget|Panel")
	UPanelSlot* AddChild(UWidget* Content);
	// As AddChild, at Index (clamped to the end).
	UPanelSlot* InsertChildAt(int32 Index, UWidget* Content);
	// Puts Content in the slot at Index in place of the child there.
	bool ReplaceChildAt(int32 Index, UWidget* Content);
	UFUNCTION(BlueprintCallable, Category = "Widget|Panel")
	bool RemoveChildAt(int32 Index);
	UFUNCTION(BlueprintCallable, Category = "Widget|Panel")
	bool RemoveChild(UWidget* Content);
	UFUNCTION(BlueprintCallable, Category = "Widget|Panel")
	virtual void ClearChildren();

	// Whether it takes more than one child.
	bool CanHaveMultipleChildren() const { return bCanHaveMultipleChildren; }
	bool CanAddMoreChildren() const { return bCanHaveMultipleChildren || Slots.Num() == 0; }

	const TArray<TObjectPtr<UPanelSlot>>& GetSlots() const { return Slots; }

	void GetScreenChildren(TArray<UWidget*>& OutChildren) const override;
	void ReleaseSlateResources(bool bReleaseChildren) override;

protected:
	// The slot class children get (UPanelSlot by default).
	virtual UClass* GetSlotClass() const;
	// A slot was made for a child / is about to be dropped.
	virtual void OnSlotAdded(UPanelSlot* /*InSlot*/) {}
	virtual void OnSlotRemoved(UPanelSlot* /*InSlot*/) {}

	UPROPERTY()
	TArray<TObjectPtr<UPanelSlot>> Slots;

	bool bCanHaveMultipleChildren = true;
};
