/*
 * Ties a weapon actor to the pawn that carries it and runs its equip, shoot, reload and aim states
 * through paired animations, one on the carrier's mesh and one on the weapon's own.
 * AssignWeaponComponent sets up the links to the carrier that the other methods read, so it comes
 * before equipping; without a carrier the carrier montages are skipped. The flags bIsShooting,
 * bIsAiming and bIsReloading decide which montage is picked and whether one may start, so the
 * order in which they change matters. A reload ends through its montage's end delegate, while Tick
 * keeps its two animations in step. The aim queries use the player's view first, then look-at data
 * or the muzzle.
 */
#include "Weapons/Weapon.h"

#include "AI/BaseAIController.h"
#include "AI/PawnFunctionLibrary.h"
#include "AI/Perception/AITargetsComponent.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Characters/Components/AI/LookAtWithWeaponComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Characters/Components/Locomotion/BaseMovementComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/SceneComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Framework/MyPlayerController.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "GameFramework/Pawn.h"
#include "HAL/IConsoleManager.h"
#include "Player/FPPCharacter.h"
#include "Player/FPPMovementComponent.h"
#include "Weapons/AimingComponent.h"

namespace WeaponConsole
{
TAutoConsoleVariable<int32> CVarInfiniteAmmo(TEXT("InfiniteAmmo"), 0, TEXT("Enables/disables no ammo consumption"), ECVF_Cheat);
TAutoConsoleVariable<int32> CVarOneHitKill(TEXT("OneHitKill"), 0, TEXT("Enables/disables one hit killing"), ECVF_Cheat);
}

namespace WeaponPrivate
{
// The gamepad trigger resistance while a reload runs, and once the weapon may fire again.
constexpr float TriggerThresholdStart = 0.2f;
constexpr float TriggerThresholdEnd = 0.7f;
constexpr int32 TriggerStrength = 5;
// An aim animation of no length still takes some time, so the aiming speed stays finite.
constexpr float MinAimAnimationLength = 0.0001f;
// GetSafeNormal compares this with the squared length, so points closer than 0.0001 units give a
// zero vector instead of a direction.
constexpr double AimDirectionTolerance = 1e-8;

// Doubles as the test for a player carrier: the result is null for a null pawn, an unpossessed one
// and one held by a different controller class.
AMyPlayerController* GetPlayerController(const APawn* Pawn)
{
	return Pawn ? Cast<AMyPlayerController>(Pawn->GetController()) : nullptr;
}

// Does nothing for a carrier without a player controller, so callers need not check who holds the
// weapon.
void SetTriggerThreshold(const APawn* Pawn, bool bEnable)
{
	if (AMyPlayerController* Controller = GetPlayerController(Pawn))
	{
		Controller->SetGamepadTriggerThreshold(bEnable, false, TriggerThresholdStart, TriggerThresholdEnd, TriggerStrength);
	}
}

FVector DirectionTo(const FVector& From, const FVector& To)
{
	return (To - From).GetSafeNormal(AimDirectionTolerance);
}
} // namespace WeaponPrivate

bool AWeapon::IsInfiniteAmmoConsoleVariableSet()
{
	return WeaponConsole::CVarInfiniteAmmo.GetValueOnGameThread() != 0;
}

AWeapon::AWeapon(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Equipping switches the tick on.
	PrimaryActorTick.bCanEverTick = true;
	PrimaryActorTick.bStartWithTickEnabled = false;
	// The root is a bare scene component so that it can follow the carrier's root while the mesh
	// is attached on its own to the carrier's weapon socket.
	CollisionComp = CreateDefaultSubobject<USceneComponent>(TEXT("WeaponRoot"));
	RootComponent = CollisionComp;
	WeaponMesh = CreateDefaultSubobject<UMySkeletalMeshComponent>(TEXT("MainMesh"));
	WeaponMesh->SetupAttachment(CollisionComp);
	WeaponMesh->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	WeaponMesh->PrimaryComponentTick.bStartWithTickEnabled = false;
}

// ---- Engine overrides ----

void AWeapon::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	if (WeaponMesh)
	{
		// Taken before a carrier moves the mesh; AssignWeaponComponent puts it back before each
		// attachment.
		MeshInitialRelativeTransform = WeaponMesh->GetRelativeTransform();
	}
	UPawnFunctionLibrary::EnableUpdateRateOptimization(this, true);
}

