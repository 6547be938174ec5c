/*
 * Runs a crime scene investigation as a chain of steps. An interaction saves the player's state
 * and blends to the scene's camera; when the blend is over, Tick searches for a clue under the
 * crosshair and fills its progress, and a full clue is completed, counted and shown. The last clue
 * leads to the closing animation and the return of the player. Timers join the steps,
 * bPlayerHasControl shuts out input and search between them, and FocusedInvestigationHelper is the
 * clue that search, progress and completion share. Leaving early gives the player back too, but
 * keeps the scene open for another visit.
 */
#include "LevelFlow/Investigation/CSIInitializer.h"

#include "AI/PawnFunctionLibrary.h"
#include "Animation/WidgetAnimation.h"
#include "Camera/PlayerCameraManager.h"
#include "CineCamera/CineCameraComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/InputComponent.h"
#include "Components/WidgetComponent.h"
#include "Core/Framework/MyHUD.h"
#include "Core/Framework/MyPlayerController.h"
#include "Core/Library/GameplayScriptingFunctionLibrary.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Curves/CurveFloat.h"
#include "Engine/CollisionProfile.h"
#include "Engine/HitResult.h"
#include "Engine/World.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "HUD/Base3DScreenIcon.h"
#include "HUD/UIFunctionLibrary.h"
#include "Interaction/FPPPawnInteractionComponent.h"
#include "Interaction/InteractiveComponent.h"
#include "Interaction/PivotComponent.h"
#include "Kismet/GameplayStatics.h"
#include "Kismet/KismetMaterialLibrary.h"
#include "Kismet/KismetSystemLibrary.h"
#include "LevelFlow/Investigation/BaseCSIOverlay.h"
#include "LevelFlow/Investigation/CSIComponent.h"
#include "LevelFlow/Investigation/InvestigationHelper.h"
#include "Player/DetectiveMode/DetectiveModeComponent.h"
#include "Player/FPPCharacter.h"
#include "Player/MyCameraComponent.h"
#include "Weapons/AimingComponent.h"

namespace CSIInitializerPrivate
{
const FName AimAction(TEXT("Aim"));
const FName ExitAction(TEXT("ExitCSI"));
// The clues' boxes block this channel while they can be found; the crosshair traces it.
constexpr ECollisionChannel HelperChannel = ECC_GameTraceChannel2;
// In world units: 20 metres at the engine's usual scale of one unit per centimetre.
constexpr float CrosshairTraceLength = 2000.0f;
constexpr float FullProgress = 100.0f;

// A clue the scene can work with: alive and with its evidence component.
UCSIComponent* EvidenceOf(const AInvestigationHelper* Helper)
{
	return IsValid(Helper) ? Helper->CSIComponent.Get() : nullptr;
}

FText PercentText(int32 Percent)
{
	return FText::Format(FText::FromString(TEXT("{0}%")), Percent);
}
} // namespace CSIInitializerPrivate

ACSIInitializer::ACSIInitializer(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
}

// OnInteractFPPSuccess dereferences both without further tests, so BeginPlay and SetActive keep a
// scene that lacks either one inactive, and the interaction itself is refused.
bool ACSIInitializer::HasCameraAndZoom() const
{
	return CineCameraComponent && MainCamFocusCurveFloat;
}

// The blueprint library's line trace takes a trace type and not a collision channel, so the
// channel the clues block has to be converted first.
ETraceTypeQuery ACSIInitializer::GetCrosshairTraceType()
{
	return UCollisionProfile::Get()->ConvertToTraceType(CSIInitializerPrivate::HelperChannel);
}

void ACSIInitializer::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	InteractiveComponent = GetComponentByNameOrClass<UInteractiveComponent>(this);
	if (InteractiveComponent)
	{
		InteractiveComponent->OnInteractFPPSuccess.AddUniqueDynamic(this, &ACSIInitializer::OnInteractFPPSuccess);
	}
	WidgetComponent = FindComponentByClass<UWidgetComponent>();
	CineCameraComponent = GetComponentByNameOrClass<UCineCameraComponent>(this);
	if (CineCameraComponent)
	{
		// Look input turns the component the camera hangs on, not the camera itself. It is null if
		// the camera is attached to nothing, and the look handlers then do nothing.
		CameraGimbalComponent = CineCameraComponent->GetAttachParent();
	}
}

