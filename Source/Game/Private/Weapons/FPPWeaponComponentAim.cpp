/*
 * Adds camera assists, shoot montages, the friendly stare and weapon sway to the aiming of the
 * base weapon component. The assists reach the camera through GetAimAssistController, which gives
 * null unless IsUsingController reports true, so they drop out together. RequestAiming records the
 * wish to aim and turns away blocked states before the base class carries on. StartAiming and
 * StopAiming wrap the base calls and swap the shoot montage when the weapon is firing at that
 * moment. The stare check shares bStaringAtFriendly with RequestAiming, so a request made during a
 * stare lowers the weapon instead.
 */
#include "Weapons/FPPWeaponComponent.h"

#include "AI/PawnFunctionLibrary.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Camera/CameraComponent.h"
#include "Camera/PlayerCameraManager.h"
#include "Characters/AICharacter.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Framework/MyPlayerController.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "Interaction/PawnInteractionComponent.h"
#include "Player/AimAssist/MagnetismCameraModifier.h"
#include "Player/AimAssist/SlowDownCameraModifier.h"
#include "Player/AimAssist/SnapCameraModifier.h"
#include "Player/AimAssist/TimedSnapCameraModifier.h"
#include "Player/FPPCharacter.h"
#include "Player/FPPCoverComponent.h"
#include "Player/FPPHealthComponent.h"
#include "TimerManager.h"
#include "Weapons/AimingComponent.h"
#include "Player/AimAssist/CursorSnapSphereComponent.h"
#include "Weapons/Firearms/FPPRifle.h"
#include "Weapons/Firearms/Rifle.h"
#include "Weapons/Firearms/ShotgunWeapon.h"
#include "Weapons/Weapon.h"

namespace FPPWeaponComponentAimPrivate
{
// Section names shared by PlayShootLoop, which asks for the loop section, and StopAiming, which
// tests for both. FName comparison ignores case, so the spelling in a montage may differ in case.
const FName LoopSection(TEXT("loop"));
const FName EndSection(TEXT("end"));
// The aiming shoot montage blends out over this share of the aim progress, in seconds.
constexpr float AimShootBlendOutPerProgress = 0.25f;
// The hip loop comes in this long before that blend-out ends, so the arms never rest between.
constexpr float ShootLoopLead = 0.1f;
// A shot snap never stops turning altogether.
constexpr float MinShotSnapSpeed = 0.01f;

// The component's cached reference while it holds one, else the owner's component of that class.
template <typename T>
T* CachedOrFound(const TWeakObjectPtr<T>& Cached, const AActor* Owner)
{
	// The weak pointer turns null once its component is destroyed, and the search below takes
	// over. What the search finds is not written back to the cache.
	if (T* Component = Cached.Get())
	{
		return Component;
	}
	return Owner ? Owner->FindComponentByClass<T>() : nullptr;
}

UAimingComponent* OwnerAiming(const UFPPWeaponComponent& Component)
{
	return CachedOrFound(Component.AimingComponent, Component.GetOwner());
}

APlayerCameraManager* CameraOf(const AMyPlayerController& Controller)
{
	return Controller.PlayerCameraManager.Get();
}

UMagnetismCameraModifier* MagnetismOf(const AMyPlayerController& Controller)
{
	APlayerCameraManager* Camera = CameraOf(Controller);
	return Camera ? Cast<UMagnetismCameraModifier>(Camera->FindCameraModifierByClass(UMagnetismCameraModifier::StaticClass())) : nullptr;
}

// The shotgun takes no new request while its own shoot animation runs on the weapon mesh.
bool IsShotgunMidShot(const AWeapon* Weapon)
{
	const AShotgunWeapon* Shotgun = Cast<AShotgunWeapon>(Weapon);
	return Shotgun && Shotgun->IsShootAnimationPlaying();
}

void StopMontageAtOnce(UAnimInstance& Anim, const UAnimMontage* Montage)
{
	// The null test matters: given a null montage, Montage_Stop stops every montage that is
	// playing, not none.
	if (Montage && Anim.Montage_IsPlaying(Montage))
	{
		Anim.Montage_Stop(0.0f, Montage);
	}
}
}

