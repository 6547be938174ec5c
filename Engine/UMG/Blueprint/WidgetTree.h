#pragma once

// The widgets of a user widget: the root and everything below it, found by name.

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "Templates/Casts.h"
#include "Templates/Function.h"
#include "UObject/Object.h"
#include "UObject/ObjectPtr.h"

#include "WidgetTree.generated.h"

UCLASS()
class UWidgetTree : public UObject
{
	GENERATED_BODY()

public:
	// A new widget of WidgetClass owned by this tree (not yet placed in a panel).
	template<typename WidgetT = UWidget>
	WidgetT* ConstructWidget(UClass* WidgetClass = WidgetT::StaticClass(), FName WidgetName = NAME_None)
	{
		return Cast<WidgetT>(ConstructWidgetOfClass(WidgetClass, WidgetName));
	}
	UWidget* ConstructWidgetOfClass(UClass* WidgetClass, FName WidgetName);

	// The widget of that name anywhere in the tree (also inside named slots), or null.
	UWidget* FindWidget(const FName& Name) const;
	template<typename WidgetT>
	WidgetT* FindWidget(const FName& Name) const { return Cast<WidgetT>(FindWidget(Name)); }

	// Takes the widget out of its panel (or the root); false when it is not in this tree.
	bool RemoveWidget(UWidget* Widget);
	// The panel holding the widget and its index there, or null.
	static class UPanelWidget* FindWidgetParent(UWidget* Widget, int32& OutChildIndex);

	// Every widget of the tree, parents before children (user widgets inside it are listed,
	// not entered).
	void GetAllWidgets(TArray<UWidget*>& Widgets) const;
	void ForEachWidget(const TFunctionRef<void(UWidget*)>& Predicate) const;
	// The widgets directly below Parent.
	static void GetChildWidgets(UWidget* Parent, TArray<UWidget*>& Widgets);

	UPROPERTY(Instanced)
	TObjectPtr<UWidget> RootWidget = nullptr;
};
