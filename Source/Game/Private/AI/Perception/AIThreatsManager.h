#pragma once

// UAIThreatsManager: the map's registry of threats the AI keeps out of; one per map, on the game
// state. AI threat controls follow its additions and removals.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "AIThreatsManager.generated.h"

class UAIThreatComponent;

DECLARE_MULTICAST_DELEGATE_OneParam(FOnAIThreatChanged, UAIThreatComponent* /*Threat*/);

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UAIThreatsManager : public UActorComponent
{
	GENERATED_BODY()

public:
	UAIThreatsManager(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void AddThreat(UAIThreatComponent* Threat);
	// Order is not kept; announced also for a threat that was not listed.
	void RemoveThreat(UAIThreatComponent* Threat);
	bool IsLocationInAnyThreat(const FVector& Location) const;

	const TArray<TWeakObjectPtr<UAIThreatComponent>>& GetThreats() const { return Threats; }

	FOnAIThreatChanged OnThreatAdded;
	FOnAIThreatChanged OnThreatRemoved;

private:
	TArray<TWeakObjectPtr<UAIThreatComponent>> Threats;
};
