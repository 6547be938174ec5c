#pragma once

// UEnemyInfo: the detective mode's panel about the enemy looked at; it follows the widget component
// that shows it (or the HUD's corner).

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"

#include "EnemyInfo.generated.h"

class AActor;
class UWidgetComponent;

UCLASS(Blueprintable)
class UEnemyInfo : public UUserWidget
{
	GENERATED_BODY()

public:
	UEnemyInfo(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(BlueprintReadWrite, Transient, Category = "EnemyInfo")
	TObjectPtr<UWidgetComponent> ParentComponent;

	// Seconds the panel stays up.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EnemyInfo")
	float ShowTime = 0.f;

	// The object under the detective view (null and false when the mode is off).
	UFUNCTION(BlueprintImplementableEvent, Category = "EnemyInfo")
	void SetCurrentTarget(AActor* Target, bool bDetectionOn);
};
