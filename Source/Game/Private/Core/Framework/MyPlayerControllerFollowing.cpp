// The player controller's scripted control of the player: camera block and rotation limits,
// being carried along with a component, and walking behind a character along waypoints.

#include "Core/Framework/MyPlayerController.h"

#include "AI/PawnFunctionLibrary.h"

#include "AI/AIWaypoint.h"
#include "Blueprint/AIBlueprintHelperLibrary.h"
#include "Camera/CameraComponent.h"
#include "Camera/PlayerCameraManager.h"
#include "Characters/Components/Locomotion/BaseMovementComponent.h"
#include "Core/Settings/MyGameUserSettings.h"
#include "Enemies/FriendlyAICharacter.h"
#include "GameFramework/PawnMovementComponent.h"
#include "HUD/HUDWidget.h"
#include "Navigation/PathFollowingComponent.h"
#include "Player/Camera/RotationLimitCameraModifier.h"
#include "Player/FPPCharacter.h"
#include "Player/FPPLookAtComponent.h"
#include "Player/FPPMovementComponent.h"
#include "Weapons/FPPWeaponComponent.h"

namespace MyPlayerControllerFollowingPrivate
{
// The player's walk speed at distance D from the followed character: nothing inside Min - 30,
// the leader's speed beyond Max and a straight ramp between. Without room for the ramp (Max not
// above Min - 30) the speed jumps from nothing to the leader's at Min - 30.
float WalkSpeedBehindLeader(float LeaderSpeed, double D, float MinDistance, float MaxDistance)
{
	// Full stop begins 30 units inside the minimum distance, so the player slows down gradually
	// there instead of halting right at MinDistance.
	const double Inner = double(MinDistance) - 30.0;
	const double Ramp = double(MaxDistance) - Inner;
	// Guards the division at the end: a zero or negative ramp length would give an infinite or
	// reversed speed.
	if (Ramp <= 0.0)
	{
		return D < Inner ? 0.0f : LeaderSpeed;
	}
	if (D > MaxDistance)
	{
		return LeaderSpeed;
	}
	if (D < Inner)
	{
		return 0.0f;
	}
	// With Min 200, Max 400 and a leader speed of 300, Inner is 170 and Ramp 230; at D = 285 the
	// result is 300 * 115 / 230 = 150.
	return float(LeaderSpeed * (D - Inner) / Ramp);
}

// The path of the last move can be walked: it exists, is ready and valid, with two points at least.
bool HasUsablePath(const AController* Controller)
{
	const UPathFollowingComponent* PathFollowing = Controller ? Controller->FindComponentByClass<UPathFollowingComponent>() : nullptr;
	const FNavPathSharedPtr Path = PathFollowing ? PathFollowing->GetPath() : FNavPathSharedPtr();
	// The pointer test must come first, since the later tests dereference Path. A single point
	// would leave no segment to walk.
	return Path.IsValid() && Path->IsReady() && Path->IsValid() && Path->GetPathPoints().Num() >= 2;
}

float UserFieldOfView()
{
	const UMyGameUserSettings* Settings = UMyGameUserSettings::GetMyGameUserSettings();
	// Falls back to 90 degrees when the settings object is not available.
	return Settings ? Settings->GetFOV() : 90.0f;
}
}

using namespace MyPlayerControllerFollowingPrivate;

// ---- Helpers ----

// ---- Camera block and limits ----

void AMyPlayerController::BlockCamera(float Yaw, float Pitch)
{
	// The control rotation at this moment is kept as the reference, and the look offset restarts
	// from zero so that no earlier offset carries over into the block.
	bCameraBlocked = true;
	BlockYawLimit = Yaw;
	BlockPitchLimit = Pitch;
	LookOffset = FRotator::ZeroRotator;
	BlockRotation = GetControlRotation();
}

void AMyPlayerController::LimitPlayerCameraRotation(float YawLimit, float PitchLimit, float BlendTime)
{
	URotationLimitCameraModifier* Modifier = RotationLimitModifier.Get();
	if (Modifier && PlayerCameraManager)
	{
		// The limits are set around the camera's rotation at the time of the call, unlike
		// FollowComponentWithRotationLimit, which hands the modifier a component.
		Modifier->LimitRotation(PlayerCameraManager->GetCameraRotation(), YawLimit, PitchLimit, BlendTime);
	}
}