// ---- Aim assist ----

AMyPlayerController* UFPPWeaponComponent::GetAimAssistController() const
{
	const APawn* Pawn = Cast<APawn>(GetOwner());
	AMyPlayerController* Controller = Pawn ? Cast<AMyPlayerController>(Pawn->GetController()) : nullptr;
	// Callers use the camera manager of the returned controller without testing it again, so that
	// check has to stay here.
	if (!Controller || !UGlobalFunctionLibrary::IsUsingController(this) || !Controller->PlayerCameraManager)
	{
		return nullptr;
	}
	return Controller;
}

FVector UFPPWeaponComponent::GetAimAssistPoint(const AMyPlayerController& Controller) const
{
	FVector Point = Controller.GetAimAssistTargetLocation();
	const USceneComponent* Mesh = Controller.GetAimAssistTargetMesh();
	const AFPPCharacter* Character = Cast<AFPPCharacter>(GetOwner());
	if (Mesh && Character)
	{
		// Replaces the height alone. A target at (100, 50, 90) whose snap bone is at height 160
		// gives (100, 50, 160). Without a target mesh or a first-person owner the plain target
		// location is used.
		Point.Z = Mesh->GetSocketLocation(Character->GetAimAssistSnapBone()).Z;
	}
	return Point;
}

bool UFPPWeaponComponent::IsHostileUnderCrosshair(const AMyPlayerController& Controller) const
{
	// A closest hit on a cursor snap sphere does not count as a hostile, whatever actor the sphere
	// belongs to.
	if (Controller.FromEyeWeaponTraceResults.Num() == 0 || Cast<UCursorSnapSphereComponent>(Controller.Closest.GetComponent()))
	{
		return false;
	}
	const AAICharacter* Target = Cast<AAICharacter>(Controller.Closest.GetActor());
	return Target && UPawnFunctionLibrary::GetTeamAttitudeBetweenPawnAndTarget(Target, GetOwner()) == ETeamAttitude::Hostile;
}

void UFPPWeaponComponent::ApplyAimSnap(const FAimAssistSettings& Settings, TSubclassOf<USnapCameraModifier> SnapModifierClass)
{
	AMyPlayerController* Controller = GetAimAssistController();
	// The threshold must be strictly greater than the deviation. With a threshold of 5, a
	// deviation of 4 snaps and a deviation of 5 does not.
	if (!Controller || !SnapModifierClass || !(Settings.SnapStartTreshold > Controller->AimAssistDeviation))
	{
		return;
	}
	APlayerCameraManager* Camera = FPPWeaponComponentAimPrivate::CameraOf(*Controller);
	// One timed snap at a time: a running one finishes its turn first.
	if (Camera->FindCameraModifierByClass(UTimedSnapCameraModifier::StaticClass()))
	{
		return;
	}
	if (USnapCameraModifier* Snap = Cast<USnapCameraModifier>(Camera->AddNewCameraModifier(SnapModifierClass)))
	{
		Snap->StartSnap(GetAimAssistPoint(*Controller), Settings.SnapTime, Settings.SnapSpeed);
	}
}

void UFPPWeaponComponent::ApplyAimSlowDown()
{
	AMyPlayerController* Controller = GetAimAssistController();
	if (!Controller)
	{
		return;
	}
	APlayerCameraManager* Camera = FPPWeaponComponentAimPrivate::CameraOf(*Controller);
	// While a slow-down is on the camera another call adds nothing, so repeated StartAiming calls
	// on one target do not stack.
	if (Camera->FindCameraModifierByClass(USlowDownCameraModifier::StaticClass()))
	{
		return;
	}
	if (USlowDownCameraModifier* SlowDown = Cast<USlowDownCameraModifier>(Camera->AddNewCameraModifier(USlowDownCameraModifier::StaticClass())))
	{
		// Speed goes before time here, while StartSnap takes time before speed.
		SlowDown->StartSlowDown(GetAimAssistPoint(*Controller), AimingSnapSettings.SnapSpeed, AimingSnapSettings.SnapTime, MaxAimingSlowdown);
	}
}

