/*
 * Turns camera requests into questions to the possessed pawn and routes vibration to one hand.
 * View-target switches, component following, waypoint following and the movie call all end in
 * AskPawnForCinematicMode, which stores the pawn's answer in CinematicStatus. GetPlayerViewPoint
 * and FollowActorWaypoints then read that status to choose their path. Vibration goes through the
 * hands manager cached in OnPossess, so no hand vibrates before a player character is possessed.
 */
#include "Player/VR/VRPlayerController.h"

#include "Core/Settings/MyGameUserSettings.h"
#include "Player/VR/VRPlayerCameraManager.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/World.h"
#include "Player/FPPCharacter.h"
#include "Player/MyCameraComponent.h"
#include "Player/VR/VRMotionController.h"
#include "Player/VR/VRPlayerCinematicInterface.h"
#include "Player/VR/VRHandsManagerComponent.h"

AVRPlayerController::AVRPlayerController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Set in the constructor because the engine spawns the camera manager from this class while
	// the controller initializes; a later change would come too late.
	PlayerCameraManagerClass = AVRPlayerCameraManager::StaticClass();
}

void AVRPlayerController::OnPossess(APawn* InPawn)
{
	Super::OnPossess(InPawn);
	// Looked up after the base call, which sets the controller's pawn. Without a player character
	// the cache becomes null, and GetHapticHand then returns false.
	AFPPCharacter* Character = GetPlayerCharacter();
	CachedHandsManager = Character ? Character->VRHandsManagerComponent.Get() : nullptr;
}

void AVRPlayerController::GetPlayerViewPoint(FVector& OutLocation, FRotator& OutRotation) const
{
	const AFPPCharacter* Character = GetPlayerCharacter();
	const USkeletalMeshComponent* Mesh = Character ? Character->GetCharacterMesh() : nullptr;
	// While the pawn shows a cinematic, the viewpoint is the character mesh's transform. Any other
	// status, or a missing mesh, falls back to the base result.
	if (CinematicStatus == EVRCinematicStatus::CS_Enable && Mesh)
	{
		OutLocation = Mesh->GetComponentLocation();
		OutRotation = Mesh->GetComponentRotation();
		return;
	}
	Super::GetPlayerViewPoint(OutLocation, OutRotation);
}

void AVRPlayerController::AskPawnForCinematicMode(bool bEnable, AActor* NewTarget, UUserWidget* MovieWidget)
{
	AFPPCharacter* Character = GetPlayerCharacter();
	// A pawn that cannot answer leaves CinematicStatus at its previous value.
	if (!Character || !Character->GetClass()->ImplementsInterface(UVRPlayerCinematicInterface::StaticClass()))
	{
		return;
	}
	// The Execute_ form also reaches an implementation made in a blueprint, which a call through a
	// C++ interface pointer would miss.
	CinematicStatus = IVRPlayerCinematicInterface::Execute_OnVRCinematicMode(Character, bEnable, NewTarget, MovieWidget);
	// Only an explicit CS_Disable stops the pawn from turning with the controller's yaw; other
	// answers leave the flag alone.
	if (CinematicStatus == EVRCinematicStatus::CS_Disable)
	{
		Character->bUseControllerRotationYaw = false;
	}
}

void AVRPlayerController::OnCinematicMode(bool bEnable, AActor* NewTarget)
{
	AskPawnForCinematicMode(bEnable, NewTarget, nullptr);
}

void AVRPlayerController::OnCinematicModeWithMovie(bool bEnable, UUserWidget* MovieWidget)
{
	AskPawnForCinematicMode(bEnable, nullptr, MovieWidget);
}

void AVRPlayerController::VRSetViewTarget(AActor* NewViewTarget, FViewTargetTransitionParams TransitionParams)
{
	// This path does not ask the pawn itself, unlike SetViewTargetWithBlend.
	SetViewTarget(NewViewTarget, TransitionParams);
}

void AVRPlayerController::SetViewTargetWithBlend(AActor* NewViewTarget, float BlendTime, EViewTargetBlendFunction BlendFunc, float BlendExp, bool bLockOutgoing)
{
	// Anything but the player's own body (or no target at all) is shown by the pawn as a cinematic.
	OnCinematicMode(!Cast<AFPPCharacter>(NewViewTarget), NewViewTarget);
	// The engine's view target changes in either case; the pawn is asked first, so CinematicStatus
	// already holds its answer during the switch.
	Super::SetViewTargetWithBlend(NewViewTarget, BlendTime, BlendFunc, BlendExp, bLockOutgoing);
}

void AVRPlayerController::FollowComponentWithRotationLimit(USceneComponent* ComponentToFollow, float /*YawLimit*/, float /*PitchLimit*/, bool /*bNoWeapon*/, float /*BlendTime*/, bool /*bRotationLimit*/, bool /*bShowHudFrame*/, bool /*bDisableMovementSound*/)
{
	// A blended camera move would sicken the player: cut to the owner at once.
	if (ComponentToFollow)
	{
		// Lands in the override above, so an owner that is not a player character also asks the
		// pawn for the cinematic.
		SetViewTargetWithBlend(ComponentToFollow->GetOwner(), 0.0f, VTBlend_Linear, 0.0f, false);
	}
}

