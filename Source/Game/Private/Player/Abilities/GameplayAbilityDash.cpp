/*
 * Times a charge with a timer and turns the result into a launch speed read off a force curve.
 * ActivateAbility starts ReleaseTimer and PrepareDashCharge binds HandleMovmentModeChange;
 * InputReleased works out ChargeTime from the time left, commits, launches and ends the ability at
 * once. The dash itself therefore outlives the ability, and bDashLaunched keeps the movement
 * bindings in place until OnDashLanding. The other flags carry state between callbacks: bCharging
 * lets a release count, bExtraGravityApplied marks a fall whose added gravity must be taken back,
 * and bBlockedShooting marks shooting that EndAbility has to give back.
 */
#include "Player/Abilities/GameplayAbilityDash.h"

#include "AI/PawnFunctionLibrary.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Camera/CameraShakeBase.h"
#include "Camera/PlayerCameraManager.h"
#include "Components/AudioComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Curves/CurveFloat.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "Kismet/GameplayStatics.h"
#include "Online/GameStatistics.h"
#include "Player/FPPMovementComponent.h"
#include "Player/Abilities/MyAbilitySystemComponent.h"
#include "Player/Context/PlayerContextPreset.h"
#include "TimerManager.h"
#include "Weapons/FPPWeaponComponent.h"

UGameplayAbilityDash::UGameplayAbilityDash(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UFPPMovementComponent* UGameplayAbilityDash::GetMovement() const
{
	const AActor* Owner = GetOwningActorFromActorInfo();
	return Owner ? Owner->FindComponentByClass<UFPPMovementComponent>() : nullptr;
}

UFPPWeaponComponent* UGameplayAbilityDash::GetWeapons() const
{
	const AActor* Owner = GetOwningActorFromActorInfo();
	return Owner ? Owner->FindComponentByClass<UFPPWeaponComponent>() : nullptr;
}

bool UGameplayAbilityDash::CanActivateAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
	const FGameplayTagContainer* SourceTags, const FGameplayTagContainer* TargetTags, FGameplayTagContainer* OptionalRelevantTags) const
{
	if (!Super::CanActivateAbility(Handle, ActorInfo, SourceTags, TargetTags, OptionalRelevantTags))
	{
		return false;
	}
	// The owner comes from the ActorInfo argument, since the engine can ask before this object has
	// any current actor info. An owner without the movement component is refused like one in the
	// air.
	const AActor* Owner = ActorInfo ? ActorInfo->OwnerActor.Get() : nullptr;
	const UFPPMovementComponent* Movement = IsValid(Owner) ? Owner->FindComponentByClass<UFPPMovementComponent>() : nullptr;
	return Movement && Movement->IsMovingOnGround();
}

void UGameplayAbilityDash::CancelAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
	const FGameplayAbilityActivationInfo ActivationInfo, bool bReplicateCancelAbility)
{
	Super::CancelAbility(Handle, ActorInfo, ActivationInfo, bReplicateCancelAbility);
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(ReleaseTimer);
	}
}

void UGameplayAbilityDash::OnGiveAbility(const FGameplayAbilityActorInfo* ActorInfo, const FGameplayAbilitySpec& Spec)
{
	Super::OnGiveAbility(ActorInfo, Spec);
	AbilityInputId = uint8(UMyAbilitySystemComponent::DashInputId);
	if (DashForceCurve)
	{
		DashForceCurve->GetTimeRange(ChargeCurveMinTime, ChargeCurveMaxTime);
		MaxChargeDuration = ChargeCurveMaxTime - ChargeCurveMinTime;
	}
	if (const UFPPMovementComponent* Movement = GetMovement())
	{
		// Worked out once from the gravity scale at grant time; the same amount is later added and
		// subtracted. With a scale of 2 and a multiplier of 0.5 it is 1, so the player falls at 3
		// and goes back to 2.
		ExtraFallGravity = MultiplierOfWeightDuringDashInAir * Movement->GravityScale;
	}
}

