/*
 * Turns the current view target into a cached camera view on each update. UpdateCamera runs
 * DoUpdateCamera, which advances the colour scale, rebuilds and blends the views, advances the
 * fade and stores the result last, so the getters answer with the previous view until an update
 * ends. SetViewTarget only records targets and timing; the blend itself is worked out in later
 * updates. A non-null PendingViewTarget.Target is the sole mark of a running blend. InitializeFor
 * has to run first, because updates do nothing without an owning controller. Modifiers live in one
 * priority-ordered list, and shakes play through a modifier cached from it.
 */
#include "Camera/PlayerCameraManager.h"

#include "Camera/CameraActor.h"
#include "Camera/CameraComponent.h"
#include "Camera/CameraModifier.h"
#include "Camera/CameraModifier_CameraShake.h"
#include "Components/SceneComponent.h"
#include "Engine/World.h"
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerState.h"
#include "Kismet/GameplayStaticsMediaHooks.h"

namespace PlayerCameraManagerPrivate
{
// Built once, so the style test in UpdateViewTarget compares names without making them from text
// each time.
const FName NAME_Fixed(TEXT("Fixed"));
const FName NAME_FirstPerson(TEXT("FirstPerson"));

// Game time in seconds, or 0 without an actor or world. The colour blend and the view cache both
// stamp their times with it, so their stamps share one clock.
float GetWorldTime(const AActor* Actor)
{
	const UWorld* World = Actor ? Actor->GetWorld() : nullptr;
	return World ? float(World->GetTimeSeconds()) : 0.0f;
}
}

// ---- Transition params and view targets ----

float FViewTargetTransitionParams::GetBlendAlpha(const float& TimePct) const
{
	// Keeps a late or early time inside the curve; a negative base with a fractional exponent
	// would make Pow return NaN.
	const float Pct = FMath::Clamp(TimePct, 0.0f, 1.0f);
	switch (BlendFunction)
	{
	case VTBlend_Linear:
		return FMath::Lerp(0.0f, 1.0f, Pct);
	case VTBlend_Cubic:
		// Both tangents are 0, which flattens the curve at its ends: a quarter of the way in, the
		// weight is about 0.156.
		return FMath::CubicInterp(0.0f, 0.0f, 1.0f, 0.0f, Pct);
	case VTBlend_EaseIn:
		// With BlendExp 2, half the time gives a weight of 0.25.
		return FMath::Lerp(0.0f, 1.0f, FMath::Pow(Pct, BlendExp));
	// The inverse exponent mirrors the ease-in: with BlendExp 2, a quarter of the time already
	// gives a weight of 0.5.
	case VTBlend_EaseOut:
		// An exponent of 0 would divide by zero: treat it as linear.
		return FMath::Lerp(0.0f, 1.0f, BlendExp != 0.0f ? FMath::Pow(Pct, 1.0f / BlendExp) : Pct);
	case VTBlend_EaseInOut:
		// Two ease curves joined at the middle: with BlendExp 2, a quarter of the time gives
		// 0.125.
		return FMath::InterpEaseInOut(0.0f, 1.0f, Pct, BlendExp);
	// The weight is full at once, but the blend timer still runs, so OnBlendComplete waits for
	// BlendTime to pass.
	case VTBlend_PreBlended:
		return 1.0f;
	default:
		return 1.0f;
	}
}

// POV and PlayerState still describe the old target until CheckViewTarget and UpdateViewTarget
// have run.
void FTViewTarget::SetNewTarget(AActor* NewTarget)
{
	Target = NewTarget;
}

APawn* FTViewTarget::GetTargetPawn() const
{
	// Cast gives null for a null target, so an empty target falls through to the null return, as
	// does an actor that is neither pawn nor controller.
	if (APawn* Pawn = Cast<APawn>(Target))
	{
		return Pawn;
	}
	if (AController* Controller = Cast<AController>(Target))
	{
		return Controller->GetPawn();
	}
	return nullptr;
}

// Compares content, view included: two entries for the same actor with different views are not
// equal.
bool FTViewTarget::Equal(const FTViewTarget& OtherTarget) const
{
	return Target == OtherTarget.Target && PlayerState == OtherTarget.PlayerState && POV.Equals(OtherTarget.POV);
}

