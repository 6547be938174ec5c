#pragma once

// Actors the character-component tests build their worlds from.

#include "CoreMinimal.h"
#include "Characters/Components/DamagingCollidersComponent.h"
#include "Components/BoxComponent.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Character.h"

#include "CharactersTestTypes.generated.h"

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