void AMyPlayerController::StopLimitPlayerCameraRotation()
{
	if (URotationLimitCameraModifier* Modifier = RotationLimitModifier.Get())
	{
		Modifier->Stop();
	}
}

// ---- Component following ----

void AMyPlayerController::FollowComponentWithRotationLimit(USceneComponent* ComponentToFollow, float YawLimit, float PitchLimit, bool bNoWeapon, float BlendTime, bool bRotationLimit, bool bShowHudFrame, bool bDisableMovementSound)
{
	AFPPCharacter* Character = PlayerCharacter.Get();
	if (!Character)
	{
		return;
	}
	// The options are stored because StopFollowComponent reads them later to undo the weapon, HUD
	// and sound changes that were asked for here, and because a start delayed by a fall still
	// needs them.
	FComponentFollowData& Data = ComponentFollowData;
	Data.BlendTime = BlendTime;
	Data.FollowedComponent = ComponentToFollow;
	Data.bNoWeapon = bNoWeapon;
	Data.bRotationLimit = bRotationLimit;
	Data.bShowHudFrame = bShowHudFrame;
	Data.bDisableMovementSound = bDisableMovementSound;

	UFPPMovementComponent* Movement = Character->GetFPPMovementComponent();
	if (Movement)
	{
		Movement->StopSprint();
	}
	// Only the carrying itself waits for the ground. The rotation limit, hidden weapon, HUD frame,
	// sound and input block below take effect at once, even during a fall.
	if (Movement && Movement->IsFalling())
	{
		// Carried along only once on the ground, so the fall does not end mid-air.
		Data.bWaitingForLanding = true;
	}
	else
	{
		StartFollowingComponent();
	}

	if (bRotationLimit)
	{
		if (URotationLimitCameraModifier* Modifier = RotationLimitModifier.Get())
		{
			Modifier->LimitRotationWithComponent(ComponentToFollow, YawLimit, PitchLimit, BlendTime);
		}
	}
	if (bNoWeapon && Character->WeaponComponent)
	{
		Character->WeaponComponent->SetWeaponHidden(true);
	}
	if (bShowHudFrame && HUDObject)
	{
		HUDObject->ShowCutsceneFrame(true);
	}
	if (bDisableMovementSound && Movement)
	{
		Movement->EnableMovementSoundAndNoise(false);
	}
	// The engine counts these calls, so this one has to be matched by the
	// SetIgnoreMoveInput(false) in StopFollowComponent.
	SetIgnoreMoveInput(true);
}

// Takes the snapshot that the blend in UpdateComponentFollowing starts from. It runs either
// directly from FollowComponentWithRotationLimit or from the update once a fall is over, so the
// values belong to the moment the carrying begins.
void AMyPlayerController::StartFollowingComponent()
{
	AFPPCharacter* Character = PlayerCharacter.Get();
	if (!Character)
	{
		return;
	}
	FComponentFollowData& Data = ComponentFollowData;
	Data.bFollowing = true;
	Data.ElapsedTime = 0.0f;
	const FVector CameraLocation = Character->Camera ? Character->Camera->GetComponentLocation() : Character->GetActorLocation();
	Data.StartLocation = CameraLocation;
	const UPawnMovementComponent* Movement = Character->GetMovementComponent();
	Data.CarriedVelocity = Movement ? Movement->Velocity : FVector::ZeroVector;
	// Only horizontal motion is carried into the blend; the height comes from the start point and
	// the component.
	Data.CarriedVelocity.Z = 0.0;
	// Distance from camera to actor origin, negative when the camera is higher. With the actor at
	// Z 100 and the camera at Z 160 it is -60, so a component at Z 300 puts the actor at 240 and
	// the camera at 300. Without a camera it is zero.
	Data.HeightOffset = Character->GetActorLocation().Z - CameraLocation.Z;
	// Collision and the sight stimulus stay off while the player is carried; StopFollowComponent
	// switches both back on.
	Character->SetActorEnableCollision(false);
	UPawnFunctionLibrary::SetSightStimulusSource(*Character, false);
}