void UGameplayAbilityDash::ActivateAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
	const FGameplayAbilityActivationInfo ActivationInfo, const FGameplayEventData* TriggerEventData)
{
	Super::ActivateAbility(Handle, ActorInfo, ActivationInfo, TriggerEventData);
	ChargeTime = ChargeCurveMinTime;
	bCharging = true;
	if (UWorld* World = GetWorld())
	{
		// A zero duration starts no timer; its remaining time is what measures the charge.
		World->GetTimerManager().SetTimer(ReleaseTimer, this, &UGameplayAbilityDash::OnReleaseTimer, MaxChargeDuration, false);
	}
	if (UGameStatistics* Statistics = UGlobalFunctionLibrary::GetGameStatistics(this))
	{
		Statistics->SendDashUsedEvent();
	}
	PrepareDashCharge();
}

void UGameplayAbilityDash::OnReleaseTimer()
{
	// With automatic release off, the charge stays full until the player lets go; InputReleased
	// then finds no running timer.
	if (!bReleaseChargeOnMaxForce)
	{
		return;
	}
	const FGameplayAbilityActorInfo* ActorInfo = GetCurrentActorInfo();
	if (UMyAbilitySystemComponent* Abilities = ActorInfo ? Cast<UMyAbilitySystemComponent>(ActorInfo->AbilitySystemComponent.Get()) : nullptr)
	{
		Abilities->ReleaseInputID(AbilityInputId);
	}
}

void UGameplayAbilityDash::PrepareDashCharge()
{
	const UPlayerGameplayContextPreset* Preset = PlayerContextDuringDashCharge ? PlayerContextDuringDashCharge->GetDefaultObject<UPlayerGameplayContextPreset>() : nullptr;
	UFPPWeaponComponent* Weapons = GetWeapons();
	if (Preset && !Preset->bWeaponEnabled && Weapons)
	{
		Weapons->SetShootingBlocked(true);
		bBlockedShooting = true;
	}
	ActiveCameraShake = StartCameraInfo(ChargeCameraShake);
	PlayAudioInfo(ChargeSound, DashChargeAudio, 0.f);
	if (UFPPMovementComponent* Movement = GetMovement())
	{
		// Bound at the charge, not at the launch, so that slipping off an edge while holding the
		// input also drops the charge. The binding has to be unique: a second one would add the
		// extra gravity twice per fall.
		Movement->OnMovementModeChange.AddUniqueDynamic(this, &UGameplayAbilityDash::HandleMovmentModeChange);
	}
}

void UGameplayAbilityDash::InputReleased(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
	const FGameplayAbilityActivationInfo ActivationInfo)
{
	// A fall or an earlier end has already cleared the charge, and a release arriving after that
	// must not launch.
	if (!bCharging)
	{
		return;
	}
	const UWorld* World = GetWorld();
	// Negative when the timer is not running: the whole charge was used.
	const float Remaining = World ? World->GetTimerManager().GetTimerRemaining(ReleaseTimer) : -1.f;
	// The time held is the full duration minus the time left, with the time left kept between 0
	// and the full duration. For a 2 second charge released after 0.5 seconds, 1.5 remain and
	// ChargeTime is 0.5; with no timer running, -1 becomes 0 and ChargeTime is 2.
	ChargeTime = MaxChargeDuration - FMath::Max(0.f, FMath::Min(Remaining, MaxChargeDuration));

	const USkeletalMeshComponent* Mesh = UPawnFunctionLibrary::GetMainMesh(GetOwningActorFromActorInfo());
	if (UAnimInstance* Anim = Mesh ? Mesh->GetAnimInstance() : nullptr; Anim && DashAnim)
	{
		Anim->Montage_Play(DashAnim, 1.f, EMontagePlayReturnType::MontageLength, 0.f, true);
	}
	CommitAbility(Handle, ActorInfo, ActivationInfo);
	if (DashForceCurve)
	{
		ReleaseDash();
	}
	// Has to follow ReleaseDash, because EndAbility looks at bDashLaunched to decide whether the
	// movement-mode binding stays.
	EndAbility(Handle, ActorInfo, ActivationInfo, false, false);
}

void UGameplayAbilityDash::StopActiveCameraShake()
{
	const APlayerController* Controller = UGameplayStatics::GetPlayerController(this, 0);
	APlayerCameraManager* Camera = Controller ? Controller->PlayerCameraManager.Get() : nullptr;
	if (Camera && ActiveCameraShake.IsValid() && ActiveCameraShake->IsActive())
	{
		Camera->StopCameraShake(ActiveCameraShake.Get(), true);
	}
}

