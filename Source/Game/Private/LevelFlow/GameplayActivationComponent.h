#pragma once

// UGameplayActivationComponent: switches its owner on and off for gameplay reasons (level
// scripting by hand, the activations manager by distance, internal paths by force) and tells the
// owner's other components through OnActivatedOwner / OnDeactivatedOwner.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "UObject/ScriptDelegates.h"
#include "Save/SaveLoadObjectInterface.h"

#include "GameplayActivationComponent.generated.h"

class AActor;

UENUM(BlueprintType)
enum class EActivationReason : uint8
{
	Manual = 0,
	Automatic = 1,
	Force = 2,
};

UENUM(BlueprintType)
enum class EActivationPolicy : uint8
{
	OnlyManualActivation = 0,
	OptimizeAfterManualActivation = 1,
	AlwaysOptimize = 2,
	NotDefined = 3,
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnOwnerActivationChanged, AActor*, Actor);

UCLASS(Blueprintable, ClassGroup = "LevelFlow", meta = (BlueprintSpawnableComponent))
class UGameplayActivationComponent : public UActorComponent, public ISaveLoadObjectInterface
{
	GENERATED_BODY()

public:
	UGameplayActivationComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, Category = "Activation")
	void ActivateOwner(bool bInstant);

	UFUNCTION(BlueprintCallable, Category = "Activation")
	void DeactivateOwner(bool bInstant);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Activation")
	bool IsOwnerActive() const { return bOwnerActive; }

	// Switches the owner off for good (a body kept in the level): it is never switched on again.
	void DeactivateOwnerPermanently();
	bool IsPermanentlyDeactivated() const { return bPermanentlyDeactivated; }

	// The request entries; the flag asks for the work to be done (and validated) at once.
	void ActivateOwnerWithReason(EActivationReason Reason, bool bInstant);
	void DeactivateOwnerWithReason(EActivationReason Reason, bool bInstant);

	UPROPERTY(BlueprintAssignable, Category = "Activation")
	FOnOwnerActivationChanged OnActivatedOwner;

	UPROPERTY(BlueprintAssignable, Category = "Activation")
	FOnOwnerActivationChanged OnDeactivatedOwner;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Activation")
	EActivationPolicy ActivationPolicyOverride = EActivationPolicy::NotDefined;

private:
	bool bOwnerActive = true;
	bool bPermanentlyDeactivated = false;
};