void ACSIInitializer::BeginPlay()
{
	using namespace CSIInitializerPrivate;
	Super::BeginPlay();
	SetActorTickEnabled(true);

	if (bUseCustomInitialCameraTransform && CameraGimbalComponent)
	{
		CameraGimbalComponent->SetRelativeLocation(InitialCameraLocation);
		CameraGimbalComponent->SetRelativeRotation(FRotator(InitialCameraRotation.Pitch, InitialCameraRotation.Yaw, 0.0));
	}

	if (WidgetComponent)
	{
		WidgetComponent->SetVisibility(true, true);
		IconWidget = Cast<UBase3DScreenIcon>(WidgetComponent->GetUserWidgetObject());
		if (const AMyHUD* Hud = AMyHUD::GetMyHud(this); Hud && IconWidget)
		{
			IconWidget->SetColorAndOpacity(Hud->CurrentWidgetColor);
		}
	}

	// A finished scene stays off, and so does one that lacks what it runs on.
	bIsActive = bIsActive && !bInvestigated && HasCameraAndZoom();
	if (!bIsActive)
	{
		bInvestigationRunning = false;
	}
	if (InteractiveComponent)
	{
		InteractiveComponent->SetActive(bIsActive);
	}
	UUIFunctionLibrary::ChangeIconVisibility(IconWidget, ESlateVisibility::Hidden, nullptr);

	// Kept for the whole life of the scene. If there is no character yet, neither the detective
	// mode nor the input is bound, and this is not tried again.
	FPPCharacter = UGlobalFunctionLibrary::GetFPPCharacter(this);
	if (FPPCharacter)
	{
		if (UDetectiveModeComponent* DetectiveMode = FPPCharacter->DetectiveModeComponent)
		{
			DetectiveMode->OnDetectiveModeEvent.AddUniqueDynamic(this, &ACSIInitializer::OnDetectiveModeActivated);
		}
		if (UInputComponent* Input = FPPCharacter->InputComponent)
		{
			// The handles are kept so that UnbindInvestigation can take away exactly these
			// bindings and leave others on the same action alone.
			AimPressedBindingHandle = Input->BindAction(AimAction, IE_Pressed, this, &ACSIInitializer::OnRightMouseButtonPressed).GetHandle();
			AimReleasedBindingHandle = Input->BindAction(AimAction, IE_Released, this, &ACSIInitializer::OnRightMouseButtonReleased).GetHandle();
			if (bAllowToExitFromCSI)
			{
				ExitBindingHandle = Input->BindAction(ExitAction, IE_Pressed, this, &ACSIInitializer::OnExitButtonPressed).GetHandle();
			}
		}
		BindPlayerControllerLook(UGlobalFunctionLibrary::GetMyPlayerController(this, 0));
	}

	if (CineCameraComponent)
	{
		// The camera's own relative pitch and yaw become the centre of the ranges within which
		// look input may turn the gimbal.
		const FRotator CameraRotation = CineCameraComponent->GetRelativeRotation();
		CameraBasePitch = float(CameraRotation.Pitch);
		CameraBaseYaw = float(CameraRotation.Yaw);
	}
	if (CameraGimbalComponent)
	{
		CameraGimbalComponent->SetRelativeLocation(FVector::ZeroVector);
	}

	// The index moves on only past a clue that stays. RemoveAtSwap puts the last clue into the
	// freed place, so that place has to be looked at again: in A, null, C the null at index 1 is
	// replaced by C, which is checked next.
	for (int32 Index = 0; Index < InvestigationHelpers.Num();)
	{
		AInvestigationHelper* Helper = InvestigationHelpers[Index];
		if (!IsValid(Helper) || !Helper->CSIComponent)
		{
			if (IsValid(Helper))
			{
				Helper->SetActive(false);
			}
			InvestigationHelpers.RemoveAtSwap(Index);
			continue;
		}
		Helper->OnInvestigationFinished.AddUniqueDynamic(this, &ACSIInitializer::OnInvestigationFinished);
		Helper->SetBoxCollisionResponse(HelperChannel, ECR_Block);
		// The clues stay off until an interaction starts the investigation and switches them on.
		Helper->SetActive(false);
		++Index;
	}
	// Counted after the unusable clues are gone. The scene ends when the number of clues done
	// equals this total, so a clue that can never be done must not be in it.
	InvestigationHelpersCount = InvestigationHelpers.Num();

	if (APlayerController* Controller = UGameplayStatics::GetPlayerController(this, 0); Controller && CSIWindowWidget)
	{
		// Stays null if the widget class is not an overlay of this type. The investigation then
		// runs without one, which is why the uses below test the pointer.
		CSIWidgetPtr = Cast<UBaseCSIOverlay>(CreateWidget<UUserWidget>(Controller, CSIWindowWidget));
		if (CSIWidgetPtr)
		{
			CSIWidgetPtr->SetHorizontalBoxLeaveVisibility(bAllowToExitFromCSI);
		}
	}

	if (UPivotComponent* Pivot = FindComponentByClass<UPivotComponent>(); Pivot && InteractiveComponent)
	{
		InteractiveComponent->SetMessagePivot(Pivot);
	}

	// The two scan effects start at time 0, so only the end of their curves is kept; the zoom runs
	// both ways and needs both ends.
	float Unused = 0.0f;
	if (ScanningCurveFloat)
	{
		ScanningCurveFloat->GetTimeRange(Unused, ScanningCurveEndTime);
	}
	if (FirstScanCurveFloat)
	{
		FirstScanCurveFloat->GetTimeRange(Unused, FirstScanCurveEndTime);
	}
	if (MainCamFocusCurveFloat)
	{
		MainCamFocusCurveFloat->GetTimeRange(ZoomStartTime, ZoomEndTime);
	}
}

void ACSIInitializer::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	// The controller may outlive the scene (a streamed-out level): it must not call into it.
	UnbindPlayerControllerLook();
	Super::EndPlay(EndPlayReason);
}

void ACSIInitializer::BindPlayerControllerLook(AMyPlayerController* Controller)
{
	// Binding again must first drop the old pair, or one input would turn the camera twice.
	UnbindPlayerControllerLook();
	if (!Controller)
	{
		return;
	}
	// The handles mean something only to the controller that gave them, so it is remembered along
	// with them.
	LookController = Controller;
	LookUpHandle = Controller->OnPitchInput().AddUObject(this, &ACSIInitializer::OnLookedUp);
	TurnHandle = Controller->OnYawInput().AddUObject(this, &ACSIInitializer::OnTurned);
}

void ACSIInitializer::UnbindPlayerControllerLook()
{
	if (AMyPlayerController* Controller = LookController.Get())
	{
		Controller->OnPitchInput().Remove(LookUpHandle);
		Controller->OnYawInput().Remove(TurnHandle);
	}
	LookController.Reset();
	LookUpHandle.Reset();
	TurnHandle.Reset();
}

// ---- Blueprint interface ----

void ACSIInitializer::SetActive(bool bNewActive)
{
	bIsActive = bNewActive && HasCameraAndZoom();
	// Tests the request and not the result: a request to switch on that is refused for lack of a
	// camera or curve leaves a running investigation as it is.
	if (!bNewActive)
	{
		bInvestigationRunning = false;
	}
	if (InteractiveComponent)
	{
		InteractiveComponent->SetActive(bIsActive);
	}
}

void ACSIInitializer::ShowIcon(bool bShow)
{
	if (IconWidget)
	{
		UUIFunctionLibrary::ChangeIconVisibility(IconWidget, bShow ? ESlateVisibility::Visible : ESlateVisibility::Hidden, nullptr);
	}
}

