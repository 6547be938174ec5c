#pragma once

// UAIShootingControlComponent: the controller's shooting decisions. So far the part the controller
// drives: it is connected to each possessed pawn and switched on and off with the other control
// components; the decisions themselves come with the AI's weapons.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "AIShootingControlComponent.generated.h"

class APawn;

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UAIShootingControlComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UAIShootingControlComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The pawn whose weapons this component decides for.
	virtual void ConnectToPawn(APawn* Pawn);

	APawn* GetConnectedPawn() const { return ConnectedPawn.Get(); }

private:
	TWeakObjectPtr<APawn> ConnectedPawn;
};
