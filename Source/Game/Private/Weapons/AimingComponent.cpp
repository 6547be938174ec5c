/*
 * Blends the camera's field of view in and out of aiming. StartAiming and StopAiming only set
 * targets, flags and events; TickComponent does the moving, through the camera manager, and
 * detects arrival. Tick works only while an aiming animation is in progress or a blend-out is
 * forced, and only with an active view target camera. bAimActive holds the request and
 * bAimBlendFinished the arrival, and the two together give IsAiming.
 */
#include "Weapons/AimingComponent.h"

#include "Camera/CameraComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Core/Framework/MyPlayerCameraManager.h"
#include "Curves/CurveFloat.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "Player/FPPMovementComponent.h"
#include "Player/LightweightPostProcess.h"
#include "Player/MyCameraComponent.h"
#include "TimerManager.h"
#include "Weapons/Firearms/FPPRifle.h"
#include "Weapons/Firearms/Rifle.h"

namespace
{
// Float values near 60 lie about 4e-6 apart, so at usual angles this tolerance accepts only an
// exact match: the view has to land on the target, not just come near it.
constexpr float AimFovTolerance = 1e-8f;
// The aim-out event waits a little after the view is back, so the weapon is settled first.
constexpr float AimOutEventDelay = 0.05f;
} // namespace

UAimingComponent::UAimingComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	// Without this flag the engine does not call InitializeComponent, and the post-process would
	// not be set up.
	bWantsInitializeComponent = true;
}

void UAimingComponent::InitializeComponent()
{
	Super::InitializeComponent();
	const UWorld* World = GetWorld();
	if (HasAnyFlags(RF_ClassDefaultObject) || !World || !World->IsGameWorld())
	{
		return;
	}
	if (!AimPostProcess)
	{
		AimPostProcess = NewObject<ULightweightPostProcess>(this, TEXT("AimPostProcess"));
	}
	AimPostProcess->Apply(PostProcessAimGunData);
	// Saved before a curve can overwrite AimingSpeed, so that ResetAimProgress has a value to go
	// back to.
	DefaultAimingSpeed = AimingSpeed;
}

void UAimingComponent::UninitializeComponent()
{
	const UWorld* World = GetWorld();
	if (AimPostProcess && World && World->IsGameWorld())
	{
		AimPostProcess->Remove();
		AimPostProcess = nullptr;
	}
	Super::UninitializeComponent();
}

void UAimingComponent::BeginPlay()
{
	Super::BeginPlay();
	AActor* Owner = GetOwner();
	if (const UMyCameraComponent* Camera = Owner ? Owner->FindComponentByClass<UMyCameraComponent>() : nullptr)
	{
		OldFovValue = Camera->FieldOfView;
		CurrentFov = OldFovValue;
		StartFov = OldFovValue;
		DefaultFieldOfView = Camera->FieldOfView;
	}
	if (UFPPMovementComponent* Movement = Owner ? Owner->FindComponentByClass<UFPPMovementComponent>() : nullptr)
	{
		MovementComponent = Movement;
		Movement->OnStartedMoving.AddDynamic(this, &UAimingComponent::OnStartedMoving);
		Movement->OnStoppedMoving.AddDynamic(this, &UAimingComponent::OnStoppedMoving);
	}
	WeaponComponent = Owner ? Owner->FindComponentByClass<UWeaponComponent>() : nullptr;
	ReadCurveRange();
	CameraManager = AMyPlayerCameraManager::GetMyPlayerCameraManager(this, 0);
}

void UAimingComponent::EndPlay(EEndPlayReason::Type EndPlayReason)
{
	Super::EndPlay(EndPlayReason);
	if (UWorld* World = GetWorld())
	{
		// Stops a pending aim-out event from firing after play has ended for this component.
		World->GetTimerManager().ClearTimer(AimOutTimer);
	}
}

// A scoped weapon without a scoped curve falls back to the plain one; the result is null when that
// is unset too.
UCurveFloat* UAimingComponent::ChosenCurve() const
{
	return bAimingForScopedWeapon && AimingCurveScoped ? AimingCurveScoped.Get() : AimingCurve.Get();
}

