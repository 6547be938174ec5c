#pragma once

// UAICrowdManager: the crowd agents and crowd groups of a map; one per map, on the game state.
// It holds the lists the crowd debug cheats walk and the crowd group leaders of each crowd id.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "UObject/ObjectPtr.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "AICrowdManager.generated.h"

class ACrowdGroupLeader;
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

	// ---- Group leaders ----

	// Adds Leader to the leaders of its crowd id (once) and gives it its panic settings.
	void RegisterGroupLeader(ACrowdGroupLeader* Leader);

	// The live leaders of a crowd, in registration order.
	TArray<ACrowdGroupLeader*> GetGroupLeaders(int32 CrowdID) const;

private:
	TMap<int32, TArray<TWeakObjectPtr<ACrowdGroupLeader>>> GroupLeaders;
};
