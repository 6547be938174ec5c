#pragma once

// UMarker3DComponent: the mark over an enemy that the player pins by aiming at it. The player
// character adds its aiming time and starts the marking; the marker's own display rules come later.

#include "CoreMinimal.h"
#include "Components/WidgetComponent.h"

#include "Marker3DComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "HUD", meta = (BlueprintSpawnableComponent))
class UMarker3DComponent : public UWidgetComponent
{
	GENERATED_BODY()

public:
	UMarker3DComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The socket of the character mesh the owner attaches this widget to.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Marker")
	FName AttachSocket;

	// The player may mark this enemy.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Marker")
	bool bCanBeMarked = true;

	// Seconds of aiming the player has put on this enemy.
	float MarkingTime = 0.0f;

	// Set once the player started marking this enemy.
	bool bBeingMarked = false;
};
