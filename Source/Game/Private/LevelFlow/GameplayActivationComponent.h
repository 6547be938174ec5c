#pragma once

// UGameplayActivationComponent: switches its owner on and off without destroying it. Switching off
// freezes the owner's tick, its components' tick and activity, collision and physics, the anim
// blueprints of its meshes, optionally its visibility and, for pawns, its AI controller; switching
// on restores exactly what was recorded. Requests come by hand (level scripting), from the
// activations manager (distance and view) or by force; the policy decides which are honoured.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Containers/Map.h"
#include "Engine/EngineTypes.h"
#include "UObject/ScriptDelegates.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "Save/SaveLoadObjectInterface.h"

#include "GameplayActivationComponent.generated.h"

class AActor;
class APlayerController;
class UActorActivationsManager;
class USkeletalMeshComponent;

UENUM(BlueprintType)
enum class EActivationState : uint8
{
	Activated = 0,
	Deactivated = 1,
	// Placed or loaded switched off: frozen at the component's next tick.
	PendingInitialDeactivation = 2,
};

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

UENUM(BlueprintType)
enum class EActivationControllerPolicy : uint8
{
	AlwaysDisable = 0,
	// A pawn walking a waypoint route near the camera keeps its controller when optimised away.
	DisableIfNotFollowingWaypoint = 1,
};

USTRUCT(BlueprintType)
struct FActivationOptimizationParams
{
	GENERATED_BODY()

	// The manager may switch the owner off when the camera is far away.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Activation")
	bool bDistanceCulling = true;

	// The manager may switch the owner off when it is out of the camera's view.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Activation")
	bool bViewportCulling = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Activation")
	bool bShouldHideOwnerWhenOptimized = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Activation")
	EActivationControllerPolicy ActivationControllerPolicy = EActivationControllerPolicy::AlwaysDisable;

	// Beyond this horizontal distance (cm) to the camera the controller is always frozen; 0 or
	// less switches the test off.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Activation")
	float ForceDisableControllerAfterDistance = 5000.f;
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnActivatedOwnerDelegate, AActor*, Actor);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnDeactivatedOwnerDelegate, AActor*, Actor);

UCLASS(Blueprintable, ClassGroup = "LevelFlow", meta = (BlueprintSpawnableComponent))
class UGameplayActivationComponent : public UActorComponent, public ISaveLoadObjectInterface
{
	GENERATED_BODY()

public:
	UGameplayActivationComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void InitializeComponent() override;
	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
	void OnAfterLoad() override;

	UFUNCTION(BlueprintCallable, Category = "Activation")
	void ActivateOwner(bool bInstant);

	UFUNCTION(BlueprintCallable, Category = "Activation")
	void DeactivateOwner(bool bInstant);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Activation")
	bool IsOwnerActive() const { return ActivationState == EActivationState::Activated; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Activation")
	bool IsPendingManualActivation() const;

	// Switches the owner off for good (a body kept in the level): it is never switched on again.
	void DeactivateOwnerPermanently();
	bool IsPermanentlyDeactivated() const { return bPermanentlyDeactivated; }

	// The request entries: done at once with bInstant, else queued in the manager (when there is one).
	void ActivateOwnerWithReason(EActivationReason Reason, bool bInstant);
	void DeactivateOwnerWithReason(EActivationReason Reason, bool bInstant);

	// The work itself, at once; the manager calls these when it drains its queues.
	void PerformActivation(EActivationReason Reason);
	void PerformDeactivation(EActivationReason Reason);

	bool CanActivateWithReason(EActivationReason Reason) const;
	bool CanDeactivateWithReason(EActivationReason Reason) const;
	// The policy's rule shared by both directions; bStateAllows: the state is the one to leave.
	bool IsSwitchAllowedByPolicy(EActivationReason Reason, bool bStateAllows) const;
	// Whether a deactivation for Reason also freezes the controller, movement and actor collision.
	bool ShouldDisableController(EActivationReason Reason) const;

	// The location distance tests use: the location bone of the main mesh, else the root, else zero.
	FVector GetOwnerLocation() const;

	EActivationPolicy GetEffectivePolicy() const
	{
		return ActivationPolicyOverride != EActivationPolicy::NotDefined ? ActivationPolicyOverride : ActivationPolicy;
	}

	UPROPERTY(BlueprintAssignable, BlueprintCallable, Category = "Activation")
	FOnActivatedOwnerDelegate OnActivatedOwner;

	UPROPERTY(BlueprintAssignable, BlueprintCallable, Category = "Activation")
	FOnDeactivatedOwnerDelegate OnDeactivatedOwner;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Activation")
	EActivationPolicy ActivationPolicy = EActivationPolicy::OptimizeAfterManualActivation;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Activation")
	FActivationOptimizationParams OptimizationParams;

	UPROPERTY(EditDefaultsOnly, Category = "Activation")
	FName LocationBoneName = TEXT("pelvis");

	UPROPERTY(EditAnywhere, BlueprintReadOnly, SaveGame, Category = "Activation")
	EActivationState ActivationState = EActivationState::Activated;

	// Set at run time; NotDefined leaves ActivationPolicy in force.
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, SaveGame, Category = "Activation")
	EActivationPolicy ActivationPolicyOverride = EActivationPolicy::NotDefined;

