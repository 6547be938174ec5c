#pragma once

// UAICrowdManager: the crowd agents and crowd groups of a map; one per map, on the game state.
// Still partial: it only holds the lists the crowd debug cheats walk; nothing drives the crowd yet.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "UObject/ObjectPtr.h"

#include "AICrowdManager.generated.h"

class UAICrowdAgent;
class UAICrowdGroup;

UCLASS(Blueprintable, ClassGroup = "Enemies", meta = (BlueprintSpawnableComponent))
class UAICrowdManager : public UActorComponent
{
	GENERATED_BODY()

public:
	UAICrowdManager(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// ---- Agents and groups ----

	UPROPERTY(BlueprintReadOnly, Category = "Crowd")
	TArray<TObjectPtr<UAICrowdAgent>> Agents;

	UPROPERTY(BlueprintReadOnly, Category = "Crowd")
	TArray<TObjectPtr<UAICrowdGroup>> Groups;
};