void AMyPlayerController::UpdateComponentFollowing(float DeltaTime)
{
	FComponentFollowData& Data = ComponentFollowData;
	AFPPCharacter* Character = PlayerCharacter.Get();
	if (!Character)
	{
		return;
	}
	// A missing movement component counts as landed. After the start, control runs on below, so
	// the first step of the blend happens in the same frame.
	if (Data.bWaitingForLanding)
	{
		const UFPPMovementComponent* Movement = Character->GetFPPMovementComponent();
		if (!Movement || !Movement->IsFalling())
		{
			Data.bWaitingForLanding = false;
			StartFollowingComponent();
		}
	}
	// If the component is gone the player is simply no longer moved; the changed state remains
	// until StopFollowComponent is called.
	if (!Data.bFollowing || !Data.FollowedComponent)
	{
		return;
	}
	Data.ElapsedTime += DeltaTime;
	// No blend time snaps onto the component at once.
	const float Alpha = Data.BlendTime != 0.0f ? FMath::Clamp(Data.ElapsedTime / Data.BlendTime, 0.0f, 1.0f) : 1.0f;
	const FVector Target = Data.FollowedComponent->GetComponentLocation();
	FVector Location = Target;
	if (Alpha < 1.0f)
	{
		// The velocity the player had dies away while the blend pulls the camera onto the component.
		const double Speed = FMath::Max(Data.CarriedVelocity.Size() - double(DeltaTime) * ComponentFollowDecceleration, 0.0);
		// A near-zero velocity is used as it is, because normalizing it gives no meaningful
		// direction.
		const FVector Direction = Data.CarriedVelocity.SizeSquared() > 1e-8 ? Data.CarriedVelocity.GetSafeNormal() : Data.CarriedVelocity;
		Data.CarriedVelocity = Direction * Speed;
		const FVector Predicted = Data.StartLocation + Data.CarriedVelocity * Data.ElapsedTime;
		// Alpha moves the result from the predicted free motion to the component. With a blend
		// time of 2 s and 0.5 s elapsed, Alpha is 0.25; a prediction at X = 50 and a target at X =
		// 250 give 50 + 200 * 0.25 = 100.
		Location = Predicted + (Target - Predicted) * Alpha;
	}
	// The camera, not the root, rides the component.
	Location.Z += Data.HeightOffset;
	// There is no sweep, so geometry on the way does not stop the move.
	Character->SetActorLocation(Location, false, nullptr, ETeleportType::None);
}

void AMyPlayerController::StopFollowComponent()
{
	FComponentFollowData& Data = ComponentFollowData;
	Data.bFollowing = false;
	// Clearing this as well cancels a start still waiting for the ground; otherwise the next
	// landing would begin the carrying after the stop.
	Data.bWaitingForLanding = false;
	StopLimitPlayerCameraRotation();
	AFPPCharacter* Character = PlayerCharacter.Get();
	// Only what the stored options switched on is undone, so a weapon hidden for another reason
	// stays hidden.
	if (Data.bNoWeapon && Character && Character->WeaponComponent)
	{
		Character->WeaponComponent->SetWeaponHidden(false);
	}
	if (Data.bShowHudFrame && HUDObject)
	{
		HUDObject->ShowCutsceneFrame(false);
	}
	if (Data.bDisableMovementSound)
	{
		if (UBaseMovementComponent* Movement = MovementComponent.Get())
		{
			Movement->EnableMovementSoundAndNoise(true);
		}
	}
	SetIgnoreMoveInput(false);
	APawn* ControlledPawn = GetPawn();
	if (!ControlledPawn)
	{
		return;
	}
	ControlledPawn->SetActorEnableCollision(true);
	if (UPawnMovementComponent* PawnMovement = ControlledPawn->GetMovementComponent())
	{
		// Drops any velocity left from before, so the player does not shoot off when normal
		// movement resumes.
		PawnMovement->Velocity = FVector::ZeroVector;
	}
	UPawnFunctionLibrary::SetSightStimulusSource(*ControlledPawn, true);
}