void UFPPWeaponComponent::OnRifleShotTaken()
{
	using namespace FPPWeaponComponentAimPrivate;
	// Every shot of one trigger hold snaps a little slower; letting go starts over.
	ShootingSnapDecrease += SnapShootingDecreasePerShot;
	// Works on a copy, so the configured speed stays the base from which the next shot is
	// calculated.
	FAimAssistSettings ShotSnap = ShootingSnapSettings;
	// The decrease has already grown by one step, so even the first shot is slowed. With a speed
	// of 5 and a step of 2, successive shots snap at 3, then 1, then the minimum of 0.01.
	ShotSnap.SnapSpeed = FMath::Max(ShootingSnapSettings.SnapSpeed - ShootingSnapDecrease, MinShotSnapSpeed);
	ApplyAimSnap(ShotSnap, UTimedSnapCameraModifier::StaticClass());
}

// ---- Aiming ----

void UFPPWeaponComponent::StartAiming()
{
	AWeapon* Weapon = GetCurrentWeapon();
	if (!Weapon)
	{
		return;
	}
	// Stays null for weapons that are not rifles; they skip the assists and the montage swap and
	// just reach the base class.
	ARifle* Rifle = Cast<ARifle>(Weapon);
	if (Rifle && !Rifle->IsShooting())
	{
		if (AMyPlayerController* Controller = GetAimAssistController())
		{
			// Read before the base call, so it tells whether the weapon was aiming already when
			// this call came. A repeated call slows the view over a hostile; a fresh one snaps and
			// restores magnetism.
			if (Rifle->bIsAiming)
			{
				if (IsHostileUnderCrosshair(*Controller))
				{
					ApplyAimSlowDown();
				}
			}
			else
			{
				ApplyAimSnap(AimInSnapSettings, UTimedSnapCameraModifier::StaticClass());
				if (UMagnetismCameraModifier* Magnetism = FPPWeaponComponentAimPrivate::MagnetismOf(*Controller))
				{
					// Assigned rather than scaled, which undoes the multiplication in StopAiming.
					// Scaling here as well would let the strength drift over many aims.
					Magnetism->MagnetismStrength = MegnetismSettings.SnapSpeed;
				}
			}
		}
	}
	Super::StartAiming();
	// Fire that is already running moves over to the aimed shoot animation. A rifle that has been
	// asked to stop is left out, as its fire is about to end.
	if (Rifle && Rifle->IsShooting() && !Rifle->bStopRequested)
	{
		OnShootAnimationRestart.Broadcast();
		Rifle->PlayWeaponAnimation(Rifle->ShootWhileAimingAnim, 1.0f, false);
		if (UAimingComponent* Aiming = FPPWeaponComponentAimPrivate::OwnerAiming(*this))
		{
			Aiming->SetAimingAnimationInProgress(true);
		}
	}
}

// Reached straight from StopAiming, from ShootLoopTimer, or from the end of the aim-out. Clearing
// the timer first lets whichever comes first cancel the other, so the loop is not started twice.
void UFPPWeaponComponent::PlayShootLoop()
{
	using namespace FPPWeaponComponentAimPrivate;
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(ShootLoopTimer);
	}
	// Only while the weapon still fires: a loop without shots would show a fire that is not there.
	AWeapon* Weapon = GetCurrentWeapon();
	if (Weapon && Weapon->IsShooting())
	{
		UPawnFunctionLibrary::PlayAnimMontage(GetOwner(), Weapon->GetCarrierMontage(Weapon->ShootAnim), 1.0f, NAME_None, LoopSection);
	}
}

