#pragma once

// UPlayerControlComponent: the sandbox a developer gets on an AI pawn or flying machine taken over
// by a player controller. It binds its own debug actions and axes: walk, run, sprint and crouch,
// drive the cover component, turn in place, steer or place the look-at targets, shoot, ragdoll, and
// an orbit camera that can be detached and flown; it keeps the pawn's AI components usable without
// an AI brain and prints its key help on screen every HelpDisplayTime seconds.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "TimerManager.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "PlayerControlComponent.generated.h"

class ABaseAIController;
class APawn;
class APlayerController;
class UCameraComponent;
class UCoverComponent;
class ULookAtComponent;
class UInputComponent;
class UPawnMovementComponent;
class UWeaponComponent;
enum class ECoverDirection : uint8;

UCLASS(Blueprintable, ClassGroup = "Player", meta = (BlueprintSpawnableComponent))
class UPlayerControlComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UPlayerControlComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void InitializeComponent() override;
	void UninitializeComponent() override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	// Binds the sandbox's actions and axes, then makes the pawn's "CameraComponent" the only
	// active camera.
	void SetupInputBindings(UInputComponent* PlayerInputComponent);

	// "DbgDetachCamera": the camera leaves the pawn, or goes back to its mesh looking at the pawn.
	void DbgDetachCamera();
	// "DbgCrouch": the pawn's crouch request flips.
	void DbgCrouch();
	// "DbgClearLookAtLocations": every debug look-at point is dropped and its look-at eased back.
	void ClearLookAtLocations();

	// The key help as printed now, top line first.
	TArray<FString> GetHelpLines() const;

	// The orbit point: the pawn's root plus OrbitPointOffset.
	FVector GetOrbitPoint() const;

	bool IsCameraDetached() const { return bCameraDetached; }
	bool IsCrouching() const { return bCrouchOn; }
	FVector GetFreeCameraOffset() const { return OrbitPointOffset; }

	UPROPERTY(Transient)
	TObjectPtr<APlayerController> PlayerController;
	UPROPERTY(Transient)
	TObjectPtr<APawn> ControlledPawn;
	// Never assigned: the AI component is told it has no controller.
	UPROPERTY(Transient)
	TObjectPtr<ABaseAIController> AIController;

	// The driven pawn's look-at components, and a debug point for each (zero: none set).
	TArray<TWeakObjectPtr<ULookAtComponent>> LookAtComponents;
	TArray<TWeakObjectPtr<UWeaponComponent>> WeaponComponents;
	TArray<FVector> LookAtLocations;
	TWeakObjectPtr<UCameraComponent> SandboxCamera;
	TWeakObjectPtr<UPawnMovementComponent> MovementComponent;

	bool bMoveCameraForward = false;
	bool bCameraDetached = false;
	bool bShowHelp = true;
	bool bRagdollOn = false;
	bool bRunPressed = false;
	bool bCrouchOn = false;
	bool bSprintPressed = false;
	bool bMouseCameraControl = true;
	bool bTestCoverMode = false;
	bool bShowAdditionalInfo = false;
	float CameraSpeed = 3.0f;
	float HelpDisplayTime = 10.0f;
	FVector OrbitPointOffset = FVector::ZeroVector;
	FTimerHandle HelpTimer;

	// ---- Handlers ----

	void ShootPressed();
	void ShootReleased();
	void RunPressed();
	void RunReleased();
	void SprintPressed();
	void SprintReleased();
	// The held flag and the movement's wish, kept together.
	void SetRunHeld(bool bHeld);
	void SetSprintHeld(bool bHeld);
	void MoveCameraForwardPressed() { bMoveCameraForward = true; }
	void MoveCameraForwardReleased() { bMoveCameraForward = false; }
	void RotateInPlace(float Yaw);
	void ToggleHelp();
	void ToggleRagdoll();
	void ToggleMouseControl() { bMouseCameraControl = !bMouseCameraControl; }
	// While the camera is detached, its place becomes look-at location Index.
	void StoreLookAtLocation(int32 Index);
	void ToggleTestCovers();
	void ToggleAdditionalInfo() { bShowAdditionalInfo = !bShowAdditionalInfo; }
	void MoveForward(float Value);
	void MoveRight(float Value);
	void Turn(float Value);
	void LookUp(float Value);
	void MoveCameraForward(float Value);
	void MoveCameraRight(float Value);
	void MoveCameraUp(float Value);
	void ChangeFOV(float Value);

private:
	void PrintHelp();
	void StartHelpTimer();
	UCoverComponent* GetCover() const;
	bool IsHoldingCoverPoint() const;
	// Outside the cover test and any held cover the axis moves the pawn along its own facing: true
	// when that is what the input did.
	bool MoveOutsideCover(float Value, bool bForwardAxis) const;
	void EnterCover(ECoverDirection Direction);
	void LeaveCover(ECoverDirection Direction);
	void OrbitCamera(float Pitch, float Yaw);
};
