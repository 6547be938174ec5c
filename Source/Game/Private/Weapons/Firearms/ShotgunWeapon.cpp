/*
 * Fires a shell as a cone of traces and runs the reload one shell at a time. Shoot draws the
 * pellets, then charges the ammunition of a player's gun, resets the gamepad trigger and tells the
 * listeners. Reload starts the montages and marks the gun as reloading; OnShellInsert counts
 * shells in and sends the montages to their ending; ReloadFinished clears the reload flags and
 * either shoots again or goes idle. A request that comes while the gun is busy is kept in
 * bReloadPending, and Tick repeats it.
 */
#include "Weapons/Firearms/ShotgunWeapon.h"

#include "AI/PawnFunctionLibrary.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Framework/MyPlayerController.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "HUD/FPPHudWidget.h"
#include "Math/RotationMatrix.h"
#include "Online/GameStatistics.h"
#include "Player/FPPCharacter.h"
#include "TimerManager.h"
#include "Weapons/Inventory/AmmoItem.h"
#include "Weapons/Inventory/Backpack.h"

#include <cstring>

namespace ShotgunWeaponPrivate
{
constexpr float TriggerThresholdStart = 0.2f;
constexpr float TriggerThresholdEnd = 0.7f;
constexpr int32 TriggerStrength = 5;

// The seeded stream of the pellet cone: a 32-bit linear congruential step.
uint32 NextSeed(uint32 Seed)
{
	return Seed * 196314165u + 907633515u;
}

// A value of the stream as a fraction in [0, 1): its top bits as a float's mantissa.
float Fraction(uint32 Value)
{
	// The shift leaves 23 bits, which fill the mantissa under the exponent of 1.0, giving a float
	// in [1, 2); the subtraction then moves it to [0, 1). For 0x80000000 the bits become
	// 0x3FC00000, which is 1.5, and the result is 0.5.
	const uint32 Bits = (Value >> 9) | 0x3F800000u;
	float Result;
	// Copying the bytes reads the bits as a float without breaking the aliasing rules, as a
	// pointer cast would.
	std::memcpy(&Result, &Bits, sizeof(Result));
	return Result - 1.f;
}

AMyPlayerController* PlayerControllerOf(const AWeapon& Weapon)
{
	// Null both for a gun without an owner and for an owner whose controller is of another class,
	// so callers use it as the test for a player.
	const APawn* Owner = Weapon.GetOwnerCharacter();
	return Owner ? Cast<AMyPlayerController>(Owner->GetController()) : nullptr;
}
}

AShotgunWeapon::AShotgunWeapon(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bUseSyncAnimations = false;
}

bool AShotgunWeapon::IsShootAnimationPlaying() const
{
	const UAnimInstance* MeshAnimation = WeaponMesh ? WeaponMesh->GetAnimInstance() : nullptr;
	return MeshAnimation && WeaponMeshShootAnim && MeshAnimation->Montage_IsPlaying(WeaponMeshShootAnim);
}

// ---- Shot ----