// ---- Waypoint following ----

void AMyPlayerController::FollowActorWaypoints(APawn* InPawn, AAIWaypoint* Waypoint, float YawLimit, float PitchLimit, bool bNoWeapon, bool RotateToCenter, bool LookAtPointsOfInterest, bool SwingingEnabled, float RotateToCenterTime, float SpeedOfTheSwing, float AngleSwinging, float MinDistanceFromNPC, float MaxDistanceFromNPC, float MouseSensitivity, float Zoom, float SensivityChangefactor, FName Bone, float FOV)
{
	FWaypointsFollowData& Data = WaypointsFollowData;
	Data.FollowedPawn = InPawn;
	Data.CurrentWaypoint = Waypoint;
	// The first waypoint counts as the last one too, so its points of interest can be looked at
	// from the start, before any waypoint is reached.
	Data.LastWaypoint = Waypoint;
	Data.YawLimit = YawLimit;
	Data.PitchLimit = PitchLimit;
	Data.bNoWeapon = bNoWeapon;
	Data.RotateToCenter = RotateToCenter;
	Data.LookAtPointsOfInterest = LookAtPointsOfInterest;
	Data.SwingingEnabled = SwingingEnabled;
	Data.RotateToCenterTime = RotateToCenterTime;
	Data.SpeedOfTheSwing = SpeedOfTheSwing;
	Data.AngleSwinging = AngleSwinging;
	Data.MinDistanceFromNPC = MinDistanceFromNPC;
	Data.MaxDistanceFromNPC = MaxDistanceFromNPC;
	Data.MouseSensitivity = MouseSensitivity;
	Data.Zoom = Zoom;
	Data.SensivityChangefactor = FMath::Clamp(SensivityChangefactor, 0.0f, 1.0f);
	Data.Bone = Bone;
	// A field of view of exactly zero means the user's own setting.
	Data.FOV = FOV == 0.0f ? UserFieldOfView() : FOV;

	AFPPCharacter* Character = PlayerCharacter.Get();
	if (!Character)
	{
		return;
	}
	if (Character->Camera)
	{
		Character->Camera->SetFieldOfView(Data.FOV);
	}
	StartWaypointFollowing();
}

void AMyPlayerController::StartWaypointFollowing()
{
	FWaypointsFollowData& Data = WaypointsFollowData;
	AFPPCharacter* Character = PlayerCharacter.Get();
	// The cast gives null for a pawn of another class. The distance checks still use FollowedPawn
	// then, but the leader's speed and turning are not taken over.
	FollowedCharacter = Cast<AFriendlyAICharacter>(Data.FollowedPawn.Get());
	if (Character && Character->WeaponComponent)
	{
		Character->WeaponComponent->SetWeaponHidden(Data.bNoWeapon);
	}
	// Asking first keeps the engine's ignore count from growing on a resumed start, since the
	// ending releases it only once.
	if (!IsMoveInputIgnored())
	{
		SetIgnoreMoveInput(true);
	}
	UBaseMovementComponent* Movement = MovementComponent.Get();
	if (Character)
	{
		// The body now turns with its movement instead of the controller, and the pivot gets an
		// absolute rotation so that the turning body does not drag the view along.
		// UpdateWaypointFollowingEnd reverses all of this.
		Character->bUseControllerRotationYaw = false;
		if (Character->RotatingComponent)
		{
			Character->RotatingComponent->SetUsingAbsoluteRotation(true);
		}
		if (Movement)
		{
			Movement->bOrientRotationToMovement = true;
		}
		Character->SetFollowingWaypoints(true);
	}
	const UCharacterMovementComponent* LeaderMovement = FollowedCharacter.IsValid() ? FollowedCharacter->GetCharacterMovement() : nullptr;
	if (Movement)
	{
		// The speeds must be saved before they are overwritten below; both the ending and a wait
		// restore them from here.
		SavedWalkSpeed = Movement->MaxWalkSpeed;
		SavedRunningSpeed = Movement->MaxSpeedRunning;
		if (LeaderMovement)
		{
			Movement->MaxWalkSpeed = LeaderMovement->MaxWalkSpeed;
			Movement->MaxSpeedRunning = LeaderMovement->MaxWalkSpeed;
		}
	}
	// A block already in force keeps its limits and reference rotation.
	if (!bCameraBlocked)
	{
		BlockCamera(Data.YawLimit, Data.PitchLimit);
	}
	// A resumed wait keeps the scales saved at the first start; they were never given back.
	if (!bWaiting)
	{
		SavedYawScale = InputYawScale;
		SavedPitchScale = InputPitchScale;
		// With a yaw scale of 2.5 and a sensitivity of 0.4, input runs at 1.0 until the ending
		// puts 2.5 back.
		InputYawScale *= Data.MouseSensitivity;
		InputPitchScale *= Data.MouseSensitivity;
	}
	// Must stay after the test above, which relies on the old value to tell a resumed wait from a
	// fresh start.
	bWaiting = false;
	bLookingAtPOI = false;
	bMoveIssued = false;
	Data.bIsFollowing = true;
	// The player turns like the leader from now on (kept after the following ends).
	if (const UBaseMovementComponent* LeaderBase = Cast<UBaseMovementComponent>(LeaderMovement); Movement && LeaderBase)
	{
		Movement->RotationRateConfig = LeaderBase->RotationRateConfig;
	}
}

