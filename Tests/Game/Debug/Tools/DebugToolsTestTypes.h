#pragma once

// The debug tools suites' actors: one carrying the live debug checks, one carrying the helper
// components, as content places them.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "DebugToolsTestTypes.generated.h"

class UAIGroupEditorHelperComponent;
class UAIWaypointDebugComponent;
class ULiveDebugSystem;

UCLASS()
class ADebugToolsTestActor : public AActor
{
	GENERATED_BODY()

public:
	ADebugToolsTestActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<ULiveDebugSystem> LiveDebug;
	UPROPERTY()
	TObjectPtr<UAIGroupEditorHelperComponent> GroupHelper;
	UPROPERTY()
	TObjectPtr<UAIWaypointDebugComponent> WaypointDebug;
};
