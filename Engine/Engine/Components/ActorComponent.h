#pragma once

// UActorComponent: behaviour owned by an actor. It is registered with the owner's world
// (OnRegister), initialised with its owner (InitializeComponent), begins and ends play with it,
// may tick, and can be switched on and off (Activate / Deactivate).

#include "CoreMinimal.h"
#include "Engine/EngineBaseTypes.h"
#include "Engine/EngineTypes.h"
#include "UObject/Object.h"
#include "UObject/ScriptDelegates.h"

#include "ActorComponent.generated.h"

class AActor;
class UActorComponent;
class ULevel;
class UWorld;

DECLARE_LOG_CATEGORY_EXTERN(LogActorComponent, Log, All);

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FActorComponentActivatedSignature, UActorComponent*, Component, bool, bReset);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FActorComponentDeactivateSignature, UActorComponent*, Component);

UCLASS(Blueprintable, Abstract)
class UActorComponent : public UObject
{
	GENERATED_BODY()

public:
	UActorComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// ---- Owner and world ----

	// Every move and tick asks it: inline.
	AActor* GetOwner() const { return OwnerPrivate; }
	template<class T>
	T* GetOwner() const
	{
		return Cast<T>(GetOwner());
	}
	UWorld* GetWorld() const override;
	ULevel* GetComponentLevel() const;
	bool ComponentIsInLevel(const ULevel* TestLevel) const { return GetComponentLevel() == TestLevel; }
	bool ComponentHasTag(FName Tag) const;
	// The owner's name and this component's, for log lines.
	FString GetReadableName() const;

	// ---- Activation ----

	// Switches the component on (ticking enabled, OnComponentActivated); bReset re-activates an active one.
	virtual void Activate(bool bReset = false);
	virtual void Deactivate();
	virtual void SetActive(bool bNewActive, bool bReset = false);
	virtual void ToggleActive();
	bool IsActive() const { return bIsActive; }
	virtual void SetAutoActivate(bool bNewAutoActivate);
	bool ShouldActivate() const { return !bIsActive; }

	// ---- Tick ----

	virtual void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction);
	// Called by the tick function: skips destroyed or unregistered components and applies the owner's time dilation.
	void ConditionalTickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction& ThisTickFunction);
	virtual void SetComponentTickEnabled(bool bEnabled);
	virtual bool IsComponentTickEnabled() const;
	void SetComponentTickInterval(float TickInterval);
	float GetComponentTickInterval() const;
	void SetTickGroup(ETickingGroup NewTickGroup);
	void AddTickPrerequisiteActor(AActor* PrerequisiteActor);
	void AddTickPrerequisiteComponent(UActorComponent* PrerequisiteComponent);
	void RemoveTickPrerequisiteActor(AActor* PrerequisiteActor);
	void RemoveTickPrerequisiteComponent(UActorComponent* PrerequisiteComponent);
	virtual void RegisterComponentTickFunctions(bool bRegister);
	void RegisterAllComponentTickFunctions(bool bRegister);

	// ---- Registration ----

	// Registers with the owner's world: OnRegister, then initialisation and begin play when the owner is past them.
	void RegisterComponent();
	void RegisterComponentWithWorld(UWorld* InWorld);
	void UnregisterComponent();
	// Unregisters and registers again (transform and state rebuilt).
	void ReregisterComponent();
	bool IsRegistered() const { return bRegistered; }
	bool HasBeenCreated() const { return bHasBeenCreated; }
	virtual void OnRegister();
	virtual void OnUnregister();
	virtual void OnComponentCreated();

	// ---- Lifecycle ----

	virtual void InitializeComponent();
	virtual void UninitializeComponent();
	bool HasBeenInitialized() const { return bHasBeenInitialized; }
	virtual void BeginPlay();
	virtual void EndPlay(const EEndPlayReason::Type EndPlayReason);
	bool HasBegunPlay() const { return bHasBegunPlay; }
	// Ends play, uninitialises, unregisters, leaves the owner and is marked garbage.
	virtual void DestroyComponent(bool bPromoteChildren = false);
	virtual void OnComponentDestroyed(bool bDestroyingHierarchy);
	bool IsBeingDestroyed() const { return bIsBeingDestroyed; }
	bool IsCreatedByConstructionScript() const;

	void PostInitProperties() override;
	void BeginDestroy() override;

	// ---- Navigation ----

	// Whether this component may ever change the navigation (as geometry or as a modifier).
	bool CanEverAffectNavigation() const { return bCanEverAffectNavigation; }
	// Switching it while registered adds the component to the navigation or takes it out.
	void SetCanEverAffectNavigation(bool bRelevant);
	// The navigation system is told what this component now looks like.
	virtual void UpdateNavigationData();

	// ---- Blueprint events ----

	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Begin Play"))
	void ReceiveBeginPlay();

	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "End Play"))
	void ReceiveEndPlay(EEndPlayReason::Type EndPlayReason);

	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Tick"))
	void ReceiveTick(float DeltaSeconds);

	// ---- Properties ----

	UPROPERTY(EditDefaultsOnly, Category = "ComponentTick")
	FActorComponentTickFunction PrimaryComponentTick;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Tags")
	TArray<FName> ComponentTags;

	UPROPERTY(BlueprintAssignable, Category = "Components|Activation")
	FActorComponentActivatedSignature OnComponentActivated;

	UPROPERTY(BlueprintAssignable, Category = "Components|Activation")
	FActorComponentDeactivateSignature OnComponentDeactivated;

	UPROPERTY()
	EComponentCreationMethod CreationMethod = EComponentCreationMethod::Native;

	// Registered together with the owner's other components; false leaves registration to code.
	UPROPERTY(EditAnywhere, Category = "Activation")
	uint8 bAutoRegister : 1;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Activation")
	uint8 bAutoActivate : 1;

	// InitializeComponent / UninitializeComponent run only when set.
	uint8 bWantsInitializeComponent : 1;

	uint8 bTickInEditor : 1;

	// Scripts may destroy only their own components (K2_DestroyComponent); this lets any object
	// destroy this one.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Components")
	bool bAllowAnyoneToDestroyMe = false;

	// The script's destroy: refused unless Object is the owner or anyone may destroy this.
	UFUNCTION(BlueprintCallable, Category = "Components", meta = (DisplayName = "DestroyComponent", DefaultToSelf = "Object"))
	void K2_DestroyComponent(UObject* Object);

protected:
	UPROPERTY(Transient)
	uint8 bIsActive : 1;

	UPROPERTY(EditAnywhere, Category = "Navigation")
	uint8 bCanEverAffectNavigation : 1;

	// Registration and unregistration with the navigation system go through here.
	virtual void HandleCanEverAffectNavigationChange(bool bForceUpdate = false);

	void SetActiveFlag(bool bNewState) { bIsActive = bNewState; }

private:
	friend class AActor;

	void ExecuteRegisterEvents();
	void ExecuteUnregisterEvents();

	uint8 bRegistered : 1;
	uint8 bHasBeenCreated : 1;
	uint8 bHasBeenInitialized : 1;
	uint8 bHasBegunPlay : 1;
	uint8 bIsBeingDestroyed : 1;

	mutable AActor* OwnerPrivate = nullptr;
	UWorld* WorldPrivate = nullptr;
};