// Makes Target usable before anything reads a view from it. The steps build on each other: an
// empty target becomes the controller, PlayerState is derived from the target, and a dying target
// is then swapped out. Without a controller there is no fallback, so nothing changes.
void FTViewTarget::CheckViewTarget(APlayerController* OwningController)
{
	if (!OwningController)
	{
		return;
	}
	if (Target == nullptr)
	{
		Target = OwningController;
	}

	// The player state lets a spectator keep following the same player across pawns.
	if (Target == OwningController)
	{
		PlayerState = nullptr;
	}
	else if (AController* TargetAsController = Cast<AController>(Target))
	{
		PlayerState = TargetAsController->PlayerState;
	}
	else if (APawn* TargetAsPawn = Cast<APawn>(Target))
	{
		PlayerState = TargetAsPawn->GetPlayerState();
	}
	else if (APlayerState* TargetAsPlayerState = Cast<APlayerState>(Target))
	{
		PlayerState = TargetAsPlayerState;
	}
	else
	{
		PlayerState = nullptr;
	}

	// IsValid has to be tested first, since it guards the call on Target.
	if (!IsValid(Target) || Target->IsActorBeingDestroyed())
	{
		// The pawn gets the same test as the target, because it may be on its way out too; the
		// controller is the last resort.
		APawn* OwnerPawn = OwningController->GetPawn();
		AActor* Fallback = (IsValid(OwnerPawn) && !OwnerPawn->IsActorBeingDestroyed()) ? static_cast<AActor*>(OwnerPawn) : static_cast<AActor*>(OwningController);
		Target = Fallback;
		// The state found above belonged to the target just dropped.
		PlayerState = nullptr;
	}
}

// ---- Camera manager ----

APlayerCameraManager::APlayerCameraManager()
{
	// The root gives the actor a transform, which UpdateViewTarget moves to the computed view.
	TransformComponent = CreateDefaultSubobject<USceneComponent>(TEXT("TransformComponent0"));
	SetRootComponent(TransformComponent);
	// Matches neither debug style, so the view comes from the target's own camera or eyes.
	CameraStyle = FName(TEXT("Default"));
	// The manager only stands where the camera is; nothing sees or hurts it.
	SetHidden(true);
	SetCanBeDamaged(false);
}

void APlayerCameraManager::PostInitializeComponents()
{
	Super::PostInitializeComponents();

	// Goes through AddNewCameraModifier, so the list ends up sorted by priority whatever the order
	// of DefaultModifiers. With several shake modifiers, the first one added is cached.
	for (const TSubclassOf<UCameraModifier>& ModifierClass : DefaultModifiers)
	{
		// An entry left empty in the defaults is skipped.
		if (!ModifierClass)
		{
			continue;
		}
		UCameraModifier* NewModifier = AddNewCameraModifier(ModifierClass);
		if (UCameraModifier_CameraShake* ShakeModifier = Cast<UCameraModifier_CameraShake>(NewModifier))
		{
			if (!CachedCameraShakeMod)
			{
				CachedCameraShakeMod = ShakeModifier;
			}
		}
	}

	// StartCameraShake always has a modifier to play through.
	if (!CachedCameraShakeMod)
	{
		// The list may refuse the new modifier; Cast then passes the null on, and the shake
		// methods test for it.
		CachedCameraShakeMod = Cast<UCameraModifier_CameraShake>(AddNewCameraModifier(UCameraModifier_CameraShake::StaticClass()));
	}
}

void APlayerCameraManager::Destroyed()
{
	// Shakes are stopped while the modifier is still referenced; once the pointer is cleared,
	// further shake calls do nothing.
	if (CachedCameraShakeMod)
	{
		CachedCameraShakeMod->RemoveAllCameraShakes(true);
	}
	ModifierList.Empty();
	CachedCameraShakeMod = nullptr;
	Super::Destroyed();
}

void APlayerCameraManager::InitializeFor(APlayerController* PC)
{
	// SetCameraCachePOV replaces the whole view, so the change is made on a copy that keeps the
	// other fields.
	FMinimalViewInfo DefaultFOVCache = GetCameraCacheView();
	DefaultFOVCache.FOV = DefaultFOV;
	SetCameraCachePOV(DefaultFOVCache);

	// Must be set before the next two calls: CheckViewTarget falls back to this controller, and
	// UpdateCamera returns at once without it.
	PCOwner = PC;
	// On a fresh manager the empty view target is first filled with PC, so this call finds its
	// target already in place and starts no blend.
	SetViewTarget(PC);

	// A first update, so the view is not at the origin until the first frame.
	UpdateCamera(0.0f);
}

void APlayerCameraManager::UpdateCamera(float DeltaTime)
{
	if (!PCOwner)
	{
		return;
	}
	DoUpdateCamera(DeltaTime);
}

void APlayerCameraManager::DoUpdateCamera(float DeltaTime)
{
	// Runs off world time, not DeltaTime, so it does not depend on the steps after it.
	UpdateColorScaleInterpolation();
	const FMinimalViewInfo NewPOV = UpdateViewTargets(DeltaTime);

	// Comes before the audio step so that the volume follows this update's FadeAmount.
	UpdateScreenFade(DeltaTime);
	// A fade that just ended has already restored the volume.
	if (bEnableFading && bFadeAudio)
	{
		ApplyAudioFade();
	}

	// Last, so code that runs during the update and asks for the camera location still gets the
	// previous view.
	FillCameraCache(NewPOV);
}

// ---- Steps of the per-frame update ----
// Separate so a game camera can run them in an order of its own around steps of its own.

