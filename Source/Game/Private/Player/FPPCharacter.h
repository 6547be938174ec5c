#pragma once

// AFPPCharacter: the first-person player character, reached from everywhere through the global
// function library.

#include "CoreMinimal.h"
#include "GameFramework/Character.h"

#include "FPPCharacter.generated.h"

class UCameraComponent;
class UFPPHudWidget;
class UHealthComponent;
class USlomoModeComponent;

UCLASS(Config = Game)
class AFPPCharacter : public ACharacter
{
	GENERATED_BODY()

public:
	AFPPCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Camera")
	TObjectPtr<UCameraComponent> Camera;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Health")
	TObjectPtr<UHealthComponent> HealthComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Slomo")
	TObjectPtr<USlomoModeComponent> SlomoModeComponent;

	// The player HUD widget, set at possession.
	UPROPERTY(BlueprintReadWrite, Category = "HUD")
	TObjectPtr<UFPPHudWidget> FPPHUDWidget;
};
