#pragma once

// Widgets the widget tests build, load from blueprints and show: a leaf of fixed size, and user
// widgets that log their life-cycle hooks and bind tree widgets and animations.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "Components/PanelWidget.h"
#include "Components/Widget.h"

#include "WidgetTestTypes.generated.h"

class UWidgetAnimation;

UCLASS()
class UTestLeafWidget : public UWidget
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere)
	FString Label;

	UPROPERTY(EditAnywhere)
	FVector2D FixedSize = FVector2D(10.0, 10.0);

protected:
	FVector2D ComputeDesiredSize() const override { return FixedSize; }
};

// Appends "<name>.<hook>" to a log shared by all instances.
UCLASS()
class UTestLifecycleWidget : public UUserWidget
{
	GENERATED_BODY()

public:
	static TArray<FString>& GetHookLog();

	int32 TickCount = 0;

protected:
	void NativeOnInitialized() override;
	void NativePreConstruct() override;
	void NativeConstruct() override;
	void NativeDestruct() override;
	void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;
};

UCLASS()
class UTestBadgeWidget : public UTestLifecycleWidget
{
	GENERATED_BODY()

public:
	UPROPERTY(meta = (BindWidget))
	TObjectPtr<UTestLeafWidget> Icon = nullptr;
};

UCLASS()
class UTestMenuWidget : public UTestLifecycleWidget
{
	GENERATED_BODY()

public:
	UPROPERTY(meta = (BindWidget))
	TObjectPtr<UTestLeafWidget> Title = nullptr;

	UPROPERTY(meta = (BindWidget))
	TObjectPtr<UPanelWidget> Items = nullptr;

	UPROPERTY(meta = (BindWidget))
	TObjectPtr<UTestBadgeWidget> Badge = nullptr;

	UPROPERTY(meta = (BindWidgetOptional))
	TObjectPtr<UTestLeafWidget> Subtitle = nullptr;

	UPROPERTY(Transient, meta = (BindWidgetAnim))
	TObjectPtr<UWidgetAnimation> Anim_Show = nullptr;

	UPROPERTY(Transient, meta = (BindWidgetAnimOptional))
	TObjectPtr<UWidgetAnimation> Anim_Hide = nullptr;

	// Plain properties: filled by same-named tree widgets marked as variables.
	UPROPERTY()
	TObjectPtr<UTestLeafWidget> Footer = nullptr;

	UPROPERTY()
	TObjectPtr<UTestLeafWidget> Hint = nullptr;

	UPROPERTY(EditAnywhere)
	int32 MenuDepth = 0;
};
