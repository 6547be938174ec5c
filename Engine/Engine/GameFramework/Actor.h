#pragma once

// AActor: an object placed in a level. It owns components (the root component gives it its
// transform), ticks, takes damage, can be attached to other actors and has a lifecycle the world
// drives: spawn (PostSpawnInitialize, FinishSpawning), component registration and initialisation,
// BeginPlay, EndPlay and destruction.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Components/SceneComponent.h"
#include "Engine/EngineBaseTypes.h"
#include "Engine/EngineTypes.h"
#include "Engine/HitResult.h"
#include "Engine/TimerHandle.h"
#include "Templates/Casts.h"
#include "Templates/Function.h"
#include "Templates/SubclassOf.h"
#include "UObject/Object.h"
#include "UObject/ScriptDelegates.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include <type_traits>

#include "Actor.generated.h"

class AActor;
class AController;
class APawn;
class APlayerController;
class AWorldSettings;
class UChildActorComponent;
class UDamageType;
class UGameInstance;
class UInputComponent;
class ULevel;
class UPrimitiveComponent;
class UWorld;
struct FDamageEvent;
struct FPointDamageEvent;
struct FRadialDamageEvent;
class FTimerManager;

DECLARE_LOG_CATEGORY_EXTERN(LogActor, Log, All);

DECLARE_DYNAMIC_MULTICAST_DELEGATE_FiveParams(FTakeAnyDamageSignature, AActor*, DamagedActor, float, Damage, const UDamageType*, DamageType, AController*, InstigatedBy, AActor*, DamageCauser);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_NineParams(FTakePointDamageSignature, AActor*, DamagedActor, float, Damage, AController*, InstigatedBy, FVector, HitLocation, UPrimitiveComponent*, FHitComponent, FName, BoneName, FVector, ShotFromDirection, const UDamageType*, DamageType, AActor*, DamageCauser);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_SevenParams(FTakeRadialDamageSignature, AActor*, DamagedActor, float, Damage, const UDamageType*, DamageType, FVector, Origin, const FHitResult&, HitInfo, AController*, InstigatedBy, AActor*, DamageCauser);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FActorBeginOverlapSignature, AActor*, OverlappedActor, AActor*, OtherActor);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FActorEndOverlapSignature, AActor*, OverlappedActor, AActor*, OtherActor);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams(FActorHitSignature, AActor*, SelfActor, AActor*, OtherActor, FVector, NormalImpulse, const FHitResult&, Hit);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FActorDestroyedSignature, AActor*, DestroyedActor);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FActorEndPlaySignature, AActor*, Actor, EEndPlayReason::Type, EndPlayReason);
// Who made a noise, how loud, who to blame, where, how far it carries, what kind.
DECLARE_DELEGATE_SixParams(FMakeNoiseDelegate, AActor*, float, APawn*, const FVector&, float, FName);

UCLASS(Blueprintable)
class AActor : public UObject
{
	GENERATED_BODY()

public:
	AActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// ---- World, level, game ----

	UWorld* GetWorld() const override;
	ULevel* GetLevel() const;
	AWorldSettings* GetWorldSettings() const;
	UGameInstance* GetGameInstance() const;
	template<class T>
	T* GetGameInstance() const
	{
		return Cast<T>(GetGameInstance());
	}
	FTimerManager& GetWorldTimerManager() const;
	ENetMode GetNetMode() const { return NM_Standalone; }
	bool HasAuthority() const { return true; }
	ENetRole GetLocalRole() const { return ROLE_Authority; }
	ENetRole GetRemoteRole() const { return ROLE_None; }
	bool IsNetMode(ENetMode Mode) const { return Mode == NM_Standalone; }
	// The name shown for the actor; here its object name.
	FString GetActorLabel() const;
	void SetActorLabel(const FString& NewActorLabel);
	FString GetActorNameOrLabel() const { return GetActorLabel(); }

	// ---- Components ----

