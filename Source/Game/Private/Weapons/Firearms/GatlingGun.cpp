/*
 * Keeps SpinTime in step with the firing state and places the weapon mesh's montage to match. Tick
 * raises it during warm-up and lowers it when idle or in the end section; BeginShooting resumes
 * from it, and JumpShootMontageSection turns it into a starting point for the spin-down.
 */
#include "Weapons/Firearms/GatlingGun.h"

#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Characters/Components/MySkeletalMeshComponent.h"

namespace GatlingGunPrivate
{
const FName EndSection(TEXT("end"));
}

AGatlingGun::AGatlingGun(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UAnimInstance* AGatlingGun::GetWeaponMeshInstance() const
{
	return WeaponMesh ? WeaponMesh->GetAnimInstance() : nullptr;
}

bool AGatlingGun::IsWeaponMeshInEndSection() const
{
	const UAnimInstance* Instance = GetWeaponMeshInstance();
	return Instance && WeaponShootAnim && Instance->Montage_IsPlaying(WeaponShootAnim)
		&& Instance->Montage_GetCurrentSection(WeaponShootAnim) == GatlingGunPrivate::EndSection;
}

float AGatlingGun::GetMaxSpinTime() const
{
	// Section 0 is taken as the spin-up, so the montage must keep it first.
	if (WeaponShootAnim && WeaponShootAnim->GetNumSections() > 0)
	{
		return WeaponShootAnim->GetSectionLength(0);
	}
	return GetWeaponConfig().WarmUpTime;
}

void AGatlingGun::BeginShooting()
{
	// ARifle's version is called directly, passing over the one AFPPRifle would supply, so the
	// recoil flag is set here.
	bFirstRecoilShot = true;
	ARifle::BeginShooting();
	// The warm-up goes on from the spin the barrels still have.
	ShootingCounterTicks = SpinTime;
	if (UAnimInstance* Instance = GetWeaponMeshInstance(); Instance && WeaponShootAnim && Instance->Montage_IsPlaying(WeaponShootAnim))
	{
		Instance->Montage_SetPosition(WeaponShootAnim, SpinTime);
	}
}

void AGatlingGun::Tick(float DeltaSeconds)
{
	if (ShootingState == ERifleShootingState::WarmingUp)
	{
		SpinTime = FMath::Min(SpinTime + DeltaSeconds, GetMaxSpinTime());
		// A release during warm-up ends the shooting at once; SpinTime is kept and starts falling
		// on the next idle tick.
		if (bStopRequested)
		{
			ShootingState = ERifleShootingState::Idle;
			ActualStopShooting();
		}
	}
	else if (ShootingState == ERifleShootingState::Idle || (ShootingState == ERifleShootingState::Shooting && IsWeaponMeshInEndSection()))
	{
		SpinTime = FMath::Max(SpinTime - DeltaSeconds, 0.f);
	}
	Super::Tick(DeltaSeconds);
}

bool AGatlingGun::JumpShootMontageSection(FName From, FName To)
{
	UAnimInstance* Instance = GetWeaponMeshInstance();
	const bool bMeshPlaysShoot = Instance && WeaponShootAnim && Instance->Montage_IsPlaying(WeaponShootAnim);
	// Read before the parent call, which may move montages. A mesh already in its end section is
	// not restarted, yet counts as handled in the result.
	const bool bWasInEnd = bMeshPlaysShoot && Instance->Montage_GetCurrentSection(WeaponShootAnim) == GatlingGunPrivate::EndSection;
	// The owner's montage as for any rifle.
	const bool bOwnerMoved = Super::JumpShootMontageSection(From, To);
	if (bMeshPlaysShoot && !bWasInEnd && WeaponShootAnim->IsValidSectionName(From) && WeaponShootAnim->IsValidSectionName(To))
	{
		// Spinning down mirrors the spin-up: the less it had spun, the nearer the end it starts.
		Instance->Montage_JumpToSection(To, WeaponShootAnim);
		float SectionStart = 0.f;
		float SectionEnd = 0.f;
		WeaponShootAnim->GetSectionStartAndEndTime(WeaponShootAnim->GetSectionIndex(To), SectionStart, SectionEnd);
		// With a 1.0 s first section, SpinTime 0.3 and an end section starting at 3.0, playback
		// starts at 3.7; fully spun it starts at 3.0. The position is set after the jump, which
		// would otherwise leave it at the section's start.
		const float Mirrored = SectionStart + (WeaponShootAnim->GetSectionLength(0) - SpinTime);
		Instance->Montage_SetPosition(WeaponShootAnim, FMath::Min(WeaponShootAnim->GetPlayLength() - MinTimeFromEnd, Mirrored));
	}
	return bOwnerMoved || bWasInEnd;
}

void AGatlingGun::StopAndResetWeaponMeshAnimation_Implementation()
{
	// A reset while firing would break the spin animation, so it is ignored until shooting ends.
	if (!IsShooting())
	{
		Super::StopAndResetWeaponMeshAnimation_Implementation();
	}
}
