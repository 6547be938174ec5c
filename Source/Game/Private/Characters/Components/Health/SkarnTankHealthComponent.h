#pragma once

// USkarnTankHealthComponent: the tracked machine's health; the machine goes down after
// ShotsToDeath heavy shots.

#include "CoreMinimal.h"
#include "Characters/Components/Health/AiHealthComponent.h"

#include "SkarnTankHealthComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "Health", meta = (BlueprintSpawnableComponent))
class USkarnTankHealthComponent : public UAiHealthComponent
{
	GENERATED_BODY()

public:
	USkarnTankHealthComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health")
	uint8 ShotsToDeath = 4;
};