void ACSIInitializer::UpdateProgressBar()
{
	if (!CSIWidgetPtr)
	{
		return;
	}
	FText Progress;
	// The percentage is cut, not rounded: 2 of 3 clues give 66.7 and show as 66%, so 100% appears
	// only when all are done.
	if (bShowCluesAnalyzedInPercentage)
	{
		// A scene without clues has done none of them.
		const int32 Percent = InvestigationHelpersCount > 0
			? FMath::TruncToInt(float(InvestigatedHelpersCount) * 100.0f / float(InvestigationHelpersCount))
			: 0;
		Progress = CSIInitializerPrivate::PercentText(Percent);
	}
	else
	{
		Progress = FText::Format(FText::FromString(TEXT("{0}/{1}")), InvestigatedHelpersCount, InvestigationHelpersCount);
	}
	CSIWidgetPtr->SetProgressBar(Progress);
}

// Gives up the focused clue: its progress goes back to zero and its interaction is told of the
// break. The outline is taken from all clues and not just this one, because a change of focus
// leaves the earlier clue's outline on.
void ACSIInitializer::DisableInvestigationHelpers()
{
	using namespace CSIInitializerPrivate;
	if (FocusedInvestigationHelper)
	{
		if (UCSIComponent* Evidence = EvidenceOf(FocusedInvestigationHelper))
		{
			Evidence->InvestigationProgress = 0.0f;
		}
		if (UInteractiveComponent* Interactive = IsValid(FocusedInvestigationHelper) ? FocusedInvestigationHelper->GetInteractiveComponent() : nullptr)
		{
			Interactive->OnBreakInteractionAttempt.Broadcast();
		}
	}
	// Without a focused clue UpdateInvestigationProgress returns at once, so nothing counts up
	// until the search finds the next one.
	FocusedInvestigationHelper = nullptr;
	LookAtTime = 0.0f;
	for (AInvestigationHelper* Helper : InvestigationHelpers)
	{
		if (IsValid(Helper))
		{
			Helper->SetAlwaysShowOutline(false);
			Helper->ChangeInteraction(EInteractionMethod::IM_LookAtInDetectiveMode, false);
		}
	}
}

// ---- Starting ----

void ACSIInitializer::OnInteractFPPSuccess(AFPPCharacter* /*InteractedFPPCharacter*/)
{
	// Comes before any change of state, since the camera and the zoom curve are used unchecked
	// further down.
	if (!HasCameraAndZoom())
	{
		return;
	}
	UFPPPawnInteractionComponent* PawnInteraction = FPPCharacter ? FPPCharacter->PawnInteractionComponent.Get() : nullptr;
	if (bHideOtherInteractives && PawnInteraction)
	{
		PawnInteraction->AddInteractiveFilter(EInteractiveTypeFilter::Investigate);
	}
	OnInvestigationStartedDelegate.Broadcast();
	if (CSIWidgetPtr)
	{
		CSIWidgetPtr->AddToViewport(0);
	}
	UpdateProgressBar();

	bInvestigationRunning = true;
	if (InteractiveComponent)
	{
		// The scene cannot be started a second time while it runs; leaving early switches this on
		// again.
		InteractiveComponent->SetActive(false);
	}
	// Until SetupOnFPPSuccess clears it, a detective mode event only updates bDetectiveModeActive.
	bBlendingIn = true;
	// The player is held again, so the next LeaveInvestigation has to give back the place and view
	// saved below.
	bPlayerReleased = false;

	if (SoundToPlayWhenInvestigating)
	{
		UGameplayStatics::PlaySound2D(this, SoundToPlayWhenInvestigating, SoundToPlayWhenInvestigatingVolumeMultiplier, 1.0f, 0.0f);
	}

	APlayerController* Controller = UGameplayStatics::GetPlayerController(this, 0);
	if (FPPCharacter)
	{
		// Read before the context preset is changed below; ReleasePlayer picks the preset for
		// leaving by it.
		bNoWeaponAtEntry = UPawnFunctionLibrary::IsNoWeaponEnabled(FPPCharacter);
		const USceneComponent* Root = FPPCharacter->GetRootComponent();
		SavedPlayerTransform = Root ? Root->GetComponentTransform() : FTransform::Identity;
		if (Controller)
		{
			SavedControlRotation = Controller->GetControlRotation();
		}
		if (UAimingComponent* Aiming = FPPCharacter->AimingComponent)
		{
			Aiming->SetFieldOfViewOverride(CineCameraComponent->GetHorizontalFieldOfView());
		}
		if (UDetectiveModeComponent* DetectiveMode = FPPCharacter->DetectiveModeComponent)
		{
			// bBlendingIn is already set, so an event raised by this call would be noted and start
			// nothing.
			DetectiveMode->DeactivateMode(true, true);
		}
	}

	for (AInvestigationHelper* Helper : InvestigationHelpers)
	{
		if (IsValid(Helper))
		{
			Helper->SetActorTickEnabled(true);
			Helper->SetActive(true);
		}
	}

	UGameplayScriptingFunctionLibrary::SetPlayerContextPreset(this, OnInteractPlayerContext);
	UGameplayScriptingFunctionLibrary::SetPlayerUIContextPreset(this, OnInteractPlayerUIContext);

	if (Controller)
	{
		// The view target is the scene actor itself, from which the engine by default takes the
		// view of its camera component.
		Controller->SetViewTargetWithBlend(this, TimeToBlendInCSICamera, VTBlend_Cubic, 0.0f, false);
	}
	// Lasts as long as the blend, so the player's body is moved only when the view has left it.
	StartStepTimer(BlendInTimer, FTimerDelegate::CreateUObject(this, &ACSIInitializer::SetupOnFPPSuccess), TimeToBlendInCSICamera);

	// The focal length at the start of the curve is the unzoomed one. The search divides by it to
	// tell how far the camera is zoomed in, so it must not be zero.
	ZoomBaseFocalLength = MainCamFocusCurveFloat->GetFloatValue(ZoomStartTime);
	CineCameraComponent->CurrentFocalLength = ZoomBaseFocalLength;
	CineCameraComponent->CurrentAperture = 0.0f;
	// The search compares the two times for exact equality to see that no zoom has happened yet,
	// so the start value is copied as it is.
	ZoomTime = ZoomStartTime;
}

