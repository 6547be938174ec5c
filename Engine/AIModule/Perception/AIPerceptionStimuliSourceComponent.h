#pragma once

// UAIPerceptionStimuliSourceComponent: makes its owner a source of the senses it lists, from
// BeginPlay (when bAutoRegisterAsSource) until EndPlay, and on request.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Templates/SubclassOf.h"

#include "AIPerceptionStimuliSourceComponent.generated.h"

class UAISense;

UCLASS(ClassGroup = AI, meta = (BlueprintSpawnableComponent))
class UAIPerceptionStimuliSourceComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UAIPerceptionStimuliSourceComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	// Registers the owner for every listed sense.
	UFUNCTION(BlueprintCallable, Category = "AI|Perception")
	void RegisterWithPerceptionSystem();
	// Unregisters the owner from every listed sense.
	UFUNCTION(BlueprintCallable, Category = "AI|Perception")
	void UnregisterFromPerceptionSystem();
	// Adds Sense to the list (registering at once once play has begun).
	UFUNCTION(BlueprintCallable, Category = "AI|Perception")
	void RegisterForSense(TSubclassOf<UAISense> SenseClass);
	UFUNCTION(BlueprintCallable, Category = "AI|Perception")
	void UnregisterFromSense(TSubclassOf<UAISense> SenseClass);

	bool IsRegistered() const { return bSuccessfullyRegistered; }

protected:
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "AI Perception")
	uint32 bAutoRegisterAsSource : 1;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "AI Perception")
	TArray<TSubclassOf<UAISense>> RegisterAsSourceForSenses;

private:
	uint32 bSuccessfullyRegistered : 1;
};
