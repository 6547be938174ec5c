#pragma once

// UEnemyPresentation: the panel that introduces a notable enemy by its data-table row for a while.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "Engine/TimerHandle.h"
#include "UObject/ObjectPtr.h"

#include "EnemyPresentation.generated.h"

class UDataTable;
class UStaticText;
class UWidgetAnimation;

UCLASS(Blueprintable)
class UEnemyPresentation : public UUserWidget
{
	GENERATED_BODY()

public:
	UEnemyPresentation(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(BlueprintReadWrite, Transient, Category = "Presentation", meta = (BindWidgetOptional))
	TObjectPtr<UStaticText> WB_StaticText_EnemyName;

	UPROPERTY(BlueprintReadWrite, Transient, Category = "Presentation", meta = (BindWidgetOptional))
	TObjectPtr<UStaticText> WB_StaticText_FirstInformation;

	UPROPERTY(BlueprintReadWrite, Transient, Category = "Presentation", meta = (BindWidgetOptional))
	TObjectPtr<UStaticText> WB_StaticText_SecondInformation;

	UPROPERTY(BlueprintReadWrite, Transient, Category = "Presentation", meta = (BindWidgetAnimOptional))
	TObjectPtr<UWidgetAnimation> Show_anim;

	UPROPERTY(BlueprintReadWrite, Transient, Category = "Presentation", meta = (BindWidgetAnimOptional))
	TObjectPtr<UWidgetAnimation> Hide_anim;

	// Rows of FEnemyPresentationDataRow, by enemy.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Presentation")
	TObjectPtr<UDataTable> EnemyPresentationDataDataTable;

	// The row shown; natively kept by the panel, a blueprint may keep it itself.
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Presentation")
	void SetRowName(FName NewRowName);

	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, BlueprintPure, Category = "Presentation")
	FName GetRowName() const;

	// Fills the three texts from the row GetRowName names, when the table holds it as an enemy row.
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Presentation")
	void LoadDataFromDataTable();

	// Shows the row's enemy, then hides the panel after HowLongToDisplay seconds; showing again
	// before then counts the time afresh.
	void Present(FName InRowName, float HowLongToDisplay);

	FTimerHandle& GetHideTimerHandle() { return HideTimerHandle; }

protected:
	void HideAfterDisplay();

private:
	FName RowName;
	FTimerHandle HideTimerHandle;
};
