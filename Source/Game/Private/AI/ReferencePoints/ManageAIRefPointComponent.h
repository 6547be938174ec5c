#pragma once

// UManageAIRefPointComponent: the base of the AI components that claim reference points (covers,
// special shooting positions). It holds the chosen point, follows the approach into it, enters
// and leaves its area, mirrors all of it on the controller's blackboard and secondary move-to,
// and lets go of the point when something breaks the claim: the point switched off, a threat
// over the pawn or the point, the pawn's death, faint or deactivation, a heavy hit.

#include "CoreMinimal.h"
#include "AI/ReferencePoints/ForceReleaseRefPointReason.h"
#include "Components/ActorComponent.h"
#include "Delegates/Delegate.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "ManageAIRefPointComponent.generated.h"

class ABaseAIController;
class APawn;
class AReferencePointOnMap;
class UAIThreatComponent;
class UAnimSequence;
class UManageAIRefPointComponent;

DECLARE_MULTICAST_DELEGATE_OneParam(FOnReferencePointChanged, UManageAIRefPointComponent* /*Component*/);

UCLASS(Abstract, ClassGroup = "AI")
class UManageAIRefPointComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UManageAIRefPointComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PostInitProperties() override;
	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	// Ends the approach: enters P (bEnter) or starts leaving it.
	virtual void ReleaseReferencePointInternal(bool bEnter, AReferencePointOnMap* Point);
	// Forgets the pseudo point requested so far.
	virtual void ClearRequestedLocation();
	// Whether the AI may change its state now: no point held.
	virtual bool IsFreeOfReferencePoint() const;
	// The pawn starts towards P (true), or gives its approach up and the point with it (false).
	virtual void SetApproachInProgress(bool bInProgress, AReferencePointOnMap* Point);
	virtual bool IsApproachInProgress() const;
	// Leaves the held point; true when nothing is left to do.
	UFUNCTION(BlueprintCallable, Category = "ReferencePoint")
	virtual bool LeaveReferencePoint();
	// A custom approach animation carries the pawn in, or no move runs any more.
	virtual bool IsReadyToEnterReferencePoint(AReferencePointOnMap* Point) const;
	// P is a point whose area the pawn reached before its approach began (false: none).
	virtual void SetPendingReferencePoint(bool bPending, AReferencePointOnMap* Point);
	virtual void SetCustomApproach(UAnimSequence* Animation, FRotator Rotation);
	UFUNCTION()
	virtual void OnFainted();
	// Lets go of the held point (the argument is the point the caller means; the held one goes).
	virtual void ReleaseReferencePoint(AReferencePointOnMap* Point = nullptr);
	// The pawn is out of the point's area.
	virtual void LeaveReferencePointArea();
	// The pawn is inside P's area.
	virtual void EnterReferencePoint(AReferencePointOnMap* Point);
	virtual void StartLeavingReferencePoint(AReferencePointOnMap* Point);
	// A task chose P (true: the approach starts, or P is entered at once when the pawn already
	// stands in it), or gives the chosen point up (false).
	virtual void SetReferencePointChosen(bool bChosen, AReferencePointOnMap* Point = nullptr);
	// Nothing is chosen or held any more.
	virtual bool IsReferencePointReleased() const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "ReferencePoint")
	bool IsInReferencePoint() const { return bIsInReferencePoint; }
	bool HasReferencePoint() const { return ReferencePoint.IsValid(); }
	// Breaks the claim; with bLeaveIfInside a pawn inside leaves the normal way.
	void ForceReleaseReferencePoint(bool bLeaveIfInside, EForceReleaseRefPointReason Reason);
	// Remembers a place a task chose where no point stands (the one before is given up).
	void SetRequestedLocation(const FVector& Location);
	bool HasRequestedLocation() const { return !RequestedLocation.IsZero(); }
	// P is held from now on; its deactivation breaks the claim.
	void SetReferencePoint(AReferencePointOnMap* Point);
	ABaseAIController* GetAIController() const;

	UFUNCTION()
	void OnOwnerDeactivated(APawn* Pawn);
	UFUNCTION()
	void OnGameplayDeactivated(AActor* Actor);

	AReferencePointOnMap* GetReferencePoint() const { return ReferencePoint.Get(); }
	AReferencePointOnMap* GetPreviousReferencePoint() const { return PreviousReferencePoint.Get(); }
	AReferencePointOnMap* GetPendingReferencePoint() const { return PendingReferencePoint.Get(); }
	const FVector& GetRequestedLocation() const { return RequestedLocation; }
	UAnimSequence* GetCustomApproachAnimation() const { return CustomApproachAnimation; }

	// The pawn is inside the held point's area.
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "ReferencePoint")
	bool bIsInReferencePoint = false;

	// Candidate points keep this far from hostiles (read by the point queries).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ReferencePoint")
	float MinDistanceToHostile = 800.0f;

	// Covers only: while in a cover the main look-at keeps to the yaw range below.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ReferencePoint")
	bool bOverrideMainLookAtData = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ReferencePoint")
	float MaxYawForMainLookAt = 90.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ReferencePoint")
	float MinYawForMainLookAt = -90.0f;

	FOnReferencePointChanged OnReferencePointEntered;
	FOnReferencePointChanged OnReferencePointLeft;
	FOnReferencePointChanged OnReferencePointApproachFinished;

protected:
	// The blackboard of the owner's AI controller (null without one).
	class UBlackboardComponent* GetBlackboard() const;
	void SetBlackboardBool(const TCHAR* Key, bool bValue) const;
	// Tells the controller's secondary move-to that the pawn is (not) in a point.
	void BlockSecondaryMoves(bool bBlock) const;
	// A new threat over the pawn or the held point breaks the claim.
	void OnThreatAdded(UAIThreatComponent* Threat);
	// The second branch of a forced release (no leave animation).
	void ReleaseAtOnce();
	// Faint, death and deactivation release at once whatever the subclass does on a faint.
	void OnFaintedOrDeactivated();

	// Zero: none.
	FVector RequestedLocation = FVector::ZeroVector;
	TObjectPtr<APawn> OwnerPawn = nullptr;
	// Held weakly, as the registries hold them: a point gone with its map never dangles here.
	TWeakObjectPtr<AReferencePointOnMap> ReferencePoint;
	TWeakObjectPtr<AReferencePointOnMap> PreviousReferencePoint;
	TWeakObjectPtr<AReferencePointOnMap> PendingReferencePoint;
	TObjectPtr<UAnimSequence> CustomApproachAnimation = nullptr;
	FRotator CustomApproachRotation = FRotator::ZeroRotator;
	bool bApproachInProgress = false;
	FDelegateHandle DeactivationHandle;
	FDelegateHandle ThreatAddedHandle;
};
