#pragma once

// Classes the utility tests read, write, tick and draw.

#include "CoreMinimal.h"
#include "Animation/SkeletalMeshActor.h"
#include "Blueprint/UserWidget.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Framework/MyGameMode.h"
#include "Engine/TableRowBase.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Pawn.h"
#include "UObject/Object.h"
#include "Player/DetectiveMode/DetectiveModeInterface.h"

#include "UtilitiesTestTypes.generated.h"

class UCameraComponent;
class UWeaponComponent;
class UWidgetComponent;
class UStaticMeshComponent;

// One property of each kind the library reads by name, and a few it does not.
UCLASS()
class UUtilityPropertyHolder : public UObject
{
	GENERATED_BODY()

public:
	UUtilityPropertyHolder(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	int32 Count = 3;

	UPROPERTY()
	float Speed = 1.5f;

	UPROPERTY()
	bool bPlain = false;

	// Two bits of one byte.
	UPROPERTY()
	uint8 bBitA : 1;

	UPROPERTY()
	uint8 bBitB : 1;

	UPROPERTY()
	uint8 Level = 4;

	UPROPERTY()
	FName Tag = TEXT("Crate");
};

UCLASS()
class UUtilityPropertyHolderChild : public UUtilityPropertyHolder
{
	GENERATED_BODY()

public:
	UPROPERTY()
	int32 ChildCount = 8;
};

UCLASS()
class UUtilityFirstWidget : public UUserWidget
{
	GENERATED_BODY()
};

UCLASS()
class UUtilitySecondWidget : public UUserWidget
{
	GENERATED_BODY()
};

// A world-space widget on an actor.
UCLASS()
class AUtilityWidgetActor : public AActor
{
	GENERATED_BODY()

public:
	AUtilityWidgetActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UWidgetComponent> Widget;
};

// A pawn with a body mesh, an optional camera and a weapon component.
UCLASS()
class AUtilityOnTopPawn : public APawn
{
	GENERATED_BODY()

public:
	AUtilityOnTopPawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<USkeletalMeshComponent> Body;

	UPROPERTY()
	TObjectPtr<UCameraComponent> Camera;

	UPROPERTY()
	TObjectPtr<UWeaponComponent> Weapons;
};

// Notes, each time its tick is switched, whether its actor was ticking at that moment.
UCLASS()
class UUtilityTickOrderMesh : public USkeletalMeshComponent
{
	GENERATED_BODY()

public:
	void SetComponentTickEnabled(bool bEnabled) override;

	TArray<bool> ActorTickingWhenSwitched;
};

UCLASS()
class AUtilityTickOrderActor : public ASkeletalMeshActor
{
	GENERATED_BODY()

public:
	AUtilityTickOrderActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

USTRUCT()
struct FUtilityTestRow : public FTableRowBase
{
	GENERATED_BODY()

	UPROPERTY()
	int32 Value = 0;
};

// A row type that is not a table row.
USTRUCT()
struct FUtilityLooseRecord
{
	GENERATED_BODY()

	UPROPERTY()
	int32 Value = 0;
};

// The game mode with the game's state (and its progression manager).
UCLASS()
class AUtilitiesTestGameMode : public AMyGameMode
{
	GENERATED_BODY()

public:
	AUtilitiesTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};


// A clue whose one mesh the detective mode outlines with custom depth.
UCLASS()
class AUtilityDetectiveClue : public AActor, public IDetectiveModeInterface
{
	GENERATED_BODY()

public:
	AUtilityDetectiveClue(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void GetOutlineData_Implementation(TArray<FDetectiveModeMeshData>& Data, bool bIgnoreAllConditions) override;

	UPROPERTY()
	TObjectPtr<UStaticMeshComponent> Mesh;
};