void UAimingComponent::ReadCurveRange()
{
	if (const UCurveFloat* Curve = ChosenCurve())
	{
		Curve->GetTimeRange(CurveMinTime, CurveMaxTime);
	}
	// Without a curve the range keeps its earlier values, and the time still goes back to its
	// start.
	CurveTime = CurveMinTime;
}

void UAimingComponent::SetAimingForScopedWeapon(bool bEquipScopedWeapon)
{
	bAimingForScopedWeapon = bEquipScopedWeapon;
	// The two curves may cover different times, so the range must be read again after the choice
	// changes.
	ReadCurveRange();
}

// Fraction of the way from StartFov to TargetFov. With 90 and 60, a current view of 75 gives (75 -
// 90) / (60 - 90) = 0.5. Equal end points give 0, which also avoids dividing by zero, and so does
// a state with neither a finished aim nor a running blend.
float UAimingComponent::GetAimProgress() const
{
	if (FMath::Abs(TargetFov - StartFov) > AimFovTolerance && (IsAiming() || !bAimBlendFinished))
	{
		return (CurrentFov - StartFov) / (TargetFov - StartFov);
	}
	return 0.0f;
}

UCameraComponent* UAimingComponent::FindViewTargetCamera() const
{
	const APawn* Pawn = Cast<APawn>(GetOwner());
	const APlayerController* PC = Pawn ? Cast<APlayerController>(Pawn->GetController()) : nullptr;
	const AActor* ViewTarget = PC ? PC->GetViewTarget() : nullptr;
	if (!ViewTarget)
	{
		return nullptr;
	}
	TArray<UCameraComponent*> Cameras;
	ViewTarget->GetComponents(Cameras);
	for (UCameraComponent* Camera : Cameras)
	{
		if (Camera && Camera->IsActive())
		{
			return Camera;
		}
	}
	return nullptr;
}

void UAimingComponent::SetOwnerCameraIgnoresMovementFov(bool bIgnore) const
{
	if (UMyCameraComponent* Camera = GetOwner() ? GetOwner()->FindComponentByClass<UMyCameraComponent>() : nullptr)
	{
		Camera->bIsAdditionalFOVIgnored = bIgnore;
	}
}

void UAimingComponent::StartAiming(float InTargetFov)
{
	SetOwnerCameraIgnoresMovementFov(true);
	if (InTargetFov == 0.0f)
	{
		return;
	}
	bForceBlendOut = false;
	if (const UCameraComponent* Camera = FindViewTargetCamera())
	{
		CurrentFov = Camera->FieldOfView;
		OldFovValue = Camera->FieldOfView;
	}
	TargetFov = HasFieldOfViewOverride() ? FieldOfViewOverride : InTargetFov;
	// Must be tested before bAimActive is set. After a completed blend-out bAimBlendFinished is
	// still true, so setting the request first would make IsAiming true at once and the new blend
	// would never be marked as running.
	if (!IsAiming())
	{
		bAimBlendFinished = false;
	}
	bAimActive = true;
	if (ARifle* Rifle = WeaponComponent.IsValid() ? Cast<ARifle>(WeaponComponent->CurrentWeapon.Get()) : nullptr)
	{
		Rifle->OnAimingStarted(this);
	}
	// Drops those waiting for an aim-out that this start has overtaken.
	OnAimOutFinished.Clear();
	AimState = 2;
}

void UAimingComponent::StopAiming()
{
	SetOwnerCameraIgnoresMovementFov(false);
	if (AFPPRifle* Rifle = WeaponComponent.IsValid() ? Cast<AFPPRifle>(WeaponComponent->CurrentWeapon.Get()) : nullptr)
	{
		Rifle->OnAimingStopped(this);
		// Lets the next blend-in report its half-way point again.
		bHalfwayNotified = false;
	}
	// Only a completed aim announces its end, mirroring the true that TickComponent sends on
	// arrival.
	if (IsAiming())
	{
		OnAimStateChanged.Broadcast(false);
		bAimBlendFinished = false;
	}
	else
	{
		bAimBlendFinished = true;
	}
	bAimActive = false;
	OnAimInFinished.Clear();
	AimState = bAimBlendFinished ? 0 : 3;
}