void AWeapon::BeginPlay()
{
	Super::BeginPlay();
	// A holder assigned before play began may have a different attach point by now, so it is read
	// again here.
	const UWeaponComponent* Holder = OwnerWeaponComponent.Get();
	if (bUseMuzzleAttachPointFromWeaponComponent && Holder)
	{
		MuzzleAttachPoint = Holder->MuzzleAttachPoint;
	}
}

void AWeapon::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	SyncReloadAnimations();
}

// Hiding always goes through. A request to show is dropped, without notice to the caller, when
// bStayHiddenInNoWeaponMode is set and there is no holder, or the holder is in no-weapon mode and
// its equip state is not Action.
void AWeapon::SetActorHiddenInGame(bool bNewHidden)
{
	if (!bNewHidden && bStayHiddenInNoWeaponMode)
	{
		const UWeaponComponent* Holder = OwnerWeaponComponent.Get();
		if (!Holder || (Holder->IsNoWeaponModeEnabled() && Holder->GetWeaponEquipState() != EWeaponEquipState::Action))
		{
			return;
		}
	}
	Super::SetActorHiddenInGame(bNewHidden);
}

// ---- Holder and carrier ----

void AWeapon::SetOwnerCharacter(APawn* InOwnerCharacter)
{
	// Sets the pointer only; attachment, event bindings and the cached mesh and movement component
	// come from AssignWeaponComponent.
	OwnerCharacter = InOwnerCharacter;
}

// A null component, or one without an owner, only clears the two carrier pointers. To give a
// weapon up, call DetachFromOwner first: it finds the health component to unbind from through
// OwnerCharacter, which is cleared here.
void AWeapon::AssignWeaponComponent(UWeaponComponent* WeaponComponent)
{
	AActor* Owner = WeaponComponent ? WeaponComponent->GetOwner() : nullptr;
	if (!Owner || !WeaponMesh)
	{
		OwnerCharacter = nullptr;
		OwnerWeaponComponent = nullptr;
		return;
	}
	// Null when the owner is not a pawn; the attachments below are still made, but methods that
	// need OwnerCharacter then act as if there were no carrier.
	OwnerCharacter = Cast<APawn>(Owner);
	OwnerWeaponComponent = WeaponComponent;
	if (bUseMuzzleAttachPointFromWeaponComponent)
	{
		MuzzleAttachPoint = WeaponComponent->MuzzleAttachPoint;
	}
	OwnerMainMesh = UPawnFunctionLibrary::GetMainMesh(Owner);

	// Must precede the attachment: KeepRelativeTransform reuses the current relative transform as
	// the offset from the socket, so one left over from an earlier carrier would misplace the
	// mesh.
	WeaponMesh->SetRelativeTransform(MeshInitialRelativeTransform);
	if (USkeletalMeshComponent* OwnerMesh = OwnerMainMesh.Get())
	{
		WeaponMesh->AttachToComponent(OwnerMesh, FAttachmentTransformRules::KeepRelativeTransform, WeaponComponent->GetWeaponAttachPoint());
	}
	WeaponMesh->IgnoreActorWhenMoving(Owner, true);
	if (USceneComponent* OwnerRoot = Owner->GetRootComponent(); OwnerRoot && CollisionComp)
	{
		CollisionComp->AttachToComponent(OwnerRoot, FAttachmentTransformRules::SnapToTargetNotIncludingScale);
	}
	// A newly assigned weapon starts out of sight; showing it is a separate SetActorHiddenInGame
	// call.
	SetActorHiddenInGame(true);

	if (UHealthComponent* Health = GetComponentByNameOrClass<UHealthComponent>(Owner))
	{
		// The unique form keeps a second assignment to the same owner from binding the death
		// callback twice.
		Health->OnDeath.AddUniqueDynamic(this, &AWeapon::OnDeathCallback);
	}
	if (const AFPPCharacter* Player = Cast<AFPPCharacter>(Owner))
	{
		// The held weapon is the only listener of the player's aiming state.
		if (UAimingComponent* Aiming = Player->AimingComponent)
		{
			Aiming->OnAimStateChanged.Clear();
			Aiming->OnAimStateChanged.AddDynamic(this, &AWeapon::AimingStateHasChangedEvent);
		}
	}
	else
	{
		// The cleared flag matters as much as the disabled tick: Equip reads bTickWeaponMesh and
		// would otherwise switch the mesh tick on again.
		WeaponMesh->SetComponentTickEnabled(false);
		bTickWeaponMesh = false;
	}
	OwnerMovementComponent = Owner->FindComponentByClass<UBaseMovementComponent>();
}

