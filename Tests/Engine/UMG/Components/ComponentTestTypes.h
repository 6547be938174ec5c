#pragma once

// Actors carrying widget components (screen and world space), the widgets they show and a
// pointer actor with a widget interaction component, for the widget component suite.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "GameFramework/Actor.h"

#include "ComponentTestTypes.generated.h"

class UButton;
class USceneComponent;
class UWidgetComponent;
class UWidgetInteractionComponent;

// Counts its life cycle and ticks.
UCLASS()
class UComponentTestWidget : public UUserWidget
{
	GENERATED_BODY()

public:
	UComponentTestWidget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	int32 Constructed = 0;
	int32 Destructed = 0;
	int32 Ticks = 0;

protected:
	void NativeConstruct() override;
	void NativeDestruct() override;
	void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;
};

// A canvas with one button at (20, 20), 80 x 40.
UCLASS()
class UButtonPanelTestWidget : public UComponentTestWidget
{
	GENERATED_BODY()

public:
	UButtonPanelTestWidget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UButton> Button = nullptr;

	int32 Clicks = 0;
	int32 Hovers = 0;
	int32 Unhovers = 0;

	UFUNCTION()
	void HandleClicked() { ++Clicks; }
	UFUNCTION()
	void HandleHovered() { ++Hovers; }
	UFUNCTION()
	void HandleUnhovered() { ++Unhovers; }

protected:
	void NativeOnInitialized() override;
};

// A screen-space marker, 100 x 40, its bottom centre at the actor.
UCLASS()
class AScreenWidgetTestActor : public AActor
{
	GENERATED_BODY()

public:
	AScreenWidgetTestActor();

	UPROPERTY()
	TObjectPtr<USceneComponent> Root;

	UPROPERTY()
	TObjectPtr<UWidgetComponent> Widget;
};

// A world-space panel of 200 x 100 around the actor, facing +X.
UCLASS()
class AWorldWidgetTestActor : public AActor
{
	GENERATED_BODY()

public:
	AWorldWidgetTestActor();

	UPROPERTY()
	TObjectPtr<USceneComponent> Root;

	UPROPERTY()
	TObjectPtr<UWidgetComponent> Widget;
};

// Points along its forward vector; remembers what OnHoveredWidgetChanged told it.
UCLASS()
class APointerTestActor : public AActor
{
	GENERATED_BODY()

public:
	APointerTestActor();

	UPROPERTY()
	TObjectPtr<USceneComponent> Root;

	UPROPERTY()
	TObjectPtr<UWidgetInteractionComponent> Pointer;

	TArray<TPair<UWidgetComponent*, UWidgetComponent*>> HoverChanges;

	UFUNCTION()
	void HandleHoveredWidgetChanged(UWidgetComponent* WidgetComponent, UWidgetComponent* PreviousWidgetComponent);

protected:
	void BeginPlay() override;
};
