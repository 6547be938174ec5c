// The player controller's look: the look-at trace along the view, gamepad look acceleration and
// boost, look input under the camera block, and aim assist.

#include "Core/Framework/MyPlayerController.h"

#include "Camera/PlayerCameraManager.h"
#include "Characters/BaseCharacter.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Settings/MyGameUserSettings.h"
#include "Curves/CurveFloat.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "GameFramework/PlayerInput.h"
#include "Player/AimAssist/CursorSnapSphereComponent.h"
#include "Player/FPPCharacter.h"
#include "Player/TargetedByPlayerInterface.h"
#include "Weapons/FPPWeaponComponent.h"
#include "Weapons/Weapon.h"

namespace MyPlayerControllerLookPrivate
{
// The channel the weapons' hit-scan uses; the look-at trace sees what a shot would.
constexpr ECollisionChannel WeaponTraceChannel = ECC_GameTraceChannel3;
const FName LookAtTraceTag(TEXT("PlayerLookAtCheck"));
// How far a pawn that is not the player character looks.
constexpr float NonPlayerLookAtLength = 100000.0f;

// Without settings the answer is the right stick, so look input still has a stick to read.
bool UsesRightStick()
{
	const UMyGameUserSettings* Settings = UMyGameUserSettings::GetMyGameUserSettings();
	return Settings == nullptr || Settings->GetRightHandedControlsEnabled();
}

FKey LookStickX()
{
	return UsesRightStick() ? EKeys::Gamepad_RightX : EKeys::Gamepad_LeftX;
}

FKey LookStickY()
{
	return UsesRightStick() ? EKeys::Gamepad_RightY : EKeys::Gamepad_LeftY;
}

// IsValid also rejects an actor that is already being destroyed, so a target that dies between two
// traces gets no call. Asking the class covers interfaces implemented in Blueprint, where a C++
// cast would fail; the callers use the Execute_ functions for the same reason.
bool IsTargetedByPlayer(const AActor* Actor)
{
	return IsValid(Actor) && Actor->GetClass()->ImplementsInterface(UTargetedByPlayerInterface::StaticClass());
}

// One axis of the gamepad turn acceleration: held past the threshold (or still inside the ramp's
// first part) the time runs on along the curve; below the threshold the curve drops back to the
// ramp's first part.
void AccelerateAxis(float Value, float Threshold, float UpperBound, const UCurveFloat* Curve, float DeltaTime, float& Time, float& AccelerationValue)
{
	const float Magnitude = FMath::Abs(Value);
	// With a threshold of 0.5 and a bound of 0.2, a value of 0.3 still lets Time run from 0.1 up
	// to 0.2, but pulls a Time of 1.0 back to 0.2. A value exactly on the threshold past the bound
	// changes nothing.
	if (Magnitude > Threshold || Time < UpperBound)
	{
		Time += DeltaTime;
	}
	else if (Magnitude < Threshold)
	{
		Time = FMath::Min(Time, UpperBound);
	}
	else
	{
		return;
	}
	// Without a curve the time still moves, and the acceleration value stays as it was.
	if (Curve != nullptr)
	{
		AccelerationValue = Curve->GetFloatValue(Time);
	}
}
}


bool AMyPlayerController::IsLookAtTracePending() const
{
	// The false asks about line traces; overlap queries are tracked separately.
	const UWorld* World = GetWorld();
	return World && World->IsTraceHandleValid(LookAtTraceHandle, false);
}