void ACSIInitializer::SetupOnFPPSuccess()
{
	// The scene's capsule marks where the player stands during the investigation; without one the
	// pawn is sent to the world origin.
	const UCapsuleComponent* Capsule = FindComponentByClass<UCapsuleComponent>();
	const FVector Location = Capsule ? Capsule->GetComponentLocation() : FVector::ZeroVector;
	const FRotator Rotation = Capsule ? Capsule->GetComponentRotation() : FRotator::ZeroRotator;
	if (APawn* Pawn = UGameplayStatics::GetPlayerPawn(this, 0))
	{
		Pawn->TeleportTo(Location, Rotation, false, false);
	}

	if (APlayerController* Controller = UGameplayStatics::GetPlayerController(this, 0))
	{
		if (CameraGimbalComponent)
		{
			Controller->SetControlRotation(CameraGimbalComponent->GetComponentRotation());
		}
		if (FPPCharacter)
		{
			if (UCharacterMovementComponent* Movement = FPPCharacter->GetCharacterMovement())
			{
				Movement->StopMovementImmediately();
			}
			bBlendingIn = false;
			FPPCharacter->EnableInput(Controller);
		}
	}

	UUIFunctionLibrary::ChangeIconVisibility(IconWidget, ESlateVisibility::Hidden, nullptr);
	// From here on look, zoom, exit and the search for clues are let through.
	bPlayerHasControl = true;

	for (AInvestigationHelper* Helper : InvestigationHelpers)
	{
		if (UCSIComponent* Evidence = CSIInitializerPrivate::EvidenceOf(Helper))
		{
			Evidence->SetCSIEnableIcons(true);
			Helper->ShowIconWithOpacity();
			// These clues start hidden although their icons were just set up; the search shows
			// each one when it comes close enough to the crosshair.
			if (Helper->bShowIconDependingOnDistanceToCrosshair)
			{
				Helper->ChangeIconWidgetVisibility(ESlateVisibility::Hidden);
			}
		}
	}
}

// ---- Camera ----

void ACSIInitializer::OnLookedUp(float Value)
{
	if (!bPlayerHasControl || !CameraGimbalComponent)
	{
		return;
	}
	const float Speed = bDetectiveModeActive ? ScanningCameraVelocity : CameraVelocity;
	FRotator Rotation = CameraGimbalComponent->GetRelativeRotation();
	// The input is subtracted, so a positive value lowers the view. With a base of 10 and a limit
	// of 20 the pitch stays between -10 and 30: at 29, a speed of 2 and an input of -1 would give
	// 31 and are held at 30.
	Rotation.Pitch = FMath::Clamp(Rotation.Pitch - double(Speed * Value), double(CameraBasePitch - CameraPitchLimit), double(CameraBasePitch + CameraPitchLimit));
	CameraGimbalComponent->SetRelativeRotation(Rotation);
}

void ACSIInitializer::OnTurned(float Value)
{
	if (!bPlayerHasControl || !CameraGimbalComponent)
	{
		return;
	}
	const float Speed = bDetectiveModeActive ? ScanningCameraVelocity : CameraVelocity;
	FRotator Rotation = CameraGimbalComponent->GetRelativeRotation();
	// Works like the pitch, but the input is added.
	Rotation.Yaw = FMath::Clamp(Rotation.Yaw + double(Speed * Value), double(CameraBaseYaw - CameraYawLimit), double(CameraBaseYaw + CameraYawLimit));
	CameraGimbalComponent->SetRelativeRotation(Rotation);
}

// ---- Zoom ----

void ACSIInitializer::OnRightMouseButtonPressed()
{
	if (!bPlayerHasControl)
	{
		return;
	}
	// ZoomTime is left alone, so a press during the zoom out turns round at the present focal
	// length instead of jumping.
	bZooming = true;
	bZoomingOut = false;
	FirstScanCurveTime = 0.0f;
	bFirstScanCurveRunning = true;
}

void ACSIInitializer::OnRightMouseButtonReleased()
{
	if (!bPlayerHasControl)
	{
		return;
	}
	// Letting go of the aim gives up the clue in hand; focused again, it starts from zero.
	if (FocusedInvestigationHelper)
	{
		if (UCSIComponent* Evidence = CSIInitializerPrivate::EvidenceOf(FocusedInvestigationHelper))
		{
			Evidence->InvestigationProgress = 0.0f;
		}
		LookAtTime = 0.0f;
		DisableInvestigationHelpers();
	}
	if (CSIWidgetPtr)
	{
		CSIWidgetPtr->HideAnalysis();
	}
	bZooming = true;
	bZoomingOut = true;
}

void ACSIInitializer::TickZoom(float DeltaSeconds)
{
	if (!bZooming || !CineCameraComponent)
	{
		return;
	}
	const UCurveFloat* Curve = MainCamFocusCurveFloat;
	if (!bZoomingOut)
	{
		// The end is tested before the step, so the time may pass it by part of a frame: with an
		// end of 1.0, a step of 0.1 takes 0.95 to 1.05, and the next tick ends the zoom.
		if (!Curve || ZoomTime > ZoomEndTime)
		{
			EndZoom();
			return;
		}
		ZoomTime = FMath::Max(ZoomTime + DeltaSeconds, 0.0f);
	}
	else
	{
		if (!Curve || ZoomTime < ZoomStartTime)
		{
			EndZoom();
			return;
		}
		ZoomTime = FMath::Max(ZoomTime - DeltaSeconds, 0.0f);
	}
	CineCameraComponent->CurrentFocalLength = Curve->GetFloatValue(ZoomTime);
	CineCameraComponent->CurrentAperture = 0.0f;
}

