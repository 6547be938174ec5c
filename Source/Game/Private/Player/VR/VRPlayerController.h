#pragma once

// AVRPlayerController: the player controller of the VR mode. A head-mounted display cannot have
// its camera moved by a script, so view-target switches and scripted following become a cinematic
// mode the pawn handles itself; gamepad vibration becomes haptics on the active hand; and pause
// changes are announced to the VR widgets.

#include "CoreMinimal.h"
#include "Core/Framework/MyPlayerController.h"
#include "Player/VR/VRCinematicStatus.h"

#include "VRPlayerController.generated.h"

class AActor;
class UUserWidget;
class UVRHandsManagerComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnVRSetPause, bool, bPaused);

UCLASS(Blueprintable)
class AVRPlayerController : public AMyPlayerController
{
	GENERATED_BODY()

public:
	AVRPlayerController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The possessed pawn's last answer to the cinematic mode.
	UPROPERTY(BlueprintReadOnly, Category = "VR")
	EVRCinematicStatus CinematicStatus = EVRCinematicStatus::CS_None;

	// Carries the view while waypoints are followed; spawned on the first following.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VR")
	TSubclassOf<AActor> WaypointFollowActorClass;

	// Whether the game is paused now, after every pause change.
	UPROPERTY(BlueprintAssignable, Category = "VR")
	FOnVRSetPause OnSetPause;

	void GetPlayerViewPoint(FVector& OutLocation, FRotator& OutRotation) const override;
	bool SetPause(bool bPause, FCanUnpause CanUnpauseDelegate = FCanUnpause()) override;
	void SetViewTargetWithBlend(AActor* NewViewTarget, float BlendTime = 0, EViewTargetBlendFunction BlendFunc = VTBlend_Linear, float BlendExp = 0, bool bLockOutgoing = false) override;
	void FollowComponentWithRotationLimit(USceneComponent* ComponentToFollow, float YawLimit, float PitchLimit, bool bNoWeapon, float BlendTime, bool bRotationLimit, bool bShowHudFrame, bool bDisableMovementSound) override;
	void FollowActorWaypoints(APawn* InPawn, AAIWaypoint* Waypoint, float YawLimit, float PitchLimit, bool bNoWeapon, bool RotateToCenter, bool LookAtPointsOfInterest, bool SwingingEnabled, float RotateToCenterTime, float SpeedOfTheSwing, float AngleSwinging, float MinDistanceFromNPC, float MaxDistanceFromNPC, float MouseSensitivity, float Zoom, float SensivityChangefactor, FName Bone, float FOV) override;
	void StopFollowActorWaypoints(bool WaitForNextWaypoint) override;
	void ShakeDeviceController(UForceFeedbackEffect* GamepadForceFeedbackEffect, FName GamepadTag, bool bGamepadIgnoreTimeDilation, bool bGamepadPlayWhilePaused, bool bDeviceLooping, USoundBase* VibrationDesign, UHapticFeedbackEffect_Base* MotionControllerForceFeedbackEffect, float MotionControllerScale) override;
	void StopShakeDeviceController(UForceFeedbackEffect* GamepadForceFeedbackEffect, FName GamepadTag, USoundBase* VibrationDesign, UHapticFeedbackEffect_Base* MotionControllerForceFeedbackEffect) override;

	UFUNCTION(BlueprintCallable, Category = "VR")
	virtual void OnCinematicMode(bool bEnable, AActor* NewTarget);

	UFUNCTION(BlueprintCallable, Category = "VR")
	virtual void OnCinematicModeWithMovie(bool bEnable, UUserWidget* MovieWidget);

	UFUNCTION(BlueprintCallable, Category = "VR")
	void VRSetViewTarget(AActor* NewViewTarget, FViewTargetTransitionParams TransitionParams);

	AActor* GetWaypointFollower() const { return WaypointFollower; }
	UVRHandsManagerComponent* GetCachedHandsManager() const { return CachedHandsManager; }

protected:
	void OnPossess(APawn* InPawn) override;

private:
	// Asks the possessed pawn; nothing without a player character implementing the interface.
	void AskPawnForCinematicMode(bool bEnable, AActor* NewTarget, UUserWidget* MovieWidget);
	// Whether vibrations are on and a hand is active, with that hand's side.
	bool GetHapticHand(EControllerHand& OutHand) const;

	UPROPERTY()
	TObjectPtr<AActor> WaypointFollower;

	UPROPERTY()
	TObjectPtr<UVRHandsManagerComponent> CachedHandsManager;
};