void UFPPWeaponComponent::StopAiming()
{
	using namespace FPPWeaponComponentAimPrivate;
	AWeapon* Weapon = CurrentWeapon.Get();
	// Leaves at once when the weapon is not aiming, so RequestAiming can call this without
	// checking. Without the test, repeated calls would multiply the magnetism down again and
	// again.
	if (!IsValid(Weapon) || !Weapon->bIsAiming)
	{
		return;
	}
	UAimingComponent* Aiming = OwnerAiming(*this);
	if (Weapon->IsShooting())
	{
		// At full progress the blend lasts 0.25 seconds and the loop follows after 0.15. At
		// progress 0.2 the blend lasts 0.05, the delay becomes -0.05 and the loop starts
		// immediately. Without an aiming component the montage is cut with no blend.
		const float BlendOut = Aiming ? Aiming->GetAimProgress() * AimShootBlendOutPerProgress : 0.0f;
		UAnimMontage* AimShoot = Weapon->GetCarrierMontage(Weapon->ShootWhileAimingAnim);
		// Faster than the montage's own blend-out: the blend follows how far the aim has come.
		if (UAnimInstance* Anim = AimShoot ? UPawnFunctionLibrary::GetAnimInstance(GetOwner()) : nullptr)
		{
			Anim->Montage_Stop(BlendOut, AimShoot);
		}
		const float LoopDelay = BlendOut - ShootLoopLead;
		UWorld* World = GetWorld();
		// SetTimer with a delay of zero or less clears the timer instead of calling back, so that
		// case must start the loop directly.
		if (LoopDelay <= 0.0f || !World)
		{
			PlayShootLoop();
		}
		else
		{
			World->GetTimerManager().SetTimer(ShootLoopTimer, this, &UFPPWeaponComponent::PlayShootLoop, LoopDelay, false);
			if (Aiming)
			{
				// An aim-out that ends first brings the loop in at once; the timer then has nothing left to do.
				Aiming->OnAimOutFinished.AddWeakLambda(this, [this]() {
					const UWorld* LoopWorld = GetWorld();
					if (LoopWorld && LoopWorld->GetTimerManager().IsTimerActive(ShootLoopTimer))
					{
						PlayShootLoop();
					}
				});
			}
		}
		if (Aiming)
		{
			Aiming->SetAimingAnimationInProgress(true);
		}
	}
	else if (UAnimInstance* Anim = UPawnFunctionLibrary::GetAnimInstance(GetOwner()))
	{
		const UAnimMontage* Active = Anim->GetCurrentActiveMontage();
		// The test goes by section name alone, so whichever montage is active counts if it stands
		// in one of these two sections.
		const FName Section = Active ? Anim->Montage_GetCurrentSection(Active) : NAME_None;
		if (Section == EndSection || Section == LoopSection)
		{
			OnShootAnimationRestart.Broadcast();
		}
	}
	// Comes after the montage work, which needs the aim progress as it stood when the aim was let
	// go.
	Super::StopAiming();
	if (AMyPlayerController* Controller = GetAimAssistController())
	{
		APlayerCameraManager* Camera = CameraOf(*Controller);
		// The exact class: the timed snaps of aiming in and of shots run their course.
		if (UCameraModifier* Snap = Camera->FindCameraModifierByClass(USnapCameraModifier::StaticClass()))
		{
			Camera->RemoveCameraModifier(Snap);
		}
		if (UMagnetismCameraModifier* Magnetism = MagnetismOf(*Controller))
		{
			// Magnetism is weakened, not removed: a strength of 2 with a multiplier of 0.25 goes
			// on at 0.5 until the next aim-in sets the full value.
			Magnetism->MagnetismStrength *= MagnetismUnaimedMultiplier;
		}
	}
}