void AVRPlayerController::FollowActorWaypoints(APawn* InPawn, AAIWaypoint* Waypoint, float YawLimit, float PitchLimit, bool bNoWeapon, bool RotateToCenter, bool LookAtPointsOfInterest, bool SwingingEnabled, float RotateToCenterTime, float SpeedOfTheSwing, float AngleSwinging, float MinDistanceFromNPC, float MaxDistanceFromNPC, float MouseSensitivity, float Zoom, float SensivityChangefactor, FName Bone, float FOV)
{
	// With the cinematic already enabled, the pawn is not asked again and just the base class
	// receives the new waypoint.
	if (CinematicStatus != EVRCinematicStatus::CS_Enable)
	{
		UWorld* World = GetWorld();
		AFPPCharacter* Character = GetPlayerCharacter();
		if (!WaypointFollower && World && Character && Character->Camera)
		{
			// The follower is kept, so later followings reuse it. If spawning yields null, the
			// pawn is still asked, with no target.
			WaypointFollower = World->SpawnActor<AActor>(WaypointFollowActorClass, Character->Camera->GetComponentTransform(), FActorSpawnParameters());
			if (WaypointFollower && WaypointFollower->GetRootComponent())
			{
				// Location and rotation snap to the camera, while the world scale is kept so the
				// camera's own scale cannot resize the follower.
				WaypointFollower->AttachToComponent(Character->Camera, FAttachmentTransformRules(EAttachmentRule::SnapToTarget, EAttachmentRule::SnapToTarget, EAttachmentRule::KeepWorld, false));
			}
		}
		OnCinematicMode(true, WaypointFollower);
	}
	Super::FollowActorWaypoints(InPawn, Waypoint, YawLimit, PitchLimit, bNoWeapon, RotateToCenter, LookAtPointsOfInterest, SwingingEnabled, RotateToCenterTime, SpeedOfTheSwing, AngleSwinging, MinDistanceFromNPC, MaxDistanceFromNPC, MouseSensitivity, Zoom, SensivityChangefactor, Bone, FOV);
}

void AVRPlayerController::StopFollowActorWaypoints(bool WaitForNextWaypoint)
{
	// Waiting for the next waypoint keeps the pawn in the cinematic.
	if (!WaitForNextWaypoint)
	{
		OnCinematicMode(false, nullptr);
	}
	Super::StopFollowActorWaypoints(WaitForNextWaypoint);
}

bool AVRPlayerController::SetPause(bool bPause, FCanUnpause CanUnpauseDelegate)
{
	const bool bResult = Super::SetPause(bPause, CanUnpauseDelegate);
	// Sends the actual state instead of bPause, since a request can be refused: SetPause(true)
	// that does not take effect broadcasts false.
	OnSetPause.Broadcast(IsPaused());
	return bResult;
}

// OutHand is written only when the result is true, so callers must check the result before using
// it.
bool AVRPlayerController::GetHapticHand(EControllerHand& OutHand) const
{
	const UMyGameUserSettings* Settings = UMyGameUserSettings::GetMyGameUserSettings();
	const AVRMotionController* Hand = CachedHandsManager ? CachedHandsManager->CurrentActiveHand.Get() : nullptr;
	if (!Settings || !Settings->GetVibrationsEnabled() || !Hand)
	{
		return false;
	}
	OutHand = Hand->HandSide;
	return true;
}

void AVRPlayerController::ShakeDeviceController(UForceFeedbackEffect* /*GamepadForceFeedbackEffect*/, FName /*GamepadTag*/, bool /*bGamepadIgnoreTimeDilation*/, bool /*bGamepadPlayWhilePaused*/, bool bDeviceLooping, USoundBase* /*VibrationDesign*/, UHapticFeedbackEffect_Base* MotionControllerForceFeedbackEffect, float MotionControllerScale)
{
	// Only the hand vibrates in VR: no gamepad effect and no sound-driven vibration.
	EControllerHand Hand;
	if (GetHapticHand(Hand))
	{
		PlayHapticEffect(MotionControllerForceFeedbackEffect, Hand, MotionControllerScale, bDeviceLooping);
	}
}

void AVRPlayerController::StopShakeDeviceController(UForceFeedbackEffect* /*GamepadForceFeedbackEffect*/, FName /*GamepadTag*/, USoundBase* /*VibrationDesign*/, UHapticFeedbackEffect_Base* MotionControllerForceFeedbackEffect)
{
	EControllerHand Hand;
	if (GetHapticHand(Hand))
	{
		// Playing the effect at scale 0 without looping replaces what this hand is playing, which
		// silences a looping vibration.
		PlayHapticEffect(MotionControllerForceFeedbackEffect, Hand, 0.0f, false);
	}
}
