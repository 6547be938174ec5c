#pragma once

// UPlayerControlComponent: lets the player drive another pawn for debugging; the camera can be
// detached to look at the pawn from outside, and the pawn made to crouch.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "PlayerControlComponent.generated.h"

class APawn;
class UCameraComponent;
class ULookAtComponent;
class UInputComponent;
class UPawnMovementComponent;

UCLASS(Blueprintable, ClassGroup = "Player", meta = (BlueprintSpawnableComponent))
class UPlayerControlComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UPlayerControlComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Binds the debug actions on the driving controller's input.
	void SetupInputBindings(UInputComponent* PlayerInputComponent);

	// "DbgDetachCamera": the camera leaves the pawn, or goes back to its mesh looking at the pawn.
	void DbgDetachCamera();
	// "DbgCrouch": the pawn's crouch request flips.
	void DbgCrouch();
	// "DbgClearLookAtLocations": every debug look-at point is dropped and its look-at eased back.
	void ClearLookAtLocations();

	// The driven pawn's look-at components, and a debug point for each (zero: none set).
	TArray<TWeakObjectPtr<ULookAtComponent>> LookAtComponents;
	TArray<FVector> LookAtLocations;

	bool IsCameraDetached() const { return bCameraDetached; }
	bool IsCrouching() const { return bCrouch; }
	FVector GetFreeCameraOffset() const { return FreeCameraOffset; }

	void BeginPlay() override;

private:
	bool bCameraDetached = false;
	bool bCrouch = false;
	TWeakObjectPtr<UCameraComponent> Camera;
	TWeakObjectPtr<UPawnMovementComponent> MovementComponent;
	FVector FreeCameraOffset = FVector::ZeroVector;
	TWeakObjectPtr<APawn> OwnerPawn;
};