void AShotgunWeapon::Shoot()
{
	using namespace ShotgunWeaponPrivate;
	const FVector Aim = GetAimDirection();
	const FVector Origin = GetAimOrigin();
	uint32 Seed = uint32(FMath::Rand());
	const FRifleParameters& C = GetWeaponConfig();
	// Kept aside because the pellet loop clears the member after its first trace.
	USoundBase* Sound = ShotSound;
	// The configured spread is the whole cone's angle in degrees.
	const double HalfAngle = double(C.SpreadMinBase) * UE_DOUBLE_PI / 360.0;
	const FRotationMatrix AimMatrix(Aim.Rotation());
	const FVector AxisX = AimMatrix.GetScaledAxis(EAxis::X).GetSafeNormal();
	const FVector AxisY = AimMatrix.GetScaledAxis(EAxis::Y).GetSafeNormal();
	for (int32 Pellet = 0; Pellet < ShotsInShell; ++Pellet)
	{
		// A pellet uses up two values of the stream, one for the turn around the aim and one for
		// the tilt away from it. Seed then moves on, so the next pellet gets fresh ones.
		const uint32 S1 = NextSeed(Seed);
		const uint32 S2 = NextSeed(S1);
		Seed = S2;
		FVector Direction = Aim;
		if (HalfAngle > 0.0)
		{
			const double V = FMath::Clamp(2.0 * double(Fraction(S2)) - 1.0, -1.0, 1.0);
			// The arc cosine lies between 0 and pi, and the remainder folds it into the cone. With
			// a spread of 8 the half angle is 4 degrees; a fraction of 0.5 gives V = 0, an angle
			// of 90 degrees, and a tilt of 90 mod 4 = 2 degrees.
			const double Phi = FMath::Abs(HalfAngle) > 1e-8 ? FMath::Fmod(FMath::Acos(V), HalfAngle) : 0.0;
			const double Theta = double(Fraction(S1)) * 360.0;
			// The tilt has to come first: turning the untilted aim around its own axis would leave
			// it where it was.
			Direction = Direction.RotateAngleAxis(FMath::RadiansToDegrees(Phi), AxisY);
			Direction = Direction.RotateAngleAxis(Theta, AxisX);
		}
		// GetUnsafeNormal divides by the length without a check, so a near-zero direction is
		// replaced by a zero vector first.
		Direction = Direction.SizeSquared() < 1e-8 ? FVector::ZeroVector : Direction.GetUnsafeNormal();
		// Only the first pellet waits for its answer; the others trace at once.
		TraceShot(Origin, Direction, C.WeaponRange, Pellet == 0);
		// One shot sound for the whole shell.
		ShotSound = nullptr;
	}
	ShotSound = Sound;

	const APawn* Owner = GetOwnerCharacter();
	const bool bPlayerOwned = Owner && Cast<AMyPlayerController>(Owner->GetController());
	const bool bInfinite = C.bHasInfiniteAmmo || (bPlayerOwned && IsInfiniteAmmoEnabled(true));
	// A shot by anyone but a player costs no ammunition here, counts in no statistics and leaves
	// the gamepad alone.
	if (!bPlayerOwned)
	{
		OnShotTaken.Broadcast();
		return;
	}
	if (!bInfinite)
	{
		// The clip goes down before the backpack does, because ConsumeItems caps the clips of held
		// rifles to what is left. With 2 loaded and 2 held this order ends at 1 and 1; the other
		// way round the cap would give 1 and the subtraction 0.
		CurrentAmmoInClip -= 1;
		if (UBackpack* Backpack = AmmoItem ? UBackpack::GetFromWorldContext(this) : nullptr)
		{
			Backpack->ConsumeItemsOfClass(AmmoItem.Get(), 1);
		}
		if (UGameStatistics* Statistics = UGlobalFunctionLibrary::GetGameStatistics(this))
		{
			Statistics->CountBulletShot(this, ShotsInShell);
		}
	}
	ReleaseAndReArmTrigger();
	// Listeners hear of the shell once it has been paid for.
	OnShotTaken.Broadcast();
}

void AShotgunWeapon::ReleaseAndReArmTrigger()
{
	using namespace ShotgunWeaponPrivate;
	AMyPlayerController* Controller = PlayerControllerOf(*this);
	UWorld* World = GetWorld();
	if (!Controller || !World)
	{
		return;
	}
	Controller->SetGamepadTriggerThreshold(false, false, TriggerThresholdStart, TriggerThresholdEnd, TriggerStrength);
	// The timer's lambda can outlive the gun and the controller, so it holds both weakly and does
	// nothing once either is gone.
	TWeakObjectPtr<AMyPlayerController> WeakController = Controller;
	TWeakObjectPtr<AShotgunWeapon> WeakShotgun = this;
	FTimerHandle ReArm;
	World->GetTimerManager().SetTimer(ReArm, FTimerDelegate::CreateLambda([WeakController, WeakShotgun]()
	{
		AMyPlayerController* ShotController = WeakController.Get();
		const AShotgunWeapon* Shotgun = WeakShotgun.Get();
		// With too few shells loaded for another shot the trigger stays slack. The delay is a
		// little shorter than the time between shots: at 55 rounds a minute it is 60 / 60 = 1
		// second against 1.09.
		if (ShotController && Shotgun && Shotgun->CurrentAmmoInClip >= Shotgun->GetWeaponConfig().AmmoPerShot)
		{
			ShotController->SetGamepadTriggerThreshold(true, false, TriggerThresholdStart, TriggerThresholdEnd, TriggerStrength);
		}
	}), 60.f / (GetRateOfFire() + 5.f), false);
}

// ---- Shell reload ----

