#pragma once

// UAIAggressiveActivityManager: the level's registry of the AIs that are aggressive now, a
// component of the AI manager. Whoever cares about fighting AIs (the player's bullet time) hears
// when one joins or leaves, and can read the list. A member that dies or loses its pawn's
// controller leaves by itself.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "AIAggressiveActivityManager.generated.h"

class AAIController;
class AController;
class APawn;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnAggressiveMemberChanged, AAIController*, AIController);

// One registered AI.
struct FAggressiveMemberRecord
{
	TWeakObjectPtr<AAIController> Controller;
	bool bHasShootingToken = true;
};

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UAIAggressiveActivityManager : public UActorComponent
{
	GENERATED_BODY()

public:
	UAIAggressiveActivityManager(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Registers the AI once (a second call does nothing) and tells the listeners.
	void AddAggressiveMember(AAIController* AIController);
	// Tells the listeners (registered or not), then forgets every record of the AI.
	void RemoveAggressiveMember(AAIController* AIController);

	const TArray<FAggressiveMemberRecord>& GetAggressiveMembers() const { return AggressiveMembers; }

	UFUNCTION()
	void OnControllerChanged(APawn* Pawn, AController* OldController, AController* NewController);
	UFUNCTION()
	void OnDeath(APawn* Pawn);

	// After a controller is registered.
	UPROPERTY(BlueprintAssignable, Category = "AI")
	FOnAggressiveMemberChanged OnAggressiveMemberAdded;

	// When a controller is unregistered, before its records go.
	UPROPERTY(BlueprintAssignable, Category = "AI")
	FOnAggressiveMemberChanged OnAggressiveMemberRemoved;

private:
	// In registration order.
	TArray<FAggressiveMemberRecord> AggressiveMembers;
};