void UFPPWeaponComponent::RequestAiming()
{
	using namespace FPPWeaponComponentAimPrivate;
	AWeapon* Weapon = GetCurrentWeapon();
	if (!Weapon || bLockedWeaponInactive)
	{
		return;
	}
	// Set ahead of the checks below, so a request they refuse still leaves the wish on record. A
	// missing or locked weapon records nothing.
	bWantsToAim = true;
	if (bStaringAtFriendly)
	{
		StopAiming();
		return;
	}
	const UAimingComponent* Aiming = OwnerAiming(*this);
	if (bEquipAnimationPlaying || bMeleePending || WeaponEquipState != EWeaponEquipState::Equipped || (Aiming && Aiming->AimState == 4)
		|| IsShotgunMidShot(Weapon))
	{
		return;
	}
	if (UAnimInstance* Anim = UPawnFunctionLibrary::GetAnimInstance(GetOwner()))
	{
		// Both shoot montages are cut without a blend, and only after the request has passed the
		// checks, so a refused request leaves a running animation alone.
		StopMontageAtOnce(*Anim, Weapon->GetCarrierMontage(Weapon->ShootAnim));
		StopMontageAtOnce(*Anim, Weapon->GetCarrierMontage(Weapon->ShootWhileAimingAnim));
	}
	Super::RequestAiming();
}

void UFPPWeaponComponent::ResumeAimingIfRequested()
{
	if (bEquipAnimationPlaying || bMeleePending)
	{
		return;
	}
	if (UAimingComponent* Aiming = FPPWeaponComponentAimPrivate::OwnerAiming(*this))
	{
		// Takes the aim out of state 4, in which RequestAiming turns requests down.
		Aiming->AimState = 0;
	}
	Super::ResumeAimingIfRequested();
}

bool UFPPWeaponComponent::CanStartAiming() const
{
	const ACharacter* Character = Cast<ACharacter>(GetOwner());
	// A weapon locked out of use by no-weapon mode does not aim either.
	if (!Character || bLockedWeaponInactive)
	{
		return false;
	}
	const UPawnInteractionComponent* Interaction = GetComponentByNameOrClass<UPawnInteractionComponent>(Character);
	// An owner without an interaction component may aim without the weapon and reload tests below
	// being reached.
	if (!Interaction)
	{
		return true;
	}
	const AWeapon* Weapon = CurrentWeapon.Get();
	return Weapon && !Weapon->bIsReloading && !Interaction->bIsInteracting;
}

// ---- Friendly stare ----

void UFPPWeaponComponent::HideWeaponWhenLookingAtFriendly(float DeltaTime)
{
	AFPPCharacter* Character = Cast<AFPPCharacter>(GetOwner());
	if (Character == nullptr)
	{
		return;
	}
	const UFPPCoverComponent* Cover = Character->CoverComponent;
	// The distance limit comes from the cover component, so an owner without one never builds up
	// stare time.
	if (Cover != nullptr && Character->IsAimingAtFriendly(Cover->MaxDistanceToFriendly))
	{
		FriendlyStareTime += DeltaTime;
	}
	else if (Character->HealthComponent == nullptr || Character->HealthComponent->IsAlive())
	{
		// Reached only while the owner is alive, or has no health component. A dead owner who
		// looks away keeps the stare as it was, and the weapon stays down.
		FriendlyStareTime = 0.0f;
		if (bStaringAtFriendly)
		{
			// RequestAiming turns into StopAiming while this flag is set, so it drops before
			// aiming is resumed.
			bStaringAtFriendly = false;
			// The weapon comes back up only when something else is not keeping it down.
			if (!bNoWeaponMode)
			{
				ResumeAimingIfRequested();
			}
		}
	}
	// Strictly more than the limit: with a limit of 1 second and frames of 0.25, the fourth frame
	// reaches 1.0 and nothing happens, the fifth triggers. The time stays above the limit, so the
	// interruption repeats on each call until the owner looks away.
	if (FriendlyStareTime > LookAtFriendlyTimeBeforeHidingWeapon)
	{
		bStaringAtFriendly = true;
		if (UAimingComponent* Aiming = FPPWeaponComponentAimPrivate::OwnerAiming(*this))
		{
			Aiming->InterruptAiming(false);
		}
	}
}

// ---- Weapon sway ----