void AShotgunWeapon::Reload_Implementation(float PlayRate)
{
	using namespace ShotgunWeaponPrivate;
	UWeaponComponent* Holder = GetOwnerWeaponComponent();
	const bool bBusy = IsShooting() || ShootingState != ERifleShootingState::Idle || !Holder
		|| Holder->GetWeaponEquipState() != EWeaponEquipState::Equipped;
	// The backpack's count holds the loaded shells too.
	const bool bPossible = CurrentAmmoInClip < GetWeaponConfig().AmmoPerClip && CurrentAmmoInClip < GetAmmoInBackpack();
	if (!bPossible)
	{
		// With a full clip or no spare shells the request is dropped, unless the gun is busy: a
		// shot under way may still make room, so the question is asked again later.
		bReloadPending = bBusy;
		return;
	}
	if (bBusy)
	{
		bReloadPending = true;
		return;
	}
	if (bIsReloading)
	{
		return;
	}
	// A stop request left over from an interrupted reload would end this one after its first
	// shell.
	bStopReloadRequested = false;
	if (bIsAiming)
	{
		Holder->StopAiming();
	}
	ReloadPlayRate = PlayRate;
	// The reloading state is entered only if an animation really started, since the montages are
	// what drive the shells in and bring the reload to its end.
	if (WeaponMesh && WeaponReloadAnim && PlayReloadAnimation(PlayRate) > 0.f)
	{
		bShellReloadInProgress = true;
		bReloadPending = false;
		ShootingState = ERifleShootingState::Reloading;
		bIsReloading = true;
	}
	if (AMyPlayerController* Controller = PlayerControllerOf(*this))
	{
		Controller->SetGamepadTriggerThreshold(false, false, TriggerThresholdStart, TriggerThresholdEnd, TriggerStrength);
	}
}

void AShotgunWeapon::OnShellInsert()
{
	// Nothing is taken from the backpack, whose count already includes loaded shells. With 3
	// loaded, 5 held and a clip of 8, the second insert reaches 5 and ends the reload.
	CurrentAmmoInClip += 1;
	if (CurrentAmmoInClip == GetAmmoInBackpack() || CurrentAmmoInClip == GetWeaponConfig().AmmoPerClip || bStopReloadRequested)
	{
		bShellReloadInProgress = false;
		UAnimInstance* Body = UPawnFunctionLibrary::GetAnimInstance(GetOwnerCharacter());
		// The carrier and the gun play separate montages, so each has to be sent to its own ending
		// section.
		if (Body && ReloadAnim.Pawn1P)
		{
			Body->Montage_JumpToSection(EndingSectionName, ReloadAnim.Pawn1P);
		}
		UAnimInstance* Gun = WeaponMesh ? WeaponMesh->GetAnimInstance() : nullptr;
		if (Gun && Gun->GetCurrentActiveMontage())
		{
			Gun->Montage_JumpToSection(EndingSectionNameInWeapon, Gun->GetCurrentActiveMontage());
		}
		bStopReloadRequested = false;
	}
	const AFPPCharacter* Player = Cast<AFPPCharacter>(GetOwnerCharacter());
	if (Player && Player->FPPHUDWidget)
	{
		Player->FPPHUDWidget->ShowCombatHUD(true);
		Player->FPPHUDWidget->OnAmmoAmountChanged();
	}
}

void AShotgunWeapon::ReloadFinished(UAnimMontage* animMontage, bool bInterrupted)
{
	ReloadFinished_Implementation(animMontage, bInterrupted);
}

void AShotgunWeapon::ReloadFinished_Implementation(UAnimMontage* /*animMontage*/, bool /*bInterrupted*/)
{
	using namespace ShotgunWeaponPrivate;
	bIsReloading = false;
	bShellReloadInProgress = false;
	if (UWeaponComponent* Holder = GetOwnerWeaponComponent(); Holder && Holder->StillWantsToAim())
	{
		Holder->RequestAiming();
	}
	if (AMyPlayerController* Controller = PlayerControllerOf(*this))
	{
		Controller->SetGamepadTriggerThreshold(true, false, TriggerThresholdStart, TriggerThresholdEnd, TriggerStrength);
	}
	// Cleared before shooting can resume, so that Tick does not start another reload on the
	// strength of an old request.
	bReloadPending = false;
	if (!bStopRequested)
	{
		// The trigger is still held.
		BeginShooting();
	}
	else
	{
		ShootingState = ERifleShootingState::Idle;
	}
}

void AShotgunWeapon::StartShooting_Implementation()
{
	Super::StartShooting_Implementation();
	if (ShootingState == ERifleShootingState::Reloading)
	{
		// The shell going in finishes, then the reload ends.
		bStopReloadRequested = true;
	}
}

void AShotgunWeapon::InterruptReload()
{
	ActualStopShooting();
	bIsReloading = false;
	bStopReloadRequested = true;
	bShellReloadInProgress = false;
	// Set after ActualStopShooting, so the gun ends up idle whatever state that call leaves.
	ShootingState = ERifleShootingState::Idle;
}

void AShotgunWeapon::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	if (bReloadPending)
	{
		// The retry runs at normal speed; the play rate of the postponed request is not kept.
		Reload(1.f);
	}
}

void AShotgunWeapon::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	Super::EndPlay(EndPlayReason);
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearAllTimersForObject(this);
	}
}
