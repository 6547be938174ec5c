#pragma once

// UPSOMenuUserWidget: the start-up screen shown while the renderer precompiles its pipeline states;
// it tells the menus when they may go on.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "Engine/TimerHandle.h"

#include "PSOMenuUserWidget.generated.h"

class UTextBlock;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnPSOLoadingFinished);

UCLASS(Blueprintable)
class UPSOMenuUserWidget : public UUserWidget
{
	GENERATED_BODY()

public:
	UPSOMenuUserWidget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// So few states left that waiting for them is not worth a screen.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PSO")
	uint32 NumberOfPSOShadersToIgnore = 0;

	UPROPERTY(BlueprintAssignable, Category = "PSO")
	FOnPSOLoadingFinished OnPSOLoadingFinished;

	// Shows how many states are left, when the blueprint has it.
	UPROPERTY(BlueprintReadWrite, Category = "PSO", meta = (BindWidgetOptional))
	TObjectPtr<UTextBlock> ProgressText;

	// Seconds between two progress updates.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PSO")
	float ProgressUpdatePeriod = 0.5f;

	bool IsPSOLoadingFinished() const { return bPSOLoadingFinished; }
	const FTimerHandle& GetProgressTimerHandle() const { return ProgressTimerHandle; }

protected:
	void NativeOnInitialized() override;

	// The engine's precompilation finished: the widget finishes, once.
	void OnPrecompilationComplete(uint32 Count, double Seconds);
	void UpdateProgressText();

private:
	FTimerHandle ProgressTimerHandle;
	bool bPSOLoadingFinished = false;
};
