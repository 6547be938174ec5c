#pragma once

// ATarvex: a heavy enemy that fires rocket salvos. So far the salvos; the rest comes with its own
// behaviour.

#include "CoreMinimal.h"
#include "Characters/AICharacter.h"

#include "Tarvex.generated.h"

class URocketsShootingComponent;

UCLASS(Blueprintable)
class ATarvex : public AAICharacter
{
	GENERATED_BODY()

public:
	ATarvex(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Rockets")
	TObjectPtr<URocketsShootingComponent> RocketsShootingComponent;
};
