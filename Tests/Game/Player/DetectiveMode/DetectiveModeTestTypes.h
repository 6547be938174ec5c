#pragma once

// What the detective-mode suite builds worlds from: the game's classes with a player that carries
// the thrower and the mode's spot light, a health component with the healing event, and clues that
// take part in the mode (outlined meshes with two material slots, a box the mode's traces hit).

#include "CoreMinimal.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Core/Framework/MyGameMode.h"
#include "GameFramework/Actor.h"
#include "Player/DetectiveMode/DetectiveModeInterface.h"
#include "Player/FPPCharacter.h"
#include "Player/FPPHealthComponent.h"

#include "DetectiveModeTestTypes.generated.h"

class UBoxComponent;
class UStaticMeshComponent;


UCLASS()
class ADetectiveTestGameMode : public AMyGameMode
{
	GENERATED_BODY()

public:
	ADetectiveTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class ADetectiveTestPlayer : public AFPPCharacter
{
	GENERATED_BODY()

public:
	ADetectiveTestPlayer(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<USpotLightComponent> DetectiveSpotlight;
};

// Alive unless told otherwise.
UCLASS()
class UDetectiveTestClueHealth : public UHealthComponent
{
	GENERATED_BODY()

public:
	bool IsAlive() const override { return bAlive; }

	bool bAlive = true;
};

// A box that the mode's traces hit, and a mesh of two slots to outline.
UCLASS()
class ADetectiveTestClue : public AActor, public IDetectiveModeInterface
{
	GENERATED_BODY()

public:
	ADetectiveTestClue(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	EDetectiveModeType GetDetectiveModeType_Implementation() override { return Type; }
	void GetOutlineData_Implementation(TArray<FDetectiveModeMeshData>& Data, bool bIgnoreAllConditions) override;
	void OnDetectiveMode_Implementation(bool bActivated) override { Notifications.Add(bActivated); }

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;

	UPROPERTY()
	TObjectPtr<UStaticMeshComponent> Mesh;

	EDetectiveModeType Type = EDetectiveModeType::DefaultType;
	// What the mode asks for; an empty entry list outlines nothing.
	TArray<FDetectiveModeMeshData> OutlineEntries;
	TArray<bool> ConditionsIgnored;
	TArray<bool> Notifications;
};

// Hears the mode's events.
UCLASS()
class UDetectiveTestListener : public UObject
{
	GENERATED_BODY()

public:
	struct FModeEvent
	{
		bool bActivation = false;
		bool bForced = false;
		bool bBrutallyForced = false;
		int32 Level = 0;
	};

	UFUNCTION()
	void OnModeEvent(bool bActivation, bool bForced, bool bBrutallyForced, int32 Level) { Events.Add({bActivation, bForced, bBrutallyForced, Level}); }

	UFUNCTION()
	void OnPhoto(AActor* Actor, int32 Classification) { Photos.Add(TPair<AActor*, int32>(Actor, Classification)); }

	UFUNCTION()
	void OnPhotoTaken() { ++PhotosTaken; }

	TArray<FModeEvent> Events;
	TArray<TPair<AActor*, int32>> Photos;
	int32 PhotosTaken = 0;
};