// The camera is not tested here; TickZoom, which calls this, has done so.
void ACSIInitializer::EndZoom()
{
	// The focal length stays where the zoom left it; only the focus goes back to the far plane.
	FCameraFocusSettings Focus;
	Focus.FocusMethod = ECameraFocusMethod::Manual;
	Focus.ManualFocusDistance = 30000.0f;
	Focus.TrackingFocusSettings.ActorToTrack = nullptr;
	Focus.TrackingFocusSettings.RelativeOffset = FVector::ZeroVector;
	Focus.bSmoothFocusChanges = true;
	Focus.FocusSmoothingInterpSpeed = 0.5f;
	Focus.FocusOffset = 0.0f;
	// The settings are replaced as a whole, which also ends the tracking of a clue's actor begun
	// in OnInvestigationFinished.
	CineCameraComponent->FocusSettings = Focus;
	bZooming = false;
}

// ---- Detective mode ----

void ACSIInitializer::OnDetectiveModeActivated(bool bActivation, bool /*bForced*/, bool /*bBrutallyForced*/, int32 /*Level*/)
{
	// During the blend-in the mode is only taken note of; the search starts once it is over.
	if (!bPlayerHasControl && !bBlendingIn)
	{
		// Events outside an investigation or during the delay after a clue end here and leave
		// bDetectiveModeActive as it was.
		return;
	}
	bDetectiveModeActive = bActivation;
	if (bBlendingIn)
	{
		return;
	}
	// Leaving the mode neither stops the search nor drops the focused clue. Progress that comes
	// from scanning pauses, while progress by look-at time goes on.
	if (bIsActive && bActivation)
	{
		bInvestigationRunning = true;
	}
	else if (IsValid(FocusedInvestigationHelper))
	{
		FocusedInvestigationHelper->ShowIconWithOpacity();
	}
}

// ---- Tick ----

void ACSIInitializer::TickEffectCurve(UCurveFloat* Curve, UMaterialParameterCollection* Collection, FName Parameter, float DeltaSeconds, float& Time,
	float EndTime, bool& bRunning, bool bResetParameterAtEnd)
{
	// Time and bRunning belong to the caller, so each effect keeps its own clock and this body
	// serves both.
	if (!bRunning || !Curve)
	{
		return;
	}
	if (Time >= EndTime)
	{
		// The scanning effect clears its parameter when it is over; the first scan effect leaves
		// it at the last value written from the curve.
		if (bResetParameterAtEnd && Collection)
		{
			UKismetMaterialLibrary::SetScalarParameterValue(this, Collection, Parameter, 0.0f);
		}
		bRunning = false;
		return;
	}
	Time += DeltaSeconds;
	if (Collection)
	{
		UKismetMaterialLibrary::SetScalarParameterValue(this, Collection, Parameter, Curve->GetFloatValue(Time));
	}
}

void ACSIInitializer::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	// Effects and zoom come before the running check, so a scan effect started by the last clue
	// can still play out after the investigation has stopped.
	TickEffectCurve(ScanningCurveFloat, ScanningCurveCSIScanParam, ScanningCurveParameterNameEffect, DeltaSeconds, ScanningCurveTime,
		ScanningCurveEndTime, bScanningCurveRunning, true);
	TickEffectCurve(FirstScanCurveFloat, FirstScanCurveCSIScanParam, FirstScanCurveParameterNameEffect, DeltaSeconds, FirstScanCurveTime,
		FirstScanCurveEndTime, bFirstScanCurveRunning, false);
	TickZoom(DeltaSeconds);

	if (!bInvestigationRunning || !CineCameraComponent)
	{
		return;
	}
	if (bPlayerHasControl)
	{
		SearchForInvestigationHelper();
	}
	UpdateInvestigationProgress(DeltaSeconds);
	if (CSIWidgetPtr)
	{
		CSIWidgetPtr->UpdateCompassRotation(CineCameraComponent);
	}
	// Read after the search and the progress update, because the search may have changed or
	// dropped the focused clue in this very tick.
	const UCSIComponent* Evidence = CSIInitializerPrivate::EvidenceOf(FocusedInvestigationHelper);
	// During the delay after a clue its progress may still be full; the test for control keeps it
	// from being completed again.
	if (Evidence && Evidence->InvestigationProgress >= CSIInitializerPrivate::FullProgress && bPlayerHasControl && FPPCharacter)
	{
		FocusedInvestigationHelper->CompleteInvestigation(FPPCharacter);
	}
}