// Starts the asynchronous trace whose result OnLookAtTraceDone receives later. The hits read by
// UpdateAimAssist and GetLookDistance therefore come from an earlier view than the current one.
void AMyPlayerController::RequestLookAtTrace()
{
	using namespace MyPlayerControllerLookPrivate;
	UWorld* World = GetWorld();
	// One trace at a time: the handle stays valid until its result has been handed over.
	if (World == nullptr || IsLookAtTracePending())
	{
		return;
	}
	// The delegate is a member because the world gets a pointer to it; it is bound on the first
	// request and reused afterwards.
	if (!LookAtTraceDelegate.IsBound())
	{
		LookAtTraceDelegate.BindUObject(this, &AMyPlayerController::OnLookAtTraceDone);
	}

	FVector ViewLocation;
	FRotator ViewRotation;
	GetPlayerViewPoint(ViewLocation, ViewRotation);

	float Length = NonPlayerLookAtLength;
	if (const AFPPCharacter* Character = PlayerCharacter.Get())
	{
		// One trace serves the health display, the friendly name and the weapon, so it needs the
		// longest of the three: 3000, 1500 and a weapon range of 8000 give 8000.
		Length = FMath::Max(Character->DisplayEnemyHealthMinDistance, Character->DisplayFriendlyNameDistance);
		if (const UFPPWeaponComponent* Weapons = Character->WeaponComponent)
		{
			const AWeapon* Weapon = Weapons->GetCurrentWeapon();
			if (Weapon == nullptr)
			{
				Weapon = Weapons->OverriddenWeapon;
			}
			if (IsValid(Weapon))
			{
				Length = FMath::Max(Length, Weapon->GetWeaponRange());
			}
		}
	}
	WeaponTraceEnd = ViewLocation + ViewRotation.Vector() * Length;

	// The pawn is ignored because the view point can lie inside it, and the trace would then end
	// on the player's own body.
	FCollisionQueryParams Params(LookAtTraceTag, true, GetPawn());
	Params.bReturnPhysicalMaterial = true;
	// A multi trace returns the overlaps on the way as well as the blocking hit that ends it.
	// OnLookAtTraceDone picks its target from the blocking hits, UpdateAimAssist from the
	// overlaps.
	LookAtTraceHandle = World->AsyncLineTraceByChannel(EAsyncTraceType::Multi, ViewLocation, WeaponTraceEnd, WeaponTraceChannel, Params,
		FCollisionResponseParams::DefaultResponseParam, &LookAtTraceDelegate);
}

void AMyPlayerController::OnLookAtTraceDone(const FTraceHandle& TraceHandle, FTraceDatum& TraceData)
{
	using namespace MyPlayerControllerLookPrivate;
	const APawn* ControlledPawn = GetPawn();
	// A result that belongs to another request, or that arrives while no pawn is controlled,
	// leaves the last hits and the current target as they were.
	if (TraceHandle != LookAtTraceHandle || ControlledPawn == nullptr)
	{
		return;
	}
	LookAtTraceHandle.Invalidate();
	// Nearest will point into this member array, so the array must not change until Closest has
	// taken its copy.
	FromEyeWeaponTraceResults = TraceData.OutHits;

	const FVector PawnLocation = ControlledPawn->GetActorLocation();
	const FHitResult* Nearest = nullptr;
	double NearestDistance = 0.0;
	for (const FHitResult& Hit : FromEyeWeaponTraceResults)
	{
		if (!Hit.bBlockingHit || Hit.GetActor() == nullptr)
		{
			continue;
		}
		// The distance runs from the pawn, not from the view point where the trace began.
		// ClosestDistance can therefore differ from Closest.Distance, which GetLookDistance
		// returns.
		const double Distance = FVector::Dist(Hit.ImpactPoint, PawnLocation);
		if (Nearest == nullptr || Distance < NearestDistance)
		{
			Nearest = &Hit;
			NearestDistance = Distance;
		}
	}

	AActor* OldTarget = AimingTarget;
	if (Nearest != nullptr)
	{
		Closest = *Nearest;
		ClosestDistance = float(NearestDistance);
		AActor* NewTarget = Nearest->GetActor();
		// The interface calls go out only when the target changes: first the old actor is
		// released, then the new one is told. Hitting the same actor again just refreshes Closest
		// and its distance.
		if (NewTarget != OldTarget)
		{
			if (IsTargetedByPlayer(OldTarget))
			{
				ITargetedByPlayerInterface::Execute_StopBeingTargetedByPlayer(OldTarget);
			}
			if (IsTargetedByPlayer(NewTarget))
			{
				ITargetedByPlayerInterface::Execute_StartBeingTargetedByPlayer(NewTarget);
			}
			AimingTarget = NewTarget;
		}
	}
	else if (OldTarget != nullptr)
	{
		// Resetting Closest also clears its bBlockingHit, which sends GetLookDistance to its
		// fallback distances.
		Closest = FHitResult();
		ClosestDistance = 0.0f;
		if (IsTargetedByPlayer(OldTarget))
		{
			ITargetedByPlayerInterface::Execute_StopBeingTargetedByPlayer(OldTarget);
		}
		AimingTarget = nullptr;
	}
}

