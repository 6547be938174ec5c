#pragma once

// UManageAIRefPointComponent: the base of the AI components that take reference points (covers,
// special shooting positions): the point held, whether the pawn stands inside it, and the news of
// a point taken and released for the pawn's other components.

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

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "ReferencePoint")
	bool IsInReferencePoint() const { return bIsInReferencePoint; }

	bool HasReferencePoint() const { return ReferencePoint.IsValid(); }
	class AReferencePointOnMap* GetReferencePoint() const { return ReferencePoint.Get(); }
	// The point held from now on (null: none).
	void SetReferencePoint(class AReferencePointOnMap* Point) { ReferencePoint = Point; }

	// Whether the AI may change its state now (false while a cover action must finish first).
	virtual bool IsReadyToChangeAIState() const { return bReadyToChangeAIState; }
	// The pawn is on its way into the point it took.
	bool IsApproachInProgress() const { return bApproachInProgress; }
	void SetApproachInProgress(bool bInProgress) { bApproachInProgress = bInProgress; }

	// The pawn is on its way out of the point it held.
	bool IsLeavingReferencePoint() const { return bLeavingReferencePoint; }
	// The pawn gives up its point; the holder moves it out and releases the point.
	virtual void LeaveReferencePoint() { bLeavingReferencePoint = true; }

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "ReferencePoint")
	bool bReadyToChangeAIState = true;

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "ReferencePoint")
	bool bLeavingReferencePoint = false;

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "ReferencePoint")
	bool bApproachInProgress = false;

	// The pawn is inside the held point's area.
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "ReferencePoint")
	bool bIsInReferencePoint = false;

private:
	TWeakObjectPtr<class AReferencePointOnMap> ReferencePoint;
};