// Undoes the mesh attachment, the death binding and the cached carrier components. OwnerCharacter
// and OwnerWeaponComponent keep their values until the next assignment.
void AWeapon::DetachFromOwner(const FDetachmentTransformRules& DetachmentRules)
{
	if (WeaponMesh)
	{
		WeaponMesh->DetachFromComponent(DetachmentRules);
	}
	if (UHealthComponent* Health = GetComponentByNameOrClass<UHealthComponent>(OwnerCharacter.Get()))
	{
		Health->OnDeath.RemoveDynamic(this, &AWeapon::OnDeathCallback);
	}
	OwnerMovementComponent = nullptr;
	OwnerMainMesh = nullptr;
}

void AWeapon::OnDeathCallback(APawn* /*Pawn*/)
{
	SuspendWeapon();
}

void AWeapon::AimingStateHasChangedEvent_Implementation(bool /*Enable*/)
{
}

// ---- Carrier and mesh animations ----

UAnimMontage* AWeapon::GetCarrierMontage(const FWeaponAnim& Animation) const
{
	// The choice follows who controls the pawn at the moment of the call: the first-person montage
	// for a player, the third-person one for anyone else. Null means no carrier or no montage in
	// that slot.
	const APawn* Pawn = OwnerCharacter.Get();
	if (!Pawn)
	{
		return nullptr;
	}
	return UPawnFunctionLibrary::IsControlledByPlayer(Pawn) ? Animation.Pawn1P.Get() : Animation.Pawn3P.Get();
}

// Compares the asset itself, so a montage from another set counts only if that set shares the
// ShootAnim asset.
bool AWeapon::IsPlayerFirstPersonShootMontage(const UAnimMontage* Montage) const
{
	return Montage && Montage == ShootAnim.Pawn1P && Cast<AFPPCharacter>(OwnerCharacter.Get());
}

// Sliding counts as being in the air here, so it gets the in-air shoot blends as well. Carriers
// other than AFPPCharacter give false.
bool AWeapon::IsOwnerInAir() const
{
	const AFPPCharacter* Player = Cast<AFPPCharacter>(OwnerCharacter.Get());
	const UFPPMovementComponent* Movement = Player ? Player->FindComponentByClass<UFPPMovementComponent>() : nullptr;
	return Movement && (Movement->IsJumping() || Movement->IsSliding());
}

// Returns the length played, or 0 when nothing started; callers use a result above 0 as the sign
// that the matching weapon mesh animation may start. A running reload blocks other montages unless
// bIgnoreReloadingBlock is set, as Unequip does.
float AWeapon::PlayWeaponAnimation(const FWeaponAnim& Animation, float PlayRate, bool bIgnoreReloadingBlock)
{
	if ((bIsReloading && !bIgnoreReloadingBlock) || !OwnerCharacter.IsValid())
	{
		return 0.f;
	}
	UAnimMontage* Montage = GetCarrierMontage(Animation);
	if (!Montage)
	{
		return 0.f;
	}
	// The cached mesh is empty after DetachFromOwner or before an assignment, so it is looked up
	// again from the pawn.
	USkeletalMeshComponent* Mesh = OwnerMainMesh.IsValid() ? OwnerMainMesh.Get() : UPawnFunctionLibrary::GetMainMesh(OwnerCharacter.Get());
	const float Length = UPawnFunctionLibrary::PlayAnimMontageOnSkeletalMesh(Mesh, Montage, PlayRate);
	UAnimInstance* AnimInstance = Mesh ? Mesh->GetAnimInstance() : nullptr;
	if (Length > 0.f && AnimInstance)
	{
		// The blends belong to this play: the montage asset is shared by every carrier.
		AnimInstance->Montage_SetAutoBlendOut(Montage, Montage->GetDefaultBlendOutTime(), -1.f);
		if (IsPlayerFirstPersonShootMontage(Montage))
		{
			AnimInstance->Montage_SetBlendInTime(Montage, IsOwnerInAir() ? ShootBlendInTimeInAir : ShootBlendTime);
		}
	}
	return Length;
}

