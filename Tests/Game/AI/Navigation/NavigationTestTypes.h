#pragma once

// The navigation suite's world: blocks to stand floors on and an actor that owns a selective
// navigation modifier.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "NavigationTestTypes.generated.h"

class UBoxComponent;
class USceneComponent;
class USelectiveNavModifierComponent;

UCLASS()
class ANavTestBlock : public AActor
{
	GENERATED_BODY()

public:
	ANavTestBlock(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;
};

// A root scene component and the modifier; tests add the primitives it lists.
UCLASS()
class ANavTestModifierOwner : public AActor
{
	GENERATED_BODY()

public:
	ANavTestModifierOwner(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<USceneComponent> Root;

	UPROPERTY()
	TObjectPtr<USelectiveNavModifierComponent> Modifier;
};