void APlayerCameraManager::UpdateColorScaleInterpolation()
{
	if (bEnableColorScaleInterp)
	{
		// Measured from the start time instead of summed per call, so repeated updates at the same
		// game time give the same colour.
		const float Elapsed = PlayerCameraManagerPrivate::GetWorldTime(this) - ColorScaleInterpStartTime;
		// Started at 10 s with a duration of 2 s, the blend is at 0.25 at 10.5 s. A duration of 0
		// or less counts as finished, which also avoids the division.
		const float BlendPct = (ColorScaleInterpDuration > 0.0f) ? FMath::Clamp(Elapsed / ColorScaleInterpDuration, 0.0f, 1.0f) : 1.0f;
		ColorScale = FMath::Lerp(OriginalColorScale, DesiredColorScale, double(BlendPct));
		if (BlendPct >= 1.0f)
		{
			// Cleared after the final colour has been written, so the blend ends exactly on its
			// target.
			bEnableColorScaleInterp = false;
		}
	}
}

FMinimalViewInfo APlayerCameraManager::UpdateViewTargets(float DeltaTime)
{
	// The outgoing view stays frozen during a blend that locks it.
	if (PendingViewTarget.Target == nullptr || !BlendParams.bLockOutgoing)
	{
		// Comes before the view update so that a destroyed target is replaced before its camera is
		// read.
		ViewTarget.CheckViewTarget(PCOwner);
		UpdateViewTarget(ViewTarget, DeltaTime);
	}

	// The result when no blend is running.
	FMinimalViewInfo NewPOV = ViewTarget.POV;

	if (PendingViewTarget.Target != nullptr)
	{
		// Counts down even on the first update after SetViewTarget, so a long first frame can
		// finish a short blend at once.
		BlendTimeToGo -= DeltaTime;

		PendingViewTarget.CheckViewTarget(PCOwner);
		// The new target is updated during the blend too, so the blend heads for where that target
		// is now, not where it was at the start.
		UpdateViewTarget(PendingViewTarget, DeltaTime);

		if (BlendTimeToGo > 0.0f && BlendParams.BlendTime > 0.0f)
		{
			// With BlendTime 2 and 1.5 s to go, (2 - 1.5) / 2 = 0.25 of the blend has passed. The
			// test above keeps the divisor over 0.
			const float DurationPct = (BlendParams.BlendTime - BlendTimeToGo) / BlendParams.BlendTime;
			const float BlendPct = BlendParams.GetBlendAlpha(DurationPct);
			// BlendViewInfo changes the view it is called on. Blending a copy keeps ViewTarget.POV
			// as the pure outgoing view; blending it in place would add up from frame to frame
			// when it is locked.
			NewPOV = ViewTarget.POV;
			NewPOV.BlendViewInfo(PendingViewTarget.POV, BlendPct);
		}
		else
		{
			// Blend done: the pending target becomes the view target.
			ViewTarget = PendingViewTarget;
			// Clearing Target alone ends the blend; the other fields of the entry are left stale.
			PendingViewTarget.Target = nullptr;
			BlendTimeToGo = 0.0f;
			NewPOV = ViewTarget.POV;
			// Fired once all blend state is settled, so a listener finds no blend running and may
			// start a new one. The view for this update has already been picked.
			OnBlendComplete().Broadcast();
		}
	}
	return NewPOV;
}

void APlayerCameraManager::UpdateScreenFade(float DeltaTime)
{
	if (bEnableFading && bAutoAnimateFade)
	{
		// Stops at 0, so a long frame cannot push the fade past its end value.
		FadeTimeRemaining = FMath::Max(FadeTimeRemaining - DeltaTime, 0.0f);
		if (FadeTime > 0.0f)
		{
			// Fading from 0 to 1 over 2 s with 0.5 s left gives 0 + (1 - 0.25) * 1 = 0.75.
			FadeAmount = float(FadeAlpha.X + (1.0f - FadeTimeRemaining / FadeTime) * (FadeAlpha.Y - FadeAlpha.X));
		}
		else
		{
			// With no duration the fade jumps to its end value, without dividing by zero.
			FadeAmount = float(FadeAlpha.Y);
		}

		// A held fade stays enabled, so its amount, and its audio if it has any, keeps being
		// applied after the time is up.
		if (!bHoldFadeWhenFinished && FadeTimeRemaining <= 0.0f)
		{
			StopCameraFade();
		}
	}
}