// Advances the acceleration ramps and leaves the results in the character's GamepadAxisSettings,
// where AddYawInput and AddPitchInput pick them up as factors. An acceleration value of 0
// therefore stops pad look on that axis.
void AMyPlayerController::UpdateGamepadLookAcceleration(float DeltaTime)
{
	using namespace MyPlayerControllerLookPrivate;
	AFPPCharacter* Character = PlayerCharacter.Get();
	if (Character == nullptr || PlayerInput == nullptr)
	{
		return;
	}
	FGamepadAxisSettings& Settings = Character->GamepadAxisSettings;
	// Time and Value are references into the character's settings, so writing through the const
	// array entries changes the character itself.
	struct FAxis
	{
		FKey Key;
		float UpperBound;
		const UCurveFloat* Curve;
		float& Time;
		float& Value;
	};
	const FAxis Axes[] = {
		{LookStickX(), Settings.UpperBoundIfLowerThanTresholdX, Settings.GamepadYawAccelerationCurve, Settings.YawAccelerationTime, Settings.YawAccelerationValue},
		{LookStickY(), Settings.UpperBoundIfLowerThanTresholdY, Settings.GamepadPitchAccelerationCurve, Settings.PitchAccelerationTime, Settings.PitchAccelerationValue},
	};
	for (const FAxis& Axis : Axes)
	{
		// The threshold is compared with the boosted value: with the boost on, 0.4 on this axis
		// and 0.5 on the other give 0.4 * 1.5 = 0.6.
		const float Value = BoostByOtherAxis(Axis.Key, PlayerInput->GetKeyValue(Axis.Key));
		// The stick crossed or left the centre: the turn starts slow again.
		if (const float* Previous = PreviousAxisValues.Find(Axis.Key); Previous != nullptr && Value * *Previous <= 0.0f)
		{
			// A previous value of 0 also makes the product 0, so the first update after rest
			// resets once more and the ramp starts with the second. An axis with no stored value
			// yet goes straight to the ramp.
			Axis.Time = 0.0f;
			Axis.Value = 0.0f;
		}
		else
		{
			AccelerateAxis(Value, Settings.SpeedUpTurningOnPadInputTreshold, Axis.UpperBound, Axis.Curve, DeltaTime, Axis.Time, Axis.Value);
		}
		PreviousAxisValues.Add(Axis.Key, Value);
	}
}

// Diagonal input turns faster: 0.5 on this axis with the other fully pushed becomes 0.5 * (1 + 1)
// = 1.0. The sign of Value is kept, because only the magnitude of the other axis counts.
float AMyPlayerController::BoostByOtherAxis(FKey Key, float Value) const
{
	using namespace MyPlayerControllerLookPrivate;
	if (!bBoostLookByOtherAxis || PlayerInput == nullptr)
	{
		return Value;
	}
	// Any key other than the look stick's X is paired with X, so AddPitchInput can pass one fixed
	// key.
	const FKey OtherAxis = Key == LookStickX() ? LookStickY() : LookStickX();
	return Value * (1.0f + FMath::Abs(PlayerInput->GetKeyValue(OtherAxis)));
}

