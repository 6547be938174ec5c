#pragma once

// UPlayerHighlightObjectComponent: the shape around the player inside which objects show their highlight.

#include "CoreMinimal.h"
#include "Components/CapsuleComponent.h"

#include "PlayerHighlightObjectComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "Player", meta = (BlueprintSpawnableComponent))
class UPlayerHighlightObjectComponent : public UCapsuleComponent
{
	GENERATED_BODY()

public:
	UPlayerHighlightObjectComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
