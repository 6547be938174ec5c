#pragma once

// UAICoverControlComponent: the cover side of an AI controller: its cover tuning. Finding,
// taking and leaving covers come with the cover logic.

#include "CoreMinimal.h"
#include "AI/Covers/AICoverControlConfig.h"
#include "Components/ActorComponent.h"

#include "AICoverControlComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UAICoverControlComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UAICoverControlComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Cover")
	FAICoverControlConfig CoverControlConfig;
};