void UGameplayAbilityDash::ReleaseDash()
{
	const APlayerController* Controller = UGameplayStatics::GetPlayerController(this, 0);
	if (Controller && Controller->PlayerCameraManager)
	{
		// The charge shake is stopped before its pointer is replaced; afterwards this ability
		// could no longer reach it.
		StopActiveCameraShake();
		ActiveCameraShake = StartCameraInfo(ReleaseCameraShake);
	}
	if (ChargeSound.SoundToPlay && DashChargeAudio)
	{
		DashChargeAudio->Stop();
	}
	PlayAudioInfo(ReleaseSound, DashReleaseAudio, 0.f);
	if (UFPPMovementComponent* Movement = GetMovement())
	{
		// Listener and flag are set before the launch call, so a dash that finishes or leaves the
		// ground inside it is still handled.
		Movement->OnDashFinished.AddUniqueDynamic(this, &UGameplayAbilityDash::OnDashLanding);
		bDashLaunched = true;
		Movement->DashAlongGround(DashForceCurve->GetFloatValue(ChargeTime), MinSpeed);
	}
}

void UGameplayAbilityDash::HandleMovmentModeChange(EMovementMode PreviousMovementMode, EMovementMode CurrentMovementMode)
{
	UFPPMovementComponent* Movement = GetMovement();
	if (CurrentMovementMode == MOVE_Falling && Movement)
	{
		Movement->GravityScale += ExtraFallGravity;
		bExtraGravityApplied = true;
		bCharging = false;
	}
	// Taken when the player leaves falling after the gravity was added. EndAbility runs while
	// bExtraGravityApplied is still set, so it leaves the binding alone; the flag and the gravity
	// are reset after it, and then the binding goes unless a launched dash still needs it.
	if (bExtraGravityApplied && PreviousMovementMode == MOVE_Falling && Movement)
	{
		// The cooldown starts over once the dash is back on the ground.
		CommitAbility(CurrentSpecHandle, CurrentActorInfo, CurrentActivationInfo);
		EndAbility(CurrentSpecHandle, CurrentActorInfo, CurrentActivationInfo, false, true);
		bExtraGravityApplied = false;
		Movement->GravityScale -= ExtraFallGravity;
		UnbindMovementModeUnlessLaunched();
	}
}

void UGameplayAbilityDash::UnbindMovementModeUnlessLaunched()
{
	if (bDashLaunched)
	{
		return;
	}
	// Left bound, every later fall would make the player heavier and restart the cooldown.
	if (UFPPMovementComponent* Movement = GetMovement())
	{
		Movement->OnMovementModeChange.RemoveDynamic(this, &UGameplayAbilityDash::HandleMovmentModeChange);
	}
}

void UGameplayAbilityDash::OnDashLanding()
{
	const APlayerController* Controller = UGameplayStatics::GetPlayerController(this, 0);
	if (Controller && Controller->PlayerCameraManager)
	{
		StopActiveCameraShake();
		ActiveCameraShake = StartCameraInfo(LandCameraShake);
	}
	bDashLaunched = false;
	if (UFPPMovementComponent* Movement = GetMovement())
	{
		Movement->OnDashFinished.RemoveDynamic(this, &UGameplayAbilityDash::OnDashLanding);
		Movement->OnMovementModeChange.RemoveDynamic(this, &UGameplayAbilityDash::HandleMovmentModeChange);
	}
}

void UGameplayAbilityDash::EndAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
	const FGameplayAbilityActivationInfo ActivationInfo, bool bReplicateEndAbility, bool bWasCancelled)
{
	Super::EndAbility(Handle, ActorInfo, ActivationInfo, bReplicateEndAbility, bWasCancelled);
	bCharging = false;
	// A fall still under way keeps the binding until it ends.
	if (!bExtraGravityApplied)
	{
		UnbindMovementModeUnlessLaunched();
	}
	// Only a block made by this charge is lifted, so a dash that never blocked shooting does not
	// undo a block set elsewhere.
	if (bBlockedShooting)
	{
		bBlockedShooting = false;
		if (UFPPWeaponComponent* Weapons = GetWeapons())
		{
			Weapons->SetShootingBlocked(false);
		}
	}
}