void UFPPWeaponComponent::UpdateWeaponSway(float DeltaTime)
{
	const AFPPRifle* Rifle = Cast<AFPPRifle>(GetCurrentWeapon());
	AFPPCharacter* Character = Cast<AFPPCharacter>(GetOwner());
	if (bNoWeaponMode || !Rifle || !Rifle->FPPWeaponConfig.bSwayWeapon || !Character)
	{
		return;
	}
	// The first-person arms are the owner's first skeletal mesh.
	USkeletalMeshComponent* Mesh = FPPWeaponComponentAimPrivate::CachedOrFound(FirstPersonMesh, Character);
	if (!Mesh)
	{
		return;
	}
	const FFPPRifleParameters& Config = Rifle->FPPWeaponConfig;
	const UAimingComponent* Aiming = FPPWeaponComponentAimPrivate::OwnerAiming(*this);
	const bool bAiming = Aiming && Aiming->IsAiming();
	const double Yaw = double(Character->LastTurnInput) * (bAiming ? Config.AimingSwayX : Config.HipsSwayX);
	const double Pitch = double(Character->LastLookUpInput) * (bAiming ? Config.AimingSwayY : Config.HipsSwayY);
	const double MaxDeviation = Config.MaxSwayDeviation;

	// The farther the arms are out already, the slower they go farther.
	const FVector MeshLocation = Mesh->GetRelativeLocation();
	const double Offset = FMath::Abs(MeshLocation.X - InitialMeshLocation.X);
	FVector TargetVelocity(-Yaw, -Pitch, 0.0);
	// Dividing only beyond one unit avoids a division by zero at rest and keeps small offsets from
	// speeding the sway up. At an offset of 4, a target of -8 becomes -2. Only the X offset is
	// measured, but it slows both axes.
	if (Offset > 1.0)
	{
		TargetVelocity /= Offset;
	}
	// Carried over between calls, so the arms gather speed and lose it gradually rather than
	// following each input jump.
	SwayVelocity = FMath::VInterpTo(SwayVelocity, TargetVelocity, DeltaTime, Config.SwaySpeed);
	const FVector Step = SwayVelocity * double(DeltaTime);

	FVector NewMeshLocation;
	// First the step, then the pull back to rest, then the limit. From 0 with a step of 2, a frame
	// of 0.1 and a back speed of 5, half the way is taken back, leaving 1; a maximum deviation of
	// 0.8 cuts that to 0.8. Y has the pull but no limit.
	NewMeshLocation.X = FMath::Clamp(FMath::FInterpTo(MeshLocation.X + Step.X, InitialMeshLocation.X, DeltaTime, Config.SwayBackSpeed), -MaxDeviation, MaxDeviation);
	NewMeshLocation.Y = FMath::FInterpTo(MeshLocation.Y + Step.Y, InitialMeshLocation.Y, DeltaTime, Config.SwayBackSpeed);
	NewMeshLocation.Z = MeshLocation.Z + Step.Z;
	Mesh->SetRelativeLocationAndRotation(NewMeshLocation, Mesh->GetRelativeRotation());

	// The view moves against the arms and settles back on its own place.
	if (UCameraComponent* Camera = FPPWeaponComponentAimPrivate::CachedOrFound(CameraComponent, Character))
	{
		const FVector CameraLocation = Camera->GetRelativeLocation();
		FVector NewCameraLocation;
		// Uses the same step with its sign turned. The camera rests at relative zero, while the
		// arms rest at their stored initial location.
		NewCameraLocation.X = FMath::Clamp(FMath::FInterpTo(CameraLocation.X - Step.X, 0.0, DeltaTime, Config.SwayBackSpeed), -MaxDeviation, MaxDeviation);
		NewCameraLocation.Y = FMath::FInterpTo(CameraLocation.Y - Step.Y, 0.0, DeltaTime, Config.SwayBackSpeed);
		NewCameraLocation.Z = CameraLocation.Z - Step.Z;
		Camera->SetRelativeLocation(NewCameraLocation);
	}
}
