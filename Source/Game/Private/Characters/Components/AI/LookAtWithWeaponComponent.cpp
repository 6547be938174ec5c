/*
 * Chooses the point and rotation an AI aims from, swapping between the weapon's muzzle and the eye
 * socket. LookAtInternal drives it: it tests a copy of the target point against the weapon origin,
 * records the outcome in bTargetBehindMuzzle and bUsingWeaponEyePoint, then hands the possibly
 * shifted point to the base class. GetEyePoint and GetCurrentAimOffsetPrecisely read those flags
 * afterwards, so their answers belong to the last looked-at point. InitializeComponent has to run
 * first, because the squared distances are zero until then.
 */
#include "Characters/Components/AI/LookAtWithWeaponComponent.h"

#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/MySkeletalMeshComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "GameFramework/Actor.h"
#include "Weapons/Weapon.h"

ULookAtWithWeaponComponent::ULookAtWithWeaponComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void ULookAtWithWeaponComponent::InitializeComponent()
{
	Super::InitializeComponent();
	AActor* Owner = GetOwner();
	WeaponComponent = GetComponentByNameOrClass<UWeaponComponent>(Owner, WeaponComponentName);
	AIComponent = GetComponentByNameOrClass<UAIComponent>(Owner);
	if (AIComponent)
	{
		// The current attitude is read directly, so the flag does not have to wait for a change to
		// be broadcast. Without an AI component it keeps its initial true.
		bAggressiveAttitude = AIComponent->AIParams.AiAttitude == EAIAttitude::AGGRESSIVE;
		AIComponent->OnAttitudeChanged.AddUniqueDynamic(this, &ULookAtWithWeaponComponent::OnAIAttitudeChanged);
	}
	const USkeletalMeshComponent* Mesh = ReferenceMesh.Get();
	if (bUseWeaponAttachPointRelativeRotation && WeaponComponent && Mesh)
	{
		// The aim is then relative to the hand that holds the weapon.
		ReferenceRotationOffset = -Mesh->GetSocketTransform(WeaponComponent->GetWeaponAttachPoint(), RTS_Component).Rotator();
	}
	bUsingWeaponEyePoint = bWeaponAsEyePoint;
	// Squared once here to spare a root in each distance test; changing either distance later has
	// no effect until this runs again.
	SwitchDistanceSq = FMath::Square(DistanceFromWeaponToSwitchToRealEyePoint);
	StopUsingRealEyePointOffsetSq = FMath::Square(AdditionalOffsetToStopUsingRealEyePoint);
}

void ULookAtWithWeaponComponent::OnAIAttitudeChanged(EAIAttitude Attitude)
{
	bAggressiveAttitude = Attitude == EAIAttitude::AGGRESSIVE;
}

FVector ULookAtWithWeaponComponent::GetMuzzleLocation() const
{
	const AWeapon* Weapon = WeaponComponent ? WeaponComponent->GetCurrentWeapon() : nullptr;
	return Weapon ? Weapon->GetMuzzleLocation() : FVector::ZeroVector;
}

FVector ULookAtWithWeaponComponent::GetEyePoint() const
{
	if (!bWeaponAsEyePoint)
	{
		return Super::GetEyePoint();
	}
	// With automatic switching off, an aggressive AI stays on the muzzle at any distance. With it
	// on, the flag set by LookAtInternal decides.
	if (bAggressiveAttitude && (!bAutomaticallySwitchToEyePointIfBehindMuzzle || bUsingWeaponEyePoint))
	{
		return GetMuzzleLocation();
	}
	if (const USkeletalMeshComponent* Mesh = ReferenceMesh.Get())
	{
		return Mesh->GetSocketLocation(EyesSocketName);
	}
	const AActor* Owner = GetOwner();
	return Owner ? Owner->GetActorLocation() : FVector::ZeroVector;
}