void AMyPlayerController::MoveToCurrentWaypoint()
{
	const AFPPCharacter* Character = PlayerCharacter.Get();
	const AAIWaypoint* Waypoint = WaypointsFollowData.CurrentWaypoint.Get();
	if (Character && Waypoint)
	{
		UAIBlueprintHelperLibrary::SimpleMoveToLocation(Character->GetController(), Waypoint->GetActorLocation());
	}
}

// Runs one step of the following: view centring, speed from the leader's distance, the route end
// test, the move, then the look direction and the switch to the next waypoint. The end test
// returns early, so nothing after it runs while the ending turns the view.
void AMyPlayerController::UpdateFollowing(float DeltaTime)
{
	FWaypointsFollowData& Data = WaypointsFollowData;
	if (!Data.bIsFollowing)
	{
		return;
	}
	AFPPCharacter* Character = PlayerCharacter.Get();
	if (!Character)
	{
		return;
	}

	LookInputIdleTime += DeltaTime;
	if (LookInputIdleTime >= Data.RotateToCenterTime && bCameraBlocked && Data.RotateToCenter)
	{
		// An interpolation speed of 0.5 is a slow drift: at a frame time of 0.02 s the offset
		// loses 1 percent of what remains.
		LookOffset = FMath::RInterpTo(LookOffset, FRotator::ZeroRotator, DeltaTime, 0.5f);
	}

	const APawn* Leader = Data.FollowedPawn.Get();
	// Without a leader the distance is the largest double, so the route end test fails and only a
	// stop request can end the following.
	const double D = Leader ? FVector::Dist(Leader->GetActorLocation(), Character->GetActorLocation()) : TNumericLimits<double>::Max();
	UBaseMovementComponent* Movement = MovementComponent.Get();
	const UCharacterMovementComponent* LeaderMovement = FollowedCharacter.IsValid() ? FollowedCharacter->GetCharacterMovement() : nullptr;
	// Skipped during a wait, so the speeds restored by StopFollowActorWaypoints are not
	// overwritten.
	if (!bWaiting && Movement && LeaderMovement && Leader)
	{
		Movement->MaxWalkSpeed = WalkSpeedBehindLeader(LeaderMovement->MaxWalkSpeed, D, Data.MinDistanceFromNPC, Data.MaxDistanceFromNPC);
	}

	const AAIWaypoint* Current = Data.CurrentWaypoint.Get();
	// The strategy is asked only when near the leader: random strategies draw on every call.
	const bool bAtRouteEnd = D < Data.MinDistanceFromNPC && (Current == nullptr || Current->GetNextWaypoint() == nullptr);
	// The ending usually takes several frames and is entered again on each. A route end is not
	// latched: if the leader moves out of the minimum distance before the view is aligned, normal
	// following goes on.
	if (bAtRouteEnd || bStopRequested)
	{
		UpdateWaypointFollowingEnd(*Character, DeltaTime);
		bMoveIssued = false;
		return;
	}

	// The flag is cleared again at the end of each pass, so the move is requested anew every
	// frame, towards whichever waypoint is current by then.
	if (!bMoveIssued)
	{
		MoveToCurrentWaypoint();
		bMoveIssued = true;
	}

	// Raw yaw on purpose: a turn through +-180 can flip the switch.
	if (Leader && Leader->GetRootComponent() && Character->GetRootComponent())
	{
		const double YawDifference = Leader->GetRootComponent()->GetComponentRotation().Yaw - Character->GetRootComponent()->GetComponentRotation().Yaw;
		// Two thresholds keep the boost from flickering: it starts above 10 degrees, ends below 5
		// and holds in between. The flag ensures one multiplication per switch, so a speed of 2
		// becomes 200 and then 2 again. Negative differences count as below 5.
		if (YawDifference > 10.0 && !Data.bLookSpeedBoosted)
		{
			Data.LookSpeed *= 100.0f;
			Data.bLookSpeedBoosted = true;
		}
		else if (YawDifference < 5.0 && Data.bLookSpeedBoosted)
		{
			Data.LookSpeed *= 0.01f;
			Data.bLookSpeedBoosted = false;
		}
	}

	if (!HasUsablePath(Character->GetController()) && bMoveIssued && !bDontRepeatMove)
	{
		MoveToCurrentWaypoint();
	}

	// The sway is added to copies, so LookOffset itself keeps only the look input and its
	// centring.
	double Pitch = LookOffset.Pitch;
	double Yaw = LookOffset.Yaw;
	if (Data.SwingingEnabled)
	{
		SwayTime += DeltaTime * Data.SpeedOfTheSwing;
		// Pitch swings at twice the rate and half the angle of yaw, which draws a lying figure
		// eight. With an angle of 2 and SwayTime at a quarter of pi, pitch gains 1 and yaw about
		// 1.41.
		Pitch += Data.AngleSwinging * 0.5 * FMath::Sin(2.0 * SwayTime);
		Yaw += Data.AngleSwinging * FMath::Sin(double(SwayTime));
	}

	AAIWaypoint* Last = Data.LastWaypoint.Get();
	UFPPLookAtComponent* LookAt = Character->LookAt;
	if (LookAt)
	{
		// bLookingAtPOI lets one point be chosen, and it stays set after that look ends, so no
		// second one is picked until a waypoint is reached.
		if (Last && Last->HasPointsOfInterest() && !bLookingAtPOI && Data.LookAtPointsOfInterest)
		{
			LookAt->LookAtTarget(Last->GetRandomPointOfInterest(), Last->PointsOfInterestRotationSpeed, Last->PointsOfInterestLookingTime, Last->PointsOfInterestZoom, false);
			bLookingAtPOI = true;
			Data.bLookingAtNPC = false;
		}
		else if ((!Data.bLookingAtNPC && !bLookingAtPOI) || (!LookAt->IsLookAtActive() && bLookingAtPOI))
		{
			// Reached when nothing is being looked at yet, or when the look at a point of interest
			// is no longer active; the view then returns to the followed pawn.
			LookAt->LookAtSocket(Data.FollowedPawn.Get(), Data.Bone, Data.LookSpeed, -1.0f, Data.Zoom, Data.bKeepLookAt);
			Data.bLookingAtNPC = true;
		}
	}

	if (Character->RotatingComponent)
	{
		// The pivot uses absolute rotation while following, so these angles act in world space
		// despite the function's name.
		Character->RotatingComponent->SetRelativeRotation(FRotator(Pitch, Yaw, LookOffset.Roll));
	}

	if (Current && FVector::Dist(Character->GetActorLocation(), Current->GetActorLocation()) < Data.WaypointReachDistance)
	{
		// The reached waypoint becomes the source of points of interest for the next pass. Without
		// a next waypoint, CurrentWaypoint stays on this one.
		Data.LastWaypoint = Data.CurrentWaypoint;
		if (AAIWaypoint* Next = Current->NextWaypoint.Get())
		{
			Data.CurrentWaypoint = Next;
		}
		bLookingAtPOI = false;
	}
	bMoveIssued = false;
}

