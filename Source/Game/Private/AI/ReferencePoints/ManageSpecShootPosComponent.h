#pragma once

// UManageSpecShootPosComponent: lets an AI pawn claim special shooting positions: their registry
// releases, the approach with an optional animation, and a crouch rolled on entry where the
// position allows it.

#include "CoreMinimal.h"
#include "AI/ReferencePoints/ManageAIRefPointComponent.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "ManageSpecShootPosComponent.generated.h"

class UBaseMovementComponent;
class ULookAtComponent;

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UManageSpecShootPosComponent : public UManageAIRefPointComponent
{
	GENERATED_BODY()

public:
	UManageSpecShootPosComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void BeginPlay() override;

	void ReleaseReferencePointInternal(bool bEnter, AReferencePointOnMap* Point) override;
	void ClearRequestedLocation() override;
	bool IsApproachInProgress() const override;
	void SetCustomApproach(UAnimSequence* Animation, FRotator Rotation) override;
	void ReleaseReferencePoint(AReferencePointOnMap* Point = nullptr) override;

	// The approach animation starts: the body stops following the look-at.
	UFUNCTION(BlueprintCallable, Category = "AI")
	void SetApproachingInProgress();
	// The approach animation ended.
	UFUNCTION(BlueprintCallable, Category = "AI")
	void SetApproachingFinished();
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "AI")
	bool IsFinalized() const { return ApproachState == 3; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "AI")
	bool HoldsSpecialShootingPosition() const { return HasReferencePoint(); }

	uint8 GetApproachState() const { return ApproachState; }
	bool IsCrouchForced() const { return bCrouchForced; }

	// Percent chance to crouch on entering a position that allows it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	int32 ChancesToUseCrouchInSpecialShootingPosition = 50;

private:
	TWeakObjectPtr<UBaseMovementComponent> MovementComponent;
	// 0 no approach, 1 custom approach requested, 2 approach in progress, 3 approach finished.
	uint8 ApproachState = 0;
	TObjectPtr<ULookAtComponent> MainLookAtComponent = nullptr;
	bool bSavedAllowActorRotation = false;
	TObjectPtr<UAnimSequence> ApproachAnimation = nullptr;
	bool bCrouchForced = false;
};