void APlayerCameraManager::UpdateViewTarget(FTViewTarget& OutVT, float DeltaTime)
{
	// Tests content, not address, so a copy of the outgoing target stays frozen as well.
	if (PendingViewTarget.Target != nullptr && BlendParams.bLockOutgoing && OutVT.Equal(ViewTarget))
	{
		return;
	}

	// Saved before the reset below, because the Fixed style puts it back.
	const FMinimalViewInfo OrigPOV = OutVT.POV;

	// Starting from fresh defaults keeps last frame's modifier changes from piling up, and gives a
	// value to the fields that the target's camera or eyes do not fill.
	OutVT.POV = FMinimalViewInfo();
	OutVT.POV.FOV = DefaultFOV;
	OutVT.POV.DesiredFOV = DefaultFOV;
	OutVT.POV.OrthoWidth = DefaultOrthoWidth;
	OutVT.POV.AspectRatio = DefaultAspectRatio;
	OutVT.POV.bConstrainAspectRatio = bDefaultConstrainAspectRatio;
	OutVT.POV.bUseFieldOfViewForLOD = true;
	OutVT.POV.ProjectionMode = bIsOrthographic ? ECameraProjectionMode::Orthographic : ECameraProjectionMode::Perspective;
	OutVT.POV.PostProcessSettings.SetBaseValues();
	OutVT.POV.PostProcessBlendWeight = 1.0f;

	bool bDoNotApplyModifiers = false;

	if (ACameraActor* CameraActor = Cast<ACameraActor>(OutVT.Target))
	{
		// Without a component the view keeps the defaults set above.
		if (UCameraComponent* CameraComponent = CameraActor->GetCameraComponent())
		{
			CameraComponent->GetCameraView(DeltaTime, OutVT.POV);
		}
		// Cutscene cameras are shown as authored unless the game asks for its modifiers there too.
		bDoNotApplyModifiers = true;
	}
	else if (CameraStyle == PlayerCameraManagerPrivate::NAME_Fixed)
	{
		// Keep the previous view.
		OutVT.POV = OrigPOV;
		bDoNotApplyModifiers = true;
	}
	else if (CameraStyle == PlayerCameraManagerPrivate::NAME_FirstPerson)
	{
		if (OutVT.Target)
		{
			// Eyes supply a position and a direction; FOV and the rest stay at the manager's
			// defaults.
			OutVT.Target->GetActorEyesViewPoint(OutVT.POV.Location, OutVT.POV.Rotation);
		}
		bDoNotApplyModifiers = true;
	}
	else
	{
		UpdateViewTargetInternal(OutVT, DeltaTime);
	}

	// Placed after the target's view, so the lock overrides the camera's own FOV, and before the
	// modifiers, which receive the locked value.
	if (LockedFOV > 0.0f)
	{
		OutVT.POV.FOV = LockedFOV;
	}
	if (LockedOrthoWidth > 0.0f)
	{
		OutVT.POV.OrthoWidth = LockedOrthoWidth;
	}

	// bAlwaysApplyModifiers wins over the exemption of camera actors and debug styles.
	if (!bDoNotApplyModifiers || bAlwaysApplyModifiers)
	{
		ApplyCameraModifiers(DeltaTime, OutVT.POV);
	}

	// The manager actor sits where the camera is.
	SetActorLocationAndRotation(OutVT.POV.Location, OutVT.POV.Rotation, false);
}

void APlayerCameraManager::UpdateViewTargetInternal(FTViewTarget& OutVT, float DeltaTime)
{
	AActor* Target = OutVT.Target;
	if (!Target)
	{
		return;
	}

	TArray<UCameraComponent*> Cameras;
	Target->GetComponents<UCameraComponent>(Cameras);
	for (UCameraComponent* Camera : Cameras)
	{
		// Inactive cameras are passed over. With several active ones, the first in component order
		// supplies the view and the rest are ignored.
		if (Camera && Camera->IsActive())
		{
			Camera->GetCameraView(DeltaTime, OutVT.POV);
			return;
		}
	}
	// No active camera: position and direction come from the eyes, the lens values from the
	// defaults already in POV.
	Target->GetActorEyesViewPoint(OutVT.POV.Location, OutVT.POV.Rotation);
}

void APlayerCameraManager::ApplyCameraModifiers(float DeltaTime, FMinimalViewInfo& InOutPOV)
{
	// A modifier may add or remove modifiers while it runs: walk a copy, skipping removed ones.
	const TArray<TObjectPtr<UCameraModifier>> Modifiers = ModifierList;
	for (UCameraModifier* Modifier : Modifiers)
	{
		// Contains looks at the live list, so a modifier removed by an earlier one is skipped,
		// while one added during this walk first runs on the next update.
		if (Modifier && !Modifier->IsDisabled() && ModifierList.Contains(Modifier))
		{
			if (Modifier->ModifyCamera(DeltaTime, InOutPOV))
			{
				// A modifier that returns true has the last word, and those with higher priority
				// numbers do not see this view.
				break;
			}
		}
	}
}

