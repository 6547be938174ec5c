#pragma once

// UEnemyIcon: an enemy's icon on the HUD.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"

#include "EnemyIcon.generated.h"

class UImage;

UCLASS(Blueprintable)
class UEnemyIcon : public UUserWidget
{
	GENERATED_BODY()

public:
	UPROPERTY(BlueprintReadWrite, Category = "HUD", meta = (BindWidgetOptional))
	TObjectPtr<UImage> Image;
};
