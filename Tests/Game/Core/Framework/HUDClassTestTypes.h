#pragma once

// Probes for the HUD tests: a recolourable widget, a player pawn that can die, and the game mode
// that gives the player both the game's HUD and that pawn.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "Core/Framework/MyGameMode.h"
#include "GameFramework/Pawn.h"

#include "HUDClassTestTypes.generated.h"

class UHealthComponent;

// Records every colour it is told to show, the way a widget blueprint's handler would.
UCLASS()
class UHUDColorProbeWidget : public UUserWidget
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnColorChange(FLinearColor NewColor) { Received.Add(NewColor); }

	TArray<FLinearColor> Received;
};

UCLASS()
class AHUDTestPawn : public APawn
{
	GENERATED_BODY()

public:
	AHUDTestPawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UHealthComponent> HealthComponent;
};

UCLASS()
class AHUDTestGameMode : public AMyGameMode
{
	GENERATED_BODY()

public:
	AHUDTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