void APlayerCameraManager::ProcessViewRotation(float DeltaTime, FRotator& OutViewRotation, FRotator& OutDeltaRot)
{
	const TArray<TObjectPtr<UCameraModifier>> Modifiers = ModifierList;
	for (UCameraModifier* Modifier : Modifiers)
	{
		if (Modifier && !Modifier->IsDisabled() && ModifierList.Contains(Modifier))
		{
			// Gets the current view target, which during a blend is still the outgoing one.
			if (Modifier->ProcessViewRotation(ViewTarget.Target, DeltaTime, OutViewRotation, OutDeltaRot))
			{
				break;
			}
		}
	}

	// Added after the modifiers, so they can scale or cancel the input before it takes effect.
	OutViewRotation += OutDeltaRot;
	// Cleared so that a caller who reuses the variable does not apply the same input twice.
	OutDeltaRot = FRotator::ZeroRotator;

	// The limits come last, so neither input nor modifiers can leave the view outside them.
	LimitViewPitch(OutViewRotation, ViewPitchMin, ViewPitchMax);
	LimitViewYaw(OutViewRotation, ViewYawMin, ViewYawMax);
	LimitViewRoll(OutViewRotation, ViewRollMin, ViewRollMax);
}

void APlayerCameraManager::LimitViewPitch(FRotator& ViewRotation, float InViewPitchMin, float InViewPitchMax)
{
	// ClampAngle returns a signed angle and ClampAxis maps it to 0..360. With the default limits,
	// a pitch of -100 is clamped to -89.9 and stored as 270.1.
	ViewRotation.Pitch = FMath::ClampAngle(ViewRotation.Pitch, double(InViewPitchMin), double(InViewPitchMax));
	ViewRotation.Pitch = FRotator::ClampAxis(ViewRotation.Pitch);
}

void APlayerCameraManager::LimitViewYaw(FRotator& ViewRotation, float InViewYawMin, float InViewYawMax)
{
	// The default limits span nearly the full circle, so yaw is practically free: -90 passes and
	// is stored as 270.
	ViewRotation.Yaw = FMath::ClampAngle(ViewRotation.Yaw, double(InViewYawMin), double(InViewYawMax));
	ViewRotation.Yaw = FRotator::ClampAxis(ViewRotation.Yaw);
}

void APlayerCameraManager::LimitViewRoll(FRotator& ViewRotation, float InViewRollMin, float InViewRollMax)
{
	// With the default limits a roll of -10 passes and is stored as 350.
	ViewRotation.Roll = FMath::ClampAngle(ViewRotation.Roll, double(InViewRollMin), double(InViewRollMax));
	ViewRotation.Roll = FRotator::ClampAxis(ViewRotation.Roll);
}

// ---- View target ----

void APlayerCameraManager::SetViewTarget(AActor* NewTarget, FViewTargetTransitionParams TransitionParams)
{
	// Null means a return to the owning controller.
	if (NewTarget == nullptr)
	{
		NewTarget = PCOwner;
	}

	// Both entries are refreshed first, so the comparisons below see the replacements for targets
	// that are gone.
	ViewTarget.CheckViewTarget(PCOwner);
	if (PendingViewTarget.Target)
	{
		PendingViewTarget.CheckViewTarget(PCOwner);
	}

	// Already blending to it: let the blend go on.
	if (PendingViewTarget.Target != nullptr && NewTarget == PendingViewTarget.Target)
	{
		// The running blend keeps its own timing; the new TransitionParams are ignored.
		return;
	}

	if (NewTarget != ViewTarget.Target)
	{
		// The blend starts from the last displayed view, so interrupting another blend does not
		// jump at this point. With bLockOutgoing that view is held until the end; without it, the
		// next update rebuilds it from the outgoing target.
		if (TransitionParams.BlendTime > 0.0f)
		{
			if (PendingViewTarget.Target == nullptr)
			{
				PendingViewTarget.Target = ViewTarget.Target;
			}

			// Blend from what was on screen last frame.
			ViewTarget.POV = GetLastFrameCameraCacheView();
			BlendTimeToGo = TransitionParams.BlendTime;

			// Also stores TransitionParams in BlendParams, whose BlendTime must agree with the
			// BlendTimeToGo set above.
			AssignViewTarget(NewTarget, PendingViewTarget, TransitionParams);
			PendingViewTarget.CheckViewTarget(PCOwner);
		}
		else
		{
			// A cut writes straight into the current target and drops any running blend, without
			// firing OnBlendComplete.
			AssignViewTarget(NewTarget, ViewTarget, TransitionParams);
			ViewTarget.CheckViewTarget(PCOwner);
			PendingViewTarget.Target = nullptr;
		}
	}
	else
	{
		// Back to the target we were leaving: the blend is dropped.
		PendingViewTarget.Target = nullptr;
	}
}

