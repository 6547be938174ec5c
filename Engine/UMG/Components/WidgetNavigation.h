#pragma once

// The navigation rules of one widget: per direction, what a navigation that reaches it does
// (Escape to the widget above it, go to an explicit widget, Stop, or Wrap around within its
// nearest user widget).

#include "CoreMinimal.h"
#include "Types/SlateEnums.h"
#include "UObject/Object.h"
#include "UObject/WeakObjectPtr.h"

#include "WidgetNavigation.generated.h"

class UWidget;

USTRUCT(BlueprintType)
struct FWidgetNavigationData
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Navigation")
	EUINavigationRule Rule = EUINavigationRule::Escape;

	// The explicit target by name, found in the owning user widget's tree (and those above it).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Navigation")
	FName WidgetToFocus;

	// The explicit target itself (wins over the name).
	UPROPERTY(BlueprintReadWrite, Category = "Navigation")
	TWeakObjectPtr<UWidget> Widget;
};

UCLASS(BlueprintType)
class UWidgetNavigation : public UObject
{
	GENERATED_BODY()

public:
	UWidgetNavigation(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The data of a direction (Next and Previous too); Invalid and Num give a shared Escape.
	FWidgetNavigationData& GetNavigationData(EUINavigation Nav);
	const FWidgetNavigationData& GetNavigationData(EUINavigation Nav) const;
	EUINavigationRule GetNavigationRule(EUINavigation Nav) const { return GetNavigationData(Nav).Rule; }
	// The explicit target of Nav for the widget Owner (by pointer, else by name), or null.
	UWidget* ResolveExplicitWidget(EUINavigation Nav, const UWidget* Owner) const;
	// Every direction escapes.
	bool IsDefault() const;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Navigation")
	FWidgetNavigationData Up;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Navigation")
	FWidgetNavigationData Down;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Navigation")
	FWidgetNavigationData Left;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Navigation")
	FWidgetNavigationData Right;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Navigation")
	FWidgetNavigationData Next;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Navigation")
	FWidgetNavigationData Previous;
};