void AWeapon::StopWeaponAnimations(const FWeaponAnim& Animation)
{
	if (!OwnerCharacter.IsValid())
	{
		return;
	}
	UAnimMontage* Montage = GetCarrierMontage(Animation);
	if (!Montage)
	{
		return;
	}
	USkeletalMeshComponent* Mesh = OwnerMainMesh.IsValid() ? OwnerMainMesh.Get() : UPawnFunctionLibrary::GetMainMesh(OwnerCharacter.Get());
	// Hip fire by the player is not cut off when the trigger is released: only the blend-out is
	// changed and the montage plays on. While aiming, or for other montages, the stop below is
	// immediate.
	if (!bIsAiming && IsPlayerFirstPersonShootMontage(Montage))
	{
		// The player's shoot montage blends out by itself at its end.
		if (UAnimInstance* AnimInstance = Mesh ? Mesh->GetAnimInstance() : nullptr)
		{
			AnimInstance->Montage_SetAutoBlendOut(Montage, IsOwnerInAir() ? ShootBlendOutTimeInAir : ShootBlendTime, 0.f);
		}
		return;
	}
	UPawnFunctionLibrary::StopAnimMontageOnSkeletalMesh(Mesh, Montage);
}

void AWeapon::PlayWeaponMeshAnimation(UAnimMontage* Animation, bool Loop, float PlayRate)
{
	if (!WeaponMesh || !Animation)
	{
		return;
	}
	// Single-node mode has to be set first, because SetAnimation, SetPlayRate and Play work on the
	// single-node instance.
	WeaponMesh->SetAnimationMode(EAnimationMode::AnimationSingleNode);
	WeaponMesh->SetAnimation(Animation);
	WeaponMesh->SetPlayRate(PlayRate);
	WeaponMesh->Play(Loop);
}

void AWeapon::StopWeaponMeshAnimation()
{
	if (WeaponMesh)
	{
		WeaponMesh->Stop();
	}
}

void AWeapon::StopAndResetWeaponMeshAnimation_Implementation()
{
	if (WeaponReloadAnim)
	{
		// Started only to be stopped at once, so that the mesh rests on the reload animation
		// rather than on whatever it showed before. Without a reload animation the current one
		// simply stops.
		PlayWeaponMeshAnimation(WeaponReloadAnim, false, 1.f);
	}
	StopWeaponMeshAnimation();
}

bool AWeapon::IsWeaponShootAnimPlaying() const
{
	return WeaponMesh && WeaponShootAnim && WeaponMesh->AnimationData.AnimToPlay == WeaponShootAnim && WeaponMesh->IsPlaying();
}

// ---- Equip and unequip ----

float AWeapon::Equip_Implementation()
{
	// Ticking comes back first because OnUnequipped may have switched it off, and the animations
	// started below need it.
	SetActorTickEnabled(true);
	if (WeaponMesh && bTickWeaponMesh)
	{
		WeaponMesh->SetComponentTickEnabled(true);
	}
	StopAndResetWeaponMeshAnimation();
	const float Length = PlayWeaponAnimation(EquipAnim, 1.f, false);
	if (Length > 0.f && WeaponMesh)
	{
		if (UAnimMontage* MeshAnimation = GetWeaponEquipMontage())
		{
			PlayWeaponMeshAnimation(MeshAnimation, false, 1.f);
		}
	}
	// Sent even when no equip montage played; the returned length is then 0, so there is no
	// animation to wait for.
	OnWeaponEquippedStateChanged.Broadcast(true);
	return Length;
}

float AWeapon::Unequip_Implementation(bool bUseSpecialAnimation)
{
	// Shooting has to end before aiming does: EndShootingAnimations uses bIsAiming to pick the
	// montage to stop, and StopAiming clears that flag.
	if (bIsShooting)
	{
		StopShooting(false);
	}
	if (bIsAiming)
	{
		StopAiming();
	}
	if (bIsReloading)
	{
		InterruptReload();
		StopWeaponAnimations(ReloadAnim);
		StopWeaponMeshAnimation();
	}
	float Length = 0.f;
	UAnimMontage* MeshAnimation = nullptr;
	if (bUseSpecialAnimation)
	{
		// The reload block is ignored here and below so that putting the weapon away is not
		// refused because of a reload.
		Length = PlayWeaponAnimation(SpecialUnequipAnim, 1.f, true);
		MeshAnimation = Length > 0.f ? SpecialWeaponUnequipAnim.Get() : nullptr;
	}
	// Falls back to the ordinary unequip when the special one was not asked for or did not play.
	// The mesh animation is chosen with the carrier montage that really ran, so the two cannot be
	// mixed.
	if (Length <= 0.f)
	{
		Length = PlayWeaponAnimation(UnequipAnim, 1.f, true);
		MeshAnimation = Length > 0.f ? WeaponUnequipAnim.Get() : nullptr;
	}
	if (MeshAnimation)
	{
		PlayWeaponMeshAnimation(MeshAnimation, false, 1.f);
	}
	OnWeaponEquippedStateChanged.Broadcast(false);
	return FMath::Max(Length, 0.f);
}