void APlayerCameraManager::AssignViewTarget(AActor* NewTarget, FTViewTarget& VT, FViewTargetTransitionParams TransitionParams)
{
	// For a null or unchanged target the view and BlendParams stay as they are.
	if (!NewTarget || NewTarget == VT.Target)
	{
		return;
	}

	VT.Target = NewTarget;
	// Starting values until the next UpdateViewTarget rebuilds the view; location and rotation are
	// left from before.
	VT.POV.AspectRatio = DefaultAspectRatio;
	VT.POV.bConstrainAspectRatio = bDefaultConstrainAspectRatio;
	VT.POV.FOV = DefaultFOV;

	// Shared by both entries, so this replaces the settings of an earlier blend.
	BlendParams = TransitionParams;
}

AActor* APlayerCameraManager::GetViewTarget() const
{
	// While blending, the new target is the one that counts.
	if (PendingViewTarget.Target)
	{
		return PendingViewTarget.Target;
	}
	return ViewTarget.Target;
}

APawn* APlayerCameraManager::GetViewTargetPawn() const
{
	// Prefers the pending target, like GetViewTarget, so both getters speak of the same actor.
	return PendingViewTarget.Target ? PendingViewTarget.GetTargetPawn() : ViewTarget.GetTargetPawn();
}

// ---- Results ----

FVector APlayerCameraManager::GetCameraLocation() const
{
	return GetCameraCacheView().Location;
}

FRotator APlayerCameraManager::GetCameraRotation() const
{
	return GetCameraCacheView().Rotation;
}

void APlayerCameraManager::GetCameraViewPoint(FVector& OutCamLoc, FRotator& OutCamRot) const
{
	const FMinimalViewInfo& CurrentPOV = GetCameraCacheView();
	OutCamLoc = CurrentPOV.Location;
	OutCamRot = CurrentPOV.Rotation;
}

float APlayerCameraManager::GetFOVAngle() const
{
	// A new lock shows here at once, while the cached view picks it up on the next update.
	return (LockedFOV > 0.0f) ? LockedFOV : GetCameraCacheView().FOV;
}

void APlayerCameraManager::SetFOV(float NewFOV)
{
	LockedFOV = NewFOV;
}

float APlayerCameraManager::GetOrthoWidth() const
{
	return (LockedOrthoWidth > 0.0f) ? LockedOrthoWidth : GetCameraCacheView().OrthoWidth;
}

void APlayerCameraManager::SetOrthoWidth(float OrthoWidth)
{
	// Works like the FOV lock: 0 or less gives the width back to the camera.
	LockedOrthoWidth = OrthoWidth;
}

void APlayerCameraManager::FillCameraCache(const FMinimalViewInfo& NewInfo)
{
	// Keep last frame's view once per game time, so several updates in a frame do not lose it.
	const float CurrentGameTime = PlayerCameraManagerPrivate::GetWorldTime(this);
	if (CameraCachePrivate.TimeStamp != CurrentGameTime)
	{
		// Must come before the overwrite. With two updates at time 5.0 and one at 5.1, the second
		// replaces the first and the third moves the second into the last-frame cache.
		LastFrameCameraCachePrivate = CameraCachePrivate;
	}
	CameraCachePrivate.POV = NewInfo;
	CameraCachePrivate.TimeStamp = CurrentGameTime;
}

// ---- Camera modifiers ----

UCameraModifier* APlayerCameraManager::AddNewCameraModifier(TSubclassOf<UCameraModifier> ModifierClass)
{
	if (!ModifierClass)
	{
		return nullptr;
	}
	// Created with the manager as its outer. If the list refuses it, the manager keeps no
	// reference to it and garbage collection can take it.
	UCameraModifier* NewModifier = NewObject<UCameraModifier>(this, ModifierClass);
	if (NewModifier && AddCameraModifierToList(NewModifier))
	{
		return NewModifier;
	}
	return nullptr;
}

bool APlayerCameraManager::AddCameraModifierToList(UCameraModifier* NewModifier)
{
	if (!NewModifier)
	{
		return false;
	}

	// Counts the live modifiers that run before the new one.
	int32 BestIndex = 0;
	for (UCameraModifier* Modifier : ModifierList)
	{
		if (!Modifier)
		{
			continue;
		}
		if (Modifier == NewModifier)
		{
			return false;
		}
		// Equal priorities stop here too, so the newcomer runs ahead of its equals: adding a 3 to
		// 1, 3, 3, 5 puts it right after the 1.
		if (NewModifier->Priority <= Modifier->Priority)
		{
			// An exclusive newcomer is turned away when an entry with its priority is already
			// there.
			if (NewModifier->bExclusive && NewModifier->Priority == Modifier->Priority)
			{
				return false;
			}
			break;
		}
		++BestIndex;
	}

	// BestIndex counts only live entries; find the slot among all entries.
	int32 InsertAt = 0;
	// For a list of live, null, live and BestIndex 1, the null is stepped over and the slot is 2.
	// If the new modifier goes after all live ones, the loop runs to the end and it is appended.
	for (int32 Live = 0; InsertAt < ModifierList.Num(); ++InsertAt)
	{
		if (ModifierList[InsertAt])
		{
			if (Live == BestIndex)
			{
				break;
			}
			++Live;
		}
	}
	ModifierList.Insert(NewModifier, InsertAt);
	// Told after the insertion, so the modifier is already listed when it hears of its camera.
	NewModifier->AddedToCamera(this);
	return true;
}