void UAimingComponent::InterruptAiming(bool bForce)
{
	// During a blend-out bAimActive and bAimBlendFinished are both false, so only a forced call
	// gets past this test; with the blend finished and no request, even a forced call does
	// nothing.
	if (!bAimActive && !(bForce && !bAimBlendFinished))
	{
		return;
	}
	StopAiming();
	bForceBlendOut = true;
}

void UAimingComponent::DriveCameraManager(float Fov)
{
	AMyPlayerCameraManager* Manager = CameraManager.Get();
	if (!Manager)
	{
		return;
	}
	// A change already heading there keeps going; retargeting would recapture the cameras.
	if (Manager->IsFOVBeingModified() && Manager->GetDesiredFOV() == Fov)
	{
		// The curve may have changed AimingSpeed since the last frame, so a running change needs
		// the new value.
		Manager->SetFOVInterpolationSpeed(AimingSpeed);
		return;
	}
	Manager->ModifyFOV(Fov, true, AimingSpeed);
}

void UAimingComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	if (!bAimingAnimationInProgress && !bForceBlendOut)
	{
		return;
	}
	UCameraComponent* Camera = FindViewTargetCamera();
	if (!Camera)
	{
		return;
	}
	const AMyPlayerCameraManager* Manager = CameraManager.Get();

	if (!bAimActive)
	{
		// Rewinds the curve so that the next blend-in starts at its beginning. The curve does not
		// advance in this branch, so the blend-out runs at the speed AimingSpeed already holds.
		CurveTime = CurveMinTime;
		if (Manager)
		{
			// Read before the manager is driven, so the arrival test below judges the angle
			// reached so far.
			CurrentFov = Manager->GetFOVAngle();
		}
		DriveCameraManager(StartFov);
		if (FMath::Abs(CurrentFov - StartFov) <= AimFovTolerance)
		{
			CurrentFov = StartFov;
			// Clearing both flags closes the gate at the top of the tick, so the arrival is
			// handled once.
			bAimingAnimationInProgress = false;
			bForceBlendOut = false;
			Camera->SetFieldOfView(StartFov);
			bAimBlendFinished = true;
			if (UWorld* World = GetWorld())
			{
				World->GetTimerManager().SetTimer(AimOutTimer, this, &UAimingComponent::OnAimOutTimerFinished, AimOutEventDelay, false);
			}
		}
		return;
	}

	if (Manager)
	{
		CurrentFov = Manager->GetFOVAngle();
	}
	DriveCameraManager(TargetFov);
	// The flag keeps this to one notice per blend-in, although progress stays above one half on
	// later ticks.
	if (!bHalfwayNotified && GetAimProgress() >= 0.5f)
	{
		if (ARifle* Rifle = WeaponComponent.IsValid() ? Cast<ARifle>(WeaponComponent->CurrentWeapon.Get()) : nullptr)
		{
			Rifle->OnAimInHalf(this);
		}
		bHalfwayNotified = true;
	}
	if (FMath::Abs(CurrentFov - TargetFov) <= AimFovTolerance)
	{
		bAimingAnimationInProgress = false;
		// Set before the broadcasts so that listeners asking IsAiming already get true; AimState
		// still reads as before until they return.
		bAimBlendFinished = true;
		OnAimStateChanged.Broadcast(true);
		OnAimInFinished.Broadcast();
		AimState = 1;
	}
	// The speed follows a curve only when both curves are set; otherwise AimingSpeed stays as it
	// is. Time stops at the end of the range: with a maximum of 0.5, 0.49 + 0.016 becomes 0.5. The
	// manager was driven above, so the new speed takes effect on the next tick.
	if (AimingCurve && AimingCurveScoped)
	{
		CurveTime = FMath::Clamp(CurveTime + DeltaTime, CurveMinTime, CurveMaxTime);
		AimingSpeed = ChosenCurve()->GetFloatValue(CurveTime);
	}
}

void UAimingComponent::OnAimOutTimerFinished()
{
	// Listeners run before AimState becomes 0.
	OnAimOutFinished.Broadcast();
	AimState = 0;
}