void ACSIInitializer::SearchForInvestigationHelper()
{
	using namespace CSIInitializerPrivate;
	const FVector Start = CineCameraComponent->GetComponentLocation();
	const FVector End = Start + CineCameraComponent->GetForwardVector() * CrosshairTraceLength;
	FHitResult Hit;
	// The last argument ignores the scene actor, whose own components could otherwise stop the
	// trace at the camera.
	const bool bHit = UKismetSystemLibrary::LineTraceSingle(this, Start, End, GetCrosshairTraceType(), false, TArray<AActor*>(), EDrawDebugTrace::None, Hit, true);
	const AActor* HitActor = bHit ? Hit.GetActor() : nullptr;

	// Zoomed in, the screen-centre test widens with the focal length.
	const bool bZoomIdle = !bZooming && ZoomTime == ZoomStartTime;
	// Unzoomed the factor is 1. With a base of 35, a focal length of 70 and an aspect ratio of 1.5
	// it is 70 * 1.5 / 35 = 3.
	const float DistanceMultiplier = bZoomIdle
		? 1.0f
		: CineCameraComponent->CurrentFocalLength * CineCameraComponent->Filmback.SensorAspectRatio / ZoomBaseFocalLength;

	AInvestigationHelper* Candidate = nullptr;
	for (AInvestigationHelper* Helper : InvestigationHelpers)
	{
		const UCSIComponent* Evidence = EvidenceOf(Helper);
		// A clue already done is passed over, so it can neither be focused nor counted again.
		if (!Evidence || Evidence->bInvestigated)
		{
			continue;
		}
		if (Helper->bShowIconDependingOnDistanceToCrosshair)
		{
			// The first clue in the array that passes wins, even over a trace hit found earlier in
			// the loop. The clues after it are not looked at in this tick and keep their icons as
			// they were.
			if (Helper->ShowIconBasedOnDistanceToCrosshair(DistanceMultiplier))
			{
				Helper->ChangeIconWidgetVisibility(ESlateVisibility::Visible);
				Candidate = Helper;
				break;
			}
			Helper->ChangeIconWidgetVisibility(ESlateVisibility::Hidden);
		}
		else if (HitActor && HitActor == Helper)
		{
			Candidate = Helper;
		}
	}

	if (!Candidate)
	{
		if (CSIWidgetPtr)
		{
			CSIWidgetPtr->SetTextBasedOnFoundCandidate(false);
			CSIWidgetPtr->ShowHelperText();
		}
		// Looking away costs the clue its progress, so it has to be watched in one go.
		if (FocusedInvestigationHelper)
		{
			DisableInvestigationHelpers();
		}
		return;
	}
	// Staying on the same clue must not reach the reset below, or the look-at time would start
	// anew on each tick and the clue would never be done.
	if (Candidate == FocusedInvestigationHelper)
	{
		return;
	}
	if (CSIWidgetPtr)
	{
		CSIWidgetPtr->SetTextBasedOnFoundCandidate(true);
		CSIWidgetPtr->ShowHelperText();
	}
	// The overlay already tells of the clue, but it is focused only in detective mode and while no
	// finished clue blocks the scene.
	if (!bDetectiveModeActive || bInvestigationBlocked)
	{
		return;
	}
	if (CSIWidgetPtr)
	{
		CSIWidgetPtr->HideHelperText();
		CSIWidgetPtr->ShowAnalysis();
	}
	// The look-at time belongs to the focus and not to the clue, so a change of clue starts it
	// from zero.
	LookAtTime = 0.0f;
	// The clue focused before keeps its outline and progress.
	FocusedInvestigationHelper = Candidate;
	Candidate->SetAlwaysShowOutline(true);
	if (UInteractiveComponent* Interactive = Candidate->GetInteractiveComponent())
	{
		Interactive->OnStartInteractionAttempt.Broadcast();
	}
}

void ACSIInitializer::UpdateInvestigationProgress(float DeltaSeconds)
{
	using namespace CSIInitializerPrivate;
	UCSIComponent* Evidence = EvidenceOf(FocusedInvestigationHelper);
	if (!Evidence)
	{
		return;
	}
	float Progress = Evidence->InvestigationProgress;
	if (bUseTheInvestigationHelpersLookAtTime)
	{
		LookAtTime += DeltaSeconds;
		const float Time = FocusedInvestigationHelper->GetInvestigationTime();
		// No time to look at the clue: it is done at once.
		const float Ratio = Time != 0.0f ? LookAtTime * FullProgress / Time : FullProgress;
		// Of 4 seconds to look, 1.5 give 37.5, cut to 37, so full progress takes the whole time. A
		// negative result is held at 0, and one that is not finite counts as full.
		Progress = FMath::IsFinite(Ratio) ? FMath::TruncToFloat(FMath::Clamp(Ratio, 0.0f, FullProgress)) : FullProgress;
	}
	else if (bDetectiveModeActive)
	{
		// ScanningVelocity is in percent per second: at 25, a tick of 0.1 seconds takes 40 to
		// 42.5, and 99 to 100 and no further. The outer Max keeps a negative velocity from
		// lowering the progress.
		Progress = FMath::Max(FMath::Min(Progress + float(ScanningVelocity) * DeltaSeconds, FullProgress), Progress);
	}
	Evidence->InvestigationProgress = Progress;
	if (CSIWidgetPtr)
	{
		// Halves round up: 49.5 shows as 50.
		CSIWidgetPtr->SetTextPercentageValue(PercentText(FMath::FloorToInt(Progress + 0.5f)));
		CSIWidgetPtr->UpdatePercent();
	}
}

// ---- A clue done ----

void ACSIInitializer::OnInvestigationFinished(AInvestigationHelper* /*InvestigationHelper*/)
{
	using namespace CSIInitializerPrivate;
	// The clue taken is the focused one, not the one passed with the event.
	UCSIComponent* Evidence = EvidenceOf(FocusedInvestigationHelper);
	// Control is off during the delay that follows a clue, so a second event in that time does not
	// count it twice.
	if (!bPlayerHasControl || !Evidence)
	{
		return;
	}
	AInvestigationHelper* Helper = FocusedInvestigationHelper;
	if (CSIWidgetPtr)
	{
		CSIWidgetPtr->SetHorizontalBoxLeaveVisibility(false);
	}
	const TArray<AActor*> Highlighted = Helper->GetHighlightedActors();
	if (!Highlighted.IsEmpty() && CineCameraComponent)
	{
		// Written through the reference straight into the camera, which then tracks the first
		// highlighted actor until EndZoom replaces the settings. Smoothing is off, so the focus
		// changes at once.
		FCameraFocusSettings& Focus = CineCameraComponent->FocusSettings;
		Focus.FocusMethod = ECameraFocusMethod::Tracking;
		Focus.TrackingFocusSettings.ActorToTrack = Highlighted[0];
		Focus.TrackingFocusSettings.RelativeOffset = FVector::ZeroVector;
		Focus.ManualFocusDistance = 50.0f;
		Focus.bSmoothFocusChanges = false;
		Focus.FocusSmoothingInterpSpeed = 2.0f;
		Focus.FocusOffset = 50.0f;
	}
	Helper->SetAlwaysShowOutline(false);
	// The search passes over the clue from now on.
	Evidence->bInvestigated = true;
	Evidence->bCSIEnableIcons = false;
	if (IconWhenSuccessfulScan)
	{
		Helper->ChangeIcon(IconWhenSuccessfulScan, true);
	}
	else
	{
		Helper->ChangeIconWidgetVisibility(ESlateVisibility::Hidden);
	}

	// Each test rules out just the one setting meant for the other place, so any setting besides
	// those two shows the evidence in both.
	const bool bOnHUD = EvidenceDataVisibilityMethod != EEvidenceDataVisibilityMethod::Only3DInWorld;
	const bool bInWorld = EvidenceDataVisibilityMethod != EEvidenceDataVisibilityMethod::OnlyHUD;
	if (CSIWidgetPtr)
	{
		// The overlay gets the evidence even if it is shown only in the world; ShowOutcome alone
		// decides whether it appears.
		CSIWidgetPtr->SetEvidenceDataTextAndTexture(Evidence->EvidenceDataText, Evidence->EvidenceDataTextureImage);
		if (bOnHUD)
		{
			CSIWidgetPtr->ShowOutcome();
		}
	}
	if (bInWorld)
	{
		Evidence->ShowEvidenceData(true);
	}

	// Must come before the progress bar is refreshed and before the next step compares the count
	// with the total.
	++InvestigatedHelpersCount;
	ScanningCurveTime = 0.0f;
	bScanningCurveRunning = true;
	UpdateProgressBar();

	if (!bDelayAfterInvestigationHelper)
	{
		// Without a delay the next step runs within this call: there is no zoom out, and control
		// and detective mode stay on.
		FinishInvestigatingFocusedInvestigationHelper();
		return;
	}
	bZooming = true;
	bZoomingOut = true;
	// Look, zoom, exit and search are shut out for the length of the delay; the step started below
	// gives control back.
	bPlayerHasControl = false;
	bDetectiveModeActive = false;
	StartStepTimer(HelperDelayTimer, FTimerDelegate::CreateUObject(this, &ACSIInitializer::FinishInvestigatingFocusedInvestigationHelper),
		DurationDelayAfterInvestigationHelper);
}

