#pragma once

// UVRLoadingScreenInfo: draws a user widget into a texture, for the picture the headset shows
// while a level loads.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "VRLoadingScreenInfo.generated.h"

class UTexture;
class UUserWidget;

UCLASS(Blueprintable, ClassGroup = "Player", meta = (BlueprintSpawnableComponent))
class UVRLoadingScreenInfo : public UActorComponent
{
	GENERATED_BODY()

public:
	UVRLoadingScreenInfo(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// A new render target of drawSize with the widget in it; null without a widget or UI drawing.
	UFUNCTION(BlueprintCallable, Category = "VR")
	UTexture* GetTextureFromWidget(UUserWidget* widget, FVector2D drawSize);
};
