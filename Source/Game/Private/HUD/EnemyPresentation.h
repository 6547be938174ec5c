#pragma once

// UEnemyPresentation: the panel that introduces a notable enemy by its data-table row for a while.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "Engine/TimerHandle.h"

#include "EnemyPresentation.generated.h"

class UWidgetAnimation;

UCLASS(Blueprintable)
class UEnemyPresentation : public UUserWidget
{
	GENERATED_BODY()

public:
	UEnemyPresentation(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(BlueprintReadWrite, Transient, Category = "Presentation", meta = (BindWidgetAnimOptional))
	TObjectPtr<UWidgetAnimation> Show_anim;

	UPROPERTY(BlueprintReadWrite, Transient, Category = "Presentation", meta = (BindWidgetAnimOptional))
	TObjectPtr<UWidgetAnimation> Hide_anim;

	UFUNCTION(BlueprintCallable, Category = "Presentation")
	void SetRowName(FName InRowName) { RowName = InRowName; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Presentation")
	FName GetRowName() const { return RowName; }

	// Fills the panel from the row named by SetRowName.
	UFUNCTION(BlueprintImplementableEvent, Category = "Presentation")
	void LoadDataFromDataTable();

	// Shows the row's enemy, then hides the panel after HowLongToDisplay seconds.
	void Present(FName InRowName, float HowLongToDisplay);

	FTimerHandle& GetHideTimerHandle() { return HideTimerHandle; }

protected:
	void HideAfterDisplay();

private:
	FName RowName;
	FTimerHandle HideTimerHandle;
};