void ACSIInitializer::FinishInvestigatingFocusedInvestigationHelper()
{
	using namespace CSIInitializerPrivate;
	bPlayerHasControl = true;
	if (CSIWidgetPtr)
	{
		CSIWidgetPtr->HideAnalysis();
	}
	if (InvestigatedHelpersCount == InvestigationHelpersCount)
	{
		if (bDelayAfterSuccessfulInvestigation)
		{
			// The player has control during this delay and may leave before it is over;
			// LeaveInvestigation allows for the success that then comes late.
			StartStepTimer(SuccessDelayTimer, FTimerDelegate::CreateUObject(this, &ACSIInitializer::OnScanSuccessful),
				DurationDelayAfterSuccessfulInvestigation);
		}
		else
		{
			OnScanSuccessful();
		}
		UFPPPawnInteractionComponent* PawnInteraction = FPPCharacter ? FPPCharacter->PawnInteractionComponent.Get() : nullptr;
		if (bHideOtherInteractives && PawnInteraction)
		{
			PawnInteraction->RemoveInteractiveFilter(EInteractiveTypeFilter::Investigate);
		}
	}
	for (AInvestigationHelper* Helper : InvestigationHelpers)
	{
		// All clues are reset and not just the focused one, since a clue that lost the focus
		// directly to another kept its progress.
		if (UCSIComponent* Evidence = EvidenceOf(Helper))
		{
			Evidence->InvestigationProgress = 0.0f;
		}
	}
	if (const UCSIComponent* Focused = EvidenceOf(FocusedInvestigationHelper))
	{
		// If set, the search still finds clues but focuses none of them.
		bInvestigationBlocked = Focused->bBlockCSIInvestigationUntilManualUnblock;
	}
	// A step of zero adds no time; it works out the focused clue's progress once more and hands it
	// to the overlay. It needs the focus, which is dropped below.
	UpdateInvestigationProgress(0.0f);
	if (CSIWidgetPtr)
	{
		// Bound to the overlay itself, so hiding the outcome does not pass through the scene.
		// Another clue done before the time is up starts the wait again.
		StartStepTimer(HideOutcomeTimer, FTimerDelegate::CreateUObject(CSIWidgetPtr.Get(), &UBaseCSIOverlay::HideOutcome), DurationDelayToHideOutcome);
	}
	if (IsValid(FocusedInvestigationHelper))
	{
		// The finished clue no longer stops the crosshair trace, so a clue behind it can be hit.
		FocusedInvestigationHelper->SetBoxCollisionResponse(HelperChannel, ECR_Ignore);
		FocusedInvestigationHelper->SetActive(false);
	}
	// Cleared last, because the steps above still work on the focused clue.
	FocusedInvestigationHelper = nullptr;
}

// ---- The end ----

void ACSIInitializer::OnScanSuccessful()
{
	UWidgetAnimation* Closing = CSIWidgetPtr ? CSIWidgetPtr->InvestigationFinished_Anim.Get() : nullptr;
	if (!Closing)
	{
		// Without an overlay or a closing animation there is nothing to wait for, and the scene
		// ends at once.
		LeaveInvestigation(true);
		return;
	}
	CSIWidgetPtr->PlayAnimation(Closing, 0.0f, 1, EUMGSequencePlayMode::Forward, 1.0f);
	// The animation plays once at normal speed, so its length is also the time to wait before the
	// overlay goes.
	StartStepTimer(ClosingAnimationTimer, FTimerDelegate::CreateUObject(this, &ACSIInitializer::LeaveFinishedInvestigation),
		Closing->GetEndTime() - Closing->GetStartTime());
}

