#pragma once

// UAIPerceptionComponent: what an AI (its controller, usually) perceives. It holds one sense
// config per sense, registers with its world's perception system as a listener when it
// registers, takes the stimuli senses hand it, remembers per actor the last stimulus of each
// sense and tells its owner: OnTargetPerceptionUpdated per stimulus worth telling (every one, or
// only changes for senses that report changes), OnPerceptionUpdated once per batch, and
// OnTargetPerceptionForgotten when everything known of an actor has expired.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Containers/ContainerAllocationPolicies.h"
#include "GenericTeamAgentInterface.h"
#include "Perception/AIPerceptionTypes.h"
#include "Templates/SubclassOf.h"
#include "UObject/ObjectPtr.h"
#include "UObject/ScriptDelegates.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "AIPerceptionComponent.generated.h"

class AActor;
class UAISense;
class UAISenseConfig;
class UAIPerceptionSystem;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FPerceptionUpdatedDelegate, const TArray<AActor*>&, UpdatedActors);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FActorPerceptionUpdatedDelegate, AActor*, Actor, FAIStimulus, Stimulus);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FActorPerceptionForgetUpdatedDelegate, AActor*, Actor);

// What a listener knows of one actor: the last stimulus of each sense (indexed by sense id).
struct FActorPerceptionInfo
{
	FActorPerceptionInfo() = default;
	explicit FActorPerceptionInfo(AActor* InTarget) : Target(InTarget) {}

	// The location of the newest stimulus, preferring the dominant sense's while it is active.
	FVector GetLastStimulusLocation(float* OptionalAge = nullptr) const;
	// The last stimulus of Sense (an invalid one when there is none).
	const FAIStimulus* FindStimulus(FAISenseID Sense) const;
	// Some stimulus is sensed and not expired.
	bool HasAnyCurrentStimulus() const;
	// Some stimulus has not expired (sensed or lost).
	bool HasAnyKnownStimulus() const;
	bool IsSenseActive(FAISenseID Sense) const;

	TWeakObjectPtr<AActor> Target;
	// Inline for the first senses: a newly perceived actor is filed without an allocation.
	TArray<FAIStimulus, TInlineAllocator<4>> LastSensedStimuli;
	FAISenseID DominantSense;
};

UCLASS(ClassGroup = AI, meta = (BlueprintSpawnableComponent), config = Game)
class UAIPerceptionComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UAIPerceptionComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void OnRegister() override;
	void OnUnregister() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	// ---- Senses ----

	// Takes Config as the settings of its sense, replacing an earlier config of the same sense; a
	// registered listener takes the change at once.
	void ConfigureSense(UAISenseConfig& Config);
	UAISenseConfig* GetSenseConfig(const FAISenseID& SenseID) const;
	const TArray<TObjectPtr<UAISenseConfig>>& GetSensesConfig() const { return SensesConfig; }
	// Bit per sense id of the configs that are enabled.
	uint32 GetEnabledSenseMask() const;

	// Where an actor is taken to be (GetLastStimulusLocation) prefers this sense.
	UFUNCTION(BlueprintCallable, Category = "AI|Perception")
	void SetDominantSense(TSubclassOf<UAISense> InDominantSense);
	FAISenseID GetDominantSenseID() const { return DominantSenseID; }

	// Sends the current settings to the perception system (registering when not yet registered).
	UFUNCTION(BlueprintCallable, Category = "AI|Perception")
	void RequestStimuliListenerUpdate();

	// ---- What is known ----

	UFUNCTION(BlueprintCallable, Category = "AI|Perception")
	void ForgetActor(AActor* ActorToForget);
	UFUNCTION(BlueprintCallable, Category = "AI|Perception")
	void ForgetAll();

	// Actors with an active stimulus of Sense (of any sense when none is given).
	UFUNCTION(BlueprintCallable, Category = "AI|Perception")
	void GetCurrentlyPerceivedActors(TSubclassOf<UAISense> SenseToUse, TArray<AActor*>& OutActors) const;
	// Actors with a stimulus of Sense (or any) that has not expired, sensed or lost.
	UFUNCTION(BlueprintCallable, Category = "AI|Perception")
	void GetKnownPerceivedActors(TSubclassOf<UAISense> SenseToUse, TArray<AActor*>& OutActors) const;
	const FActorPerceptionInfo* GetActorInfo(const AActor& Actor) const;
	int32 GetNumKnownActors() const { return PerceptualData.Num(); }

	// ---- Listener side (the perception system and its senses call these) ----

	FPerceptionListenerID GetListenerId() const { return PerceptionListenerId; }
	void StoreListenerId(FPerceptionListenerID InListenerId) { PerceptionListenerId = InListenerId; }
	// The owner's team (its controller's for a pawn owner).
	FGenericTeamId GetTeamIdentifier() const;
	// The actor that senses: the owning controller's pawn, else the owner.
	AActor* GetBodyActor() const;
	// The body's eyes and the way they look.
	void GetLocationAndDirection(FVector& OutLocation, FVector& OutDirection) const;

	void RegisterStimulus(AActor* Source, const FAIStimulus& Stimulus);
	// Files the queued stimuli and tells the owner.
	void ProcessStimuli();
	// Ages every stimulus (but what a sense that reports changes still senses); forgets actors
	// whose every stimulus has expired.
	void AgeStimuli(float ConstPerceptionAgingRate);

	// ---- Events ----

	UPROPERTY(BlueprintAssignable)
	FPerceptionUpdatedDelegate OnPerceptionUpdated;
	UPROPERTY(BlueprintAssignable)
	FActorPerceptionUpdatedDelegate OnTargetPerceptionUpdated;
	UPROPERTY(BlueprintAssignable)
	FActorPerceptionForgetUpdatedDelegate OnTargetPerceptionForgotten;

protected:
	UPROPERTY(EditDefaultsOnly, Instanced, Category = "AI Perception")
	TArray<TObjectPtr<UAISenseConfig>> SensesConfig;

	UPROPERTY(EditDefaultsOnly, Category = "AI Perception")
	TSubclassOf<UAISense> DominantSense;

private:
	struct FStimulusToProcess
	{
		TWeakObjectPtr<AActor> Source;
		FAIStimulus Stimulus;
	};

	UAIPerceptionSystem* GetPerceptionSystem() const;

	TMap<const AActor*, FActorPerceptionInfo> PerceptualData;
	TArray<FStimulusToProcess> StimuliToProcess;
	// The batch being filed; kept so its storage is reused from batch to batch.
	TArray<FStimulusToProcess> ProcessingStimuli;
	FPerceptionListenerID PerceptionListenerId;
	FAISenseID DominantSenseID;
};
