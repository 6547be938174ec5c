#pragma once

// AM62Character: the walking machine the M62 controller drives. So far its rocket salvos; its stomps and fury come with its own behaviour.

#include "CoreMinimal.h"
#include "Characters/AICharacter.h"

#include "M62Character.generated.h"

class URocketsShootingComponent;

UCLASS(Blueprintable)
class AM62Character : public AAICharacter
{
	GENERATED_BODY()

public:
	AM62Character(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Rockets")
	TObjectPtr<URocketsShootingComponent> RocketsShootingComponent;
};