	// Switched on by hand, or started active.
	UPROPERTY(SaveGame)
	bool bWasManuallyActivated = false;

	UPROPERTY(VisibleAnywhere, Category = "Activation")
	bool bPerformedInitialDeactivation = false;

	bool IsActivationQueued() const { return bActivationQueued; }
	bool IsDeactivationQueued() const { return bDeactivationQueued; }
	bool IsControllerDisabled() const { return bControllerDisabled; }
	// The reason of the last switch performed (what a log of the switches reports).
	EActivationReason GetLastReason() const { return LastReason; }

	// The manager cancelled this component's queued request.
	void ClearQueuedActivation() { bActivationQueued = false; }
	void ClearQueuedDeactivation() { bDeactivationQueued = false; }

	// What a freeze changed on one primitive.
	struct FPrimitiveRecord
	{
		ECollisionEnabled::Type CollisionEnabled = ECollisionEnabled::NoCollision;
		bool bSimulatedPhysics = false;
		FName CollisionProfileName;
		bool bGeneratedOverlapEvents = false;
	};

	struct FComponentRecord
	{
		bool bWasActive = false;
		bool bTickWasEnabled = false;
	};

	int32 NumRecords() const { return PrimitiveStates.Num() + AnimClasses.Num() + VisibilityStates.Num() + ComponentStates.Num(); }

private:
	// Whether visibility follows the switch: hiding by optimisation only when asked.
	bool ShouldChangeVisibility() const;
	void RestoreComponent(UActorComponent* Component, bool bWithController);
	void FreezeComponent(UActorComponent* Component, bool bWithController);
	void RestoreVisibility(const TArray<UActorComponent*>& Components);
	// Drops the records of components that are gone, so none applies to another one.
	void PruneStaleRecords();

	UPROPERTY(Transient)
	TObjectPtr<UActorActivationsManager> ActivationsManager;

	TWeakObjectPtr<APlayerController> PlayerController;
	TWeakObjectPtr<USkeletalMeshComponent> MainMesh;

	// Keyed weakly: a record outlives neither its component nor moves to another at its address.
	TMap<TWeakObjectPtr<UActorComponent>, FPrimitiveRecord> PrimitiveStates;
	TMap<TWeakObjectPtr<UActorComponent>, TWeakObjectPtr<UClass>> AnimClasses;
	TMap<TWeakObjectPtr<UActorComponent>, bool> VisibilityStates;
	TMap<TWeakObjectPtr<UActorComponent>, FComponentRecord> ComponentStates;

	bool bCollisionWasEnabled = true;
	bool bTickWasEnabled = true;
	bool bControllerDisabled = false;
	bool bActivationQueued = false;
	bool bDeactivationQueued = false;
	bool bPermanentlyDeactivated = false;
	EActivationReason LastReason = EActivationReason::Manual;
};