// While the camera is blocked, keeps the summed look offset within plus or minus the limit and
// shortens Val to fit. Returns false when Val was cut, which keeps the callers from broadcasting
// it. Without a block, Val and the offsets stay untouched.
bool AMyPlayerController::ClampLookInput(float& Val, bool bPitch)
{
	if (!bCameraBlocked)
	{
		return true;
	}
	const float Scale = bPitch ? InputPitchScale : InputYawScale;
	double& Offset = bPitch ? LookOffset.Pitch : LookOffset.Yaw;
	const float Limit = bPitch ? BlockPitchLimit : BlockYawLimit;
	// The offset is counted after the engine's input scale, so Val is scaled here and divided back
	// below. With scale 2.5, offset 8, limit 10 and Val 2, Wanted is 13, Clamped is 10 and Val
	// becomes (10 - 8) / 2.5 = 0.8.
	const double Wanted = double(Scale) * Val + Offset;
	const double Clamped = FMath::Clamp(Wanted, -double(Limit), double(Limit));
	(bPitch ? ClampedPitchOffset : ClampedYawOffset) = float(Clamped);
	if (Wanted != Clamped)
	{
		// Only the part that stays inside the limit turns the view.
		Val = Scale != 0.0f ? float((Clamped - Offset) / Scale) : 0.0f;
		Offset = Clamped;
		return false;
	}
	Offset = Clamped;
	// Input that was cut at the limit does not reach this line and leaves the idle time alone.
	LookInputIdleTime = 0.0f;
	return true;
}

void AMyPlayerController::AddPitchInput(float Val)
{
	using namespace MyPlayerControllerLookPrivate;
	if (UGlobalFunctionLibrary::IsUsingController(this))
	{
		// The pitch boost reads the look stick's X axis in both hand schemes.
		Val = BoostByOtherAxis(EKeys::Gamepad_RightY, Val);
		// With an InputPitchScale of -2.5, a Val of 1 becomes -1 here and the engine turns it into
		// +2.5, the same as with a scale of +2.5. A scale of 0 removes the input altogether.
		if (const AFPPCharacter* Character = PlayerCharacter.Get())
		{
			const FGamepadAxisSettings& Settings = Character->GamepadAxisSettings;
			// The engine applies its pitch scale afterwards; the pad's pitch direction must not
			// depend on that scale's sign.
			Val = FMath::Sign(InputPitchScale) * Val * Settings.GamepadInputPitchScale * Settings.InternalGamepadInputPitchScale * Settings.PitchAccelerationValue;
		}
	}
	// A conversation lowers the sensitivities while it limits the look.
	Val *= LookSensitivityY;
	// The clamp must come after all factors and before Super, since it measures the value the
	// engine will scale and rewrites it in place.
	const bool bInsideBlock = ClampLookInput(Val, true);
	Super::AddPitchInput(Val);
	// Listeners receive Val before the engine's scale, and nothing when it was cut or look input
	// is ignored.
	if (bInsideBlock && !IsLookInputIgnored())
	{
		PitchInputEvent.Broadcast(Val);
	}
}

// Takes the same path as AddPitchInput but without the sign step, so the direction of yaw does
// follow the sign of InputYawScale.
void AMyPlayerController::AddYawInput(float Val)
{
	using namespace MyPlayerControllerLookPrivate;
	if (UGlobalFunctionLibrary::IsUsingController(this))
	{
		Val = BoostByOtherAxis(LookStickX(), Val);
		if (const AFPPCharacter* Character = PlayerCharacter.Get())
		{
			const FGamepadAxisSettings& Settings = Character->GamepadAxisSettings;
			Val = Val * Settings.GamepadInputYawScale * Settings.InternalGamepadInputYawScale * Settings.YawAccelerationValue;
		}
	}
	Val *= LookSensitivityX;
	const bool bInsideBlock = ClampLookInput(Val, false);
	Super::AddYawInput(Val);
	if (bInsideBlock && !IsLookInputIgnored())
	{
		YawInputEvent.Broadcast(Val);
	}
}