	const TSet<UActorComponent*>& GetComponents() const { return OwnedComponents; }
	// Taken anew each time this actor gains or loses a component, from a count that no two actors
	// share: a lookup among its components stays right for as long as the stamp it was made at.
	uint64 GetComponentsStamp() const { return ComponentsStamp; }
	void GetComponents(TArray<UActorComponent*>& OutComponents, bool bIncludeFromChildActors = false) const;
	template<class T, class AllocatorType>
	void GetComponents(TArray<T*, AllocatorType>& OutComponents, bool bIncludeFromChildActors = false) const
	{
		OutComponents.Reset();
		ForEachComponentOfClass(T::StaticClass(), bIncludeFromChildActors, [&OutComponents](UActorComponent* Component) { OutComponents.Add(static_cast<T*>(Component)); });
	}
	// The first component of the class (or a child class), in creation order. The answers for the
	// last few classes asked are kept until the actor gains or loses a component, so asking again
	// touches none of the components.
	UActorComponent* FindComponentByClass(const TSubclassOf<UActorComponent> ComponentClass) const;
	template<class T>
	T* FindComponentByClass() const
	{
		return static_cast<T*>(FindComponentByClass(T::StaticClass()));
	}
	UActorComponent* GetComponentByClass(TSubclassOf<UActorComponent> ComponentClass) const { return FindComponentByClass(ComponentClass); }
	template<class T>
	T* GetComponentByClass() const
	{
		return FindComponentByClass<T>();
	}
	TArray<UActorComponent*> GetComponentsByClass(TSubclassOf<UActorComponent> ComponentClass) const;
	TArray<UActorComponent*> GetComponentsByTag(TSubclassOf<UActorComponent> ComponentClass, FName Tag) const;
	template<class T>
	void GetComponentsByTag(FName Tag, TArray<T*>& OutComponents) const
	{
		OutComponents.Reset();
		ForEachComponentOfClass(T::StaticClass(), false, [&OutComponents, Tag](UActorComponent* Component) {
			if (Component->ComponentHasTag(Tag))
			{
				OutComponents.Add(static_cast<T*>(Component));
			}
		});
	}
	UActorComponent* FindComponentByTag(TSubclassOf<UActorComponent> ComponentClass, FName Tag) const;
	template<class T>
	T* FindComponentByTag(FName Tag) const
	{
		return static_cast<T*>(FindComponentByTag(T::StaticClass(), Tag));
	}
	// The owned component with this object name.
	UActorComponent* FindComponentByName(FName ComponentName) const;
	template<class T>
	T* FindComponentByName(FName ComponentName) const
	{
		return Cast<T>(FindComponentByName(ComponentName));
	}

	void AddOwnedComponent(UActorComponent* Component);
	void RemoveOwnedComponent(UActorComponent* Component);
	// Components made at run time that should be kept with the actor (e.g. for saving).
	void AddInstanceComponent(UActorComponent* Component);
	void RemoveInstanceComponent(UActorComponent* Component);
	void ClearInstanceComponents(bool bDestroyComponents);
	const TArray<UActorComponent*>& GetInstanceComponents() const { return InstanceComponents; }

	USceneComponent* GetRootComponent() const { return RootComponent; }
	// False when the component belongs to another actor.
	bool SetRootComponent(USceneComponent* NewRootComponent);
	// The component other actors attach to; the root unless a class says otherwise.
	virtual USceneComponent* GetDefaultAttachComponent() const { return RootComponent; }

	// Registers every component not registered yet (the root first, parents before children).
	virtual void RegisterAllComponents();
	virtual void PreRegisterAllComponents() {}
	virtual void PostRegisterAllComponents() {}
	virtual void UnregisterAllComponents(bool bForReregister = false);
	virtual void PostUnregisterAllComponents() {}
	void ReregisterAllComponents();
	bool HasValidRootComponent() const { return RootComponent != nullptr && RootComponent->IsRegistered(); }
	// Every component gets OnComponentDestroyed(true) and is marked garbage (the actor is going away).
	void MarkComponentsAsGarbage();
	void MarkComponentsAsPendingKill() { MarkComponentsAsGarbage(); }
	void InitializeComponents();
	void UninitializeComponents();

	// ---- Child actors ----

	UChildActorComponent* GetParentComponent() const;
	AActor* GetParentActor() const;
	bool IsChildActor() const { return GetParentComponent() != nullptr; }
	void GetAllChildActors(TArray<AActor*>& ChildActors, bool bIncludeDescendants = true) const;

	// ---- Attachment ----