UCameraModifier* APlayerCameraManager::FindCameraModifierByClass(TSubclassOf<UCameraModifier> ModifierClass)
{
	for (UCameraModifier* Modifier : ModifierList)
	{
		// Compares class identity, so a subclass does not match; a null ModifierClass finds
		// nothing.
		if (Modifier && Modifier->GetClass() == ModifierClass.Get())
		{
			return Modifier;
		}
	}
	return nullptr;
}

bool APlayerCameraManager::RemoveCameraModifier(UCameraModifier* ModifierToRemove)
{
	if (!ModifierToRemove)
	{
		return false;
	}
	for (int32 Index = 0; Index < ModifierList.Num(); ++Index)
	{
		if (ModifierList[Index] == ModifierToRemove)
		{
			// RemoveAt closes the gap and keeps the rest in run order.
			ModifierList.RemoveAt(Index);
			if (CachedCameraShakeMod == ModifierToRemove)
			{
				// Otherwise shakes would go on being added to a modifier that no longer runs. No
				// replacement is looked for, so StartCameraShake returns null until one is cached.
				CachedCameraShakeMod = nullptr;
			}
			return true;
		}
	}
	return false;
}

// ---- Camera shakes ----

UCameraShakeBase* APlayerCameraManager::StartCameraShake(TSubclassOf<UCameraShakeBase> ShakeClass, float Scale, ECameraShakePlaySpace PlaySpace, FRotator UserPlaySpaceRot)
{
	// Refusing a scale of 0 also means PlayWorldCameraShake creates no shake for a camera whose
	// scale comes out as 0.
	if (ShakeClass && CachedCameraShakeMod && Scale > 0.0f)
	{
		return CachedCameraShakeMod->AddCameraShake(ShakeClass, FAddCameraShakeParams(Scale, PlaySpace, UserPlaySpaceRot));
	}
	return nullptr;
}

UCameraShakeBase* APlayerCameraManager::StartCameraShakeFromSource(TSubclassOf<UCameraShakeBase> ShakeClass, UCameraShakeSourceComponent* /*SourceComponent*/, float Scale, ECameraShakePlaySpace PlaySpace, FRotator UserPlaySpaceRot)
{
	if (ShakeClass && CachedCameraShakeMod && Scale > 0.0f)
	{
		return CachedCameraShakeMod->AddCameraShake(ShakeClass, FAddCameraShakeParams(Scale, PlaySpace, UserPlaySpaceRot));
	}
	return nullptr;
}

void APlayerCameraManager::StopCameraShake(UCameraShakeBase* ShakeInstance, bool bImmediately)
{
	// Without a shake modifier there is nothing to stop, so the call does nothing.
	if (ShakeInstance && CachedCameraShakeMod)
	{
		CachedCameraShakeMod->RemoveCameraShake(ShakeInstance, bImmediately);
	}
}

void APlayerCameraManager::StopAllInstancesOfCameraShake(TSubclassOf<UCameraShakeBase> Shake, bool bImmediately)
{
	if (Shake && CachedCameraShakeMod)
	{
		CachedCameraShakeMod->RemoveAllCameraShakesOfClass(Shake, bImmediately);
	}
}

void APlayerCameraManager::StopAllCameraShakes(bool bImmediately)
{
	if (CachedCameraShakeMod)
	{
		CachedCameraShakeMod->RemoveAllCameraShakes(bImmediately);
	}
}

void APlayerCameraManager::PlayWorldCameraShake(UWorld* InWorld, TSubclassOf<UCameraShakeBase> Shake, FVector Epicenter, float InnerRadius, float OuterRadius, float Falloff, bool bOrientShakeTowardsEpicenter)
{
	if (!InWorld || !Shake)
	{
		return;
	}
	for (FConstPlayerControllerIterator Iterator = InWorld->GetPlayerControllerIterator(); Iterator; ++Iterator)
	{
		APlayerController* PlayerController = Iterator->Get();
		// A controller without a camera manager has no view to shake.
		if (!PlayerController || !PlayerController->PlayerCameraManager)
		{
			continue;
		}
		APlayerCameraManager* Camera = PlayerController->PlayerCameraManager;
		// Worked out per camera, so each player feels the shake by their own distance.
		const float ShakeScale = CalcRadialShakeScale(Camera, Epicenter, InnerRadius, OuterRadius, Falloff);
		if (bOrientShakeTowardsEpicenter && PlayerController->GetPawn() != nullptr)
		{
			const FVector CameraLocation = Camera->GetCameraLocation();
			// The direction from the camera to the epicentre becomes the shake's own play space;
			// without a pawn the shake uses the default, camera-local one.
			Camera->StartCameraShake(Shake, ShakeScale, ECameraShakePlaySpace::UserDefined, (Epicenter - CameraLocation).Rotation());
		}
		else
		{
			Camera->StartCameraShake(Shake, ShakeScale);
		}
	}
}