// With the mouse, only adjusts the input scales while waypoints are followed. With a pad, picks
// the snap sphere nearest the screen centre from the last look-at trace and stores its location,
// mesh and deviation; ScaleGamepadRotationInput turns the deviation into a slowdown.
void AMyPlayerController::UpdateAimAssist()
{
	using namespace MyPlayerControllerLookPrivate;
	if (!UGlobalFunctionLibrary::IsUsingController(this))
	{
		// The mouse turns slower the farther the view has gone from the centre of the walk.
		const FWaypointsFollowData& Following = WaypointsFollowData;
		if (Following.bIsFollowing && !bWaiting)
		{
			// With limits of 30 and 50, offsets of 20 and 20, sensitivity 1 and change factor 0.5,
			// the drop is 40 * 1 / 80 * 0.5 = 0.25, which leaves a sensitivity of 0.75.
			const float Limits = Following.PitchLimit + Following.YawLimit;
			// Without limits the offsets stay 0 and the sensitivity does not drop.
			const float Drop = Limits > 0.0f
				? (FMath::Abs(ClampedYawOffset) + FMath::Abs(ClampedPitchOffset)) * Following.MouseSensitivity / Limits * Following.SensivityChangefactor
				: 0.0f;
			const float Sensitivity = Following.MouseSensitivity - Drop;
			// Starting from the saved scales keeps the reduction from building up from one call to
			// the next.
			InputYawScale = Sensitivity * SavedYawScale;
			InputPitchScale = Sensitivity * SavedPitchScale;
		}
		return;
	}

	// A deviation of 1 means no slowdown, and it has to be in place before the early return below.
	AimAssistDeviation = 1.0f;
	const APawn* ControlledPawn = GetPawn();
	if (FromEyeWeaponTraceResults.Num() == 0 || ControlledPawn == nullptr)
	{
		AimAssistTargetLocation = FVector::ZeroVector;
		AimAssistTargetMesh = nullptr;
		return;
	}

	FVector ViewLocation;
	FRotator ViewRotation;
	if (PlayerCameraManager != nullptr)
	{
		PlayerCameraManager->GetCameraViewPoint(ViewLocation, ViewRotation);
	}
	else
	{
		GetPlayerViewPoint(ViewLocation, ViewRotation);
	}
	int32 ViewportX = 0;
	int32 ViewportY = 0;
	GetViewportSize(ViewportX, ViewportY);
	const FVector2D ScreenCentre(double(ViewportX / 2), double(ViewportY / 2));

	AFPPCharacter* Character = PlayerCharacter.Get();
	const UFPPWeaponComponent* Weapons = Character != nullptr ? Character->WeaponComponent.Get() : nullptr;
	const double MinDistance = Weapons != nullptr ? double(Weapons->MinSlowDownDistance) : 0.0;
	const double MinDistanceSquared = MinDistance * MinDistance;
	const FVector PawnLocation = ControlledPawn->GetActorLocation();
	const FVector PawnForward = ControlledPawn->GetActorForwardVector();

	bool bHasWinner = false;
	double WinnerScreenDistance = 0.0;
	FVector WinnerLocation = FVector::ZeroVector;
	double TargetHeight = 0.0;
	for (const FHitResult& Hit : FromEyeWeaponTraceResults)
	{
		AActor* Actor = Hit.GetActor();
		// The reverse of the filter in OnLookAtTraceDone: blocking hits are dropped and only
		// overlaps with a snap sphere remain.
		if (Hit.bBlockingHit || Cast<UCursorSnapSphereComponent>(Hit.GetComponent()) == nullptr || Actor == nullptr)
		{
			continue;
		}
		if (Cast<ACharacter>(Actor) != nullptr)
		{
			const FVector ToActor = (Actor->GetActorLocation() - PawnLocation).GetSafeNormal();
			// An epsilon of 0.1 demands a dot product above 0.9, roughly 26 degrees around the
			// pawn's forward direction. The cheap angle test runs first and spares the line of
			// sight check; actors that are not characters skip both.
			if (FVector::DotProduct(PawnForward, ToActor) <= 1.0 - AimingAssistEpsilon || !LineOfSightTo(Actor, ViewLocation))
			{
				continue;
			}
		}
		const FVector Target = Actor->GetTargetLocation(Character);
		// Targets closer than the weapon component's minimum get no assist. Without that component
		// the minimum is 0, which rejects only a target exactly at the pawn's location.
		if (FVector::DistSquared(Target, PawnLocation) <= MinDistanceSquared)
		{
			continue;
		}
		FVector2D ScreenLocation;
		ProjectWorldLocationToScreen(Target, ScreenLocation);
		const double ScreenDistance = FVector2D::DistSquared(ScreenLocation, ScreenCentre);
		// Squared distances give the same order without a square root. On a tie the earlier hit
		// stays the winner.
		if (bHasWinner && ScreenDistance >= WinnerScreenDistance)
		{
			continue;
		}
		bHasWinner = true;
		WinnerScreenDistance = ScreenDistance;
		WinnerLocation = Target;
		TargetHeight = Target.Z;

		// 0 when the trace runs through the target point, 1 when it passes beside it.
		const double Cosine = FVector::DotProduct((PawnLocation - Target).GetSafeNormal(), (Hit.Location - Target).GetSafeNormal());
		// This is the squared sine of the angle at the target between the pawn and the hit: 30
		// degrees gives 1 - 0.75 = 0.25.
		AimAssistDeviation = float(1.0 - Cosine * Cosine);
		const ABaseCharacter* Body = Cast<ABaseCharacter>(Actor);
		USkeletalMeshComponent* Mesh = Body != nullptr ? Body->GetCharacterMesh() : nullptr;
		if (Mesh != nullptr && Character != nullptr)
		{
			// The bone supplies only the height, and which bone depends on whether the aim input
			// is held; X and Y stay those of the target location.
			const FName SnapBone = Character->bAimInputHeld ? Character->AimAssistSnapBoneAim : Character->AimAssistSnapBoneHip;
			TargetHeight = Mesh->GetSocketLocation(SnapBone).Z;
			AimAssistTargetMesh = Mesh;
		}
	}

	if (bHasWinner)
	{
		AimAssistTargetLocation = FVector(WinnerLocation.X, WinnerLocation.Y, TargetHeight);
	}
	else
	{
		AimAssistTargetLocation = FVector::ZeroVector;
		AimAssistTargetMesh = nullptr;
		AimAssistDeviation = 1.0f;
	}
}

