#pragma once

// AChameleonBase: the actor that draws the monitor effects over the screen. Blueprints give the
// two effects their look; the player's low-health glitch drives them.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "ChameleonBase.generated.h"

UCLASS(Blueprintable)
class AChameleonBase : public AActor
{
	GENERATED_BODY()

public:
	AChameleonBase(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, BlueprintNativeEvent, Category = "Monitor")
	void SetMembersInMonitorEffects(float Opacity);

	UFUNCTION(BlueprintCallable, BlueprintNativeEvent, Category = "Monitor")
	void SetMonitorEffectsPictureScale(float Scale);
};
