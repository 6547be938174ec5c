#pragma once

// UCrowdManager: the crowd of a world, owned by its navigation system. Agents (AI path following,
// the player) register themselves so that crowd avoidance knows of them; an agent that goes away
// without unregistering is dropped. No avoidance is simulated yet: the manager only keeps the crowd.

#include "CoreMinimal.h"
#include "AI/Navigation/CrowdManagerBase.h"
#include "Navigation/CrowdAgentInterface.h"
#include "UObject/WeakObjectPtr.h"

#include "CrowdManager.generated.h"

class UWorld;

UCLASS()
class UCrowdManager : public UCrowdManagerBase
{
	GENERATED_BODY()

public:
	UCrowdManager(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The crowd manager of the world's navigation system; null when there is none.
	static UCrowdManager* GetCurrent(const UObject* WorldContextObject);
	static UCrowdManager* GetCurrent(UWorld* World);

	// Registering an agent twice keeps one entry.
	void RegisterAgent(ICrowdAgentInterface* Agent);
	void UnregisterAgent(const ICrowdAgentInterface* Agent);
	bool IsAgentRegistered(const ICrowdAgentInterface* Agent) const;

	// The live agents, in registration order.
	TArray<ICrowdAgentInterface*> GetAgents() const;
	int32 GetNumAgents() const { return GetAgents().Num(); }

private:
	struct FAgent
	{
		ICrowdAgentInterface* Agent = nullptr;
		// The object behind the agent: the entry is dead once it is gone.
		TWeakObjectPtr<UObject> Object;
	};

	int32 FindAgent(const ICrowdAgentInterface* Agent) const;

	TArray<FAgent> Agents;
};