float APlayerCameraManager::CalcRadialShakeScale(APlayerCameraManager* Cam, FVector Epicenter, float InnerRadius, float OuterRadius, float Falloff)
{
	if (!Cam)
	{
		return 0.0f;
	}
	const FVector CameraLocation = Cam->GetCameraLocation();
	const double Distance = (Epicenter - CameraLocation).Size();
	// Strictly less, so equal radii do not divide by zero.
	if (InnerRadius < OuterRadius)
	{
		// For radii 100 and 500, a distance of 200 gives 0.25, turned round to 0.75; a Falloff of
		// 2 makes it 0.5625. Closer than the inner radius the value is negative and is clamped,
		// giving full strength.
		float DistPct = float((Distance - InnerRadius) / (OuterRadius - InnerRadius));
		DistPct = 1.0f - FMath::Clamp(DistPct, 0.0f, 1.0f);
		return FMath::Pow(DistPct, Falloff);
	}
	// No falloff band: full strength inside the inner radius, nothing outside.
	return (Distance < InnerRadius) ? 1.0f : 0.0f;
}

// ---- Screen fade ----

void APlayerCameraManager::StartCameraFade(float FromAlpha, float ToAlpha, float Duration, FLinearColor Color, bool bShouldFadeAudio, bool bHoldWhenFinished)
{
	// Replaces any fade already running, timed or manual.
	bEnableFading = true;
	FadeColor = Color;
	FadeAlpha = FVector2D(FromAlpha, ToAlpha);
	// Set here so the starting value holds even before the next update.
	FadeAmount = FromAlpha;
	FadeTime = Duration;
	// UpdateScreenFade counts this down against FadeTime, so both start equal.
	FadeTimeRemaining = Duration;
	bFadeAudio = bShouldFadeAudio;
	bAutoAnimateFade = true;
	bHoldFadeWhenFinished = bHoldWhenFinished;
}

void APlayerCameraManager::StopCameraFade()
{
	// A second call does nothing, so the volume is not reset again.
	if (bEnableFading)
	{
		// A timed fade ends on its target value.
		if (bAutoAnimateFade)
		{
			FadeAmount = float(FadeAlpha.Y);
		}
		// FadeAmount keeps its last value, so readers have to check this flag before using it.
		bEnableFading = false;
		StopAudioFade();
	}
}

void APlayerCameraManager::SetManualCameraFade(float InFadeAmount, FLinearColor Color, bool bInFadeAudio)
{
	bEnableFading = true;
	FadeColor = Color;
	FadeAmount = InFadeAmount;
	// Both ends get the same value, so nothing is left over from an earlier timed fade.
	FadeAlpha = FVector2D(InFadeAmount, InFadeAmount);
	bFadeAudio = bInFadeAudio;
	// Keeps UpdateScreenFade from touching the amount, and StopCameraFade from moving it to an end
	// value.
	bAutoAnimateFade = false;
	FadeTimeRemaining = 0.0f;
}

void APlayerCameraManager::ApplyAudioFade()
{
	const FGameplayStaticsMediaHooks& Hooks = FGameplayStaticsMediaHooks::Get();
	// The hook is optional; if it is unset, the picture fades without the sound.
	if (Hooks.SetTransientPrimaryVolume)
	{
		// A fade of 0.25 leaves the volume at 0.75.
		Hooks.SetTransientPrimaryVolume(GetWorld(), 1.0f - FadeAmount);
	}
}

void APlayerCameraManager::StopAudioFade()
{
	const FGameplayStaticsMediaHooks& Hooks = FGameplayStaticsMediaHooks::Get();
	if (Hooks.SetTransientPrimaryVolume)
	{
		Hooks.SetTransientPrimaryVolume(GetWorld(), 1.0f);
	}
}

// ---- Colour scale ----

void APlayerCameraManager::SetDesiredColorScale(FVector NewColorScale, float InterpTime)
{
	// The first use starts from a neutral scale of 1, so the blend begins at unchanged colours.
	if (!bEnableColorScaling)
	{
		bEnableColorScaling = true;
		ColorScale = FVector::OneVector;
	}
	if (NewColorScale != ColorScale)
	{
		// Starting from the current colour lets a new request take over from a running blend
		// without a jump.
		OriginalColorScale = ColorScale;
		DesiredColorScale = NewColorScale;
		ColorScaleInterpStartTime = PlayerCameraManagerPrivate::GetWorldTime(this);
		ColorScaleInterpDuration = InterpTime;
		// The colour itself changes in UpdateColorScaleInterpolation, so even an InterpTime of 0
		// shows on the next update, not in this call.
		bEnableColorScaleInterp = true;
	}
}
