#pragma once

// UMenuNavigationUserWidget: a menu steered by the six menu actions of the input settings. The
// release of a key bound to one of them moves, selects or goes back; presses are not used.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "GameFramework/PlayerInput.h"

#include "MenuNavigationUserWidget.generated.h"

UENUM(BlueprintType)
enum class EMenuMovementDirection : uint8
{
	Up = 0,
	Down = 1,
	Right = 2,
	Left = 3
};

// The key mappings of one menu action.
USTRUCT(BlueprintType)
struct FMappingArray
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Navigation")
	TArray<FInputActionKeyMapping> Mapping;
};

UCLASS(Blueprintable)
class UMenuNavigationUserWidget : public UUserWidget
{
	GENERATED_BODY()

public:
	UMenuNavigationUserWidget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	bool Initialize() override;

	UFUNCTION(BlueprintImplementableEvent, Category = "Navigation")
	void OnNavigationMove(EMenuMovementDirection MenuMovementDirection);

	UFUNCTION(BlueprintImplementableEvent, Category = "Navigation")
	void OnNavigationSelected();

	UFUNCTION(BlueprintImplementableEvent, Category = "Navigation")
	void OnNavigationBack();

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Navigation")
	FString UpActionName;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Navigation")
	FString DownActionName;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Navigation")
	FString RightActionName;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Navigation")
	FString LeftActionName;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Navigation")
	FString SelectActionName;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Navigation")
	FString BackActionName;

	// Filled once when the widget initialises; later rebinding does not reach it.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Navigation")
	TMap<FString, FMappingArray> ActionToMappingContainer;

protected:
	// Called just before the matching blueprint event.
	virtual void NavigationMove(EMenuMovementDirection Direction) {}
	virtual void NavigationSelect() {}
	virtual void NavigationBack() {}

	FReply NativeOnKeyUp(const FGeometry& InGeometry, const FKeyEvent& InKeyEvent) override;

	// The action's entry holds a mapping of the key.
	bool IsBound(const FString& ActionName, const FKey& Key) const;
};
