#pragma once

// UManageAIRefPointComponent: the base of the AI components that take reference points (covers,
// special shooting positions); holds the chosen point and whether the pawn is inside its area, and
// tells the pawn's other components when a point is taken and when it is released.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "ManageAIRefPointComponent.generated.h"

class AReferencePointOnMap;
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

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "ReferencePoint")
	bool IsInReferencePoint() const { return bIsInReferencePoint; }

	bool HasReferencePoint() const { return ReferencePoint.IsValid(); }
	AReferencePointOnMap* GetReferencePoint() const { return ReferencePoint.Get(); }
	// The point held from now on (null: none).
	void SetReferencePoint(AReferencePointOnMap* Point) { ReferencePoint = Point; }

	// The pawn is inside the held point's area.
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "ReferencePoint")
	bool bIsInReferencePoint = false;

private:
	TWeakObjectPtr<AReferencePointOnMap> ReferencePoint;
};
