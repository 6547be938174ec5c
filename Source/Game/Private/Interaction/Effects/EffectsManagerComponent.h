#pragma once

// UEffectsManagerComponent: the home of the impact-effects registry, shared by every world.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "EffectsManagerComponent.generated.h"

struct FImpactEffectsRegistry;

UCLASS(Blueprintable, ClassGroup = "Interaction", meta = (BlueprintSpawnableComponent))
class UEffectsManagerComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UEffectsManagerComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// A function-local static: built on first use, safe during static initialisation.
	static FImpactEffectsRegistry& GetImpactEffectsRegistry();
};