// Maps the deviation from 0..1 onto Floor..1 before the pad multiplier. With a floor of 0.4, a
// deviation of 0.25 gives 0.25 * 0.6 + 0.4 = 0.55, 0 gives 0.4 and 1 gives the full value.
float AMyPlayerController::ScaleGamepadRotationInput(float Value) const
{
	if (!UGlobalFunctionLibrary::IsUsingController(this))
	{
		return Value;
	}
	// The aim assist slows the stick down near a target, but never below the weapon's floor.
	const AFPPCharacter* Character = Cast<AFPPCharacter>(GetPawn());
	const UFPPWeaponComponent* Weapon = Character ? Character->WeaponComponent.Get() : nullptr;
	const float Floor = Weapon ? Weapon->MaxSimpleSlowdown : 0.0f;
	const float PadCursorMul = Character ? Character->GamepadAxisSettings.PadCursorMul : 1.0f;
	return Value * (FMath::Abs(AimAssistDeviation) * (1.0f - Floor) + Floor) * PadCursorMul;
}

float AMyPlayerController::GetLookDistance() const
{
	if (Closest.bBlockingHit)
	{
		// Measured from the view point where the trace began.
		return float(Closest.Distance);
	}
	if (const AFPPCharacter* Character = Cast<AFPPCharacter>(GetPawn()))
	{
		return Character->GetInfoDisplayDistance();
	}
	// With neither a hit nor a player character the distance counts as unlimited.
	return TNumericLimits<float>::Max();
}
