#pragma once

// Actors the character-component tests build their worlds from.

#include "CoreMinimal.h"
#include "Characters/AICharacter.h"
#include "Characters/Components/Health/DamagingCollidersComponent.h"
#include "Components/BoxComponent.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Character.h"

#include "CharactersTestTypes.generated.h"

class UDamageChainingComponent;
class UFallingDamageComponent;
class UFallingKillComponent;
class UHealthComponent;

// A static box that blocks everything: floors and pit bottoms.
UCLASS()
class ACharactersTestBlock : public AActor
{
	GENERATED_BODY()

public:
	ACharactersTestBlock(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;
};

// An attacker with four overlap boxes around its middle: two for the whirlwind ("WhirlLeft",
// "WhirlRight"), one for the punch ("PunchBox") and one without an action ("Spare"). Each box
// reaches 100 units to the front (+X) of the character; the colliders component is set up by the
// test before play begins.
UCLASS()
class ACollidersTestCharacter : public ACharacter
{
	GENERATED_BODY()

public:
	ACollidersTestCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> WhirlLeft;

	UPROPERTY()
	TObjectPtr<UBoxComponent> WhirlRight;

	UPROPERTY()
	TObjectPtr<UBoxComponent> PunchBox;

	UPROPERTY()
	TObjectPtr<UBoxComponent> Spare;

	UPROPERTY()
	TObjectPtr<UDamagingCollidersComponent> Colliders;
};

// Records every report of a colliders component.
UCLASS()
class UCollidersTestListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnOverlapFinished(AActor* OverlappedActor, UPrimitiveComponent* OverlappedComponent, UPrimitiveComponent* OverlappingComponent, ECollidersActions ColliderAction);

	struct FReport
	{
		AActor* Actor = nullptr;
		UPrimitiveComponent* OtherComponent = nullptr;
		UPrimitiveComponent* Shape = nullptr;
		ECollidersActions Action = ECollidersActions::None;
	};
	TArray<FReport> Reports;
};

// A character with health and falling damage that moves without a controller.
UCLASS()
class AFallingTestCharacter : public ACharacter
{
	GENERATED_BODY()

public:
	AFallingTestCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UHealthComponent> Health;

	UPROPERTY()
	TObjectPtr<UFallingDamageComponent> FallingDamage;
};

// A pit's kill volume: a trigger box with the kill component, switched on at start.
UCLASS()
class AKillVolumeTestActor : public AActor
{
	GENERATED_BODY()

public:
	AKillVolumeTestActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;

	UPROPERTY()
	TObjectPtr<UFallingKillComponent> Kill;
};

// An AI character with health and damage chaining, possessed by the base AI controller when spawned.
UCLASS()
class AChainingTestCharacter : public AAICharacter
{
	GENERATED_BODY()

public:
	AChainingTestCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UHealthComponent> Health;

	UPROPERTY()
	TObjectPtr<UDamageChainingComponent> Chaining;
};

// Counts the events of the falling damage and chaining components.
UCLASS()
class UCharacterEventsTestListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnFallingDamageTaken(float FallingVelocity) { FallingVelocities.Add(FallingVelocity); }

	UFUNCTION()
	void OnLandingAnimationBegin() { ++LandingBegins; }

	UFUNCTION()
	void OnLandingAnimationFinished() { ++LandingFinishes; }

	UFUNCTION()
	void OnDamageChained() { ++Chains; }

	TArray<float> FallingVelocities;
	int32 LandingBegins = 0;
	int32 LandingFinishes = 0;
	int32 Chains = 0;
};