void AWeapon::OnEquipped()
{
	OnWeaponEquipped(OwnerWeaponComponent.Get(), true);
}

void AWeapon::OnUnequipped()
{
	// Ticking stops here and not in Unequip, which still has animations to play. With
	// bPauseTickWhenInactive off, a stowed weapon goes on ticking.
	if (bPauseTickWhenInactive)
	{
		SetActorTickEnabled(false);
		if (WeaponMesh && bTickWeaponMesh)
		{
			WeaponMesh->SetComponentTickEnabled(false);
		}
	}
	OnWeaponEquipped(OwnerWeaponComponent.Get(), false);
}

// ---- Shooting ----

void AWeapon::SetOwnerWeaponSpeedModifier(float Value) const
{
	if (UBaseMovementComponent* Movement = OwnerMovementComponent.Get())
	{
		Movement->SetWeaponSpeedModifier(Value);
	}
}

void AWeapon::StartShooting_Implementation()
{
	const FWeaponAnim& Set = bIsAiming ? ShootWhileAimingAnim : GetShootAnim();
	// During a reload the carrier montage is refused and gives 0, which also keeps the shoot
	// animation from replacing the reload on the weapon mesh.
	if (PlayWeaponAnimation(Set, 1.f, false) > 0.f && WeaponShootAnim)
	{
		PlayWeaponMeshAnimation(WeaponShootAnim, false, 1.f);
	}
	// Set whether or not an animation played, so that the matching stop always restores the
	// carrier's speed.
	bIsShooting = true;
	SetOwnerWeaponSpeedModifier(WeaponMovementSpeedModifier);
}

// Shared by StopShooting and Reload. Reload calls it directly, so an override of StopShooting does
// not run when a reload cuts the shooting short.
void AWeapon::EndShootingAnimations()
{
	StopWeaponAnimations(bIsAiming ? ShootWhileAimingAnim : ShootAnim);
	if (WeaponShootAnim)
	{
		StopAndResetWeaponMeshAnimation();
	}
	bIsShooting = false;
	// A factor of 1 leaves the movement speed unchanged.
	SetOwnerWeaponSpeedModifier(1.f);
}

void AWeapon::StopShooting_Implementation(bool /*bImmediately*/)
{
	EndShootingAnimations();
}

// ---- Reload ----

float AWeapon::PlayReloadAnimation(float PlayRate)
{
	// Both animations get the same rate, so they start in step. A second reload during a running
	// one is refused here with 0.
	const float Length = PlayWeaponAnimation(ReloadAnim, PlayRate, false);
	if (Length > 0.f && WeaponReloadAnim)
	{
		PlayWeaponMeshAnimation(WeaponReloadAnim, false, PlayRate);
	}
	return Length;
}

void AWeapon::Reload_Implementation(float PlayRate)
{
	if (IsShooting())
	{
		EndShootingAnimations();
	}
	// Has to run before bIsReloading is set, because PlayWeaponAnimation refuses to play while it
	// is. If nothing plays, the method leaves with no reload begun, so no end is reported either,
	// though shooting has already stopped.
	if (PlayReloadAnimation(PlayRate) <= 0.f)
	{
		return;
	}
	USkeletalMeshComponent* Mesh = OwnerMainMesh.IsValid() ? OwnerMainMesh.Get() : UPawnFunctionLibrary::GetMainMesh(OwnerCharacter.Get());
	if (UAnimInstance* AnimInstance = Mesh ? Mesh->GetAnimInstance() : nullptr)
	{
		// Only the end of the montage this reload started finishes it: another montage of the
		// carrier (a hit reaction) that ends meanwhile leaves the reload running.
		ReloadMontage = AnimInstance->GetCurrentActiveMontage();
		ReloadMontageEndedDelegate.BindUObject(this, &AWeapon::OnReloadMontageEnded);
		AnimInstance->Montage_SetEndDelegate(ReloadMontageEndedDelegate, ReloadMontage.Get());
	}
	// Set before the callback and the aim stop, so that code reached from either already sees the
	// reload running.
	bIsReloading = true;
	ReloadStartedCallback.ExecuteIfBound();
	if (bIsAiming)
	{
		if (UWeaponComponent* Holder = OwnerWeaponComponent.Get())
		{
			// Goes through the holder rather than this weapon's own StopAiming; ReloadFinished
			// later asks the same holder whether to aim again.
			Holder->StopAiming();
		}
	}
	// ReloadFinished makes the matching call with true.
	WeaponPrivate::SetTriggerThreshold(OwnerCharacter.Get(), false);
}