void ACSIInitializer::ReleasePlayer()
{
	bInvestigationRunning = false;
	bInvestigationBlocked = false;
	bPlayerHasControl = false;
	if (CSIWidgetPtr)
	{
		CSIWidgetPtr->RemoveFromParent();
	}

	if (FPPCharacter)
	{
		// Puts the player back where the interaction found them; place and control rotation were
		// saved before the move to the scene.
		FPPCharacter->TeleportTo(SavedPlayerTransform.GetLocation(), SavedPlayerTransform.Rotator(), false, false);
		if (APlayerController* Controller = UGameplayStatics::GetPlayerController(this, 0))
		{
			Controller->SetControlRotation(SavedControlRotation);
			Controller->SetViewTargetWithBlend(FPPCharacter, 1.0f, VTBlend_Linear, 0.0f, false);
		}
		if (UDetectiveModeComponent* DetectiveMode = FPPCharacter->DetectiveModeComponent)
		{
			DetectiveMode->SetDetectiveModeActiveState(false);
		}
		if (UAimingComponent* Aiming = FPPCharacter->AimingComponent)
		{
			// Takes the place of the value from the scene's camera set at the start; the player's
			// camera is set back to its default as well.
			Aiming->SetFieldOfViewOverride(-1.0f);
			if (FPPCharacter->Camera)
			{
				FPPCharacter->Camera->SetFieldOfView(Aiming->GetDefaultFieldOfView());
			}
		}
	}

	// Goes by the weapon state noted at the start, since the investigation's own preset may have
	// changed it.
	UGameplayScriptingFunctionLibrary::SetPlayerContextPreset(this,
		bNoWeaponAtEntry ? OnLeavingInvestigationPlayerContext : OnLeavingInvestigationWeaponPlayerContext);
	UGameplayScriptingFunctionLibrary::SetPlayerUIContextPreset(this, OnLeavingInvestigationPlayerUIContext);

	for (AInvestigationHelper* Helper : InvestigationHelpers)
	{
		if (UCSIComponent* Evidence = CSIInitializerPrivate::EvidenceOf(Helper))
		{
			// Evidence shown in the world during the visit is hidden for all clues, also those
			// already done.
			Evidence->ShowEvidenceData(false);
			Helper->SetAlwaysShowOutline(false);
			Helper->ChangeIconWidgetVisibility(ESlateVisibility::Hidden);
			Helper->SetActorTickEnabled(false);
			Helper->SetActive(false);
		}
	}
	// Tells a success that arrives after an early exit that the player is already free.
	bPlayerReleased = true;
}

void ACSIInitializer::LeaveInvestigation(bool bFinished)
{
	// A success still pending when the player left early ends the investigation without giving
	// the player back a second time.
	if (!(bFinished && bPlayerReleased))
	{
		ReleasePlayer();
	}
	// An early exit keeps the finished clues and their count, so the next interaction goes on from
	// there. No timer is cleared, so a success already under way still arrives.
	if (!bFinished)
	{
		bIsActive = true;
		if (InteractiveComponent)
		{
			InteractiveComponent->SetActive(true);
		}
		return;
	}
	UUIFunctionLibrary::ShowMessageOnScreen(this, InfoWidget, NAME_None, MessageWhenSuccessfulScan, true);
	bIsActive = false;
	bInvestigationRunning = false;
	if (InteractiveComponent)
	{
		InteractiveComponent->SetActive(false);
	}
	// Set before the broadcast, so listeners see a scene that is already finished.
	bInvestigated = true;
	OnInvestigationFinishedDelegate.Broadcast(this);
	// Look input stays bound until EndPlay, but without control its handlers return at once.
	UnbindInvestigation();
}

void ACSIInitializer::OnExitButtonPressed()
{
	// Also keeps the player from leaving during the blend-in and the delay after a clue.
	if (!bPlayerHasControl)
	{
		return;
	}
	for (AInvestigationHelper* Helper : InvestigationHelpers)
	{
		if (UCSIComponent* Evidence = CSIInitializerPrivate::EvidenceOf(Helper))
		{
			Evidence->SetCSIEnableIcons(false);
		}
	}
	if (CSIWidgetPtr)
	{
		// The timer that hides the outcome may still be running, so it is hidden here at once.
		CSIWidgetPtr->HideOutcome();
	}
	LeaveInvestigation(false);
}

void ACSIInitializer::UnbindInvestigation()
{
	if (UWorld* World = GetWorld())
	{
		// Clearing a handle without a timer does nothing, so all the steps are cleared no matter
		// which of them were started.
		FTimerManager& Timers = World->GetTimerManager();
		Timers.ClearTimer(HelperDelayTimer);
		Timers.ClearTimer(SuccessDelayTimer);
		Timers.ClearTimer(ClosingAnimationTimer);
		Timers.ClearTimer(HideOutcomeTimer);
		Timers.ClearTimer(BlendInTimer);
	}
	if (FPPCharacter)
	{
		if (UDetectiveModeComponent* DetectiveMode = FPPCharacter->DetectiveModeComponent)
		{
			DetectiveMode->OnDetectiveModeEvent.RemoveDynamic(this, &ACSIInitializer::OnDetectiveModeActivated);
		}
		if (UInputComponent* Input = FPPCharacter->InputComponent)
		{
			Input->RemoveActionBindingForHandle(AimPressedBindingHandle);
			Input->RemoveActionBindingForHandle(AimReleasedBindingHandle);
			// The exit was bound under this same flag in BeginPlay, so there is a handle to remove
			// only if it is set.
			if (bAllowToExitFromCSI)
			{
				Input->RemoveActionBindingForHandle(ExitBindingHandle);
			}
		}
	}
	for (AInvestigationHelper* Helper : InvestigationHelpers)
	{
		if (IsValid(Helper))
		{
			Helper->OnInvestigationFinished.RemoveDynamic(this, &ACSIInitializer::OnInvestigationFinished);
		}
	}
}

// Runs a step of the investigation once after the delay. Starting it again on a handle whose timer
// still runs replaces that timer; without a world the step does not run at all.
void ACSIInitializer::StartStepTimer(FTimerHandle& Handle, const FTimerDelegate& Step, float Delay)
{
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	if (Delay > 0.0f)
	{
		World->GetTimerManager().SetTimer(Handle, Step, Delay, false);
	}
	else
	{
		// SetTimer with a delay of zero or less sets no timer, and the chain would stop there.
		// Such a step runs on the next tick instead.
		Handle = World->GetTimerManager().SetTimerForNextTick(Step);
	}
}