	bool AttachToActor(AActor* ParentActor, const FAttachmentTransformRules& AttachmentRules, FName SocketName = NAME_None);
	bool AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& AttachmentRules, FName SocketName = NAME_None);
	void DetachFromActor(const FDetachmentTransformRules& DetachmentRules);
	void DetachAllSceneComponents(USceneComponent* InParentComponent, const FDetachmentTransformRules& DetachmentRules);
	AActor* GetAttachParentActor() const;
	FName GetAttachParentSocketName() const;
	// The actors attached to this one's components (with their own attached actors when asked).
	void GetAttachedActors(TArray<AActor*>& OutActors, bool bResetArray = true, bool bRecursivelyIncludeAttachedActors = false) const;
	bool IsAttachedTo(const AActor* Other) const;

	// ---- Transform ----

	FVector GetActorLocation() const;
	FRotator GetActorRotation() const;
	FQuat GetActorQuat() const;
	FVector GetActorScale3D() const;
	FVector GetActorScale() const { return GetActorScale3D(); }
	FVector GetActorRelativeScale3D() const;
	const FTransform& GetTransform() const { return ActorToWorld(); }
	const FTransform& GetActorTransform() const { return ActorToWorld(); }
	const FTransform& ActorToWorld() const;
	FVector GetActorForwardVector() const;
	FVector GetActorRightVector() const;
	FVector GetActorUpVector() const;

	bool SetActorLocation(const FVector& NewLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	bool SetActorRotation(FRotator NewRotation, ETeleportType Teleport = ETeleportType::None);
	bool SetActorRotation(const FQuat& NewRotation, ETeleportType Teleport = ETeleportType::None);
	bool SetActorLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	bool SetActorLocationAndRotation(FVector NewLocation, const FQuat& NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	bool SetActorTransform(const FTransform& NewTransform, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void SetActorScale3D(FVector NewScale3D);
	void SetActorRelativeLocation(FVector NewRelativeLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void SetActorRelativeRotation(FRotator NewRelativeRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void SetActorRelativeRotation(const FQuat& NewRelativeRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void SetActorRelativeTransform(const FTransform& NewRelativeTransform, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void SetActorRelativeScale3D(FVector NewRelativeScale);
	void AddActorWorldOffset(FVector DeltaLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void AddActorWorldRotation(FRotator DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void AddActorWorldRotation(const FQuat& DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void AddActorWorldTransform(const FTransform& DeltaTransform, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void AddActorLocalOffset(FVector DeltaLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void AddActorLocalRotation(FRotator DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void AddActorLocalRotation(const FQuat& DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void AddActorLocalTransform(const FTransform& NewTransform, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	// Moves the actor there (no collision world yet: every spot is free). False without a root
	// component, or for a static root once the world has initialised its actors.
	virtual bool TeleportTo(const FVector& DestLocation, const FRotator& DestRotation, bool bIsATest = false, bool bNoCheck = false);

	// Where the actor looks from (its location and rotation; pawns use their eyes).
	virtual void GetActorEyesViewPoint(FVector& OutLocation, FRotator& OutRotation) const;
	virtual FVector GetVelocity() const;
	virtual FVector GetTargetLocation(AActor* /*RequestedBy*/ = nullptr) const { return GetActorLocation(); }

	float GetDistanceTo(const AActor* OtherActor) const;
	float GetSquaredDistanceTo(const AActor* OtherActor) const;
	float GetHorizontalDistanceTo(const AActor* OtherActor) const;
	float GetSquaredHorizontalDistanceTo(const AActor* OtherActor) const;
	float GetVerticalDistanceTo(const AActor* OtherActor) const;
	// Dot of this actor's forward vector with the direction to the other actor.
	float GetDotProductTo(const AActor* OtherActor) const;
	float GetHorizontalDotProductTo(const AActor* OtherActor) const;

	// The bounding box of the registered primitive components (only colliding ones when asked).
	void GetActorBounds(bool bOnlyCollidingComponents, FVector& Origin, FVector& BoxExtent, bool bIncludeFromChildActors = false) const;
	FBox GetComponentsBoundingBox(bool bNonColliding = false, bool bIncludeFromChildActors = false) const;
	virtual void GetSimpleCollisionCylinder(float& CollisionRadius, float& CollisionHalfHeight) const;

	// ---- Render time ----

	// The newest render time of the actor's primitive components (-1000 without any).
	float GetLastRenderTime() const;
	// Any of its primitives drawn within the last Tolerance seconds.
	bool WasRecentlyRendered(float Tolerance = 0.2f) const;

	// ---- State flags ----

	// Virtual so that an actor may refuse to be shown (a weapon lowered by its holder).
	virtual void SetActorHiddenInGame(bool bNewHidden);
	bool IsHidden() const { return bHidden; }
	void SetHidden(bool bInHidden) { bHidden = bInHidden; }
	void SetActorEnableCollision(bool bNewActorEnableCollision);
	bool GetActorEnableCollision() const { return bActorEnableCollision; }
	bool CanBeDamaged() const { return bCanBeDamaged; }
	void SetCanBeDamaged(bool bInCanBeDamaged) { bCanBeDamaged = bInCanBeDamaged; }
	bool ActorHasTag(FName Tag) const;

	// ---- Owner and instigator ----

	// Refuses (with an error) an owner that would make an ownership loop.
	virtual void SetOwner(AActor* NewOwner);
	AActor* GetOwner() const { return Owner; }
	template<class T>
	T* GetOwner() const
	{
		return Cast<T>(Owner);
	}
	bool IsOwnedBy(const AActor* TestOwner) const;
	const TArray<AActor*>& GetChildren() const { return Children; }
	APawn* GetInstigator() const { return Instigator; }
	template<class T>
	T* GetInstigator() const
	{
		return Cast<T>(Instigator);
	}
	AController* GetInstigatorController() const;
	template<class T>
	T* GetInstigatorController() const
	{
		return Cast<T>(GetInstigatorController());
	}
	void SetInstigator(APawn* InInstigator) { Instigator = InInstigator; }

	// ---- Lifecycle: the world calls these ----

	// Owner and instigator set, root placed at the spawn transform, PostActorCreated (or PostLoad
	// for actors loaded with a map), then FinishSpawning unless construction is deferred.
	void PostSpawnInitialize(const FTransform& UserSpawnTransform, AActor* InOwner, APawn* InInstigator, bool bRemoteOwned, bool bNoFail, bool bDeferConstruction, ESpawnActorScaleMethod TransformScaleMethod = ESpawnActorScaleMethod::MultiplyWithRoot);
	// Construction (blueprint components, OnConstruction), then PostActorConstruction.
	void FinishSpawning(const FTransform& Transform, bool bIsDefaultTransform = false, ESpawnActorScaleMethod TransformScaleMethod = ESpawnActorScaleMethod::MultiplyWithRoot);
	bool ExecuteConstruction(const FTransform& Transform, bool bIsDefaultTransform = false);
	// Registers the components, and initialises the actor and begins its play when the world is past those.
	void PostActorConstruction();
	virtual void OnConstruction(const FTransform& /*Transform*/) {}
	virtual void PostActorCreated() {}
	void PostInitProperties() override;
	void PostLoad() override;
	virtual void PreInitializeComponents();
	virtual void PostInitializeComponents();
	void DispatchBeginPlay(bool bFromLevelStreaming = false);
	// Ends play (actor, then components) and uninitialises the components, once.
	void RouteEndPlay(const EEndPlayReason::Type EndPlayReason);

	bool IsActorInitialized() const { return bActorInitialized; }
	bool HasActorBegunPlay() const { return ActorHasBegunPlay == EActorBeginPlayState::HasBegunPlay; }
	bool IsActorBeginningPlay() const { return ActorHasBegunPlay == EActorBeginPlayState::BeginningPlay; }
	bool IsActorBeingDestroyed() const { return bActorIsBeingDestroyed; }
	bool IsPendingKillPending() const;
	bool HasFinishedSpawning() const { return bHasFinishedSpawning; }

	// Destroys the actor through its world; true when it is (or already was) being destroyed.
	bool Destroy(bool bNetForce = false, bool bShouldModifyLevel = true);
	// The world is destroying this actor: ends play with reason Destroyed and fires OnDestroyed.
	virtual void Destroyed();

	// Puts the actor back to its start-of-level state when the game mode resets the level.
	virtual void Reset();
	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "OnReset"))
	void K2_OnReset();

	// ---- Life span ----

	// Destroys the actor after InLifespan seconds of game time; 0 cancels.
	virtual void SetLifeSpan(float InLifespan);
	// Seconds left, 0 when none is set.
	virtual float GetLifeSpan() const;
	virtual void LifeSpanExpired();

	// ---- Leaving the world ----

	// Below the world's KillZ (DmgType is the world settings' kill damage type): the actor stops
	// colliding, hides and is destroyed.
	virtual void FellOutOfWorld(const class UDamageType& DmgType);
	// Past the world's bounds: destroyed.
	virtual void OutsideWorldBounds();

	// ---- Tick ----

	virtual void Tick(float DeltaSeconds);
	virtual void TickActor(float DeltaTime, ELevelTick TickType, FActorTickFunction& ThisTickFunction);
	virtual bool ShouldTickIfViewportsOnly() const { return false; }
	void SetActorTickEnabled(bool bEnabled);
	bool IsActorTickEnabled() const;
	void SetActorTickInterval(float TickInterval);
	float GetActorTickInterval() const;
	void SetTickGroup(ETickingGroup NewTickGroup);
	void AddTickPrerequisiteActor(AActor* PrerequisiteActor);
	void AddTickPrerequisiteComponent(UActorComponent* PrerequisiteComponent);
	void RemoveTickPrerequisiteActor(AActor* PrerequisiteActor);
	void RemoveTickPrerequisiteComponent(UActorComponent* PrerequisiteComponent);
	void RegisterAllActorTickFunctions(bool bRegister, bool bDoComponents);
	virtual void RegisterActorTickFunctions(bool bRegister);
	void SetTickableWhenPaused(bool bTickableWhenPaused);

	// ---- Input ----

	// Pushes this actor's input component (made on first use) on the controller's input stack.
	virtual void EnableInput(APlayerController* PlayerController);
	// Pops it from that controller's stack, or from every player controller's when null.
	virtual void DisableInput(APlayerController* PlayerController);
	void CreateInputComponent(TSubclassOf<UInputComponent> InputComponentToCreate);

	// ---- Overlaps and hits ----

	virtual void NotifyActorBeginOverlap(AActor* OtherActor);
	virtual void NotifyActorEndOverlap(AActor* OtherActor);
	virtual void NotifyHit(UPrimitiveComponent* MyComp, AActor* Other, UPrimitiveComponent* OtherComp, bool bSelfMoved, FVector HitLocation, FVector HitNormal, FVector NormalImpulse, const FHitResult& Hit);
	// Hit notifications for a blocking hit on MyComp: NotifyHit, OnActorHit, then the component's OnComponentHit.
	void DispatchBlockingHit(UPrimitiveComponent* MyComp, UPrimitiveComponent* OtherComp, bool bSelfMoved, const FHitResult& Hit);
	void GetOverlappingActors(TArray<AActor*>& OverlappingActors, TSubclassOf<AActor> ClassFilter = nullptr) const;
	void GetOverlappingComponents(TArray<UPrimitiveComponent*>& OverlappingComponents) const;
	bool IsOverlappingActor(const AActor* Other) const;
	// Ends every overlap of the actor's primitive components, with notifications.
	void ClearComponentOverlaps();
	// Brings every primitive's overlaps up to date where the actor is now.
	void UpdateOverlaps(bool bDoNotifyOverlaps = true);

	// ---- Damage ----

	// Applies damage and fires the events: a point event gives OnTakePointDamage then
	// OnTakeAnyDamage, a radial one OnTakeRadialDamage then OnTakeAnyDamage, any other only
	// OnTakeAnyDamage. Returns the damage taken; nothing fires for zero.
	virtual float TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser);
	// Asked first by TakeDamage: false refuses the damage (TakeDamage returns 0, no event fires).
	// By default an actor takes damage while it can be damaged.
	virtual bool ShouldTakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser) const;

	// ---- Noise ----

	// Reports a noise to whoever listens (pawn noise emitters, AI hearing) through the process-wide
	// make-noise delegate. No instigator given: the actor's own; a zero location: the actor's.
	// Nothing is reported without an instigator.
	UFUNCTION(BlueprintCallable, Category = "AI", meta = (AdvancedDisplay = "MaxRange,Tag"))
	void MakeNoise(float Loudness = 1.f, APawn* NoiseInstigator = nullptr, FVector NoiseLocation = FVector::ZeroVector, float MaxRange = 0.f, FName Tag = NAME_None);

	// Replaces the handler every MakeNoise goes to (the AI module installs its own when it loads).
	// An unbound delegate puts back MakeNoiseImpl.
	static void SetMakeNoiseDelegate(const FMakeNoiseDelegate& NewDelegate);
	// The engine's handler: tells the instigator's pawn noise emitter.
	static void MakeNoiseImpl(AActor* NoiseMaker, float Loudness, APawn* NoiseInstigator, const FVector& NoiseLocation, float MaxRange, FName Tag);

	// ---- Blueprint events ----

	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "BeginPlay"))
	void ReceiveBeginPlay();

	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "End Play"))
	void ReceiveEndPlay(EEndPlayReason::Type EndPlayReason);

	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Tick"))
	void ReceiveTick(float DeltaSeconds);

	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Destroyed"))
	void ReceiveDestroyed();

	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "AnyDamage"))
	void ReceiveAnyDamage(float Damage, const UDamageType* DamageType, AController* InstigatedBy, AActor* DamageCauser);

	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "PointDamage"))
	void ReceivePointDamage(float Damage, const UDamageType* DamageType, FVector HitLocation, FVector HitNormal, UPrimitiveComponent* HitComponent, FName BoneName, FVector ShotFromDirection, AController* InstigatedBy, AActor* DamageCauser, const FHitResult& HitInfo);

	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "RadialDamage"))
	void ReceiveRadialDamage(float DamageReceived, const UDamageType* DamageType, FVector Origin, const FHitResult& HitInfo, AController* InstigatedBy, AActor* DamageCauser);

	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "ActorBeginOverlap"))
	void ReceiveActorBeginOverlap(AActor* OtherActor);

	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "ActorEndOverlap"))
	void ReceiveActorEndOverlap(AActor* OtherActor);

	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Hit"))
	void ReceiveHit(UPrimitiveComponent* MyComp, AActor* Other, UPrimitiveComponent* OtherComp, bool bSelfMoved, FVector HitLocation, FVector HitNormal, FVector NormalImpulse, const FHitResult& Hit);

	// ---- Properties ----

	UPROPERTY(EditDefaultsOnly, Category = "Tick")
	FActorTickFunction PrimaryActorTick;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Actor")
	TArray<FName> Tags;

	// Seconds the actor lives after BeginPlay; 0 for ever.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Actor")
	float InitialLifeSpan = 0.0f;

	// Scales the time this actor (and its components) tick with, on top of the world's dilation.
	UPROPERTY(BlueprintReadWrite, Category = "Actor")
	float CustomTimeDilation = 1.0f;

	UPROPERTY(EditAnywhere, Category = "Input")
	TEnumAsByte<EAutoReceiveInput::Type> AutoReceiveInput = EAutoReceiveInput::Disabled;

	UPROPERTY(EditAnywhere, Category = "Input")
	int32 InputPriority = 0;

	UPROPERTY(EditDefaultsOnly, Category = "Input")
	uint8 bBlockInput : 1;

	UPROPERTY(EditAnywhere, Category = "Actor")
	ESpawnActorCollisionHandlingMethod SpawnCollisionHandlingMethod = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;

	UPROPERTY(Transient, DuplicateTransient)
	UInputComponent* InputComponent = nullptr;

	UPROPERTY(BlueprintAssignable, Category = "Game|Damage")
	FTakeAnyDamageSignature OnTakeAnyDamage;

	UPROPERTY(BlueprintAssignable, Category = "Game|Damage")
	FTakePointDamageSignature OnTakePointDamage;

	UPROPERTY(BlueprintAssignable, Category = "Game|Damage")
	FTakeRadialDamageSignature OnTakeRadialDamage;

	UPROPERTY(BlueprintAssignable, Category = "Collision")
	FActorBeginOverlapSignature OnActorBeginOverlap;

	UPROPERTY(BlueprintAssignable, Category = "Collision")
	FActorEndOverlapSignature OnActorEndOverlap;

	UPROPERTY(BlueprintAssignable, Category = "Collision")
	FActorHitSignature OnActorHit;

	UPROPERTY(BlueprintAssignable, Category = "Game")
	FActorDestroyedSignature OnDestroyed;

	UPROPERTY(BlueprintAssignable, Category = "Game")
	FActorEndPlaySignature OnEndPlay;

	// Components added by blueprint content (kept so they are referenced and found again).
	UPROPERTY()
	TArray<UActorComponent*> BlueprintCreatedComponents;

