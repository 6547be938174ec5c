#pragma once

// UUIFunctionLibrary: the interface's own shortcuts for gameplay code and scripts.

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "UObject/ObjectMacros.h"

#include "UIFunctionLibrary.generated.h"

class AUIManager;

UCLASS()
class UUIFunctionLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	// The UI manager of the context's world: none without a context, a world, a game mode of the
	// game's class or a UI manager spawned by it.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "UI", meta = (WorldContext = "WorldContextObject"))
	static AUIManager* GetUIManager(const UObject* WorldContextObject);
};