// Called every frame until the view has turned back to the body, and only then restores what
// StartWaypointFollowing changed. Restoring earlier would make the view jump.
void AMyPlayerController::UpdateWaypointFollowingEnd(AFPPCharacter& Character, float DeltaTime)
{
	FWaypointsFollowData& Data = WaypointsFollowData;
	if (Character.LookAt)
	{
		Character.LookAt->StopLookAt();
	}
	USceneComponent* Pivot = Character.RotatingComponent;
	const USceneComponent* Root = Character.GetRootComponent();
	if (!Pivot || !Root)
	{
		return;
	}
	const FRotator Body = Root->GetComponentRotation();
	Pivot->SetWorldRotation(FMath::RInterpTo(Pivot->GetComponentRotation(), Body, DeltaTime, 4.0f));
	const FRotator View = Pivot->GetComponentRotation();
	// Normalizing takes the short way round: 179 against -179 degrees gives a difference of 2, not
	// 358. Roll is not tested.
	if (FMath::Abs(FRotator::NormalizeAxis(View.Pitch - Body.Pitch)) > 1.0 || FMath::Abs(FRotator::NormalizeAxis(View.Yaw - Body.Yaw)) > 1.0)
	{
		return;
	}

	if (Character.WeaponComponent)
	{
		Character.WeaponComponent->SetWeaponHidden(false);
	}
	Pivot->SetUsingAbsoluteRotation(false);
	UBaseMovementComponent* Movement = MovementComponent.Get();
	if (Movement)
	{
		Movement->MaxWalkSpeed = SavedWalkSpeed;
		Movement->MaxSpeedRunning = SavedRunningSpeed;
	}
	InputYawScale = SavedYawScale;
	InputPitchScale = SavedPitchScale;
	bCameraBlocked = false;
	bLookingAtPOI = false;
	bMoveIssued = false;
	if (AController* CharacterController = Character.GetController())
	{
		CharacterController->StopMovement();
	}
	Character.bUseControllerRotationYaw = true;
	if (Movement)
	{
		Movement->bOrientRotationToMovement = false;
	}
	Character.SetFollowingWaypoints(false);
	if (Character.LookAt)
	{
		Character.LookAt->StopLookAt();
	}
	// From here on UpdateFollowing returns at once, so the restoring above runs a single time.
	Data.bIsFollowing = false;
	Data.bLookingAtNPC = false;
	SetIgnoreMoveInput(false);
	bStopRequested = false;
	// Comes last so that listeners find the state restored, and a new following started from one
	// of them is not undone by the lines above.
	OnFinishedWaypoints.Broadcast();
}

