#pragma once

// UCoverComponent: lets an AI pawn take and use covers; the covers registry knows the ones that
// are inside a cover.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "CoverComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UCoverComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UCoverComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
