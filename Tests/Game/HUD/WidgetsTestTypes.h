#pragma once

// Probes for the widget tests: game modes with and without the game's HUD and game state, an
// experience bar that records the colours it is told, a rich-text decorator, and a listener of
// the shader screen's finished event.

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"
#include "Components/RichTextBlockDecorator.h"
#include "Core/Framework/MyGameMode.h"
#include "HUD/ExpLevel.h"
#include "Dialogue/DialogueOptionWidget.h"
#include "HUD/Menus/MenuUserWidget.h"
#include "UObject/Object.h"

#include "WidgetsTestTypes.generated.h"

// The game's controller, game state and HUD, with a plain pawn.
UCLASS()
class AWidgetsTestGameMode : public AMyGameMode
{
	GENERATED_BODY()

public:
	AWidgetsTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// The same with the engine's game state: no progression manager to be found.
UCLASS()
class AWidgetsTestBareStateGameMode : public AWidgetsTestGameMode
{
	GENERATED_BODY()

public:
	AWidgetsTestBareStateGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class UWidgetsTestExpLevel : public UExpLevel
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnColorChange(FLinearColor NewColor) { Colors.Add(NewColor); }

	TArray<FLinearColor> Colors;
};

UCLASS()
class UWidgetsTestDecorator : public URichTextBlockDecorator
{
	GENERATED_BODY()
};

UCLASS()
class UWidgetsTestListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnFinished() { ++Finished; }

	int32 Finished = 0;
};

// A menu that writes every navigation it is sent, with the world time.
UCLASS()
class UWidgetsTestNavigationMenu : public UMenuUserWidget
{
	GENERATED_BODY()

public:
	bool HandleNavigationInput_Implementation(EUINavigation Direction) override;

	TArray<TPair<EUINavigation, double>> Sent;
};

// A dialogue option whose availability the test sets.
UCLASS()
class UWidgetsTestOption : public UDialogueOptionWidget
{
	GENERATED_BODY()

public:
	bool IsOptionAvailable_Implementation() const override { return bAvailable; }

	bool bAvailable = true;
};