void AWeapon::OnReloadMontageEnded(UAnimMontage* Montage, bool bInterrupted)
{
	// The null test is needed because a null montage would otherwise equal an already cleared
	// ReloadMontage and finish a reload that is not running.
	if (!Montage || Montage != ReloadMontage.Get())
	{
		return;
	}
	ReloadMontage = nullptr;
	ReloadFinished(Montage, bInterrupted);
}

// Completed and interrupted montages are handled alike; an override that needs the difference must
// read bInterrupted itself.
void AWeapon::ReloadFinished_Implementation(UAnimMontage* /*animMontage*/, bool /*bInterrupted*/)
{
	// Runs while bIsReloading is still true. The flag is cleared before RequestAiming, so the
	// holder asks to aim with a weapon that is no longer reloading.
	ReloadFinishedCallback.ExecuteIfBound();
	bIsReloading = false;
	ReloadMontage = nullptr;
	UWeaponComponent* Holder = OwnerWeaponComponent.Get();
	if (Holder && Holder->StillWantsToAim())
	{
		Holder->RequestAiming();
	}
	WeaponPrivate::SetTriggerThreshold(OwnerCharacter.Get(), true);
}

void AWeapon::SyncReloadAnimations()
{
	// The positions can be compared only while the weapon mesh is on its reload animation; during
	// any other, its time would have nothing to do with the carrier's montage.
	if (!bIsReloading || !bUseSyncAnimations || !OwnerCharacter.IsValid() || !WeaponReloadAnim || !WeaponMesh
		|| WeaponMesh->AnimationData.AnimToPlay != WeaponReloadAnim)
	{
		return;
	}
	USkeletalMeshComponent* Mesh = OwnerMainMesh.IsValid() ? OwnerMainMesh.Get() : UPawnFunctionLibrary::GetMainMesh(OwnerCharacter.Get());
	UAnimInstance* AnimInstance = Mesh ? Mesh->GetAnimInstance() : nullptr;
	UAnimMontage* CarrierMontage = ReloadAnim.Pawn1P.Get();
	if (!AnimInstance || !CarrierMontage)
	{
		return;
	}
	const float WeaponTime = WeaponMesh->GetPosition();
	const float CarrierTime = AnimInstance->Montage_GetPosition(CarrierMontage);
	// Small drift is left alone to avoid constant corrections. With a tolerance of 0.1, a weapon
	// at 1.5 s and a carrier at 1.2 s differ by 0.3, so the carrier jumps to 1.5; neither side is
	// ever moved back.
	if (FMath::Abs(WeaponTime - CarrierTime) <= SyncAnimationsTolerance)
	{
		return;
	}
	// The one behind catches up.
	if (WeaponTime > CarrierTime)
	{
		AnimInstance->Montage_SetPosition(CarrierMontage, WeaponTime);
	}
	else
	{
		WeaponMesh->SetPosition(CarrierTime, true);
	}
}

// ---- Aiming ----

void AWeapon::StartAiming_Implementation()
{
	UAimingComponent* Aiming = nullptr;
	if (const AFPPCharacter* Player = Cast<AFPPCharacter>(OwnerCharacter.Get()))
	{
		Aiming = Player->AimingComponent;
		if (Aiming)
		{
			Aiming->StartAiming(AimFovValue);
		}
	}
	// Set even without an aim animation or an aiming component, so AI carriers also switch to the
	// aimed shoot set.
	bIsAiming = true;
	if (WeaponAimAnim)
	{
		// Loops so that the mesh stays animated for as long as the aim is held; StopAiming ends
		// the loop.
		PlayWeaponMeshAnimation(WeaponAimAnim, true, 1.f);
		if (Aiming)
		{
			// The view narrows for as long as the aim animation lasts.
			const float Length = FMath::Max(WeaponAimAnim->GetPlayLength(), WeaponPrivate::MinAimAnimationLength);
			// Degrees per second: from 90 to 60 with an animation of 0.25 s gives 30 / 0.25 = 120.
			// It is written after StartAiming, so this speed is the one that stands; without an
			// aim animation the component keeps its own.
			Aiming->AimingSpeed = FMath::Abs(Aiming->OldFovValue - AimFovValue) / Length;
		}
	}
}