void AMyPlayerController::StopFollowActorWaypoints(bool WaitForNextWaypoint)
{
	FWaypointsFollowData& Data = WaypointsFollowData;
	if (!Data.bIsFollowing)
	{
		return;
	}
	AFPPCharacter* Character = PlayerCharacter.Get();
	if (Character)
	{
		// The user's field of view on the camera and as the aiming base, as the settings give it.
		Character->ApplyFieldOfViewSetting();
	}
	if (!WaitForNextWaypoint)
	{
		// Only raises the flag; UpdateFollowing then runs the ending over the next frames, and
		// OnFinishedWaypoints fires when that is done.
		bStopRequested = true;
		return;
	}
	if (AController* CharacterController = Character ? Character->GetController() : nullptr)
	{
		CharacterController->StopMovement();
	}
	if (UBaseMovementComponent* Movement = MovementComponent.Get())
	{
		// A wait gives back the speeds but not the input scales, and bIsFollowing stays true.
		// StartWaypointFollowing saves the speeds again when it resumes.
		Movement->MaxWalkSpeed = SavedWalkSpeed;
		Movement->MaxSpeedRunning = SavedRunningSpeed;
	}
	Data.SwingingEnabled = false;
	bWaiting = true;
	// Turns off the repeated move request that UpdateFollowing makes when there is no usable path.
	bDontRepeatMove = true;
}
