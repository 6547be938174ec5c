#pragma once

// Actors and components that write their lifecycle calls into one shared log, a damage listener
// and a damage type, for the actor suite.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Components/BoxComponent.h"
#include "Components/SceneComponent.h"
#include "Components/StaticMeshComponent.h"
#include "GameFramework/Actor.h"
#include "GameFramework/DamageType.h"

#include "ActorTestTypes.generated.h"

// Entries are "Name:Event" in the order they happened.
struct FActorTestLog
{
	static TArray<FString>& Get();
	static void Add(const UObject* Object, const TCHAR* Event);
	static void Reset() { Get().Reset(); }
	// Only the entries of these names, in order.
	static TArray<FString> For(const TArray<FString>& Names);
};

UCLASS()
class UActorTestComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UActorTestComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PostInitProperties() override;
	void OnRegister() override;
	void OnUnregister() override;
	void InitializeComponent() override;
	void UninitializeComponent() override;
	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	void OnComponentDestroyed(bool bDestroyingHierarchy) override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	UFUNCTION()
	void HandleActivated(UActorComponent* Component, bool bReset);

	UFUNCTION()
	void HandleDeactivated(UActorComponent* Component);

	int32 TickCount = 0;
	float TotalTickTime = 0.0f;
	int32 ActivatedCount = 0;
	int32 DeactivatedCount = 0;
	bool bLastActivateReset = false;
	bool bLastDestroyingHierarchy = false;
};

UCLASS()
class UActorTestSceneComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UActorTestSceneComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void OnRegister() override;
	void OnUnregister() override;
	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	void OnComponentDestroyed(bool bDestroyingHierarchy) override;
};

// Root "Root", then "Logic" (initialised, auto-activating), "Mesh" on the root, "Trigger" on the mesh.
UCLASS()
class AActorTestActor : public AActor
{
	GENERATED_BODY()

public:
	AActorTestActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PostInitProperties() override;
	void PostActorCreated() override;
	void OnConstruction(const FTransform& Transform) override;
	void PreInitializeComponents() override;
	void PostInitializeComponents() override;
	void Destroyed() override;

	UPROPERTY()
	UActorTestSceneComponent* Root = nullptr;

	UPROPERTY()
	UActorTestComponent* Logic = nullptr;

	UPROPERTY()
	UStaticMeshComponent* Mesh = nullptr;

	UPROPERTY()
	UBoxComponent* Trigger = nullptr;

	// Run at the start of BeginPlay (before the parent's, while the actor is beginning play), then cleared.
	TFunction<void(AActorTestActor*)> OnBeginPlay;
	EEndPlayReason::Type LastEndPlayReason = EEndPlayReason::Quit;

protected:
	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
};

// An actor with only a plain scene root, for attachment tests.
UCLASS()
class AActorTestPlainActor : public AActor
{
	GENERATED_BODY()

public:
	AActorTestPlainActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// Dies three seconds after it begins play.
UCLASS()
class AActorTestShortLivedActor : public AActor
{
	GENERATED_BODY()

public:
	AActorTestShortLivedActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class UActorTestExplosiveDamageType : public UDamageType
{
	GENERATED_BODY()

public:
	UActorTestExplosiveDamageType();
};

// Records the damage events it is bound to, in order.
UCLASS()
class UActorTestDamageListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnAnyDamage(AActor* DamagedActor, float Damage, const UDamageType* DamageType, AController* InstigatedBy, AActor* DamageCauser);

	UFUNCTION()
	void OnPointDamage(AActor* DamagedActor, float Damage, AController* InstigatedBy, FVector HitLocation, UPrimitiveComponent* HitComponent, FName BoneName, FVector ShotFromDirection, const UDamageType* DamageType, AActor* DamageCauser);

	UFUNCTION()
	void OnRadialDamage(AActor* DamagedActor, float Damage, const UDamageType* DamageType, FVector Origin, const FHitResult& HitInfo, AController* InstigatedBy, AActor* DamageCauser);

	void BindTo(AActor* Actor);

	TArray<FString> Events;
	TArray<float> Damages;
	TArray<const UDamageType*> DamageTypes;
	FVector LastHitLocation = FVector::ZeroVector;
	FVector LastOrigin = FVector::ZeroVector;
	FName LastBoneName;
	AActor* LastCauser = nullptr;
};

// Records component and actor overlap events.
UCLASS()
class UActorTestOverlapListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnComponentBegin(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

	UFUNCTION()
	void OnComponentEnd(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex);

	UFUNCTION()
	void OnActorBegin(AActor* OverlappedActor, AActor* OtherActor);

	UFUNCTION()
	void OnActorEnd(AActor* OverlappedActor, AActor* OtherActor);

	TArray<FString> Events;
};

// Refuses to be shown while bKeepHidden is set (how a lowered weapon answers its holder).
UCLASS()
class AActorTestStaysHidden : public AActor
{
	GENERATED_BODY()

public:
	void SetActorHiddenInGame(bool bNewHidden) override
	{
		if (!bNewHidden && bKeepHidden)
		{
			return;
		}
		Super::SetActorHiddenInGame(bNewHidden);
	}

	bool bKeepHidden = false;
};
