#pragma once

// UMenuWidgetNavigationUserWidget: a menu whose entries are rows of widgets with a current row
// and column. Moves wrap around and skip entries that are not shown.

#include "CoreMinimal.h"
#include "HUD/Menus/MenuNavigationUserWidget.h"

#include "MenuWidgetNavigationUserWidget.generated.h"

class UWidget;

// One row of the grid: its columns.
USTRUCT(BlueprintType)
struct FVerticalNavigationObject
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Navigation")
	TArray<TObjectPtr<UWidget>> WidgetArray;
};

UCLASS(Blueprintable)
class UMenuWidgetNavigationUserWidget : public UMenuNavigationUserWidget
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, Category = "Navigation")
	void AddNavigationObject(UWidget* UserWidget);

	UFUNCTION(BlueprintCallable, Category = "Navigation")
	void AddNavigationObjects(const TArray<UWidget*>& UserWidgetArray);

	// Removes the rows; the current row and column stay as they are.
	UFUNCTION(BlueprintCallable, Category = "Navigation")
	void ClearNavigationObjects();

	// The moves: each changes the current row or column and returns the widget reached, or null
	// when it is not shown. They fire no event.
	UFUNCTION(BlueprintCallable, Category = "Navigation")
	UWidget* FindNavigationDownWidget();

	UFUNCTION(BlueprintCallable, Category = "Navigation")
	UWidget* FindNavigationUpWidget();

	UFUNCTION(BlueprintCallable, Category = "Navigation")
	UWidget* FindNavigationFirstWidget();

	UFUNCTION(BlueprintCallable, Category = "Navigation")
	UWidget* FindNavigationLastWidget();

	UFUNCTION(BlueprintCallable, Category = "Navigation")
	UWidget* FindNavigationLeftWidget();

	UFUNCTION(BlueprintCallable, Category = "Navigation")
	UWidget* FindNavigationRightWidget();

	UFUNCTION(BlueprintCallable, Category = "Navigation")
	UWidget* GetCurrentlySelectedWidget();

	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Navigation")
	void OnWidgetSelected(UWidget* Widget);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Navigation")
	TArray<FVerticalNavigationObject> NavigationArray;

	UPROPERTY(BlueprintReadOnly, Category = "Navigation")
	int32 CurrentNavigationVerticalIndex = 0;

	UPROPERTY(BlueprintReadOnly, Category = "Navigation")
	int32 CurrentNavigationHorizontalIndex = 0;

protected:
	void NavigationMove(EMenuMovementDirection Direction) override;

	// Built, and shown through all its ancestors.
	static bool IsNavigable(const UWidget* Widget);

	// Up or down by Step rows, wrapping, to the first row whose first widget is shown.
	UWidget* FindVertical(int32 Step);
	// Left or right by Step columns inside the current row, wrapping.
	UWidget* FindHorizontal(int32 Step);
	// The first row from Start on (by Step) whose widget at the current column is shown.
	UWidget* FindFromEnd(int32 Start, int32 Step);
};