FRotator ULookAtWithWeaponComponent::GetLookRotation() const
{
	if (bWeaponAsEyePoint)
	{
		const USkeletalMeshComponent* Mesh = ReferenceMesh.Get();
		if (!bAggressiveAttitude)
		{
			if (Mesh)
			{
				return Mesh->GetSocketRotation(EyesSocketName);
			}
			const AActor* Owner = GetOwner();
			return Owner ? Owner->GetActorForwardVector().Rotation() : FRotator::ZeroRotator;
		}
		const AWeapon* Weapon = WeaponComponent ? WeaponComponent->GetCurrentWeapon() : nullptr;
		// Under render optimization, a mesh that was not recently rendered falls through to the
		// base rotation, as does a missing weapon.
		if (Weapon && (!bUseRenderOptimization || !Mesh || Mesh->WasRecentlyRendered()))
		{
			return Weapon->GetMuzzleRotation();
		}
	}
	return Super::GetLookRotation();
}

bool ULookAtWithWeaponComponent::IsTargetCloseToWeaponOrigin(FVector& Location)
{
	if (!bWeaponAsEyePoint)
	{
		return false;
	}
	const USkeletalMeshComponent* Mesh = ReferenceMesh.Get();
	const AActor* Owner = GetOwner();
	const FVector EyesOrigin = Mesh ? Mesh->GetSocketLocation(EyesSocketName) : (Owner ? Owner->GetActorLocation() : FVector::ZeroVector);
	FVector Origin = EyesOrigin;
	if (bUseCustomOriginSocket)
	{
		if (bUseWeaponAttachPointRelativeRotation && WeaponComponent)
		{
			// Without a weapon there is no weapon socket: the eyes stand in for it.
			const AWeapon* Weapon = WeaponComponent->GetCurrentWeapon();
			if (Weapon && Weapon->WeaponMesh)
			{
				Origin = Weapon->WeaponMesh->GetSocketLocation(OriginSocketName);
			}
		}
		else if (Mesh)
		{
			Origin = Mesh->GetSocketLocation(OriginSocketName);
		}
	}
	const float DistanceSq = float(FVector::DistSquared(Origin, Location));
	// Reads the previous result to form the hysteresis band. With the defaults, switching starts
	// at 150 cm (22500) and ends beyond 25000, about 158 cm and not 200, because the squares are
	// added.
	const float Limit = SwitchDistanceSq + (bTargetBehindMuzzle ? StopUsingRealEyePointOffsetSq : 0.f);
	if (DistanceSq <= Limit)
	{
		if (PushOutOffsetFromWeaponMuzzle != 0.f)
		{
			const FVector ToLocation = Location - Origin;
			// A target exactly on the origin has no direction; the zero vector avoids a division
			// by zero and leaves the point unmoved.
			const FVector Direction = DistanceSq > 1.e-8f ? ToLocation / ToLocation.Size() : FVector::ZeroVector;
			// The push is horizontal only. For an offset of (30, 0, 40) the direction is (0.6, 0,
			// 0.8), so a push of 10 moves the point by (6, 0, 0) and LookAtPointOffset becomes
			// (-6, 0, 0).
			const FVector Move(Direction.X * PushOutOffsetFromWeaponMuzzle, Direction.Y * PushOutOffsetFromWeaponMuzzle, 0.0);
			Location += Move;
			LookAtPointOffset = -Move;
		}
		return true;
	}
	if (PushOutOffsetFromWeaponMuzzle != 0.f)
	{
		LookAtPointOffset = FVector::ZeroVector;
	}
	return false;
}

void ULookAtWithWeaponComponent::LookAtInternal(const FVector& Location)
{
	FVector Point = Location;
	if (bWeaponAsEyePoint)
	{
		// Saved before the test's result overwrites it, since only a change of side requests the
		// precise look-at.
		const bool bWasBehind = bTargetBehindMuzzle;
		const bool bBehind = IsTargetCloseToWeaponOrigin(Point);
		bTargetBehindMuzzle = bBehind;
		if (bAutomaticallySwitchToEyePointIfBehindMuzzle)
		{
			bUsingWeaponEyePoint = !bBehind;
			if (bBehind != bWasBehind)
			{
				// The change of eye point is interpolated.
				SetLookAtPrecise(true);
			}
		}
	}
	Super::LookAtInternal(Point);
}

FRotator ULookAtWithWeaponComponent::GetCurrentAimOffsetPrecisely()
{
	FRotator Result = Super::GetCurrentAimOffsetPrecisely();
	// Applies whenever the target is close, even with automatic eye switching off; a positive
	// correction lowers the pitch.
	if (bTargetBehindMuzzle)
	{
		Result.Pitch -= PitchCorrectionWhenEnemyBehindMuzzle;
	}
	return Result;
}
