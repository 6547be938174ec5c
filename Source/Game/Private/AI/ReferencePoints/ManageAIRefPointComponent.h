#pragma once

// UManageAIRefPointComponent: the base of the AI components that take reference points (covers,
// special shooting positions); tells the pawn's other components when a point is taken and when
// it is released.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "ManageAIRefPointComponent.generated.h"

class UManageAIRefPointComponent;

DECLARE_MULTICAST_DELEGATE_OneParam(FOnReferencePointChanged, UManageAIRefPointComponent* /*Component*/);

UCLASS(Abstract, ClassGroup = "AI")
class UManageAIRefPointComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UManageAIRefPointComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Announce a point taken or released by this component.
	void NotifyPointTaken();
	void NotifyPointReleased();

	FOnReferencePointChanged OnPointTaken;
	FOnReferencePointChanged OnPointReleased;
};