void AWeapon::StopAiming_Implementation()
{
	// Makes repeated calls harmless, for instance from both the holder and Unequip.
	if (!bIsAiming)
	{
		return;
	}
	if (const AFPPCharacter* Player = Cast<AFPPCharacter>(OwnerCharacter.Get()))
	{
		if (UAimingComponent* Aiming = Player->AimingComponent)
		{
			Aiming->StopAiming();
		}
	}
	bIsAiming = false;
	// Leaves the mesh alone if a shoot or reload animation has taken over since. Otherwise looping
	// goes off before the jump to the end, so that the animation finishes there instead of
	// starting again.
	if (WeaponMesh && WeaponAimAnim && WeaponMesh->AnimationData.AnimToPlay == WeaponAimAnim && WeaponMesh->IsPlaying())
	{
		WeaponMesh->SetLooping(false);
		WeaponMesh->SetPosition(WeaponAimAnim->GetPlayLength(), true);
	}
}

// ---- Switched off and on ----

void AWeapon::SuspendWeapon()
{
	// Also the path taken when the carrier dies. Shooting and reloading end even if
	// bPauseTickWhenInactive is off; that flag governs only the ticks.
	StopShooting(false);
	if (bIsReloading)
	{
		InterruptReload();
	}
	if (!bPauseTickWhenInactive)
	{
		return;
	}
	// Only a tick that is on now is switched off and remembered. A weapon already stowed with its
	// tick off therefore stays off after ResumeWeapon, and a second suspend does not lose the
	// record of the first.
	if (IsActorTickEnabled())
	{
		SetActorTickEnabled(false);
		bActorTickPaused = true;
	}
	if (WeaponMesh && WeaponMesh->IsComponentTickEnabled())
	{
		WeaponMesh->SetComponentTickEnabled(false);
		bMeshTickPaused = true;
	}
}

// Restores just the ticks that SuspendWeapon turned off and clears each record, so a second call
// changes nothing. An interrupted reload or burst is not taken up again.
void AWeapon::ResumeWeapon()
{
	if (bActorTickPaused)
	{
		bActorTickPaused = false;
		SetActorTickEnabled(true);
	}
	if (bMeshTickPaused)
	{
		bMeshTickPaused = false;
		if (WeaponMesh)
		{
			WeaponMesh->SetComponentTickEnabled(true);
		}
	}
}

// ---- Muzzle and aim ----

const USkeletalMeshComponent* AWeapon::GetMuzzleMesh() const
{
	// The weapon's own mesh counts only if it has an asset and the muzzle socket; a weapon without
	// them fires from the carrier's mesh, where MuzzleAttachPoint is looked up instead.
	if (WeaponMesh && WeaponMesh->GetSkeletalMeshAsset() && WeaponMesh->DoesSocketExist(MuzzleAttachPoint))
	{
		return WeaponMesh;
	}
	if (const USkeletalMeshComponent* OwnerMesh = UPawnFunctionLibrary::FindSkeletalMeshComponent(OwnerCharacter.Get(), NAME_None))
	{
		return OwnerMesh;
	}
	// Without a carrier the weapon's own mesh still gives its place.
	return WeaponMesh;
}

FVector AWeapon::GetMuzzleLocation() const
{
	const USkeletalMeshComponent* Mesh = GetMuzzleMesh();
	return Mesh ? Mesh->GetSocketLocation(MuzzleAttachPoint) : GetActorLocation();
}

FRotator AWeapon::GetMuzzleRotation() const
{
	const USkeletalMeshComponent* Mesh = GetMuzzleMesh();
	return Mesh ? Mesh->GetSocketRotation(MuzzleAttachPoint) : GetActorRotation();
}

FVector AWeapon::GetMuzzleDirection() const
{
	// Builds a unit vector from pitch and yaw; roll has no influence. Pitch 0 with yaw 90 gives
	// (0, 1, 0), and pitch 90 gives (0, 0, 1).
	const FRotator Rotation = GetMuzzleRotation();
	const double Pitch = FMath::DegreesToRadians(Rotation.Pitch);
	const double Yaw = FMath::DegreesToRadians(Rotation.Yaw);
	return FVector(FMath::Cos(Pitch) * FMath::Cos(Yaw), FMath::Cos(Pitch) * FMath::Sin(Yaw), FMath::Sin(Pitch));
}

