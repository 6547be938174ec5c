#pragma once

// UScopeComponent: marks a weapon that aims through a scope; the player's sprint input is ignored
// while such a weapon aims.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "ScopeComponent.generated.h"

UCLASS(ClassGroup = "Weapons", meta = (BlueprintSpawnableComponent))
class UScopeComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UScopeComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The player looks through the scope (the player character's IsInScopeMode reads it).
	UPROPERTY(BlueprintReadWrite, Category = "Scope")
	bool bIsInScopeMode = false;
};