protected:
	virtual void BeginPlay();
	virtual void EndPlay(const EEndPlayReason::Type EndPlayReason);

	// Damage passed on before the events fire: point damage as is, radial damage scaled by the
	// distance of the nearest component hit to the origin.
	virtual float InternalTakePointDamage(float Damage, const FPointDamageEvent& PointDamageEvent, AController* EventInstigator, AActor* DamageCauser);
	virtual float InternalTakeRadialDamage(float Damage, const FRadialDamageEvent& RadialDamageEvent, AController* EventInstigator, AActor* DamageCauser);

	UPROPERTY()
	USceneComponent* RootComponent = nullptr;

	UPROPERTY(BlueprintReadWrite, Category = "Actor")
	AActor* Owner = nullptr;

	UPROPERTY(BlueprintReadWrite, Category = "Actor")
	APawn* Instigator = nullptr;

	UPROPERTY(Transient)
	TArray<AActor*> Children;

	UPROPERTY(EditAnywhere, Category = "Rendering")
	uint8 bHidden : 1;

	UPROPERTY(EditAnywhere, Category = "Collision")
	uint8 bActorEnableCollision : 1;

	UPROPERTY(EditAnywhere, Category = "Actor")
	uint8 bCanBeDamaged : 1;

private:
	friend class UWorld;
	friend class UActorComponent;
	friend class UChildActorComponent;

	enum class EActorBeginPlayState : uint8
	{
		HasNotBegunPlay,
		BeginningPlay,
		HasBegunPlay,
	};

	void ForEachComponentOfClass(UClass* ComponentClass, bool bIncludeFromChildActors, const TFunctionRef<void(UActorComponent*)>& Visit) const;
	void TryAutoReceiveInput();
	// Rebuilds OwnedComponents from the components this actor holds as inner objects.
	void ResetOwnedComponents();
	// OwnedComponents gained or lost Changed (may be null): its primitives look at it again.
	void OnOwnedComponentsChanged(UActorComponent* Changed);

	TSet<UActorComponent*> OwnedComponents;
	uint64 ComponentsStamp = 0;

	// FindComponentByClass's kept answers (a null one included): the classes in one array, so a
	// question reads a single cache line, and what each found in the other. Emptied whenever
	// OwnedComponents changes; the oldest answer makes way for a new one.
	static constexpr int32 NumKeptComponentAnswers = 8;
	mutable const UClass* KeptAnswerClasses[NumKeptComponentAnswers] = {};
	mutable UActorComponent* KeptAnswerComponents[NumKeptComponentAnswers] = {};
	mutable uint8 NextKeptAnswer = 0;

	UPROPERTY(Transient)
	TArray<UActorComponent*> InstanceComponents;

	TWeakObjectPtr<UChildActorComponent> ParentComponent;

	FTimerHandle TimerHandle_LifeSpanExpired;

	// The transform a deferred spawn started with, until FinishSpawning.
	FTransform DeferredSpawnTransform;
	bool bHasDeferredSpawnTransform = false;

	EActorBeginPlayState ActorHasBegunPlay = EActorBeginPlayState::HasNotBegunPlay;
	uint8 bActorInitialized : 1;
	uint8 bActorIsBeingDestroyed : 1;
	uint8 bActorWantsDestroyDuringBeginPlay : 1;
	uint8 bHasFinishedSpawning : 1;
	uint8 bTickFunctionsRegistered : 1;
	uint8 bPendingAutoReceiveInput : 1;
	uint8 bHasRoutedEndPlay : 1;
};

// The components of an actor (of class T or below) in an array that usually needs no allocation.
constexpr uint32 NumInlinedActorComponents = 24;

template<class T, uint32 NumElements = NumInlinedActorComponents>
class TInlineComponentArray : public TArray<T, TInlineAllocator<NumElements>>
{
	using Super = TArray<T, TInlineAllocator<NumElements>>;

public:
	using ComponentType = std::remove_pointer_t<T>;

	TInlineComponentArray() = default;
	explicit TInlineComponentArray(const AActor* Actor, bool bIncludeFromChildActors = false)
	{
		if (Actor)
		{
			Actor->GetComponents(*this, bIncludeFromChildActors);
		}
	}
};