// On false the two outputs are left unwritten, so they may be read only after a true result.
bool AWeapon::GetPlayerViewPoint(FVector& OutLocation, FRotator& OutRotation) const
{
	const AMyPlayerController* PlayerController = WeaponPrivate::GetPlayerController(OwnerCharacter.Get());
	if (!PlayerController)
	{
		return false;
	}
	PlayerController->GetPlayerViewPoint(OutLocation, OutRotation);
	return true;
}

bool AWeapon::GetPlayerViewLocation(FVector& OutLocation) const
{
	FRotator ViewRotation;
	return GetPlayerViewPoint(OutLocation, ViewRotation);
}

// For a player this is the view point, not the barrel, so it can lie some way off the muzzle.
FVector AWeapon::GetAimOrigin() const
{
	FVector ViewLocation;
	return GetPlayerViewLocation(ViewLocation) ? ViewLocation : GetMuzzleLocation();
}

FVector AWeapon::GetAimDirection() const
{
	FVector ViewLocation;
	FRotator ViewRotation;
	// The player's view wins over bUseMuzzleAsAimDir and bHasPerfectAim, which affect only
	// carriers without a player controller.
	if (GetPlayerViewPoint(ViewLocation, ViewRotation))
	{
		return ViewRotation.Vector();
	}
	const APawn* Owner = OwnerCharacter.Get();
	if (Owner && !bUseMuzzleAsAimDir)
	{
		if (bHasPerfectAim)
		{
			return GetPerfectAimDirection();
		}
		const UWeaponComponent* Holder = OwnerWeaponComponent.Get();
		const ULookAtComponent* LookAt = Holder ? Holder->GetAssociatedLookAtComponent() : nullptr;
		if (!LookAt)
		{
			// Its look-at-with-weapon component, else the look-at the looking rotation would find.
			LookAt = AimLookAtCache.Get(Owner, [](const AActor& Carrier) -> const ULookAtComponent*
			{
				if (const ULookAtComponent* WithWeapon = GetComponentByNameOrClass<ULookAtWithWeaponComponent>(&Carrier))
				{
					return WithWeapon;
				}
				return Carrier.FindComponentByClass<ULookAtComponent>();
			});
		}
		return UPawnFunctionLibrary::GetLookingRotation(Owner, LookAt).Vector();
	}
	return GetMuzzleDirection();
}

// Tries the sources in order: the precise fake-shoot point, the current target, then the general
// fake-shoot point. The muzzle direction serves a carrier without an ABaseAIController. The result
// can be a zero vector, which callers must be ready for.
FVector AWeapon::GetPerfectAimDirection() const
{
	APawn* Owner = OwnerCharacter.Get();
	const ABaseAIController* Controller = Owner ? Cast<ABaseAIController>(Owner->GetController()) : nullptr;
	if (!Controller)
	{
		return GetMuzzleDirection();
	}
	const FVector Origin = GetAimOrigin();
	FVector Location;
	const FIdleLookAtData& Record = Controller->GetIdleLookAtData();
	if (Record.GetPreciseFakeShootLocation(OwnerWeaponComponent.Get(), Location))
	{
		return WeaponPrivate::DirectionTo(Origin, Location);
	}
	if (APawn* Target = Controller->AITargetsComponent ? Controller->AITargetsComponent->GetTargetCharacter() : nullptr)
	{
		return WeaponPrivate::DirectionTo(Origin, UPawnFunctionLibrary::GetTargetPoint(Target, Owner, true));
	}
	// A cleared request holds no point to shoot at, so zero is returned to mean that there is no
	// direction. The test comes after the target, which is still valid without a request.
	if (Record.RequestState == EIdleLookAtRequestState::Cleared)
	{
		return FVector::ZeroVector;
	}
	return WeaponPrivate::DirectionTo(Origin, Record.GetFakeShootLocation());
}

// ---- Console variables ----

bool AWeapon::IsInfiniteAmmoEnabled(bool bCheckIfPlayer) const
{
	// With the variable on, a player's weapon gives true either way; an AI's gives true only when
	// bCheckIfPlayer is false. With it off, the answer is false for both.
	if (WeaponPrivate::GetPlayerController(OwnerCharacter.Get()))
	{
		return IsInfiniteAmmoConsoleVariableSet();
	}
	return !bCheckIfPlayer && IsInfiniteAmmoConsoleVariableSet();
}

// Holds for player carriers only, so the variable does not make AI weapons kill in one hit.
bool AWeapon::IsOneHitKillEnabled() const
{
	return WeaponPrivate::GetPlayerController(OwnerCharacter.Get()) && WeaponConsole::CVarOneHitKill.GetValueOnGameThread() != 0;
}
